#include "spelling.h"

#include <cstdlib>
#include <optional>

#include "pitchmask.h"

namespace gamutor::theory {

namespace {

constexpr std::array<char, 7> kLetters = { 'C', 'D', 'E', 'F', 'G', 'A', 'B' };
constexpr std::array<int, 7> kLetterPitch = { 0, 2, 4, 5, 7, 9, 11 };
// The letter of each pitch class as the sharp names write it, and as the flat names do.
constexpr std::array<int, 12> kSharpLetter = { 0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6 };
constexpr std::array<int, 12> kFlatLetter = { 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6 };

int mod12(int v)
{
    return ((v % 12) + 12) % 12;
}

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

SpelledNote withLetter(int semitones, int letter)
{
    // The alteration closest to zero that reaches the pitch from the letter.
    int alteration = mod12(semitones - kLetterPitch[static_cast<std::size_t>(letter)]);
    if (alteration > 6)
        alteration -= 12;
    const int octave
        = floorDiv(semitones - alteration - kLetterPitch[static_cast<std::size_t>(letter)], 12);
    return { kLetters[static_cast<std::size_t>(letter)], alteration, octave };
}

// Each letter once, upward from keyLetter; nullopt when a note would need more than
// maxAlteration sharps or flats.
std::optional<std::vector<SpelledNote>> letterByLetter(
    const std::vector<int>& notes, int keyLetter, int maxAlteration)
{
    std::vector<SpelledNote> spelled;
    spelled.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const SpelledNote n = withLetter(notes[i], (keyLetter + static_cast<int>(i)) % 7);
        if (std::abs(n.alteration) > maxAlteration)
            return std::nullopt;
        spelled.push_back(n);
    }
    return spelled;
}

bool sevenDifferent(const std::vector<int>& notes)
{
    if (notes.size() != 7)
        return false;
    PitchMask seen = 0;
    for (int s : notes)
        seen |= PitchBit(s);
    return NoteCount(seen) == 7;
}

} // namespace

int SpelledNote::letterIndex() const
{
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        if (kLetters[i] == letter)
            return static_cast<int>(i);
    }
    return 0;
}

int SpelledNote::semitones() const
{
    return 12 * octave + kLetterPitch[static_cast<std::size_t>(letterIndex())] + alteration;
}

std::string SpelledNote::name() const
{
    std::string text(1, letter);
    if (alteration > 0)
        text.append(static_cast<std::size_t>(alteration), '#');
    else if (alteration < 0)
        text.append(static_cast<std::size_t>(-alteration), 'b');
    return text;
}

bool KeyTakesFlats(int key)
{
    switch (mod12(key)) {
    case 1:
    case 3:
    case 5:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

SpelledNote SpellPitch(int semitones, bool flats)
{
    const int pc = mod12(semitones);
    return withLetter(
        semitones, (flats ? kFlatLetter : kSharpLetter)[static_cast<std::size_t>(pc)]);
}

std::vector<SpelledNote> SpellScale(int key, std::string_view pattern, Spelling choice)
{
    key = mod12(key);
    const std::optional<std::vector<int>> notes = ScaleSemitones(pattern, key);
    std::vector<SpelledNote> spelled;
    if (!notes)
        return spelled;
    if (choice == Spelling::ByKey && sevenDifferent(*notes)) {
        // The key's own letter first, then its enharmonic's (a black key only).
        std::vector<int> letters { kSharpLetter[static_cast<std::size_t>(key)] };
        if (kFlatLetter[static_cast<std::size_t>(key)] != letters.front())
            letters.push_back(kFlatLetter[static_cast<std::size_t>(key)]);
        for (int maxAlteration : { 1, 2 }) {
            for (int letter : letters) {
                if (auto result = letterByLetter(*notes, letter, maxAlteration))
                    return *result;
            }
        }
    }
    const bool flats = choice == Spelling::ByKey && KeyTakesFlats(key);
    spelled.reserve(notes->size());
    for (int s : *notes)
        spelled.push_back(SpellPitch(s, flats));
    return spelled;
}

std::array<std::string, 12> NamesByPitchClass(int key, std::string_view pattern, Spelling choice)
{
    std::array<std::string, 12> names;
    const bool flats = choice == Spelling::ByKey && KeyTakesFlats(key);
    for (int pc = 0; pc < 12; ++pc)
        names[static_cast<std::size_t>(pc)] = SpellPitch(pc, flats).name();
    PitchMask named = 0;
    for (const SpelledNote& n : SpellScale(key, pattern, choice)) {
        const int pc = mod12(n.semitones());
        // A pitch met twice keeps its first spelling.
        if (named & PitchBit(pc))
            continue;
        named |= PitchBit(pc);
        names[static_cast<std::size_t>(pc)] = n.name();
    }
    return names;
}

} // namespace gamutor::theory
