#include "filefolders.h"

#include "platform/startfolder.h"
#include "platform/usersettings.h"

namespace gamutor {

namespace {

QString folderKey(FileKind kind)
{
    switch (kind) {
    case FileKind::Midi:
        return QStringLiteral("Folders/Midi");
    }
    return QStringLiteral("Folders/Other");
}

} // namespace

QString StartFolder(FileKind kind)
{
    return StartFolder(UserSettings(), folderKey(kind));
}

void RememberFolderOf(FileKind kind, const QString& filePath)
{
    UserSettings settings;
    RememberFolderOf(settings, folderKey(kind), filePath);
}

} // namespace gamutor
