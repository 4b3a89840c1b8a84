// Scale playback and the single-note clicks of the main window.
#include "frmgamutor.h"

namespace gamutor {
void frmGamutor::cmdListen_Click() {}
void frmGamutor::PlayToneNotes() {}
void frmGamutor::PlayMultiSounds(int, const QString&) {}
void frmGamutor::SoundLoaded(int) {}
void frmGamutor::SoundPlayStart(int) {}
void frmGamutor::SoundPlayEnd(int) {}
void frmGamutor::SoundUnloaded(int) {}
void frmGamutor::img_Click(int) {}
int frmGamutor::OctaveOfPosition(int) { return 0; }
}  // namespace gamutor
