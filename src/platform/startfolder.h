#pragma once

#include <QString>

namespace gamutor {

class UserSettings;

// Where a file dialog starts: the folder last used for its kind of file (kept under key)
// while it still exists, else the user's documents folder, else the home folder. Never the
// program folder, which an installed program cannot write.
QString StartFolder(const UserSettings& settings, const QString& key);
// Keeps the folder of a file just chosen, for the next dialog of its kind.
void RememberFolderOf(UserSettings& settings, const QString& key, const QString& filePath);

} // namespace gamutor
