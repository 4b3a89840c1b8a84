#pragma once

#include <QString>

#include "theory/fretboardview.h"

namespace gamutor {

class UserSettings;

// The fretboard's choices as they are kept between runs. Each is read on its own with its
// default, so one damaged value brings back that choice's default only.
struct ViewSettings {
    theory::FretboardView view;
    // What "Hide/View Names" brings back while the labels are off.
    theory::LabelKind lastLabels = theory::LabelKind::NoteNames;

    static ViewSettings Load(const UserSettings& settings);
    void Save(UserSettings& settings) const;
};

// The kinds of file the main window's dialogs open or save, each with the folder its dialog
// starts in: the last one used for that kind, else the documents folder.
enum class FileKind { Midi };
QString StartFolder(FileKind kind);
void RememberFolderOf(FileKind kind, const QString& filePath);

} // namespace gamutor
