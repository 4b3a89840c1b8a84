// File > Import Scales...: scale lists and Scala files merged into the library after a
// preview.
#include <QAction>
#include <QMenu>

#include "filefolders.h"
#include "frmgamutor.h"
#include "frmgamutor_p.h"
#include "library/scaleimport.h"
#include "library/scaleimportdialog.h"
#include "library/scalelibrary.h"
#include "offthread.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"
#include "platform/userdialogs.h"

namespace gamutor {

namespace {

QStringList askForScaleFiles(QWidget* parent)
{
    const QStringList files = userDialogs().chooseFilesToOpen(parent,
        { QStringLiteral("Import Scales"), StartFolder(FileKind::ScaleFiles),
            QStringLiteral("Scale files (*.xml *.scl)") });
    if (!files.isEmpty())
        RememberFolderOf(FileKind::ScaleFiles, files.constFirst());
    return files;
}

QString problemLines(const QStringList& problems)
{
    QString text;
    for (const QString& problem : problems)
        text += QStringLiteral("\r\n") + problem;
    return text;
}

// Puts the cursor on the row of that ScaleID, or leaves it on the first row.
void standOnScale(DataControl* data, qint64 scaleId)
{
    Recordset* rows = data->recordset();
    if (!rows)
        return;
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
        if (rows->value(QStringLiteral("ScaleID")).toLongLong() == scaleId)
            break;
    }
    if (rows->eof())
        rows->moveFirst();
    data->rowMoved();
}

} // namespace

void frmGamutor::buildImportScalesMenu()
{
    QAction* action = mFileMenu->addAction(QStringLiteral("Import Scales..."));
    action->setObjectName(QStringLiteral("mImportScales"));
    connect(action, &QAction::triggered, this, [this] { mImportScales_Click(); });
}

void frmGamutor::mImportScales_Click()
{
    const QStringList paths = askForScaleFiles(this);
    if (paths.isEmpty())
        return;
    scaleimport::Preview preview;
    {
        RunError error;
        // Reading the files and weighing them against the library may take a while.
        RunOffThread(
            [&] {
                QVector<scalefiles::FileReading> readings;
                for (const QString& path : paths)
                    readings << scalefiles::LoadScaleFile(path);
                LibraryConnection library;
                error = library.open(library::kShortConnectionText);
                if (!error)
                    error = scaleimport::BuildPreview(library, readings, &preview);
            },
            nullptr, nullptr);
        if (error) {
            showMessage(QStringLiteral("Error importing scales\r\n") + error.description,
                MessageIcon::Critical);
            return;
        }
    }
    if (preview.rows.isEmpty()) {
        showMessage(QStringLiteral("No scales were imported.") + problemLines(preview.problems),
            MessageIcon::Exclamation);
        return;
    }

    ScaleImportDialog dialog(preview, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QVector<scalefiles::FileScale> chosen;
    for (int row : dialog.tickedRows())
        chosen << preview.rows[row].scale;

    // As Install does, the window lets go of the library while the rows are written.
    Data1->closeRecordset();
    Data1->setConnectionString(QString());
    scaleimport::WriteResult result;
    RunError error;
    const scaleimport::TypeChoice type = dialog.typeChoice();
    RunOffThread(
        [&] { error = scaleimport::WriteScales(chosen, type, &result); }, nullptr, nullptr);
    Data1->setConnectionString(library::kShortConnectionText);
    const RunError refreshError = Data1->refresh();
    if (!error && !refreshError && result.firstScaleId >= 0)
        standOnScale(Data1, result.firstScaleId);
    UpdateForm();

    if (error) {
        showMessage(QStringLiteral("Error importing scales; the library is unchanged.\r\n")
                + error.description,
            MessageIcon::Critical);
    } else {
        showMessage(QStringLiteral("Imported %1 %2 from %3.")
                        .arg(result.added)
                        .arg(result.added == 1 ? QStringLiteral("scale") : QStringLiteral("scales"))
                        .arg(preview.fileNames.join(QStringLiteral(", ")))
                + problemLines(preview.problems),
            MessageIcon::Information);
    }
    if (refreshError)
        showMessage(refreshError.description, MessageIcon::Critical);
}

} // namespace gamutor
