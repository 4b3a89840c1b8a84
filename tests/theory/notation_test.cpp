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
    for (const ScoreNote& note : score.notes) {
        std::string name(1, note.spelling.letter);
        name += note.spelling.alter > 0 ? std::string(std::size_t(note.spelling.alter), '#')
                                        : std::string(std::size_t(-note.spelling.alter), 'b');
        out.push_back(name + std::to_string(note.octave));
    }
    return out;
}

std::vector<std::int16_t> steps(const std::string& pattern)
{
    std::vector<std::int16_t> out;
    for (char c : pattern)
        out.push_back(std::int16_t(c - '0'));
    return out;
}

using Names = std::vector<std::string>;

} // namespace

struct ScoreCase {
    const char* name;
    int key;
    const char* pattern;
    Names spelledAs;
    Names expected;
    std::optional<int> fifths;
    int restBeats;
};

class ScoreOfScaleTest : public ::testing::TestWithParam<ScoreCase> { };

TEST_P(ScoreOfScaleTest, writesOneOctaveFromTheKeyAtPlaybackPitch)
{
    const ScoreCase& c = GetParam();
    const auto score = ScoreOfScale(c.key, steps(c.pattern), c.spelledAs);
    ASSERT_TRUE(score);
    EXPECT_EQ(written(*score), c.expected);
    EXPECT_EQ(score->fifths, c.fifths);
    EXPECT_EQ(score->closingRestBeats, c.restBeats);
    // The first note sounds the key's note from C3, the last one an octave above it.
    EXPECT_EQ(score->notes.front().midi, 48 + c.key);
    EXPECT_EQ(score->notes.back().midi, 60 + c.key);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScoreOfScaleTest,
    ::testing::Values(ScoreCase { "MajorInC", 0, "2212221", {},
                          { "C3", "D3", "E3", "F3", "G3", "A3", "B3", "C4" }, 0, 0 },
        ScoreCase { "MajorInFSharpTakesSixSharps", 6, "2212221", {},
            { "F#3", "G#3", "A#3", "B3", "C#4", "D#4", "F4", "F#4" }, 6, 0 },
        ScoreCase { "MinorPentatonicInAHasNoSignature", 9, "32232", {},
            { "A3", "C4", "D4", "E4", "G4", "A4" }, std::nullopt, 2 },
        ScoreCase { "MajorInFSpelledByKeyTakesOneFlat", 5, "2212221",
            { "F", "G", "A", "Bb", "C", "D", "E" },
            { "F3", "G3", "A3", "Bb3", "C4", "D4", "E4", "F4" }, -1, 0 },
        ScoreCase { "SharpKeyBeyondSevenTakesItsFlatNeighbour", 10, "2212221", {},
            { "A#3", "C4", "D4", "D#4", "F4", "G4", "A4", "A#4" }, -2, 0 },
        ScoreCase { "NameThatDoesNotSoundTheNoteFallsBackToSharps", 0, "435", { "C", "F", "Q" },
            { "C3", "E3", "G3", "C4" }, std::nullopt, 0 },
        ScoreCase { "CbKeepsItsLetterAndOctave", 11, "2212221",
            { "Cb", "Db", "Eb", "Fb", "Gb", "Ab", "Bb" },
            { "Cb4", "Db4", "Eb4", "Fb4", "Gb4", "Ab4", "Bb4", "Cb5" }, -7, 0 }),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(ScoreOfScaleTest, accidentalsShowWhatTheSignatureAndTheBarDoNotGive)
{
    // F# major with sharps: the signature gives every sharp but the seventh is written F,
    // which needs a natural, and the closing F# in the same bar then needs its sharp again.
    const auto major = ScoreOfScale(6, steps("2212221"));
    ASSERT_TRUE(major);
    std::vector<std::optional<int>> inMajor;
    for (const ScoreNote& note : major->notes)
        inMajor.push_back(note.accidental);
    const std::vector<std::optional<int>> expectedMajor = { {}, {}, {}, {}, {}, {}, 0, 1 };
    EXPECT_EQ(inMajor, expectedMajor);

    const auto chromatic = ScoreOfScale(0, steps("111111111111"));
    ASSERT_TRUE(chromatic);
    EXPECT_FALSE(chromatic->fifths);
    std::vector<std::optional<int>> shown;
    for (const ScoreNote& note : chromatic->notes)
        shown.push_back(note.accidental);
    // C C# D D# | E F F# G | G# A A# B | C: the D after a C# needs nothing, F after E nothing.
    const std::vector<std::optional<int>> expected
        = { {}, 1, {}, 1, {}, {}, 1, {}, 1, {}, 1, {}, {} };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(chromatic->notes.back().measure, 4);
    EXPECT_EQ(chromatic->closingRestBeats, 3);
}

TEST(ScoreOfScaleTest, refusesNoStepsAndKeysOutsideTheTwelve)
{
    EXPECT_FALSE(ScoreOfScale(0, {}));
    EXPECT_FALSE(ScoreOfScale(12, steps("2212221")));
    EXPECT_FALSE(ScoreOfScale(-1, steps("2212221")));
}

TEST(SpellingTest, parsesNamesAndKeySignatures)
{
    EXPECT_EQ(ParseSpelling("Bb"), (NoteSpelling { 'B', -1 }));
    EXPECT_EQ(ParseSpelling("Fx"), (NoteSpelling { 'F', 2 }));
    EXPECT_EQ(ParseSpelling("F##"), (NoteSpelling { 'F', 2 }));
    EXPECT_FALSE(ParseSpelling("H"));
    EXPECT_FALSE(ParseSpelling("C#b"));
    EXPECT_FALSE(ParseSpelling(""));
    EXPECT_EQ(PitchClassOf({ 'B', 1 }), 0);
    EXPECT_EQ(PitchClassOf({ 'C', -1 }), 11);
    EXPECT_EQ(KeySignatureOf({ 'C', 1 }), 7);
    EXPECT_EQ(KeySignatureOf({ 'D', 1 }), -3);
    EXPECT_EQ(KeySignatureOf({ 'G', 1 }), -4);
    EXPECT_EQ(KeySignatureOf({ 'E', -1 }), -3);
}
