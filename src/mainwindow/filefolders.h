#pragma once

#include <QString>

namespace gamutor {

// The kinds of file the main window's dialogs open or save, each with the folder its dialog
// starts in: the last one used for that kind, else the documents folder.
enum class FileKind { Midi };
QString StartFolder(FileKind kind);
void RememberFolderOf(FileKind kind, const QString& filePath);

} // namespace gamutor
