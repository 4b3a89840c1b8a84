#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theory/fretboardview.h"

using namespace gamutor::theory;

namespace {

FretboardView viewWith(std::string_view presetKey)
{
    FretboardView view;
    for (const TuningPreset& preset : TuningPresets()) {
        if (preset.key == presetKey)
            view.tuning = preset.tuning;
    }
    return view;
}

// The open strings as pitch names, the low string first.
std::vector<std::string> openStrings(const FretboardView& view)
{
    std::vector<std::string> out;
    for (int s = kStrings; s >= 1; --s)
        out.push_back(PitchName(view.Pitch(PlaceOf(s, 0))));
    return out;
}

using Names = std::vector<std::string>;

} // namespace

struct PresetCase {
    const char* key;
    Names open; // low string first
    const char* caption;
};

class PresetTest : public ::testing::TestWithParam<PresetCase> { };

TEST_P(PresetTest, openStringsSoundTheirPitches)
{
    const PresetCase& c = GetParam();
    const FretboardView view = viewWith(c.key);
    EXPECT_EQ(openStrings(view), c.open);
    EXPECT_FALSE(CheckTuning(view.tuning));
    // The caption names the notes as guitarists write the tuning, the low string first.
    const auto preset = FindPreset(view.tuning);
    ASSERT_TRUE(preset);
    EXPECT_EQ(TuningPresets()[*preset].caption, c.caption);
    // Written and read back as settings keep it.
    EXPECT_EQ(ParseTuning(TuningText(view.tuning)), view.tuning);
}

// Open strings in scientific pitch notation, low string first, as guitar tuning charts give
// them (standard E2 A2 D3 G3 B3 E4; drop D lowers the sixth string a tone; DADGAD, open D
// D A D F# A D, open G D G D G B D, open E E B E G# B E, open C C G C G C E; B standard
// B1 E2 A2 D3 F#3 B3, a fourth below standard; drop B is C# standard with the sixth string a
// tone lower, B1 F#2 B2 E3 G#3 C#4; open A E2 A2 E3 A3 C#4 E4; double drop D lowers both E
// strings a tone).
INSTANTIATE_TEST_SUITE_P(Presets, PresetTest,
    ::testing::Values(
        PresetCase { "standard", { "E2", "A2", "D3", "G3", "B3", "E4" }, "Standard (E A D G B E)" },
        PresetCase { "dropD", { "D2", "A2", "D3", "G3", "B3", "E4" }, "Drop D (D A D G B E)" },
        PresetCase { "halfStepDown", { "D#2", "G#2", "C#3", "F#3", "A#3", "D#4" },
            "Half step down (Eb Ab Db Gb Bb Eb)" },
        PresetCase { "wholeStepDown", { "D2", "G2", "C3", "F3", "A3", "D4" },
            "Whole step down (D G C F A D)" },
        PresetCase { "dropC", { "C2", "G2", "C3", "F3", "A3", "D4" }, "Drop C (C G C F A D)" },
        PresetCase { "dadgad", { "D2", "A2", "D3", "G3", "A3", "D4" }, "DADGAD (D A D G A D)" },
        PresetCase { "openD", { "D2", "A2", "D3", "F#3", "A3", "D4" }, "Open D (D A D F# A D)" },
        PresetCase { "openG", { "D2", "G2", "D3", "G3", "B3", "D4" }, "Open G (D G D G B D)" },
        PresetCase { "openE", { "E2", "B2", "E3", "G#3", "B3", "E4" }, "Open E (E B E G# B E)" },
        PresetCase { "openC", { "C2", "G2", "C3", "G3", "C4", "E4" }, "Open C (C G C G C E)" },
        PresetCase {
            "dropB", { "B1", "F#2", "B2", "E3", "G#3", "C#4" }, "Drop B (B F# B E G# C#)" },
        PresetCase {
            "bStandard", { "B1", "E2", "A2", "D3", "F#3", "B3" }, "B Standard (B E A D F# B)" },
        PresetCase { "openA", { "E2", "A2", "E3", "A3", "C#4", "E4" }, "Open A (E A E A C# E)" },
        PresetCase {
            "doubleDropD", { "D2", "A2", "D3", "G3", "B3", "D4" }, "Double Drop D (D A D G B D)" }),
    [](const auto& info) { return std::string(info.param.key); });

TEST(FretboardViewTest, defaultViewIsTheStandardNeck)
{
    const FretboardView view;
    EXPECT_EQ(view, viewWith("standard"));
    EXPECT_EQ(view.hand, Hand::Right);
    EXPECT_EQ(view.labels, LabelKind::NoteNames);
    EXPECT_TRUE(view.window.IsWholeNeck());
    // img0 is E4, img80 E2, img95 G3: the pitches the single notes have always played.
    EXPECT_EQ(view.Pitch(0), 64);
    EXPECT_EQ(view.Pitch(80), 40);
    EXPECT_EQ(view.Pitch(95), 55);
    EXPECT_EQ(view.NoteName(8), "C");
    for (int place = 0; place < kPlaces; ++place) {
        EXPECT_TRUE(view.Shows(place));
        EXPECT_EQ(view.Column(place), FretOfPlace(place));
    }
}

TEST(FretboardViewTest, dropDLowStringIsD2AndItsFretsFollow)
{
    const FretboardView view = viewWith("dropD");
    EXPECT_EQ(view.Pitch(PlaceOf(6, 0)), 38);
    EXPECT_EQ(view.NoteName(PlaceOf(6, 0)), "D");
    EXPECT_EQ(view.NoteName(PlaceOf(6, 2)), "E");
    EXPECT_EQ(view.Pitch(PlaceOf(5, 0)), 45); // the other strings stay
}

struct PitchTextCase {
    const char* text;
    std::optional<int> midi;
};

class PitchTextTest : public ::testing::TestWithParam<PitchTextCase> { };

TEST_P(PitchTextTest, readsPitchNames)
{
    EXPECT_EQ(ParsePitch(GetParam().text), GetParam().midi);
    if (GetParam().midi) {
        EXPECT_EQ(PitchName(*GetParam().midi), GetParam().text);
    }
}

// MIDI numbers of scientific pitch names with C4 = 60, as music21's pitch.Pitch(name).midi
// gives them: C2 36, G4 67, A#5 82, C-1 0.
INSTANTIATE_TEST_SUITE_P(Pitches, PitchTextTest,
    ::testing::Values(PitchTextCase { "C2", 36 }, PitchTextCase { "G4", 67 },
        PitchTextCase { "A#5", 82 }, PitchTextCase { "C-1", 0 }, PitchTextCase { "c2", {} },
        PitchTextCase { "Db2", {} }, PitchTextCase { "E", {} }, PitchTextCase { "E10", {} },
        PitchTextCase { "", {} }, PitchTextCase { "E2 ", {} }, PitchTextCase { "H2", {} }));

TEST(TuningTest, storedTextOutsideTheRangeOrMalformedIsRefused)
{
    EXPECT_FALSE(ParseTuning("G#1 A2 D3 G3 B3 E4"));
    EXPECT_EQ(ParseTuning("A1 E2 A2 D3 F#3 B3"), (Tuning { { 59, 54, 50, 45, 40, 33 } }));
    EXPECT_FALSE(ParseTuning("E2 A2 D3 G3 B3 G#4"));
    EXPECT_FALSE(ParseTuning("E2 A2 D3 G3 B3"));
    EXPECT_FALSE(ParseTuning("E2 A2 D3 G3 B3 E4 E4"));
    EXPECT_FALSE(ParseTuning("E2  A2 D3 G3 B3 E4"));
    EXPECT_FALSE(ParseTuning("standard"));
    EXPECT_FALSE(ParseTuning(""));
}

TEST(TuningTest, checkNamesTheFirstStringOutsideFromTheLowStringUp)
{
    Tuning tuning = viewWith("dropC").tuning;
    EXPECT_FALSE(CheckTuning(tuning));
    // Drop C down to Drop A: A1 is the lowest open string allowed; a semitone more is not.
    EXPECT_FALSE(CheckTuning(Transposed(tuning, -3)));
    const auto down = CheckTuning(Transposed(tuning, -4));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->string, 6);
    EXPECT_EQ(PitchName(down->pitch), "G#1");

    tuning.open = { 68, 59, 55, 50, 45, 40 };
    const auto high = CheckTuning(tuning);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->string, 1);
    EXPECT_EQ(high->pitch, 68);

    // Standard a semitone down is the half-step preset.
    EXPECT_EQ(FindPreset(Transposed(viewWith("standard").tuning, -1)), 2u);
    EXPECT_FALSE(FindPreset(Transposed(viewWith("standard").tuning, 1)));
}

struct LabelCase {
    const char* name;
    int key;
    const char* pattern;
    LabelKind kind;
    Names expected; // on string 1, frets 0 to 11 (E F F# G G# A A# B C C# D D#)
    RowKind row = RowKind::Scale;
};

class LabelTest : public ::testing::TestWithParam<LabelCase> { };

TEST_P(LabelTest, stringOneCarriesItsLabels)
{
    const LabelCase& c = GetParam();
    const ScaleContext scale = ScaleContext::Of(c.key, std::string(c.pattern), c.row);
    FretboardView view;
    view.labels = c.kind;
    Names got;
    for (int fret = 0; fret < 12; ++fret)
        got.push_back(view.Label(PlaceOf(1, fret), scale));
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTest,
    ::testing::Values(LabelCase { "noteNames", 0, "2212221", LabelKind::NoteNames,
                          { "E", "F", "F#", "G", "G#", "A", "A#", "B", "C", "C#", "D", "D#" } },
        // The notes of C major counted from G: G Mixolydian's intervals.
        LabelCase { "cMajorNotesFromG", 7, "2212212", LabelKind::Intervals,
            { "6", "b7", "7", "1", "b2", "2", "b3", "3", "4", "b5", "5", "b6" } },
        LabelCase { "intervalsFromC", 0, "2212221", LabelKind::Intervals,
            { "3", "4", "b5", "5", "b6", "6", "b7", "7", "1", "b2", "2", "b3" } },
        // A minor pentatonic: A C D E G are degrees 1 to 5; the octave stays 1.
        LabelCase { "minorPentatonicDegrees", 9, "32232", LabelKind::Degrees,
            { "4", "", "", "5", "", "1", "", "", "2", "", "3", "" } },
        LabelCase { "none", 0, "2212221", LabelKind::None,
            { "", "", "", "", "", "", "", "", "", "", "", "" } },
        // Each note named as the interval it is (tonal's dictionaries, as in spelling_test:
        // lydian 1P 2M 3M 4A 5P 6M 7M, augmented 1P 3M 5A, diminished seventh 1P 3m 5d 7d,
        // 7#9 1P 3M 5P 7m 9A, 13 1P 3M 5P 7m 9M 13M, 6/9 1P 3M 5P 6M 9M); a pitch the row
        // does not hold keeps its plain interval.
        LabelCase { "lydianHasASharpFourth", 0, "2221221", LabelKind::Intervals,
            { "3", "4", "#4", "5", "b6", "6", "b7", "7", "1", "b2", "2", "b3" } },
        LabelCase { "augmentedTriadHasASharpFifth", 0, "444", LabelKind::Intervals,
            { "3", "4", "b5", "5", "#5", "6", "b7", "7", "1", "b2", "2", "b3" }, RowKind::Chord },
        LabelCase { "diminishedSeventhHasADoubleFlatSeventh", 0, "3333", LabelKind::Intervals,
            { "3", "4", "b5", "5", "b6", "bb7", "b7", "7", "1", "b2", "2", "b3" }, RowKind::Chord },
        LabelCase { "sevenSharpNineShowsItsNinthBesideItsThird", 0, "31332", LabelKind::Intervals,
            { "3", "4", "b5", "5", "b6", "6", "b7", "7", "1", "b2", "2", "#9" }, RowKind::Chord },
        LabelCase { "thirteenthNamesItsTensions", 0, "223212", LabelKind::Intervals,
            { "3", "4", "b5", "5", "b6", "13", "b7", "7", "1", "b2", "9", "b3" }, RowKind::Chord },
        LabelCase { "sixNineShowsSixAndNine", 0, "22323", LabelKind::Intervals,
            { "3", "4", "b5", "5", "b6", "6", "b7", "7", "1", "b2", "9", "b3" }, RowKind::Chord },
        LabelCase { "majorPentatonicKeepsTwoAndSix", 0, "22323", LabelKind::Intervals,
            { "3", "4", "b5", "5", "b6", "6", "b7", "7", "1", "b2", "2", "b3" } },
        // A chord's degrees are its tones' numbers: C E G is 1 3 5, C7 1 3 5 7.
        LabelCase { "majorTriadDegreesAreOneThreeFive", 0, "435", LabelKind::Degrees,
            { "3", "", "", "5", "", "", "", "", "1", "", "", "" }, RowKind::Chord },
        LabelCase { "dominantSeventhDegreesAreOneThreeFiveSeven", 0, "4332", LabelKind::Degrees,
            { "3", "", "", "5", "", "", "7", "", "1", "", "", "" }, RowKind::Chord },
        LabelCase { "minorNinthDegrees", 0, "21432", LabelKind::Degrees,
            { "", "", "", "5", "", "", "7", "", "1", "", "9", "3" }, RowKind::Chord }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleContextTest, holdsTheScaleInPatternOrder)
{
    const ScaleContext major = ScaleContext::Of(7, std::string("2212221"));
    EXPECT_EQ(major.notes, (std::vector<int> { 7, 9, 11, 0, 2, 4, 6, 7 }));
    EXPECT_EQ(major.DegreeOf(7), 1);
    EXPECT_EQ(major.DegreeOf(6), 7);
    EXPECT_EQ(major.DegreeOf(5), 0);
    // An empty pattern is the key alone; a null or broken one holds nothing.
    EXPECT_EQ(ScaleContext::Of(2, std::string()).notes, (std::vector<int> { 2 }));
    EXPECT_TRUE(ScaleContext::Of(2, std::nullopt).notes.empty());
    EXPECT_TRUE(ScaleContext::Of(2, std::string("22 1")).notes.empty());
}

TEST(FretboardViewTest, leftHandedMirrorsColumnsNotPlaces)
{
    FretboardView view;
    view.hand = Hand::Left;
    const std::vector<std::pair<int, int>> placeAndColumn
        = { { 0, 15 }, { 15, 0 }, { 8, 7 }, { 80, 15 }, { 95, 0 }, { 37, 10 } };
    for (auto [place, column] : placeAndColumn) {
        EXPECT_EQ(view.Column(place), column) << place;
        EXPECT_EQ(view.MirroredPlace(place), PlaceOf(StringOfPlace(place), column)) << place;
        EXPECT_EQ(view.MirroredPlace(view.MirroredPlace(place)), place);
    }
    // The note of a place is the same whichever hand.
    EXPECT_EQ(view.NoteName(8), "C");
}

TEST(FretWindowTest, windowsKeepFiveFrets)
{
    EXPECT_TRUE(FretWindow::WholeNeck().Contains(0));
    EXPECT_TRUE(FretWindow::WholeNeck().Contains(15));
    const FretWindow open = FretWindow::From(0);
    EXPECT_EQ(open.First(), 0);
    EXPECT_EQ(open.Last(), 4);
    EXPECT_FALSE(open.Contains(5));
    const FretWindow top = FretWindow::From(11);
    EXPECT_EQ(top.Last(), 15);
    EXPECT_EQ(FretWindow::From(40), top);
    EXPECT_EQ(FretWindow::From(-3), open);
}

struct RunCase {
    const char* name;
    int first;
    std::vector<int> places;
};

class WindowRunTest : public ::testing::TestWithParam<RunCase> { };

TEST_P(WindowRunTest, cMajorPlaysUpwardOnTheLowestString)
{
    FretboardView view;
    view.window = FretWindow::From(GetParam().first);
    const ScaleContext scale = ScaleContext::Of(0, std::string("2212221"));
    const std::vector<int> run = view.WindowRun(scale);
    EXPECT_EQ(run, GetParam().places);
    for (std::size_t i = 1; i < run.size(); ++i)
        EXPECT_LT(view.Pitch(run[i - 1]), view.Pitch(run[i]));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowRunTest,
    ::testing::Values(
        // B2 C3 D3 | E3 F3 G3 | A3 B3 C4 | D4 E4 F4 | G4 A4 | B4 C5 D5
        RunCase {
            "frets7to11", 7, { 87, 88, 90, 71, 72, 74, 55, 57, 58, 39, 41, 42, 24, 26, 7, 8, 10 } },
        // B3 lies on string 3 fret 4 and on the open string 2: string 3 plays it; the same
        // for E4 (string 2 fret 5 is outside).
        RunCase { "openPosition", 0,
            { 80, 81, 83, 64, 66, 67, 48, 50, 51, 32, 34, 36, 17, 19, 0, 1, 3 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FretboardViewTest, wholeNeckHasNoWindowRun)
{
    const FretboardView view;
    EXPECT_TRUE(view.WindowRun(ScaleContext::Of(0, std::string("2212221"))).empty());
}
