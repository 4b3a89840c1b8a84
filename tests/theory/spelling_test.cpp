#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theory/pitchmask.h"
#include "theory/spelling.h"

using namespace gamutor::theory;

namespace {

std::string spelled(int key, const char* pattern, Spelling choice = Spelling::ByKey)
{
    std::string text;
    for (const SpelledNote& n : SpellScale(key, pattern, choice))
        text += (text.empty() ? "" : " ") + n.name();
    return text;
}

struct KeyCase {
    const char* pattern;
    int key;
    const char* expected;
};

constexpr const char* kMajor = "2212221";
constexpr const char* kMelodicMinor = "2122221";

} // namespace

class SevenNotesByKey : public ::testing::TestWithParam<KeyCase> { };

TEST_P(SevenNotesByKey, takeEachLetterOnceOrTheEnharmonicKey)
{
    EXPECT_EQ(spelled(GetParam().key, GetParam().pattern), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(MajorInTwelveKeys, SevenNotesByKey,
    ::testing::Values(KeyCase { kMajor, 0, "C D E F G A B" },
        KeyCase { kMajor, 1, "C# D# E# F# G# A# B#" }, KeyCase { kMajor, 2, "D E F# G A B C#" },
        KeyCase { kMajor, 3, "Eb F G Ab Bb C D" }, KeyCase { kMajor, 4, "E F# G# A B C# D#" },
        KeyCase { kMajor, 5, "F G A Bb C D E" }, KeyCase { kMajor, 6, "F# G# A# B C# D# E#" },
        KeyCase { kMajor, 7, "G A B C D E F#" }, KeyCase { kMajor, 8, "Ab Bb C Db Eb F G" },
        KeyCase { kMajor, 9, "A B C# D E F# G#" }, KeyCase { kMajor, 10, "Bb C D Eb F G A" },
        KeyCase { kMajor, 11, "B C# D# E F# G# A#" }));

INSTANTIATE_TEST_SUITE_P(MelodicMinorInTwelveKeys, SevenNotesByKey,
    ::testing::Values(KeyCase { kMelodicMinor, 0, "C D Eb F G A B" },
        KeyCase { kMelodicMinor, 1, "C# D# E F# G# A# B#" },
        KeyCase { kMelodicMinor, 2, "D E F G A B C#" },
        KeyCase { kMelodicMinor, 3, "Eb F Gb Ab Bb C D" },
        KeyCase { kMelodicMinor, 4, "E F# G A B C# D#" },
        KeyCase { kMelodicMinor, 5, "F G Ab Bb C D E" },
        KeyCase { kMelodicMinor, 6, "F# G# A B C# D# E#" },
        KeyCase { kMelodicMinor, 7, "G A Bb C D E F#" },
        KeyCase { kMelodicMinor, 8, "Ab Bb Cb Db Eb F G" },
        KeyCase { kMelodicMinor, 9, "A B C D E F# G#" },
        KeyCase { kMelodicMinor, 10, "Bb C Db Eb F G A" },
        KeyCase { kMelodicMinor, 11, "B C# D E F# G# A#" }));

TEST(SpellingTest, otherScalesTakeFlatsInTheFlatKeysAndSharpsElsewhere)
{
    // Whole tone and a major hexatonic: six notes, so no letter rule.
    EXPECT_EQ(spelled(5, "222222"), "F G A B Db Eb");
    EXPECT_EQ(spelled(2, "222222"), "D E F# G# A# C");
    EXPECT_EQ(spelled(10, "221223"), "Bb C D Eb F G");
    EXPECT_EQ(spelled(1, "435"), "Db F Ab");
    EXPECT_EQ(spelled(6, "435"), "F# A# C#");
    EXPECT_EQ(spelled(0, "111111111111"), "C C# D D# E F F# G G# A A# B");
    EXPECT_EQ(spelled(3, "111111111111"), "Eb E F Gb G Ab A Bb B C Db D");
}

TEST(SpellingTest, minorKeysAndDoublesAndRepeatedNotes)
{
    // D# natural minor needs no double: it keeps its own key.
    EXPECT_EQ(spelled(3, "2122122"), "D# E# F# G# A# B C#");
    // G# harmonic minor would need F##: it is spelled from Ab.
    EXPECT_EQ(spelled(8, "2122131"), "Ab Bb Cb Db Eb Fb G");
    // A white key has no enharmonic key: the double stays.
    EXPECT_EQ(spelled(0, "1221213"), "C Db Eb F Gb Ab Bbb");
    // Seven digits but a repeated note: not a seven-note scale, so F's flats.
    EXPECT_EQ(spelled(5, "0221221"), "F F G A Bb C D");
    EXPECT_EQ(spelled(6, "0221221"), "F# F# G# A# B C# D#");
}

TEST(SpellingTest, sharpsAreTheProgramsNamesWhateverTheKey)
{
    EXPECT_EQ(spelled(5, "2212221", Spelling::Sharps), "F G A A# C D E");
    EXPECT_EQ(spelled(3, "2212221", Spelling::Sharps), "D# F G G# A# C D");
    EXPECT_EQ(spelled(0, "", Spelling::ByKey), "");
    EXPECT_EQ(spelled(0, "22x", Spelling::ByKey), "");
}

TEST(SpellingTest, octavesCountFromTheKeysOctaveByLetter)
{
    struct Expect {
        int key;
        const char* pattern;
        std::vector<int> octaves;
    };
    for (const Expect& e : { Expect { 11, "2212221", { 0, 1, 1, 1, 1, 1, 1 } },
             Expect { 1, "2212221", { 0, 0, 0, 0, 0, 0, 0 } }, // B# still of the key's octave
             Expect { 8, "2122221", { 0, 0, 1, 1, 1, 1, 1 } }, // Cb of the next
             Expect { 7, "2212221", { 0, 0, 0, 1, 1, 1, 1 } } }) {
        const std::vector<SpelledNote> notes = SpellScale(e.key, e.pattern, Spelling::ByKey);
        const std::vector<int> semitones = *ScaleSemitones(e.pattern, e.key);
        ASSERT_EQ(notes.size(), e.octaves.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].octave, e.octaves[i]) << e.key << " " << i;
            EXPECT_EQ(notes[i].semitones(), semitones[i]) << e.key << " " << i;
        }
    }
    EXPECT_EQ(SpellScale(1, "2212221", Spelling::ByKey).back(), (SpelledNote { 'B', 1, 0 }));
    EXPECT_EQ(SpellScale(8, "2122221", Spelling::ByKey)[2], (SpelledNote { 'C', -1, 1 }));
}

TEST(SpellingTest, namesByPitchClassFollowTheScaleThenTheKey)
{
    const auto f = NamesByPitchClass(5, "2212221", Spelling::ByKey);
    EXPECT_EQ(f[10], "Bb");
    EXPECT_EQ(f[1], "Db"); // not in the scale: the flat key's name
    const auto cSharp = NamesByPitchClass(1, "2212221", Spelling::ByKey);
    EXPECT_EQ(cSharp[0], "B#");
    EXPECT_EQ(cSharp[5], "E#");
    EXPECT_EQ(cSharp[2], "D"); // not in the scale
    const auto sharps = NamesByPitchClass(5, "2212221", Spelling::Sharps);
    EXPECT_EQ(sharps[10], "A#");
    EXPECT_TRUE(KeyTakesFlats(5) && KeyTakesFlats(1) && !KeyTakesFlats(6) && !KeyTakesFlats(0));
}
