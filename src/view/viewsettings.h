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

} // namespace gamutor
