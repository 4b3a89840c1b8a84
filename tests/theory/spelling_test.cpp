#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "theory/pitchmask.h"
#include "theory/spelling.h"

using namespace gamutor::theory;

namespace {

std::string spelled(int key, const char* pattern, Spelling choice = Spelling::ByKey,
    RowKind kind = RowKind::Scale, bool enharmonicKey = false)
{
    std::string text;
    for (const SpelledNote& n : SpellScale(key, pattern, choice, kind, enharmonicKey))
        text += (text.empty() ? "" : " ") + n.name();
    return text;
}

struct KeyCase {
    const char* pattern;
    int key;
    const char* expected;
};

// The rows of the default library, as its seed file lists them.
struct LibraryRow {
    std::string name;
    int type = 0;
    std::string pattern;
    RowKind kind = RowKind::Scale;
};

const std::vector<LibraryRow>& DefaultLibraryRows()
{
    static const std::vector<LibraryRow> rows = [] {
        std::vector<LibraryRow> out;
        std::ifstream in(GAMUTOR_SEED_SCALES);
        std::string line;
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string name, type, pattern, chord;
            std::getline(fields, name, '\t');
            std::getline(fields, type, '\t');
            std::getline(fields, pattern, '\t');
            std::getline(fields, chord, '\t');
            out.push_back({ name, std::atoi(type.c_str()), pattern,
                chord == "1" ? RowKind::Chord : RowKind::Scale });
        }
        return out;
    }();
    return rows;
}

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
        KeyCase { kMajor, 1, "Db Eb F Gb Ab Bb C" }, KeyCase { kMajor, 2, "D E F# G A B C#" },
        KeyCase { kMajor, 3, "Eb F G Ab Bb C D" }, KeyCase { kMajor, 4, "E F# G# A B C# D#" },
        KeyCase { kMajor, 5, "F G A Bb C D E" }, KeyCase { kMajor, 6, "Gb Ab Bb Cb Db Eb F" },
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
        KeyCase { kMelodicMinor, 8, "G# A# B C# D# E# F##" },
        KeyCase { kMelodicMinor, 9, "A B C D E F# G#" },
        KeyCase { kMelodicMinor, 10, "Bb C Db Eb F G A" },
        KeyCase { kMelodicMinor, 11, "B C# D E F# G# A#" }));

TEST(SpellingTest, otherScalesTakeTheDegreesTheirStructureImplies)
{
    // The whole tone scale is 1 2 3 #4 #5 b7; a major hexatonic 1 2 3 4 5 6.
    EXPECT_EQ(spelled(5, "222222"), "F G A B C# Eb");
    EXPECT_EQ(spelled(2, "222222"), "D E F# G# A# C");
    EXPECT_EQ(spelled(10, "221223"), "Bb C D Eb F G");
    EXPECT_EQ(spelled(1, "435", Spelling::ByKey, RowKind::Chord), "Db F Ab");
    EXPECT_EQ(spelled(6, "435", Spelling::ByKey, RowKind::Chord), "F# A# C#");
    // The harmonic chromatic scale of theory texts: 1 b2 2 b3 3 4 #4 5 b6 6 b7 7.
    EXPECT_EQ(spelled(0, "111111111111"), "C Db D Eb E F F# G Ab A Bb B");
    EXPECT_EQ(spelled(3, "111111111111"), "Eb Fb F Gb G Ab A Bb Cb C Db D");
}

TEST(SpellingTest, minorKeysAndDoublesAndRepeatedNotes)
{
    // Eb minor and D# minor have six each: Eb, whose harmonic minor needs no double sharp.
    EXPECT_EQ(spelled(3, "2122122"), "Eb F Gb Ab Bb Cb Db");
    // G# minor has five sharps against Ab minor's seven flats: its harmonic minor has F##.
    EXPECT_EQ(spelled(8, "2122131"), "G# A# B C# D# E F##");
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
             Expect { 1, "2212221", { 0, 0, 0, 0, 0, 0, 1 } }, // Db major's C is the next
             Expect { 6, "2212221", { 0, 0, 0, 1, 1, 1, 1 } }, // Cb of the next
             Expect { 7, "2212221", { 0, 0, 0, 1, 1, 1, 1 } } }) {
        const std::vector<SpelledNote> notes = SpellScale(e.key, e.pattern, Spelling::ByKey);
        const std::vector<int> semitones = *ScaleSemitones(e.pattern, e.key);
        ASSERT_EQ(notes.size(), e.octaves.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].octave, e.octaves[i]) << e.key << " " << i;
            EXPECT_EQ(notes[i].semitones(), semitones[i]) << e.key << " " << i;
        }
    }
    // C# major (Enharmonic Key): its B# is still of the key's octave.
    EXPECT_EQ(SpellScale(1, "2212221", Spelling::ByKey, RowKind::Scale, true).back(),
        (SpelledNote { 'B', 1, 0 }));
    EXPECT_EQ(SpellScale(6, "2212221", Spelling::ByKey)[3], (SpelledNote { 'C', -1, 1 }));
}

TEST(SpellingTest, namesByPitchClassFollowTheScaleThenTheKey)
{
    const auto f = NamesByPitchClass(5, "2212221", Spelling::ByKey);
    EXPECT_EQ(f[10], "Bb");
    EXPECT_EQ(f[1], "Db"); // not in the scale: the flat key's name
    const auto cSharp = NamesByPitchClass(1, "2212221", Spelling::ByKey, RowKind::Scale, true);
    EXPECT_EQ(cSharp[0], "B#");
    EXPECT_EQ(cSharp[5], "E#");
    EXPECT_EQ(cSharp[2], "D"); // not in the scale
    const auto sharps = NamesByPitchClass(5, "2212221", Spelling::Sharps);
    EXPECT_EQ(sharps[10], "A#");
    EXPECT_TRUE(KeyTakesFlats(5) && KeyTakesFlats(1) && !KeyTakesFlats(6) && !KeyTakesFlats(0));
}

// ---- every row by key ------------------------------------------------------------------

struct RowCase {
    const char* name;
    int key;
    const char* pattern;
    RowKind kind;
    bool enharmonicKey;
    const char* expected;
};

class RowsByKey : public ::testing::TestWithParam<RowCase> { };

TEST_P(RowsByKey, spellEachNoteAsItsIntervalAboveTheTonic)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(spelled(c.key, c.pattern, Spelling::ByKey, c.kind, c.enharmonicKey), c.expected);
}

constexpr RowKind kChord = RowKind::Chord;
constexpr RowKind kScale = RowKind::Scale;

// Chords from the interval formulas of tonal's chord dictionary (packages/chord-type/data.ts:
// minor 1P 3m 5P, diminished seventh 1P 3m 5d 7d, augmented 1P 3M 5A, dominant sharp ninth
// 1P 3M 5P 7m 9A, sixth added ninth 1P 3M 5P 6M 9M), applied to the root by hand; their
// roots as a key signature names them.
INSTANTIATE_TEST_SUITE_P(Chords, RowsByKey,
    ::testing::Values(RowCase { "CMinorTriad", 0, "345", kChord, false, "C Eb G" },
        RowCase { "CMinor7th", 0, "3432", kChord, false, "C Eb G Bb" },
        RowCase { "CDominant7th", 0, "4332", kChord, false, "C E G Bb" },
        RowCase { "CDiminished7th", 0, "3333", kChord, false, "C Eb Gb Bbb" },
        RowCase { "CAugmentedTriad", 0, "444", kChord, false, "C E G#" },
        RowCase { "GMinorTriad", 7, "345", kChord, false, "G Bb D" },
        RowCase { "FSharpMajor7th", 6, "4341", kChord, false, "F# A# C# E#" },
        RowCase { "BbDiminishedTriad", 10, "336", kChord, false, "Bb Db Fb" },
        RowCase { "DbDominant7th", 1, "4332", kChord, false, "Db F Ab Cb" },
        RowCase { "CSharpMinorTriad", 1, "345", kChord, false, "C# E G#" },
        RowCase { "EbMajorTriad", 3, "435", kChord, false, "Eb G Bb" },
        RowCase { "CSevenSharpNine", 0, "31332", kChord, false, "C D# E G Bb" },
        RowCase { "CSixNine", 0, "22323", kChord, false, "C D E G A" },
        RowCase { "CSevenFlatThirteen", 0, "43122", kChord, false, "C E G Ab Bb" },
        RowCase { "CSevenSharpEleven", 0, "42132", kChord, false, "C E F# G Bb" },
        RowCase { "CSharpMajorTriadEnharmonic", 1, "435", kChord, true, "C# E# G#" }),
    [](const auto& info) { return std::string(info.param.name); });

// Scales from the interval lists of tonal's scale dictionary (packages/scale-type/data.ts:
// minor pentatonic 1P 3m 4P 5P 7m, minor blues 1P 3m 4P 5d 5P 7m, whole tone
// 1P 2M 3M 4A 5A 7m, bebop 1P 2M 3M 4P 5P 6M 7m 7M, bebop major 1P 2M 3M 4P 5P 5A 6M 7M,
// whole-half diminished 1P 2M 3m 4P 5d 6m 6M 7M, augmented 1P 2A 3M 5P 5A 7M), and the
// tonics of the key signatures of the major and minor keys (any theory text's circle of
// fifths: Db 5 flats against C# 7 sharps, Eb minor and D# minor 6 each).
INSTANTIATE_TEST_SUITE_P(Scales, RowsByKey,
    ::testing::Values(RowCase { "CMinorPentatonic", 0, "32232", kScale, false, "C Eb F G Bb" },
        RowCase { "CBlues", 0, "321132", kScale, false, "C Eb F Gb G Bb" },
        RowCase { "CWholeTone", 0, "222222", kScale, false, "C D E F# G# Bb" },
        RowCase { "CDominantBebop", 0, "22122111", kScale, false, "C D E F G A Bb B" },
        RowCase { "CMajorBebop", 0, "22121121", kScale, false, "C D E F G G# A B" },
        RowCase { "CWholeHalfDiminished", 0, "21212121", kScale, false, "C D Eb F Gb Ab A B" },
        RowCase { "CAugmented", 0, "313131", kScale, false, "C D# E G G# B" },
        RowCase { "DbMajor", 1, "2212221", kScale, false, "Db Eb F Gb Ab Bb C" },
        RowCase { "EbMajor", 3, "2212221", kScale, false, "Eb F G Ab Bb C D" },
        RowCase { "GbMajor", 6, "2212221", kScale, false, "Gb Ab Bb Cb Db Eb F" },
        RowCase { "AbMajor", 8, "2212221", kScale, false, "Ab Bb C Db Eb F G" },
        RowCase { "BbMajor", 10, "2212221", kScale, false, "Bb C D Eb F G A" },
        RowCase { "CSharpMinor", 1, "2122122", kScale, false, "C# D# E F# G# A B" },
        RowCase { "FSharpMinor", 6, "2122122", kScale, false, "F# G# A B C# D E" },
        RowCase { "GSharpMinor", 8, "2122122", kScale, false, "G# A# B C# D# E F#" },
        RowCase { "BbMinor", 10, "2122122", kScale, false, "Bb C Db Eb F Gb Ab" },
        RowCase { "EbMinor", 3, "2122122", kScale, false, "Eb F Gb Ab Bb Cb Db" },
        RowCase { "EbHarmonicMinor", 3, "2122131", kScale, false, "Eb F Gb Ab Bb Cb D" },
        RowCase { "GSharpHarmonicMinor", 8, "2122131", kScale, false, "G# A# B C# D# E F##" },
        RowCase { "GSharpMelodicMinor", 8, "2122221", kScale, false, "G# A# B C# D# E# F##" },
        // A mode takes its parent key's name: F# Lydian is Gb Lydian (Db major); C# Dorian
        // is B major's.
        RowCase { "GbLydian", 6, "2221221", kScale, false, "Gb Ab Bb C Db Eb F" },
        RowCase { "CSharpDorian", 1, "2122212", kScale, false, "C# D# E F# G# A# B" },
        RowCase { "DSharpPhrygian", 3, "1222122", kScale, false, "D# E F# G# A# B C#" },
        RowCase { "EbMinorPentatonic", 3, "32232", kScale, false, "Eb Gb Ab Bb Db" },
        RowCase { "CSharpMajorEnharmonic", 1, "2212221", kScale, true, "C# D# E# F# G# A# B#" },
        RowCase { "DSharpMinorEnharmonic", 3, "2122122", kScale, true, "D# E# F# G# A# B C#" },
        RowCase { "FSharpLydianEnharmonic", 6, "2221221", kScale, true, "F# G# A# B# C# D# E#" },
        RowCase { "WhiteKeyHasNoOtherName", 0, "2212221", kScale, true, "C D E F G A B" }),
    [](const auto& info) { return std::string(info.param.name); });

struct DegreeCase {
    const char* name;
    const char* pattern;
    RowKind kind;
    const char* expected;
};

class RowDegrees : public ::testing::TestWithParam<DegreeCase> { };

TEST_P(RowDegrees, nameTheFunctionOfEachNote)
{
    const DegreeCase& c = GetParam();
    std::string text;
    for (const Degree& d : DegreesOfRow(c.pattern, c.kind))
        text += (text.empty() ? "" : " ") + d.name();
    EXPECT_EQ(text, c.expected);
}

// In the pattern's order, low to high. Chords: tonal's chord dictionary (see above; 9, 11
// and 13 above the octave: dominant thirteenth 1P 3M 5P 7m 9M 13M, lydian dominant seventh
// 1P 3M 5P 7m 11A, dominant flat ninth 1P 3M 5P 7m 9m, 9b13 1P 3M 7m 9M 13m, suspended
// fourth 1P 4P 5P, suspended second 1P 2M 5P, minor sixth 1P 3m 5P 6M, m7add11
// 1P 3m 5P 7m 11P); scales: its scale dictionary (lydian pentatonic 1P 3M 4A 5P 7M, major
// blues 1P 2M 3m 3M 5P 6M, locrian pentatonic 1P 3m 4P 5d 7m, half-whole diminished
// 1P 2m 3m 3M 4A 5P 6M 7m, lydian 1P 2M 3M 4A 5P 6M 7M).
INSTANTIATE_TEST_SUITE_P(Rows, RowDegrees,
    ::testing::Values(DegreeCase { "diminished7th", "3333", kChord, "1 b3 b5 bb7" },
        DegreeCase { "augmentedTriad", "444", kChord, "1 3 #5" },
        DegreeCase { "sevenSharpNine", "31332", kChord, "1 #9 3 5 b7" },
        DegreeCase { "dominant13th", "223212", kChord, "1 9 3 5 13 b7" },
        DegreeCase { "sevenSharpEleven", "42132", kChord, "1 3 #11 5 b7" },
        DegreeCase { "sevenFlatNine", "13332", kChord, "1 b9 3 5 b7" },
        DegreeCase { "nineFlatThirteen", "223122", kChord, "1 9 3 5 b13 b7" },
        DegreeCase { "sixNine", "22323", kChord, "1 9 3 5 6" },
        DegreeCase { "minorSixth", "3423", kChord, "1 b3 5 6" },
        DegreeCase { "suspended4th", "525", kChord, "1 4 5" },
        DegreeCase { "suspended2nd", "255", kChord, "1 2 5" },
        DegreeCase { "minor7thAdd11", "32232", kChord, "1 b3 11 5 b7" },
        DegreeCase { "minorPentatonic", "32232", kScale, "1 b3 4 5 b7" },
        DegreeCase { "blues", "321132", kScale, "1 b3 4 b5 5 b7" },
        DegreeCase { "wholeTone", "222222", kScale, "1 2 3 #4 #5 b7" },
        DegreeCase { "lydianPentatonic", "42141", kScale, "1 3 #4 5 7" },
        DegreeCase { "majorBlues", "211323", kScale, "1 2 b3 3 5 6" },
        DegreeCase { "locrianPentatonic", "32142", kScale, "1 b3 4 b5 b7" },
        DegreeCase { "halfWholeDiminished", "12121212", kScale, "1 b2 b3 3 #4 5 6 b7" },
        DegreeCase { "lydian", "2221221", kScale, "1 2 3 #4 5 6 7" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowSpellingTest, everyNameTheProgramWritesIsReadBack)
{
    // Each spelled note of every row of the default library, in every key, read as the
    // finder reads a typed name.
    for (const LibraryRow& row : DefaultLibraryRows()) {
        for (int key = 0; key < 12; ++key) {
            for (bool enharmonic : { false, true }) {
                for (const SpelledNote& n :
                    SpellScale(key, row.pattern, Spelling::ByKey, row.kind, enharmonic))
                    EXPECT_EQ(PitchOfName(n.name()), ((n.semitones() % 12) + 12) % 12)
                        << row.name << " " << key << " " << n.name();
            }
        }
    }
}

TEST(RowSpellingTest, everyRowOfTheLibraryInEveryKeyTakesTheLettersItsDegreesNeed)
{
    // Semitones of the major scale's degrees, letter by letter above the tonic.
    constexpr int kMajorScale[] = { 0, 2, 4, 5, 7, 9, 11 };
    const std::vector<LibraryRow>& rows = DefaultLibraryRows();
    ASSERT_GT(rows.size(), 400u) << GAMUTOR_SEED_SCALES;
    for (const LibraryRow& row : rows) {
        const std::vector<int> semitones = *ScaleSemitones(row.pattern, 0);
        const std::vector<Degree> degrees = DegreesOfRow(row.pattern, row.kind);
        PitchMask held = 0;
        for (int s : semitones)
            held |= PitchBit(s);
        const bool blues = (held & PitchBit(5)) && (held & PitchBit(6)) && (held & PitchBit(7));
        for (int key = 0; key < 12; ++key) {
            const std::string where = row.name + " in " + std::to_string(key);
            const std::vector<SpelledNote> notes
                = SpellScale(key, row.pattern, Spelling::ByKey, row.kind);
            ASSERT_EQ(notes.size(), semitones.size()) << where;
            const SpelledNote& tonic = notes.front();
            const bool whiteKey
                = key == 0 || key == 2 || key == 4 || key == 5 || key == 7 || key == 9 || key == 11;
            if (whiteKey) {
                EXPECT_EQ(tonic.alteration, 0) << where << ": a white key keeps its letter";
            }
            int doubles = 0;
            int letters = 0;
            for (std::size_t i = 0; i < notes.size(); ++i) {
                const SpelledNote& n = notes[i];
                EXPECT_EQ(n.semitones(), key + semitones[i]) << where << " note " << i;
                const int distance = (n.letterIndex() - tonic.letterIndex() + 7) % 7;
                int alteration = ((semitones[i] - kMajorScale[distance]) % 12 + 12) % 12;
                if (alteration > 6)
                    alteration -= 12;
                // The letter is the degree's, and the interval it names is a real one.
                // Past eight notes letters repeat, and a note that would take a double
                // there is written with its plain name.
                if (NoteCount(held) <= 8) {
                    EXPECT_EQ(distance, degrees[i].letterOffset()) << where << " " << n.name();
                    EXPECT_EQ(alteration, degrees[i].alteration) << where << " " << n.name();
                }
                EXPECT_LE(std::abs(alteration), 2) << where << " " << n.name();
                if (std::abs(n.alteration) >= 2)
                    ++doubles;
                letters |= 1 << n.letterIndex();
            }
            if (NoteCount(held) == 7 && semitones.size() == 7 && !blues) {
                EXPECT_EQ(letters, 0x7F) << where << ": seven notes, seven letters";
            }
            // Rows on a major or minor key and the common chords, pentatonics, blues and bebop
            // scales: at most one double accidental in the whole row.
            const bool common = row.type == 1 || row.type == 8 || row.type == 9 || row.type == 11
                || row.type == 12 || (row.type >= 20 && row.type <= 25);
            if (common) {
                EXPECT_LE(doubles, 1) << where;
            }
        }
    }
}
