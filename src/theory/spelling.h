#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gamutor::theory {

// How note names are written: the program's twelve sharp names, or by the key.
enum class Spelling { Sharps, ByKey };

// A note as written: a letter, its sharps (positive) or flats (negative), and the octave of
// the letter counted from the octave that holds the key (0 there, 1 the one above). B# of
// the key's octave sounds as the next octave's C; Cb of the next octave as this one's B.
struct SpelledNote {
    char letter = 'C';
    int alteration = 0;
    int octave = 0;

    // Semitones above the C that starts the key's octave.
    int semitones() const;
    // "C", "C#", "Bb", "F##", "Bbb".
    std::string name() const;
    // Position of the letter in C D E F G A B.
    int letterIndex() const;
    bool operator==(const SpelledNote&) const = default;
};

// True for the keys written with flats when a scale is not spelled letter by letter:
// F, A#/Bb, D#/Eb, G#/Ab and C#/Db.
bool KeyTakesFlats(int key);

// The scale's notes in its own order (as ScaleSemitones gives them), spelled. With Sharps,
// the program's names. With ByKey, a scale of seven different notes takes each letter once
// from the key's letter; a key that would then need a double sharp or flat, or that has no
// such spelling, is spelled from its enharmonic key (C#/Db, D#/Eb, F#/Gb, G#/Ab, A#/Bb);
// failing that, a spelling with doubles; any other scale takes flats in the flat keys and
// sharps elsewhere. Empty for a pattern that builds no scale. key is a pitch number 0..11.
std::vector<SpelledNote> SpellScale(int key, std::string_view pattern, Spelling choice);

// A note by itself, at semitones above the C of octave 0: with flats, Db Eb Gb Ab Bb for
// the black keys; otherwise the program's names.
SpelledNote SpellPitch(int semitones, bool flats);

// The written name of each pitch class for a scale in a key: the scale's own spelling for
// its notes, the key's plain names (SpellPitch) for the others.
std::array<std::string, 12> NamesByPitchClass(int key, std::string_view pattern, Spelling choice);

} // namespace gamutor::theory
