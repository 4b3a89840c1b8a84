#pragma once

#include <QString>

namespace gamutor {

// The exports' choices kept between runs: the folder last written to.
struct ExportSettings {
    // The folder last used while it still exists, else the user's documents folder.
    static QString folder();
    // Keeps the folder of a file just written.
    static void rememberFolderOf(const QString& filePath);
};

} // namespace gamutor
