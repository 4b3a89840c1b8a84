#include "spelling.h"

#include <cstdlib>
#include <optional>
#include <utility>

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

bool sevenDifferent(const std::vector<int>& notes)
{
    if (notes.size() != 7)
        return false;
    PitchMask seen = 0;
    for (int s : notes)
        seen |= PitchBit(s);
    return NoteCount(seen) == 7;
}

Degree degreeAt(int number, int semitones)
{
    // The major scale's degrees are the letters' pitches from C.
    const int major = kLetterPitch[static_cast<std::size_t>((number - 1) % 7)];
    int alteration = mod12(semitones - major);
    if (alteration > 6)
        alteration -= 12;
    return { number, alteration };
}

constexpr PitchMask kAugmentedScale
    = PitchBit(0) | PitchBit(3) | PitchBit(4) | PitchBit(7) | PitchBit(8) | PitchBit(11);

// A scale of other than seven notes: each semitone reads as the degree jazz and theory texts
// give it, from what else the scale holds.
Degree scaleDegree(int s, PitchMask held)
{
    const auto has = [held](int t) { return (held & PitchBit(t)) != 0; };
    switch (s) {
    case 0:
        return { 1, 0 };
    case 1:
        return { 2, -1 };
    case 2:
        return { 2, 0 };
    case 3:
        // A b3, beside a 3 too (the half-whole diminished's 1 b2 b3 3); the augmented scale,
        // two augmented triads a minor third apart, reads 1 #2 3 5 #5 7.
        return held == kAugmentedScale ? Degree { 2, 1 } : Degree { 3, -1 };
    case 4:
        return { 3, 0 };
    case 5:
        return { 4, 0 };
    case 6:
        // Beside a 4 it is the blues' b5 (1 b3 4 b5 5 b7); otherwise a #4 (Lydian
        // pentatonic, whole tone 1 2 3 #4 #5 b7).
        return has(5) ? Degree { 5, -1 } : Degree { 4, 1 };
    case 7:
        return { 5, 0 };
    case 8:
        // With no 5, a #5 unless a b5 stands for the fifth (the whole-half diminished's
        // b5 b6); between 5 and 6, the chromatic passing #5 of the major and melodic
        // minor bebop scales.
        if (!has(7))
            return has(6) && has(5) ? Degree { 6, -1 } : Degree { 5, 1 };
        if (held == kAugmentedScale)
            return { 5, 1 };
        return has(9) && NoteCount(held) == 8 ? Degree { 5, 1 } : Degree { 6, -1 };
    case 9:
        return { 6, 0 };
    case 10:
        return { 7, -1 };
    default:
        return { 7, 0 };
    }
}

// A chord tone: its interval as a chord symbol names it, 3rd, 5th and 7th with the tensions
// 9, 11 and 13 above them.
Degree chordDegree(int s, PitchMask held)
{
    const auto has = [held](int t) { return (held & PitchBit(t)) != 0; };
    const bool majorThird = has(4);
    const bool third = has(3) || majorThird;
    const bool seventh = has(10) || has(11);
    const bool ninth = has(1) || has(2) || (has(3) && majorThird);
    switch (s) {
    case 0:
        return { 1, 0 };
    case 1:
        return third || seventh ? Degree { 9, -1 } : Degree { 2, -1 };
    case 2:
        // A suspended chord's 2 (sus2, 7sus2); a 9 over a third or a 9sus4.
        return third || (seventh && has(5)) ? Degree { 9, 0 } : Degree { 2, 0 };
    case 3:
        // Beside a major third it is the 7#9's raised ninth.
        return majorThird ? Degree { 9, 1 } : Degree { 3, -1 };
    case 4:
        return { 3, 0 };
    case 5:
        return third ? Degree { 11, 0 } : Degree { 4, 0 };
    case 6:
        if (!third)
            return has(7) ? Degree { 4, 1 } : Degree { 5, -1 };
        if (!majorThird)
            return { 5, -1 }; // diminished and half-diminished
        // A #11 above a fifth, a #5, or a 9 and 13 (the mystic chord); else the b5.
        return has(7) || has(8) || (has(9) && ninth) ? Degree { 11, 1 } : Degree { 5, -1 };
    case 7:
        return { 5, 0 };
    case 8:
        // The augmented fifth where no fifth is held; a b13 (or a b6 with no 7th) above one.
        if (!has(7) && (majorThird || (has(3) && !has(5) && !has(9)) || (!third && has(5))))
            return { 5, 1 };
        return seventh ? Degree { 13, -1 } : Degree { 6, -1 };
    case 9:
        // Over a diminished triad with no 7th, the diminished seventh bb7.
        if (has(3) && !majorThird && !has(7) && !seventh)
            return { 7, -2 };
        return seventh && ninth ? Degree { 13, 0 } : Degree { 6, 0 };
    case 10:
        return { 7, -1 };
    default:
        return { 7, 0 };
    }
}

// The pattern's semitones above the root, 0 to 11.
std::optional<std::vector<int>> offsetsOf(std::string_view pattern)
{
    std::optional<std::vector<int>> notes = ScaleSemitones(pattern, 0);
    if (notes) {
        for (int& s : *notes)
            s = mod12(s);
    }
    return notes;
}

PitchMask maskOf(const std::vector<int>& offsets)
{
    PitchMask held = 0;
    for (int s : offsets)
        held |= PitchBit(s);
    return held;
}

std::vector<Degree> degreesOf(const std::vector<int>& offsets, RowKind kind)
{
    const PitchMask held = maskOf(offsets);
    const auto has = [held](int t) { return (held & PitchBit(t)) != 0; };
    std::vector<Degree> degrees;
    degrees.reserve(offsets.size());
    if (kind == RowKind::Chord) {
        for (int s : offsets)
            degrees.push_back(chordDegree(s, held));
        return degrees;
    }
    if (NoteCount(held) == 12) {
        // The harmonic chromatic scale: the tonic and the dominant once, every other letter
        // twice, the same up and down.
        static constexpr std::array<Degree, 12> kChromatic
            = { { { 1, 0 }, { 2, -1 }, { 2, 0 }, { 3, -1 }, { 3, 0 }, { 4, 0 }, { 4, 1 }, { 5, 0 },
                { 6, -1 }, { 6, 0 }, { 7, -1 }, { 7, 0 } } };
        for (int s : offsets)
            degrees.push_back(kChromatic[static_cast<std::size_t>(s)]);
        return degrees;
    }
    // Seven notes take each letter once, unless the scale holds 4, b5 and 5 together: a
    // blues scale, whose blue note is a b5 beside the fifth, not a bb6.
    if (sevenDifferent(offsets) && !(has(5) && has(6) && has(7))) {
        bool plain = true;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            degrees.push_back(degreeAt(static_cast<int>(i) + 1, offsets[i]));
            plain = plain && std::abs(degrees.back().alteration) <= 2;
        }
        if (plain)
            return degrees;
        degrees.clear();
    }
    for (int s : offsets)
        degrees.push_back(scaleDegree(s, held));
    return degrees;
}

constexpr std::string_view kNaturalMinor = "2122122";
constexpr std::string_view kHarmonicMinor = "2122131";
constexpr std::string_view kMelodicMinor = "2122221";

struct Cost {
    int triples = 0; // never written: a name that needs one is not taken
    int doubles = 0;
    int accidentals = 0;
    auto operator<=>(const Cost&) const = default;
};

Cost costOf(
    int key, int tonicLetter, const std::vector<int>& offsets, const std::vector<Degree>& degrees)
{
    Cost cost;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const SpelledNote n
            = withLetter(key + offsets[i], (tonicLetter + degrees[i].letterOffset()) % 7);
        cost.triples += std::abs(n.alteration) >= 3 ? 1 : 0;
        cost.doubles += std::abs(n.alteration) == 2 ? 1 : 0;
        cost.accidentals += std::abs(n.alteration);
    }
    return cost;
}

// The letter of the key's note for a row; key is 0..11.
int tonicLetter(int key, std::string_view pattern, const std::vector<int>& offsets,
    const std::vector<Degree>& degrees, RowKind kind, bool enharmonicKey)
{
    const int sharpLetter = kSharpLetter[static_cast<std::size_t>(key)];
    const int flatLetter = kFlatLetter[static_cast<std::size_t>(key)];
    if (sharpLetter == flatLetter)
        return sharpLetter;
    const PitchMask held = maskOf(offsets);
    const bool minor = (held & PitchBit(3)) && !(held & PitchBit(4));
    // The name each black key takes in a minor key (C# Eb F# G# Bb) and in a major one
    // (Db Eb Gb Ab Bb); a chord symbol writes F#, not Gb.
    bool flat = true;
    if (minor)
        flat = key == 3 || key == 10;
    else if (kind == RowKind::Chord)
        flat = key != 6;
    const int preferred = flat ? flatLetter : sharpLetter;
    const int other = flat ? sharpLetter : flatLetter;
    int chosen = preferred;
    if (kind == RowKind::Chord) {
        // Only a chord that would need more double accidentals takes the other name.
        const Cost mine = costOf(key, preferred, offsets, degrees);
        const Cost theirs = costOf(key, other, offsets, degrees);
        if (std::pair(theirs.triples, theirs.doubles) < std::pair(mine.triples, mine.doubles))
            chosen = other;
    } else {
        // A scale's tonic is the one with the fewer accidentals, a key signature's choice;
        // the three minors share the natural minor's.
        std::vector<int> judged = offsets;
        std::vector<Degree> judgedDegrees = degrees;
        if (pattern == kHarmonicMinor || pattern == kMelodicMinor) {
            judged = *offsetsOf(kNaturalMinor);
            judgedDegrees = degreesOf(judged, RowKind::Scale);
        }
        if (costOf(key, other, judged, judgedDegrees)
            < costOf(key, preferred, judged, judgedDegrees))
            chosen = other;
    }
    if (enharmonicKey) {
        const int swapped = chosen == sharpLetter ? flatLetter : sharpLetter;
        if (costOf(key, swapped, offsets, degrees).triples == 0)
            chosen = swapped;
    }
    return chosen;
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

std::string Degree::name() const
{
    std::string text;
    if (alteration > 0)
        text.append(static_cast<std::size_t>(alteration), '#');
    else if (alteration < 0)
        text.append(static_cast<std::size_t>(-alteration), 'b');
    return text + std::to_string(number);
}

std::vector<Degree> DegreesOfRow(std::string_view pattern, RowKind kind)
{
    const std::optional<std::vector<int>> offsets = offsetsOf(pattern);
    return offsets ? degreesOf(*offsets, kind) : std::vector<Degree>();
}

SpelledNote TonicOf(int key, std::string_view pattern, RowKind kind, bool enharmonicKey)
{
    key = mod12(key);
    const std::optional<std::vector<int>> offsets = offsetsOf(pattern);
    const std::vector<int> none;
    const std::vector<Degree> degrees = offsets ? degreesOf(*offsets, kind) : std::vector<Degree>();
    return withLetter(
        key, tonicLetter(key, pattern, offsets ? *offsets : none, degrees, kind, enharmonicKey));
}

std::vector<SpelledNote> SpellScale(
    int key, std::string_view pattern, Spelling choice, RowKind kind, bool enharmonicKey)
{
    key = mod12(key);
    const std::optional<std::vector<int>> notes = ScaleSemitones(pattern, key);
    std::vector<SpelledNote> spelled;
    if (!notes)
        return spelled;
    spelled.reserve(notes->size());
    if (choice == Spelling::Sharps) {
        for (int s : *notes)
            spelled.push_back(SpellPitch(s, false));
        return spelled;
    }
    const std::vector<int> offsets = *offsetsOf(pattern);
    const std::vector<Degree> degrees = degreesOf(offsets, kind);
    const int tonic = tonicLetter(key, pattern, offsets, degrees, kind, enharmonicKey);
    // Past eight notes letters repeat: a note that would take a double accidental there
    // is written with its plain name on the tonic's side.
    const bool crowded = NoteCount(maskOf(offsets)) > 8;
    const bool flats = tonic == kFlatLetter[static_cast<std::size_t>(key)]
        && (tonic != kSharpLetter[static_cast<std::size_t>(key)] || KeyTakesFlats(key));
    for (std::size_t i = 0; i < notes->size(); ++i) {
        const SpelledNote n = withLetter((*notes)[i], (tonic + degrees[i].letterOffset()) % 7);
        spelled.push_back(
            crowded && std::abs(n.alteration) >= 2 ? SpellPitch((*notes)[i], flats) : n);
    }
    return spelled;
}

std::array<std::string, 12> NamesByPitchClass(
    int key, std::string_view pattern, Spelling choice, RowKind kind, bool enharmonicKey)
{
    std::array<std::string, 12> names;
    const std::vector<SpelledNote> spelled = SpellScale(key, pattern, choice, kind, enharmonicKey);
    // The notes outside the row follow the tonic's side.
    const bool flats = choice == Spelling::ByKey
        && (spelled.empty() || spelled.front().alteration == 0 ? KeyTakesFlats(key)
                                                               : spelled.front().alteration < 0);
    for (int pc = 0; pc < 12; ++pc)
        names[static_cast<std::size_t>(pc)] = SpellPitch(pc, flats).name();
    PitchMask named = 0;
    for (const SpelledNote& n : spelled) {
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
