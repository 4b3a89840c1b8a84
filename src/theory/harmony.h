#pragma once

// The chords of a seven-note scale as harmony: the triads and sevenths stacked in thirds on
// each degree with their Roman numerals, and which chords of the library belong to the scale.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "finder.h"
#include "pitchmask.h"
#include "spelling.h"

namespace gamutor::theory {

// A chord tone: semitones above the root, and how many letters above the root's letter its
// interval is written (0 the root, 2 a third, 4 a fifth, 6 a seventh, 1 a ninth or second,
// 3 an eleventh or fourth, 5 a thirteenth or sixth).
struct ChordTone {
    int semitones = 0;
    int letterStep = 0;
    bool operator==(const ChordTone&) const = default;
};

// True when the scale holds every tone of the chord built on its note `degree` (0 .. 6) on
// the letter the tone's interval needs: F G# C is no minor triad of A harmonic minor, whose
// A is the note on the third's letter. The scale is seven notes on seven consecutive
// letters, as SevenLetterScale gives them.
bool ChordBelongs(
    const std::vector<SpelledNote>& scale, int degree, const std::vector<ChordTone>& chord);

// The lines of ScaleFinder::ChordsOf for a seven-letter scale that ChordBelongs keeps;
// tonesOf gives a chord entry's tones.
std::vector<ChordOfScale> ChordsOnTheirLetters(const std::vector<ChordOfScale>& chords,
    const std::vector<SpelledNote>& scale,
    const std::function<std::vector<ChordTone>(std::uint32_t entry)>& tonesOf);

enum class ChordQuality {
    Major,
    Minor,
    Diminished,
    Augmented,
    Major7,
    Dominant7,
    Minor7,
    MinorMajor7,
    HalfDiminished7,
    Diminished7,
    AugmentedMajor7,
    Augmented7,
    Other, // thirds that stack to no triad or seventh of the common harmony
};

// A chord stacked in thirds on a degree of a seven-letter scale.
struct StackedChord {
    int degree = 0; // 0 for the scale's first note
    std::vector<int> semitones; // each tone above the root: 0, the third, the fifth (, the 7th)
    ChordQuality quality = ChordQuality::Other;
    std::string numeral; // "I", "ii", "vii°", "III+", "V7", "IM7", "viiø7", "vii°7"
};

// The triads (tones 3) or seventh chords (tones 4) on every degree of a scale of seven notes
// on seven consecutive letters; empty for any other scale.
std::vector<StackedChord> StackedChords(const std::vector<SpelledNote>& scale, int tones);

// The library's name of a quality ("Major Triad", "Half-Diminished 7th"); empty for Other.
std::string_view QualityName(ChordQuality quality);

// The notes of a stacked chord built on C.
PitchMask MaskOnC(const StackedChord& chord);

// ---- What the harmony reads: a scale's letters and a chord's intervals ------------------
// Both come from the by-key speller; everything above works on their results only.

// The scale in the key spelled letter by letter, when it is seven different notes on seven
// consecutive letters from the tonic's; empty otherwise.
std::vector<SpelledNote> SevenLetterScale(int key, std::string_view pattern);

// A chord row's tones from its pattern, lowest first, each with the letter step of the
// interval the speller names it by (DegreesOfRow): a #9 beside a major third, a #5 in place
// of the fifth, a bb7 in a diminished seventh. Empty for a pattern that builds no chord.
std::vector<ChordTone> ChordTones(std::string_view pattern);

} // namespace gamutor::theory
