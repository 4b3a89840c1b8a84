// Single notes from the fretboard, played without waiting.
#include "mmain.h"

namespace gamutor::mMain {
void PlayFretNote(const QString&, int) {}
void StopFretNote() {}
}  // namespace gamutor::mMain
