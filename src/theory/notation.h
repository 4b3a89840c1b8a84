#pragma once

// A scale written out for notation programs: one ascending octave of quarter notes from the
// key, closing on the root, at the pitches the scale playback sounds.

#include <optional>
#include <string_view>
#include <vector>

#include "spelling.h"

namespace gamutor::theory {

// The playback's first sample sounds C3, MIDI 48; the key's note is that many semitones up.
inline constexpr int kPlaybackBaseMidi = 48;

// The major key signature a tonic implies, as a count of fifths (sharps above 0, flats below),
// kept within seven: a tonic beyond seven sharps takes its flat neighbour (A# gives Bb's -2).
int KeySignatureOf(const SpelledNote& tonic);

struct ScoreNote {
    char letter = 'C';
    int alteration = 0;
    int octave = 4; // of the letter, as notation writes it: octave 4 begins at middle C
    int midi = 60; // the sounding pitch
    int measure = 1; // from 1
    // The accidental to print: the alteration, when neither the key signature nor an earlier
    // note of the bar gives it already.
    std::optional<int> accidental;
};

struct ScaleScore {
    std::vector<ScoreNote> notes;
    std::optional<int> fifths; // the key signature; only seven-note scales carry one
    int closingRestBeats = 0; // the rest that fills the last bar
    int beatsPerBar = 4;
};

// The scale of the pattern from the key's pitch number (0 to 11), spelled by the choice.
// nullopt for a pattern that builds no scale.
std::optional<ScaleScore> ScoreOfScale(
    int key, std::string_view pattern, Spelling choice, int beatsPerBar = 4);

} // namespace gamutor::theory
