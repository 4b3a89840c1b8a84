#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "theory/finder.h"
#include "theory/harmony.h"
#include "theory/pitchmask.h"

using namespace gamutor::theory;

namespace {

using V = std::vector<std::string>;

std::vector<std::string> stacked(int key, const char* pattern, int tones)
{
    std::vector<std::string> out;
    for (const StackedChord& c : StackedChords(SevenLetterScale(key, pattern), tones))
        out.push_back(c.numeral + " " + std::string(QualityName(c.quality)));
    return out;
}

struct Harmonised {
    const char* name;
    int key;
    const char* pattern;
    int tones;
    V expected;
};

void PrintTo(const Harmonised& c, std::ostream* os)
{
    *os << c.name;
}

class HarmonisedChords : public ::testing::TestWithParam<Harmonised> { };

TEST_P(HarmonisedChords, eachDegreeHasItsNumeralAndQuality)
{
    const Harmonised& c = GetParam();
    EXPECT_EQ(stacked(c.key, c.pattern, c.tones), c.expected);
}

const V kMajorTriads = { "I Major Triad", "ii Minor Triad", "iii Minor Triad", "IV Major Triad",
    "V Major Triad", "vi Minor Triad", "vii\u00B0 Diminished Triad" };
const V kMajorSevenths = { "IM7 Major 7th", "ii7 Minor 7th", "iii7 Minor 7th", "IVM7 Major 7th",
    "V7 Dominant 7th", "vi7 Minor 7th", "vii\u00F87 Half-Diminished 7th" };
const V kHarmonicMinorTriads
    = { "i Minor Triad", "ii\u00B0 Diminished Triad", "III+ Augmented Triad", "iv Minor Triad",
          "V Major Triad", "VI Major Triad", "vii\u00B0 Diminished Triad" };
const V kHarmonicMinorSevenths
    = { "iM7 Minor Major 7th", "ii\u00F87 Half-Diminished 7th", "III+M7 Augmented Major 7th",
          "iv7 Minor 7th", "V7 Dominant 7th", "VIM7 Major 7th", "vii\u00B07 Diminished 7th" };
const V kMelodicMinorTriads = { "i Minor Triad", "ii Minor Triad", "III+ Augmented Triad",
    "IV Major Triad", "V Major Triad", "vi\u00B0 Diminished Triad", "vii\u00B0 Diminished Triad" };
const V kMelodicMinorSevenths
    = { "iM7 Minor Major 7th", "ii7 Minor 7th", "III+M7 Augmented Major 7th", "IV7 Dominant 7th",
          "V7 Dominant 7th", "vi\u00F87 Half-Diminished 7th", "vii\u00F87 Half-Diminished 7th" };

// Numerals and triad qualities as Kostka & Payne, "Tonal Harmony", ch. 4 (the triads of
// major, of harmonic minor, and of melodic minor ascending) and ch. 5 (the diatonic seventh
// chords, written IM7, ii7, V7, viiø7, vii°7). Seventh qualities as tonal's Key module
// (packages/key: majorKey "Cmaj7 Dm7 Em7 Fmaj7 G7 Am7 Bm7b5"; minorKey harmonic "Cmmaj7 Dm7b5
// Eb+maj7 Fm7 G7 Abmaj7 Bo7", melodic "... Dm7 Eb+maj7 F7 G7 Am7b5 Bm7b5"). Keys with
// black-key tonics and double sharps take the same qualities.
INSTANTIATE_TEST_SUITE_P(Scales, HarmonisedChords,
    ::testing::Values(Harmonised { "CMajorTriads", 0, "2212221", 3, kMajorTriads },
        Harmonised { "CMajorSevenths", 0, "2212221", 4, kMajorSevenths },
        Harmonised { "DbMajorTriads", 1, "2212221", 3, kMajorTriads },
        Harmonised { "BMajorSevenths", 11, "2212221", 4, kMajorSevenths },
        Harmonised { "AHarmonicMinorTriads", 9, "2122131", 3, kHarmonicMinorTriads },
        Harmonised { "AHarmonicMinorSevenths", 9, "2122131", 4, kHarmonicMinorSevenths },
        Harmonised { "GSharpHarmonicMinorTriads", 8, "2122131", 3, kHarmonicMinorTriads },
        Harmonised { "CHarmonicMinorSevenths", 0, "2122131", 4, kHarmonicMinorSevenths },
        Harmonised { "CMelodicMinorTriads", 0, "2122221", 3, kMelodicMinorTriads },
        Harmonised { "CMelodicMinorSevenths", 0, "2122221", 4, kMelodicMinorSevenths },
        Harmonised { "EMelodicMinorSevenths", 4, "2122221", 4, kMelodicMinorSevenths },
        // Not seven notes on seven letters: no stacked harmony.
        Harmonised { "MajorPentatonic", 0, "22323", 3, {} },
        Harmonised { "WholeTone", 0, "222222", 3, {} },
        Harmonised { "Bebop", 0, "22122111", 3, {} }),
    [](const ::testing::TestParamInfo<Harmonised>& info) { return info.param.name; });

TEST(HarmonyTest, aDegreeWhoseThirdsStackToNoCommonChordKeepsItsCaseAndNoSign)
{
    // Hungarian minor C D Eb F# G Ab B: on F#, F# Ab C is a diminished third and a
    // diminished fifth.
    const std::vector<StackedChord> chords = StackedChords(SevenLetterScale(0, "2131131"), 3);
    ASSERT_EQ(chords.size(), 7u);
    EXPECT_EQ(chords[3].quality, ChordQuality::Other);
    EXPECT_EQ(chords[3].numeral, "IV");
    EXPECT_EQ(chords[3].semitones, (std::vector<int> { 0, 2, 6 }));
    EXPECT_EQ(chords[0].numeral, "i");
    EXPECT_EQ(MaskOnC(chords[0]), PitchBit(0) | PitchBit(3) | PitchBit(7));
}

struct Tones {
    const char* name;
    const char* pattern;
    std::vector<ChordTone> expected;
};

void PrintTo(const Tones& c, std::ostream* os)
{
    *os << c.name << " " << c.pattern;
}

class ChordIntervals : public ::testing::TestWithParam<Tones> { };

TEST_P(ChordIntervals, eachToneTakesTheLetterOfItsInterval)
{
    EXPECT_EQ(ChordTones(GetParam().pattern), GetParam().expected);
}

// Letter steps of the intervals the chord symbols name (as chord formulas print them, e.g.
// Levine, "The Jazz Theory Book", ch. 1–2): dim7 1 b3 b5 bb7, 7#9 1 3 5 b7 #9, 7#11 1 3 5
// #11 b7, m7#5 1 b3 #5 b7, 7b13 1 3 5 b13 b7, a minor sixth dyad 1 b6, sus4#5 1 4 #5,
// maj13#11 1 9 3 #11 13 7, 9b5 1 9 3 b5 b7.
INSTANTIATE_TEST_SUITE_P(Chords, ChordIntervals,
    ::testing::Values(Tones { "MinorTriad", "345", { { 0, 0 }, { 3, 2 }, { 7, 4 } } },
        Tones { "Diminished7th", "3333", { { 0, 0 }, { 3, 2 }, { 6, 4 }, { 9, 6 } } },
        Tones { "AugmentedTriad", "444", { { 0, 0 }, { 4, 2 }, { 8, 4 } } },
        Tones {
            "SeventhSharpNine", "31332", { { 0, 0 }, { 3, 1 }, { 4, 2 }, { 7, 4 }, { 10, 6 } } },
        Tones { "SeventhSharp11", "42132", { { 0, 0 }, { 4, 2 }, { 6, 3 }, { 7, 4 }, { 10, 6 } } },
        Tones { "Minor7thSharpFive", "3522", { { 0, 0 }, { 3, 2 }, { 8, 4 }, { 10, 6 } } },
        Tones { "SeventhFlat13", "43122", { { 0, 0 }, { 4, 2 }, { 7, 4 }, { 8, 5 }, { 10, 6 } } },
        Tones { "Minor6th", "3423", { { 0, 0 }, { 3, 2 }, { 7, 4 }, { 9, 5 } } },
        Tones { "MinorSixthDyad", "84", { { 0, 0 }, { 8, 5 } } },
        Tones { "Suspended4thSharp5", "534", { { 0, 0 }, { 5, 3 }, { 8, 4 } } },
        Tones { "Major13thSharp11", "222321",
            { { 0, 0 }, { 2, 1 }, { 4, 2 }, { 6, 3 }, { 9, 5 }, { 11, 6 } } },
        Tones { "NinthFlatFive", "22242", { { 0, 0 }, { 2, 1 }, { 4, 2 }, { 6, 4 }, { 10, 6 } } },
        // Fourths stacked on E, E A D G C: 1 4 b7 b3 b6.
        Tones { "QuartalPentad", "32322", { { 0, 0 }, { 3, 2 }, { 5, 3 }, { 8, 5 }, { 10, 6 } } },
        Tones { "HalfDiminished", "3342", { { 0, 0 }, { 3, 2 }, { 6, 4 }, { 10, 6 } } },
        Tones { "NotAPattern", "4x5", {} }),
    [](const ::testing::TestParamInfo<Tones>& info) { return info.param.name; });

struct Membership {
    const char* name;
    int key;
    const char* scale;
    int degree; // 0 for the scale's first note
    const char* chord;
    bool belongs;
};

void PrintTo(const Membership& c, std::ostream* os)
{
    *os << c.name;
}

class ChordMembership : public ::testing::TestWithParam<Membership> { };

TEST_P(ChordMembership, aChordBelongsOnlyWithEachToneOnItsLetter)
{
    const Membership& c = GetParam();
    EXPECT_EQ(
        ChordBelongs(SevenLetterScale(c.key, c.scale), c.degree, ChordTones(c.chord)), c.belongs);
}

// A harmonic minor A B C D E F G#, C harmonic minor C D Eb F G Ab B: the diatonic triads of
// Kostka & Payne's table belong; the impostors hold the scale's pitches on the wrong letters
// (F minor would need Ab, not G#; Ab minor needs Cb, not B; B major needs D#, not Eb).
INSTANTIATE_TEST_SUITE_P(Scales, ChordMembership,
    ::testing::Values(Membership { "AHarmonicFMinorIsAnImpostor", 9, "2122131", 5, "345", false },
        Membership { "AHarmonicFMajorIsVI", 9, "2122131", 5, "435", true },
        Membership { "AHarmonicCAugmentedIsIII", 9, "2122131", 2, "444", true },
        Membership { "AHarmonicEDominant7IsV7", 9, "2122131", 4, "4332", true },
        Membership { "AHarmonicGSharpDim7IsVii7", 9, "2122131", 6, "3333", true },
        Membership { "AHarmonicDDiminishedIsAnImpostor", 9, "2122131", 3, "336", false },
        Membership { "CHarmonicAbMinorIsAnImpostor", 0, "2122131", 5, "345", false },
        Membership { "CHarmonicBMajorThirdDyadIsAnImpostor", 0, "2122131", 6, "48", false },
        Membership { "CHarmonicEbAugmentedIsIII", 0, "2122131", 2, "444", true },
        Membership { "CMajorGDominant7IsV7", 0, "2212221", 4, "4332", true },
        Membership { "CMajorANinthIsNoChordOfIt", 0, "2212221", 5, "22332", false },
        Membership { "CMajorDMinor9", 0, "2212221", 1, "21432", true },
        Membership { "CMajorCPowerChord", 0, "2212221", 0, "75", true },
        Membership { "PentatonicHasNoLetterHarmony", 0, "22323", 0, "435", false }),
    [](const ::testing::TestParamInfo<Membership>& info) { return info.param.name; });

// A few chord rows of the shipped library.
struct Row {
    const char* name;
    const char* pattern;
};
const std::vector<Row> kChordRows = {
    { "Major Triad", "435" },
    { "Minor Triad", "345" },
    { "Diminished Triad", "336" },
    { "Augmented Triad", "444" },
    { "Major 7th", "4341" },
    { "Dominant 7th", "4332" },
    { "Minor 7th", "3432" },
    { "Minor Major 7th", "3441" },
    { "Half-Diminished 7th", "3342" },
    { "Diminished 7th", "3333" },
    { "Augmented Major 7th", "4431" },
};

TEST(HarmonyTest, aHarmonicMinorKeepsItsDiatonicTriadsAndSeventhsOnly)
{
    std::vector<LibraryEntry> entries;
    double sort = 0;
    for (const Row& r : kChordRows)
        entries.push_back({ r.name, *MaskOfPattern(r.pattern), true, ++sort });
    const ScaleFinder finder(entries);
    const std::vector<SpelledNote> scale = SevenLetterScale(9, "2122131");
    const std::vector<ChordOfScale> kept
        = ChordsOnTheirLetters(finder.ChordsOf(ScalePitchClasses("2122131", 9)), scale,
            [](std::uint32_t e) { return ChordTones(kChordRows[e].pattern); });
    V got;
    for (const ChordOfScale& c : kept)
        got.push_back(std::to_string(c.degree) + " " + scale[std::size_t(c.degree - 1)].name() + " "
            + finder.entries()[c.entry].name);
    // i, ii°, III+, iv, V, VI, vii° and their sevenths (Kostka & Payne, ch. 4–5).
    EXPECT_EQ(got,
        (V { "1 A Minor Triad", "1 A Minor Major 7th", "2 B Diminished Triad",
            "2 B Half-Diminished 7th", "3 C Augmented Triad", "3 C Augmented Major 7th",
            "4 D Minor Triad", "4 D Minor 7th", "5 E Major Triad", "5 E Dominant 7th",
            "6 F Major Triad", "6 F Major 7th", "7 G# Diminished Triad", "7 G# Diminished 7th" }));
}

TEST(HarmonyTest, theChordRowOfAQualityIsTheOneOfItsNameThenTheFirstBySort)
{
    const ScaleFinder finder({
        { "Major 7th Sharp Five", *MaskOfPattern("4431"), true, 1 },
        { "Augmented Major 7th", *MaskOfPattern("4431"), true, 2 },
        { "Minor 7th Flat Five", *MaskOfPattern("3342"), true, 3 },
        { "Mixolydian", *MaskOfPattern("2212212"), false, 0 },
    });
    EXPECT_EQ(finder.ChordRow(*MaskOfPattern("4431"), "Augmented Major 7th"), 1u);
    EXPECT_EQ(finder.ChordRow(*MaskOfPattern("3342"), "Half-Diminished 7th"), 2u);
    EXPECT_EQ(finder.ChordRow(*MaskOfPattern("4332"), "Dominant 7th"), std::nullopt);
    EXPECT_EQ(finder.ChordRow(*MaskOfPattern("2212212"), "Mixolydian"), std::nullopt);
}

} // namespace
