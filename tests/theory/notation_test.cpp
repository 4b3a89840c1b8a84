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
        // The signature gives every sharp, but the seventh is written F with sharps: it needs
        // a natural, and the closing F# in the same bar its sharp again.
        ScoreCase { "MajorInFSharpTakesSixSharps", 6, "2212221", Spelling::Sharps,
            { "F#3", "G#3", "A#3", "B3", "C#4", "D#4", "F4", "F#4" }, 6, 0,
            { {}, {}, {}, {}, {}, {}, 0, 1 } },
        ScoreCase { "MajorInFSharpByKeyWritesESharp", 6, "2212221", Spelling::ByKey,
            { "F#3", "G#3", "A#3", "B3", "C#4", "D#4", "E#4", "F#4" }, 6, 0,
            { {}, {}, {}, {}, {}, {}, {}, {} } },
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
