#pragma once

// A scale written out for notation programs: one ascending octave of quarter notes from the
// key, closing on the root, at the pitches the scale playback sounds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamutor::theory {

// The playback's first sample sounds C3, MIDI 48; the key's note is that many semitones up.
inline constexpr int kPlaybackBaseMidi = 48;

// A written note name: a letter and its alteration in semitones (-2 to 2).
struct NoteSpelling {
    char letter = 'C';
    int alter = 0;
    bool operator==(const NoteSpelling&) const = default;
};

// "C", "F#", "Bb", "F##", "Fx", "Ebb"; nullopt for anything else.
std::optional<NoteSpelling> ParseSpelling(std::string_view name);

// Pitch number 0 to 11 of a spelling.
int PitchClassOf(NoteSpelling spelling);

// The major key signature a tonic implies, as a count of fifths (sharps above 0, flats below),
// kept within seven: a tonic beyond seven sharps takes its flat neighbour (A# gives Bb's -2).
int KeySignatureOf(NoteSpelling tonic);

struct ScoreNote {
    NoteSpelling spelling;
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

// The scale of the given steps (semitones between neighbours) from the key's pitch number.
// names spells the scale's notes in order; where it is empty, or a name does not sound the
// note it stands for, the note is spelled with sharps. nullopt for no steps or a key outside
// 0 to 11.
std::optional<ScaleScore> ScoreOfScale(int key, const std::vector<std::int16_t>& steps,
    const std::vector<std::string>& names = {}, int beatsPerBar = 4);

} // namespace gamutor::theory
