#include "notation.h"

#include <map>
#include <utility>

#include "notes.h"

namespace gamutor::theory {

namespace {

constexpr std::string_view kLetters = "CDEFGAB";
constexpr int kNaturalPitch[] = { 0, 2, 4, 5, 7, 9, 11 };
// Fifths of each letter's major key: C G D A E B and F.
constexpr int kLetterFifths[] = { 0, 2, 4, -1, 1, 3, 5 };
constexpr std::string_view kSharpOrder = "FCGDAEB";
constexpr std::string_view kFlatOrder = "BEADGCF";

int letterIndex(char letter)
{
    const auto at = kLetters.find(letter);
    return at == std::string_view::npos ? -1 : int(at);
}

int mod12(int n)
{
    return ((n % 12) + 12) % 12;
}

// The alteration the key signature gives a letter.
int signatureAlter(char letter, std::optional<int> fifths)
{
    if (!fifths)
        return 0;
    if (*fifths > 0 && int(kSharpOrder.find(letter)) < *fifths)
        return 1;
    if (*fifths < 0 && int(kFlatOrder.find(letter)) < -*fifths)
        return -1;
    return 0;
}

NoteSpelling sharpSpelling(int pitchClass)
{
    const std::string_view name = kNoteNames[std::size_t(mod12(pitchClass))];
    return { name[0], name.size() > 1 ? 1 : 0 };
}

} // namespace

std::optional<NoteSpelling> ParseSpelling(std::string_view name)
{
    if (name.empty() || letterIndex(name[0]) < 0)
        return std::nullopt;
    const std::string_view rest = name.substr(1);
    static const std::pair<std::string_view, int> kAccidentals[]
        = { { "", 0 }, { "#", 1 }, { "##", 2 }, { "x", 2 }, { "b", -1 }, { "bb", -2 } };
    for (const auto& [text, alter] : kAccidentals)
        if (rest == text)
            return NoteSpelling { name[0], alter };
    return std::nullopt;
}

int PitchClassOf(NoteSpelling spelling)
{
    const int index = letterIndex(spelling.letter);
    return mod12((index < 0 ? 0 : kNaturalPitch[index]) + spelling.alter);
}

int KeySignatureOf(NoteSpelling tonic)
{
    const int index = letterIndex(tonic.letter);
    int fifths = (index < 0 ? 0 : kLetterFifths[index]) + 7 * tonic.alter;
    // Twelve fifths bring the same pitch back: take the spelling with fewer accidentals.
    while (fifths > 7)
        fifths -= 12;
    while (fifths < -7)
        fifths += 12;
    return fifths;
}

std::optional<ScaleScore> ScoreOfScale(int key, const std::vector<std::int16_t>& steps,
    const std::vector<std::string>& names, int beatsPerBar)
{
    if (steps.empty() || key < 0 || key > 11 || beatsPerBar < 1)
        return std::nullopt;
    const std::size_t length = steps.size();

    std::vector<NoteSpelling> spelled(length);
    int midi = kPlaybackBaseMidi + key;
    std::vector<int> pitches(length);
    for (std::size_t n = 0; n < length; ++n) {
        pitches[n] = midi;
        spelled[n] = sharpSpelling(midi);
        if (names.size() == length)
            if (auto given = ParseSpelling(names[n]); given && PitchClassOf(*given) == mod12(midi))
                spelled[n] = *given;
        midi += steps[n];
    }

    ScaleScore score;
    score.beatsPerBar = beatsPerBar;
    if (length == 7)
        score.fifths = KeySignatureOf(spelled[0]);

    // The root again, an octave above the first.
    pitches.push_back(kPlaybackBaseMidi + key + 12);
    spelled.push_back(spelled[0]);

    std::map<std::pair<char, int>, int> barAlters;
    for (std::size_t n = 0; n < pitches.size(); ++n) {
        ScoreNote note;
        note.spelling = spelled[n];
        note.midi = pitches[n];
        note.octave
            = (note.midi - note.spelling.alter - kNaturalPitch[letterIndex(note.spelling.letter)])
                / 12
            - 1;
        note.measure = int(n) / beatsPerBar + 1;
        if (n % std::size_t(beatsPerBar) == 0)
            barAlters.clear();
        const std::pair<char, int> place { note.spelling.letter, note.octave };
        const auto earlier = barAlters.find(place);
        const int expected = earlier != barAlters.end()
            ? earlier->second
            : signatureAlter(note.spelling.letter, score.fifths);
        if (note.spelling.alter != expected)
            note.accidental = note.spelling.alter;
        barAlters[place] = note.spelling.alter;
        score.notes.push_back(note);
    }
    const int used = int(score.notes.size()) % beatsPerBar;
    score.closingRestBeats = used == 0 ? 0 : beatsPerBar - used;
    return score;
}

} // namespace gamutor::theory
