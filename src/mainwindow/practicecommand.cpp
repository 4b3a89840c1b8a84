// Tools > Practice: the practice window and what the main window offers it.
#include <QDir>
#include <QLabel>

#include "frmgamutor.h"
#include "frmgamutor_p.h"
#include "frmpractice.h"
#include "library/scalelibrary.h"
#include "platform/datacontrol.h"
#include "platform/picturebox.h"
#include "platform/recordset.h"
#include "platform/toolwindow.h"
#include "platform/userdialogs.h"
#include "viewsettings.h"

namespace gamutor {

void frmGamutor::mPractice_Click()
{
    if (!d->practice) {
        d->practice = new frmPractice(this);
        KeepAbove(d->practice);
        KeepBeside(d->practice, this, QStringLiteral("Practice"));
        connect(this, &frmGamutor::listenPressed, d->practice, [this] {
            if (d->practice->isRunning())
                d->practice->cmdStop_Click();
        });
        // Another scale or key stops a run; it does not jump to the new one.
        connect(this, &frmGamutor::formUpdated, d->practice, [this] {
            const QString now = currentScaleName() + QLatin1Char('|') + currentPattern()
                + QLatin1Char('|') + KeyName();
            if (d->practice->isRunning() && now != d->practiceScale)
                d->practice->cmdStop_Click();
            d->practiceScale = now;
        });
        d->practiceScale = currentScaleName() + QLatin1Char('|') + currentPattern()
            + QLatin1Char('|') + KeyName();
    }
    d->practice->show();
    d->practice->raise();
    d->practice->activateWindow();
}

QString frmGamutor::currentScaleName() const
{
    return Label1 ? Label1->text() : QString();
}

QString frmGamutor::currentPattern() const
{
    Recordset* row = Data1 ? Data1->recordset() : nullptr;
    return row ? row->value(library::kColScaleIntervals).toString() : QString();
}

std::array<int, 6> frmGamutor::openStringPitches() const
{
    return fretboardView().tuning.open;
}

std::pair<int, int> frmGamutor::fretWindowRange() const
{
    const theory::FretWindow& window = fretboardView().window;
    return { window.First(), window.Last() };
}

void frmGamutor::showMarkerAt(int string, int fret)
{
    if (string < 1 || string > 6 || fret < 0 || fret > 15) {
        hideMarker();
        return;
    }
    const int index = (string - 1) * fretboard::kPerString + fret;
    PictureBox* target = img[std::size_t(index)];
    if (!target || !Picture1)
        return;
    showMarkerOver(target);
}

void frmGamutor::hideMarker()
{
    if (Picture1)
        Picture1->hide();
}

void frmGamutor::setStatusText(const QString& text)
{
    if (!lblStatus)
        return;
    lblStatus->setText(text);
    QPalette palette = lblStatus->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblStatus->setPalette(palette);
}

QString frmGamutor::chooseSaveFile(
    const QString& title, const QString& suggestedName, const QString& filter)
{
    const std::optional<SaveAnswer> answer = userDialogs().chooseFileToSave(
        this, { title, QDir(StartFolder(FileKind::Midi)).filePath(suggestedName), { filter } });
    if (!answer)
        return QString();
    RememberFolderOf(FileKind::Midi, answer->path);
    return answer->path;
}

} // namespace gamutor
