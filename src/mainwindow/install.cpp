// The Install command: merges the data packs of the DataPacks folder.
#include "app/librarylocation.h"
#include "app/mmain.h"
#include "frmgamutor.h"
#include "library/moddatapackimport.h"
#include "library/scalelibrary.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"

namespace gamutor {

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
    for (const QString& pack : packs)
        modDataPackImport::ImportDataPack(pack);
    return packs;
}

} // namespace gamutor
