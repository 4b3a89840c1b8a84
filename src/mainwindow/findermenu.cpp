// Tools ▸ "Scale Finder...", "Chords In This Scale..." and "Scales For This Chord...", and
// what their windows ask of the main window.
#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "frmgamutor_p.h"
#include "platform/datacontrol.h"
#include "platform/toolwindow.h"
#include "theory/notes.h"

namespace gamutor {

void frmGamutor::buildFinderMenus()
{
    mFile->addSeparator()->setObjectName(QStringLiteral("separatorFinder"));
    QAction* finder = mFile->addAction(QStringLiteral("Scale Finder..."));
    finder->setObjectName(QStringLiteral("mScaleFinder"));
    connect(finder, &QAction::triggered, this, &frmGamutor::mScaleFinder_Click);
    QAction* chords = mFile->addAction(QStringLiteral("Chords In This Scale..."));
    chords->setObjectName(QStringLiteral("mChordsInScale"));
    connect(chords, &QAction::triggered, this, &frmGamutor::mChordsInScale_Click);
    QAction* scales = mFile->addAction(QStringLiteral("Scales For This Chord..."));
    scales->setObjectName(QStringLiteral("mScalesForChord"));
    connect(scales, &QAction::triggered, this, &frmGamutor::mScalesForChord_Click);
}

namespace {

void present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void frmGamutor::mScaleFinder_Click()
{
    if (!d->finder) {
        d->finder = new frmScaleFinder(this);
        MakeToolWindow(d->finder, this, QStringLiteral("ScaleFinder"));
    }
    present(d->finder);
    d->finder->followMainWindow();
}

void frmGamutor::mChordsInScale_Click()
{
    if (!d->chords) {
        d->chords = new frmChordsInScale(this, frmChordsInScale::Kind::ChordsOfScale);
        MakeToolWindow(d->chords, this, QStringLiteral("ChordsInScale"));
    }
    d->chords->openOnMainWindow();
    present(d->chords);
}

void frmGamutor::mScalesForChord_Click()
{
    if (!d->scalesForChord) {
        d->scalesForChord = new frmChordsInScale(this, frmChordsInScale::Kind::ScalesForChord);
        MakeToolWindow(d->scalesForChord, this, QStringLiteral("ScalesForChord"));
    }
    d->scalesForChord->openOnMainWindow();
    present(d->scalesForChord);
}

void frmGamutor::ShowRowInKey(int bookmark, int key)
{
    Recordset* rows = Data1->recordset();
    if (!rows || key < 0 || key > 11)
        return;
    {
        // The redraw below covers the key; the chooser's own click would redraw again.
        const QSignalBlocker block(cmbTranspose);
        cmbTranspose->setCurrentIndex(key);
    }
    d->keyName = cmbTranspose->itemText(key);
    rows->setBookmark(bookmark);
    Data1->rowMoved();
    UpdateForm();
}

int frmGamutor::CurrentBookmark() const
{
    const Recordset* rows = Data1->recordset();
    if (!rows || rows->bof() || rows->eof())
        return -1;
    return rows->bookmark();
}

int frmGamutor::KeyNumber() const
{
    return theory::CNoteToNumber(KeyName().toStdString());
}

std::shared_ptr<const LibraryIndex> frmGamutor::ScaleIndex()
{
    static const Recordset none;
    const Recordset* rows = Data1->recordset();
    if (!rows)
        rows = &none;
    if (!d->scaleIndex || !(d->scaleIndex->stamp() == rows->rowsStamp()))
        d->scaleIndex = LibraryIndex::build(*rows);
    return d->scaleIndex;
}

} // namespace gamutor
