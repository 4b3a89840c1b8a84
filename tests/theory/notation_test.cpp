#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theory/notation.h"

using namespace gamutor::theory;

namespace {

// "F#3" style names of the score's notes.
std::vector<std::string> written(const ScaleScore& score)
{
    std::vector<std::string> out;
    for (const ScoreNote& note : score.notes)
        out.push_back(
            SpelledNote { note.letter, note.alteration, 0 }.name() + std::to_string(note.octave));
    return out;
}

std::vector<std::optional<int>> accidentals(const ScaleScore& score)
{
    std::vector<std::optional<int>> out;
    for (const ScoreNote& note : score.notes)
        out.push_back(note.accidental);
    return out;
}

using Names = std::vector<std::string>;
using Shown = std::vector<std::optional<int>>;

} // namespace

struct ScoreCase {
    const char* name;
    int key;
    const char* pattern;
    Spelling spelling;
    Names expected;
    std::optional<int> fifths;
    int restBeats;
    Shown shown;
};

class ScoreOfScaleTest : public ::testing::TestWithParam<ScoreCase> { };

TEST_P(ScoreOfScaleTest, writesOneOctaveFromTheKeyAtPlaybackPitch)
{
    const ScoreCase& c = GetParam();
    const auto score = ScoreOfScale(c.key, c.pattern, c.spelling);
    ASSERT_TRUE(score);
    EXPECT_EQ(written(*score), c.expected);
    EXPECT_EQ(score->fifths, c.fifths);
    EXPECT_EQ(score->closingRestBeats, c.restBeats);
    EXPECT_EQ(accidentals(*score), c.shown);
    // The first note sounds the key's note from C3, the last one an octave above it.
    EXPECT_EQ(score->notes.front().midi, 48 + c.key);
    EXPECT_EQ(score->notes.back().midi, 60 + c.key);
    for (std::size_t n = 0; n < score->notes.size(); ++n)
        EXPECT_EQ(score->notes[n].measure, int(n) / 4 + 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScoreOfScaleTest,
    ::testing::Values(ScoreCase { "MajorInC", 0, "2212221", Spelling::Sharps,
                          { "C3", "D3", "E3", "F3", "G3", "A3", "B3", "C4" }, 0, 0,
                          { {}, {}, {}, {}, {}, {}, {}, {} } },
        // The key is Gb major's, six flats; written with the sharp names, each sharp and the
        // B natural need their sign, and the closing F# its sharp again after the F.
        ScoreCase { "MajorInFSharpWithSharpsKeepsGbsSignature", 6, "2212221", Spelling::Sharps,
            { "F#3", "G#3", "A#3", "B3", "C#4", "D#4", "F4", "F#4" }, -6, 0,
            { 1, 1, 1, 0, 1, 1, {}, 1 } },
        ScoreCase { "MajorInFSharpByKeyIsGbWithSixFlats", 6, "2212221", Spelling::ByKey,
            { "Gb3", "Ab3", "Bb3", "Cb4", "Db4", "Eb4", "F4", "Gb4" }, -6, 0,
            { {}, {}, {}, {}, {}, {}, {}, {} } },
        // The minor key's signature and the raised notes as accidentals.
        ScoreCase { "HarmonicMinorInAIsZeroWithGSharp", 9, "2122131", Spelling::ByKey,
            { "A3", "B3", "C4", "D4", "E4", "F4", "G#4", "A4" }, 0, 0,
            { {}, {}, {}, {}, {}, {}, 1, {} } },
        ScoreCase { "MelodicMinorInAIsZeroWithFSharpAndGSharp", 9, "2122221", Spelling::ByKey,
            { "A3", "B3", "C4", "D4", "E4", "F#4", "G#4", "A4" }, 0, 0,
            { {}, {}, {}, {}, {}, 1, 1, {} } },
        ScoreCase { "DorianInDHasNoSharpsOrFlats", 2, "2122212", Spelling::ByKey,
            { "D3", "E3", "F3", "G3", "A3", "B3", "C4", "D4" }, 0, 0,
            { {}, {}, {}, {}, {}, {}, {}, {} } },
        ScoreCase { "BluesInCHasNoSignatureAndItsOwnAccidentals", 0, "321132", Spelling::ByKey,
            { "C3", "Eb3", "F3", "Gb3", "G3", "Bb3", "C4" }, std::nullopt, 1,
            { {}, -1, {}, -1, {}, -1, {} } },
        ScoreCase { "MinorPentatonicInAHasNoSignature", 9, "32232", Spelling::Sharps,
            { "A3", "C4", "D4", "E4", "G4", "A4" }, std::nullopt, 2, { {}, {}, {}, {}, {}, {} } },
        ScoreCase { "MajorInFByKeyTakesOneFlat", 5, "2212221", Spelling::ByKey,
            { "F3", "G3", "A3", "Bb3", "C4", "D4", "E4", "F4" }, -1, 0,
            { {}, {}, {}, {}, {}, {}, {}, {} } },
        // With sharps a flat key keeps its flat signature; its sharps are written out.
        ScoreCase { "MajorInASharpWithSharpsTakesBbsSignature", 10, "2212221", Spelling::Sharps,
            { "A#3", "C4", "D4", "D#4", "F4", "G4", "A4", "A#4" }, -2, 0,
            { 1, {}, {}, 1, {}, {}, {}, 1 } },
        ScoreCase { "ChromaticShowsEachSharpOncePerBar", 0, "111111111111", Spelling::Sharps,
            { "C3", "C#3", "D3", "D#3", "E3", "F3", "F#3", "G3", "G#3", "A3", "A#3", "B3", "C4" },
            std::nullopt, 3, { {}, 1, {}, 1, {}, {}, 1, {}, 1, {}, 1, {}, {} } }),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(ScoreOfScaleTest, refusesPatternsThatBuildNoScaleAndKeysOutsideTheTwelve)
{
    EXPECT_FALSE(ScoreOfScale(0, "", Spelling::Sharps));
    EXPECT_FALSE(ScoreOfScale(0, "22 12221", Spelling::Sharps));
    EXPECT_FALSE(ScoreOfScale(12, "2212221", Spelling::Sharps));
    EXPECT_FALSE(ScoreOfScale(-1, "2212221", Spelling::Sharps));
}

TEST(KeySignatureTest, majorKeysWithinSevenAccidentals)
{
    EXPECT_EQ(KeySignatureOf({ 'C', 0, 0 }), 0);
    EXPECT_EQ(KeySignatureOf({ 'B', 0, 0 }), 5);
    EXPECT_EQ(KeySignatureOf({ 'C', 1, 0 }), 7);
    EXPECT_EQ(KeySignatureOf({ 'C', -1, 0 }), -7);
    EXPECT_EQ(KeySignatureOf({ 'D', 1, 0 }), -3);
    EXPECT_EQ(KeySignatureOf({ 'G', 1, 0 }), -4);
    EXPECT_EQ(KeySignatureOf({ 'E', -1, 0 }), -3);
}

struct KeyCase {
    const char* name;
    int key;
    const char* pattern;
    RowKind kind;
    bool enharmonicKey;
    const char* rowName;
    std::optional<RowKey> expected;
};

class KeyOfRowTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(KeyOfRowTest, takesTheParentKeysSignatureAndMode)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyOfRow(c.key, c.pattern, c.kind, c.enharmonicKey, c.rowName), c.expected);
}

// Key signatures of the major and minor keys as the circle of fifths gives them (any theory
// text; Gb major and Eb minor six flats, G# minor five sharps), a mode taking the major key
// it is a mode of (D Dorian, E Phrygian, F Lydian, G Mixolydian, A Aeolian and B Locrian all
// C major's), and the mode names MusicXML gives the <mode> element.
INSTANTIATE_TEST_SUITE_P(Rows, KeyOfRowTest,
    ::testing::Values(
        KeyCase { "FMajor", 5, "2212221", RowKind::Scale, false, "Major", RowKey { -1, "major" } },
        KeyCase {
            "CIonian", 0, "2212221", RowKind::Scale, false, "Ionian", RowKey { 0, "ionian" } },
        KeyCase {
            "DDorian", 2, "2122212", RowKind::Scale, false, "Dorian", RowKey { 0, "dorian" } },
        KeyCase { "EPhrygian", 4, "1222122", RowKind::Scale, false, "Phrygian",
            RowKey { 0, "phrygian" } },
        KeyCase {
            "FLydian", 5, "2221221", RowKind::Scale, false, "Lydian", RowKey { 0, "lydian" } },
        KeyCase { "GMixolydian", 7, "2212212", RowKind::Scale, false, "Mixolydian",
            RowKey { 0, "mixolydian" } },
        KeyCase {
            "AAeolian", 9, "2122122", RowKind::Scale, false, "Aeolian", RowKey { 0, "aeolian" } },
        KeyCase { "ANaturalMinor", 9, "2122122", RowKind::Scale, false, "Natural Minor",
            RowKey { 0, "minor" } },
        KeyCase {
            "BLocrian", 11, "1221222", RowKind::Scale, false, "Locrian", RowKey { 0, "locrian" } },
        KeyCase { "EDorianIsDMajors", 4, "2122212", RowKind::Scale, false, "Dorian",
            RowKey { 2, "dorian" } },
        KeyCase { "GbLydianIsDbMajors", 6, "2221221", RowKind::Scale, false, "Lydian",
            RowKey { -5, "lydian" } },
        KeyCase { "CSharpDorianIsBMajors", 1, "2122212", RowKind::Scale, false, "Dorian",
            RowKey { 5, "dorian" } },
        KeyCase { "AHarmonicMinor", 9, "2122131", RowKind::Scale, false, "Harmonic Minor",
            RowKey { 0, "minor" } },
        KeyCase { "AMelodicMinor", 9, "2122221", RowKind::Scale, false, "Melodic Minor",
            RowKey { 0, "minor" } },
        KeyCase { "EbMinor", 3, "2122122", RowKind::Scale, false, "Natural Minor",
            RowKey { -6, "minor" } },
        KeyCase { "DSharpMinorByEnharmonicKey", 3, "2122122", RowKind::Scale, true, "Natural Minor",
            RowKey { 6, "minor" } },
        KeyCase { "GSharpMinor", 8, "2122122", RowKind::Scale, false, "Natural Minor",
            RowKey { 5, "minor" } },
        KeyCase { "GSharpHarmonicMinor", 8, "2122131", RowKind::Scale, false, "Harmonic Minor",
            RowKey { 5, "minor" } },
        KeyCase { "GbMajor", 6, "2212221", RowKind::Scale, false, "Major", RowKey { -6, "major" } },
        KeyCase { "CSharpMajorByEnharmonicKey", 1, "2212221", RowKind::Scale, true, "Major",
            RowKey { 7, "major" } },
        KeyCase { "MinorPentatonicHasNone", 9, "32232", RowKind::Scale, false, "Minor Pentatonic",
            std::nullopt },
        KeyCase { "BluesHasNone", 0, "321132", RowKind::Scale, false, "Blues Scale", std::nullopt },
        KeyCase {
            "BebopHasNone", 0, "22122111", RowKind::Scale, false, "Dominant Bebop", std::nullopt },
        KeyCase { "PhrygianDominantHasNone", 4, "1312122", RowKind::Scale, false,
            "Phrygian Dominant", std::nullopt },
        KeyCase { "ChordHasNone", 0, "4332", RowKind::Chord, false, "Dominant 7th", std::nullopt },
        // A chord row with a mode's pattern is still a chord.
        KeyCase { "ThirteenthSharp11IsAChord", 0, "2221212", RowKind::Chord, false,
            "Thirteenth Sharp 11", std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });
