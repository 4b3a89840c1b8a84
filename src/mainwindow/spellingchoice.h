#pragma once

#include "theory/spelling.h"

namespace gamutor {

// View ▸ Spelling, kept in the user's settings.
struct SpellingChoice {
    theory::Spelling spelling = theory::Spelling::Sharps;

    static SpellingChoice load();
    void save() const;
};

} // namespace gamutor
