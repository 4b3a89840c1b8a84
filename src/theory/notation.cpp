#include "notation.h"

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

} // namespace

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

std::optional<ScaleScore> ScoreOfScale(
    int key, std::string_view pattern, Spelling choice, int beatsPerBar)
{
    if (key < 0 || key > 11 || beatsPerBar < 1)
        return std::nullopt;
    // Octave 0 of the spelling is the one holding the key, from C3.
    std::vector<SpelledNote> spelled = SpellScale(key, pattern, choice);
    if (spelled.empty())
        return std::nullopt;

    ScaleScore score;
    score.beatsPerBar = beatsPerBar;
    if (spelled.size() == 7)
        score.fifths = KeySignatureOf(spelled.front());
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
