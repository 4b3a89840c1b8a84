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

// What a row of the library is: a scale (Chord 0) or a chord (Chord 1).
enum class RowKind { Scale, Chord };

// A note's function above the tonic, as a musician names it: its number (1 to 7 on a scale;
// a chord's tensions 9, 11 and 13) and its alteration from the major scale's note of that
// number: b3 is { 3, -1 }, bb7 { 7, -2 }, #11 { 11, 1 }. The letter is the tonic's letter
// plus number - 1.
struct Degree {
    int number = 1;
    int alteration = 0;

    // "1", "b3", "#4", "bb7", "#9", "b13".
    std::string name() const;
    // Letters above the tonic's, 0 to 6.
    int letterOffset() const { return (number - 1) % 7; }
    bool operator==(const Degree&) const = default;
};

// The degree of each note of the row, in the order ScaleSemitones gives them (the key first).
// A seven-note scale takes 1 to 7 in turn; other scales and chords take the degree their
// structure implies. Empty for a pattern that builds no scale.
std::vector<Degree> DegreesOfRow(std::string_view pattern, RowKind kind);

// The key's note as the row writes it (octave 0): a white key its letter; a black key the name
// with the fewer accidentals for the row (Db major, C# minor, Gb Lydian, C# Dorian, Eb minor),
// or, with enharmonicKey, its other name. key is a pitch number 0..11.
SpelledNote TonicOf(int key, std::string_view pattern, RowKind kind, bool enharmonicKey = false);

// True for the keys written with flats when a note stands outside any row: F, A#/Bb, D#/Eb,
// G#/Ab and C#/Db.
bool KeyTakesFlats(int key);

// The row's notes in its own order (as ScaleSemitones gives them), spelled. With Sharps, the
// program's names. With ByKey, each note is the interval its degree names above TonicOf.
// Empty for a pattern that builds no scale. key is a pitch number 0..11.
std::vector<SpelledNote> SpellScale(int key, std::string_view pattern, Spelling choice,
    RowKind kind = RowKind::Scale, bool enharmonicKey = false);

// A note by itself, at semitones above the C of octave 0: with flats, Db Eb Gb Ab Bb for
// the black keys; otherwise the program's names.
SpelledNote SpellPitch(int semitones, bool flats);

// The written name of each pitch class for a row in a key: the row's own spelling for its
// notes, plain names (SpellPitch, flats as the tonic) for the others.
std::array<std::string, 12> NamesByPitchClass(int key, std::string_view pattern, Spelling choice,
    RowKind kind = RowKind::Scale, bool enharmonicKey = false);

} // namespace gamutor::theory
