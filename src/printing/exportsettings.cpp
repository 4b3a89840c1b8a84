#include "exportsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/usersettings.h"

namespace gamutor {

namespace {
const QString kFolderKey = QStringLiteral("Export/Folder");
}

QString ExportSettings::folder()
{
    const QString kept = UserSettings().readText(kFolderKey, QString());
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void ExportSettings::rememberFolderOf(const QString& filePath)
{
    UserSettings settings;
    settings.write(kFolderKey, QFileInfo(filePath).absolutePath());
    settings.sync();
}

} // namespace gamutor
