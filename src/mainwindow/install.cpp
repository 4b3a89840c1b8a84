// The Install command: merges the data packs of the DataPacks folder.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>
#include <limits>

#include "frmgamutor.h"
#include "frmgamutor_p.h"
#include "library/librarylocation.h"
#include "library/moddatapackimport.h"
#include "library/scalelibrary.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/programstate.h"

namespace gamutor {

namespace {

// Keeps the window painting while one pack merges, and once the merge has run for the
// delay shows a window-modal dialog with the pack's name, the rows done and Cancel. The
// dialog closes itself when the last row is done, before the pack's message.
class InstallProgress : public modDataPackImport::MergeProgress {
public:
    InstallProgress(QWidget* window, const QString& packPath, int delayMs)
        : m_window(window)
        , m_packName(QFileInfo(packPath).fileName())
        , m_delayMs(delayMs)
    {
        m_clock.start();
    }
    ~InstallProgress() override { delete m_dialog; }

    bool advance(qint64 done, qint64 total) override
    {
        if (!m_dialog && m_clock.elapsed() >= m_delayMs)
            showDialog();
        if (m_dialog) {
            const QLocale locale;
            m_dialog->setLabelText(
                QStringLiteral("Installing %1\n%2 of %3 rows")
                    .arg(m_packName, locale.toString(done), locale.toString(total)));
            // The dialog counts in int; a pack's rows are counted in thousands past that.
            const bool large = total > std::numeric_limits<int>::max();
            m_dialog->setMaximum(int(large ? total / 1000 : total));
            m_dialog->setValue(int(large ? done / 1000 : done));
        }
        return keepGoing();
    }

    // The dialog first shows with the first figures; until then a long statement only
    // keeps the window painting.
    bool keepGoing() override
    {
        // Before the dialog stands over the window, clicks stay queued: the window is busy.
        QCoreApplication::processEvents(
            m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return !(m_dialog && m_dialog->wasCanceled());
    }

private:
    void showDialog()
    {
        m_dialog = new QProgressDialog(m_window);
        // The label starts with the pack's file name: never markup.
        auto* label = new QLabel(m_dialog);
        label->setTextFormat(Qt::PlainText);
        m_dialog->setLabel(label);
        m_dialog->setObjectName(QStringLiteral("installProgress"));
        m_dialog->setWindowTitle(QStringLiteral("Install"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    }

    QPointer<QWidget> m_window;
    QString m_packName;
    int m_delayMs;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
};

} // namespace

void frmGamutor::setInstallProgressDelay(int milliseconds)
{
    d->installProgressDelayMs = milliseconds;
}

void frmGamutor::cmdInstall_Click()
{
    // The window lets go of the library so that the merge's transaction has it alone.
    if (Data1) {
        Data1->closeRecordset();
        Data1->setConnectionString(QString());
    }
    GetAvailableDataPacks();
    if (Data1) {
        Data1->setConnectionString(library::kShortConnectionText);
        if (RunError error = Data1->refresh())
            showMessage(error.description, MessageIcon::Critical);
    }
    UpdateForm();
}

QStringList frmGamutor::GetAvailableDataPacks()
{
    QStringList packs;
    bool unreadable = false;
    for (const QString& packFolder : mMain::DataPackFolders()) {
        RunError error;
        const QStringList names = modDataPackImport::ListDataPacks(packFolder, &error);
        if (error) {
            showMessage(error.description, MessageIcon::Critical);
            unreadable = true;
            continue;
        }
        for (const QString& name : names)
            packs << packFolder + name;
    }
    packs = mMain::InNameOrder(packs);
    if (packs.isEmpty() && !unreadable)
        mMain::ReportNoDataPacks();
    for (const QString& pack : packs) {
        InstallProgress progress(this, pack, d->installProgressDelayMs);
        // A cancelled pack is rolled back and no later pack is started.
        if (modDataPackImport::ImportDataPack(pack, &progress)
            == modDataPackImport::ImportOutcome::Cancelled)
            break;
    }
    return packs;
}

} // namespace gamutor
