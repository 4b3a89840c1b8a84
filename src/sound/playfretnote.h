#pragma once

#include <QString>

// Single notes from the fretboard, played without waiting.
namespace gamutor::mMain {

// Plays Octaves/m.wav without waiting (m counted in semitones from C2, so A1 is -3); a missing file
// plays nothing and shows nothing.
void PlayFretNote(const QString& noteName, int octave);
// Stops the note PlayFretNote started (the Update command does this).
void StopFretNote();

} // namespace gamutor::mMain
