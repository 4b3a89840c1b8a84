#include "exportsettings.h"

#include "platform/startfolder.h"
#include "platform/usersettings.h"

namespace gamutor {

namespace {
const QString kFolderKey = QStringLiteral("Export/Folder");
}

QString ExportSettings::folder()
{
    return StartFolder(UserSettings(), kFolderKey);
}

void ExportSettings::rememberFolderOf(const QString& filePath)
{
    UserSettings settings;
    RememberFolderOf(settings, kFolderKey, filePath);
}

} // namespace gamutor
