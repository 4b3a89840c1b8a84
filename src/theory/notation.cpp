#include "notation.h"

#include <cctype>
#include <map>
#include <utility>

namespace gamutor::theory {

namespace {

// Fifths of each letter's major key, C D E F G A B.
constexpr int kLetterFifths[] = { 0, 2, 4, -1, 1, 3, 5 };
constexpr std::string_view kSharpOrder = "FCGDAEB";
constexpr std::string_view kFlatOrder = "BEADGCF";

// The alteration the key signature gives a letter.
int signatureAlteration(char letter, std::optional<int> fifths)
{
    if (!fifths)
        return 0;
    if (*fifths > 0 && int(kSharpOrder.find(letter)) < *fifths)
        return 1;
    if (*fifths < 0 && int(kFlatOrder.find(letter)) < -*fifths)
        return -1;
    return 0;
}

constexpr std::string_view kMajor = "2212221";
constexpr std::string_view kNaturalMinor = "2122122";
constexpr std::string_view kChurchModes[]
    = { "ionian", "dorian", "phrygian", "lydian", "mixolydian", "aeolian", "locrian" };

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Which mode of the major scale the pattern is, counted from Ionian; nullopt for none.
std::optional<int> churchMode(std::string_view pattern)
{
    if (pattern.size() != kMajor.size())
        return std::nullopt;
    for (std::size_t r = 0; r < kMajor.size(); ++r) {
        if (pattern.substr(0, kMajor.size() - r) == kMajor.substr(r)
            && pattern.substr(kMajor.size() - r) == kMajor.substr(0, r))
            return static_cast<int>(r);
    }
    return std::nullopt;
}

// Sharps above 0, flats below: the alterations of a row spelled letter by letter.
int fifthsOf(const std::vector<SpelledNote>& notes)
{
    int fifths = 0;
    for (const SpelledNote& n : notes)
        fifths += n.alteration;
    return fifths;
}

} // namespace

std::optional<RowKey> KeyOfRow(
    int key, std::string_view pattern, RowKind kind, bool enharmonicKey, std::string_view rowName)
{
    if (kind != RowKind::Scale)
        return std::nullopt;
    if (const std::optional<int> mode = churchMode(pattern)) {
        RowKey result;
        result.fifths = fifthsOf(SpellScale(key, pattern, Spelling::ByKey, kind, enharmonicKey));
        result.mode = kChurchModes[*mode];
        if (*mode == 0 && !sameName(rowName, "Ionian"))
            result.mode = "major";
        else if (*mode == 5 && !sameName(rowName, "Aeolian"))
            result.mode = "minor";
        return result;
    }
    if (pattern == "2122131" || pattern == "2122221") {
        // The harmonic and melodic minor share the natural minor's tonic and signature.
        return RowKey {
            fifthsOf(SpellScale(key, kNaturalMinor, Spelling::ByKey, kind, enharmonicKey)), "minor"
        };
    }
    return std::nullopt;
}

int KeySignatureOf(const SpelledNote& tonic)
{
    const int index = tonic.letterIndex();
    int fifths = (index < 0 || index > 6 ? 0 : kLetterFifths[index]) + 7 * tonic.alteration;
    // Twelve fifths bring the same pitch back: take the spelling with fewer accidentals.
    while (fifths > 7)
        fifths -= 12;
    while (fifths < -7)
        fifths += 12;
    return fifths;
}

std::optional<ScaleScore> ScoreOfScale(int key, std::string_view pattern, Spelling choice,
    int beatsPerBar, RowKind kind, bool enharmonicKey, std::string_view rowName)
{
    if (key < 0 || key > 11 || beatsPerBar < 1)
        return std::nullopt;
    // Octave 0 of the spelling is the one holding the key, from C3.
    std::vector<SpelledNote> spelled = SpellScale(key, pattern, choice, kind, enharmonicKey);
    if (spelled.empty())
        return std::nullopt;

    ScaleScore score;
    score.beatsPerBar = beatsPerBar;
    if (const std::optional<RowKey> rowKey = KeyOfRow(key, pattern, kind, enharmonicKey, rowName)) {
        score.fifths = rowKey->fifths;
        score.mode = rowKey->mode;
    }
    // The root again, an octave above the first.
    SpelledNote closing = spelled.front();
    ++closing.octave;
    spelled.push_back(closing);

    std::map<std::pair<char, int>, int> barAlterations;
    for (std::size_t n = 0; n < spelled.size(); ++n) {
        ScoreNote note;
        note.letter = spelled[n].letter;
        note.alteration = spelled[n].alteration;
        note.octave = 3 + spelled[n].octave;
        note.midi = kPlaybackBaseMidi + spelled[n].semitones();
        note.measure = int(n) / beatsPerBar + 1;
        if (n % std::size_t(beatsPerBar) == 0)
            barAlterations.clear();
        const std::pair<char, int> place { note.letter, note.octave };
        const auto earlier = barAlterations.find(place);
        const int expected = earlier != barAlterations.end()
            ? earlier->second
            : signatureAlteration(note.letter, score.fifths);
        if (note.alteration != expected)
            note.accidental = note.alteration;
        barAlterations[place] = note.alteration;
        score.notes.push_back(note);
    }
    const int used = int(score.notes.size()) % beatsPerBar;
    score.closingRestBeats = used == 0 ? 0 : beatsPerBar - used;
    return score;
}

} // namespace gamutor::theory
