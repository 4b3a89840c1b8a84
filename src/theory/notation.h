#pragma once

// A scale written out for notation programs: one ascending octave of quarter notes from the
// key, closing on the root, at the pitches the scale playback sounds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spelling.h"

namespace gamutor::theory {

// The playback's first sample sounds C3, MIDI 48; the key's note is that many semitones up.
inline constexpr int kPlaybackBaseMidi = 48;

// The major key signature a tonic implies, as a count of fifths (sharps above 0, flats below),
// kept within seven: a tonic beyond seven sharps takes its flat neighbour (A# gives Bb's -2).
int KeySignatureOf(const SpelledNote& tonic);

// The key a row is written in: the signature of its parent key and the mode notation names.
struct RowKey {
    int fifths = 0;
    std::string mode; // "major", "minor", "dorian" ... "ionian", "aeolian", "locrian"
    bool operator==(const RowKey&) const = default;
};

// The church modes and their transpositions take the signature of the major scale they come
// from; the natural, harmonic and melodic minor the minor key's. Any other row (pentatonics,
// blues, bebop, chords, other seven-note scales) has none. rowName tells Ionian and Aeolian
// from the major and minor of the same notes.
std::optional<RowKey> KeyOfRow(int key, std::string_view pattern, RowKind kind,
    bool enharmonicKey = false, std::string_view rowName = {});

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
    std::optional<int> fifths; // the key signature, for a row that KeyOfRow gives a key
    std::string mode;
    int closingRestBeats = 0; // the rest that fills the last bar
    int beatsPerBar = 4;
};

// The row of the pattern from the key's pitch number (0 to 11), spelled by the choice; each
// note not given by the key signature carries its accidental. nullopt for a pattern that
// builds no scale.
std::optional<ScaleScore> ScoreOfScale(int key, std::string_view pattern, Spelling choice,
    int beatsPerBar = 4, RowKind kind = RowKind::Scale, bool enharmonicKey = false,
    std::string_view rowName = {});

} // namespace gamutor::theory
