#pragma once

#include "theory/spelling.h"

namespace gamutor {

// View ▸ Spelling, kept in the user's settings.
struct SpellingChoice {
    theory::Spelling spelling = theory::Spelling::Sharps;
    // "Enharmonic Key": a black-key tonic takes its other name (C# major, D# minor).
    bool enharmonicKey = false;

    static SpellingChoice load();
    void save() const;
};

} // namespace gamutor
