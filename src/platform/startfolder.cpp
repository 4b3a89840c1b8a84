#include "startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "usersettings.h"

namespace gamutor {

QString StartFolder(const UserSettings& settings, const QString& key)
{
    const QString kept = settings.readText(key, QString());
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void RememberFolderOf(UserSettings& settings, const QString& key, const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    settings.write(key, QFileInfo(filePath).absolutePath());
    settings.sync();
}

} // namespace gamutor
