#pragma once

#include "host/host.h"

namespace gamutor {

// View ▸ Spelling, kept in the user's settings.
SpellingChoice LoadSpellingChoice();
void SaveSpellingChoice(const SpellingChoice& choice);

} // namespace gamutor
