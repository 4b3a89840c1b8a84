#include "harmony.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>

#include "scale.h"

namespace gamutor::theory {

namespace {

int mod12(int v)
{
    return ((v % 12) + 12) % 12;
}

bool onConsecutiveLetters(const std::vector<SpelledNote>& scale)
{
    if (scale.size() != 7)
        return false;
    const int first = scale.front().letterIndex();
    for (std::size_t i = 0; i < scale.size(); ++i) {
        if (scale[i].letterIndex() != (first + static_cast<int>(i)) % 7)
            return false;
    }
    return true;
}

struct QualityShape {
    ChordQuality quality;
    std::array<int, 3> above; // third, fifth, seventh (-1 for a triad)
    std::string_view name;
    std::string_view sign; // after the numeral
};

// The signs as harmony texts print them: ° diminished, + augmented, ø half-diminished, M7 a
// major seventh over the numeral's triad.
constexpr std::array<QualityShape, 12> kShapes = { {
    { ChordQuality::Major, { 4, 7, -1 }, "Major Triad", "" },
    { ChordQuality::Minor, { 3, 7, -1 }, "Minor Triad", "" },
    { ChordQuality::Diminished, { 3, 6, -1 }, "Diminished Triad", "\u00B0" },
    { ChordQuality::Augmented, { 4, 8, -1 }, "Augmented Triad", "+" },
    { ChordQuality::Major7, { 4, 7, 11 }, "Major 7th", "M7" },
    { ChordQuality::Dominant7, { 4, 7, 10 }, "Dominant 7th", "7" },
    { ChordQuality::Minor7, { 3, 7, 10 }, "Minor 7th", "7" },
    { ChordQuality::MinorMajor7, { 3, 7, 11 }, "Minor Major 7th", "M7" },
    { ChordQuality::HalfDiminished7, { 3, 6, 10 }, "Half-Diminished 7th", "\u00F87" },
    { ChordQuality::Diminished7, { 3, 6, 9 }, "Diminished 7th", "\u00B07" },
    { ChordQuality::AugmentedMajor7, { 4, 8, 11 }, "Augmented Major 7th", "+M7" },
    { ChordQuality::Augmented7, { 4, 8, 10 }, "Augmented 7th", "+7" },
} };

const QualityShape* shapeOf(const std::vector<int>& semitones)
{
    for (const QualityShape& shape : kShapes) {
        const std::size_t tones = shape.above[2] < 0 ? 3 : 4;
        if (semitones.size() != tones)
            continue;
        bool same = true;
        for (std::size_t i = 1; i < tones; ++i)
            same = same && semitones[i] == shape.above[i - 1];
        if (same)
            return &shape;
    }
    return nullptr;
}

std::string numeralOf(int degree, bool lower)
{
    static constexpr std::array<std::string_view, 7> kUpper
        = { "I", "II", "III", "IV", "V", "VI", "VII" };
    std::string numeral(kUpper[static_cast<std::size_t>(degree % 7)]);
    if (lower) {
        for (char& c : numeral)
            c = static_cast<char>(c - 'A' + 'a');
    }
    return numeral;
}

} // namespace

bool ChordBelongs(
    const std::vector<SpelledNote>& scale, int degree, const std::vector<ChordTone>& chord)
{
    if (!onConsecutiveLetters(scale) || degree < 0 || degree > 6 || chord.empty())
        return false;
    const int root = scale[static_cast<std::size_t>(degree)].semitones();
    for (const ChordTone& tone : chord) {
        // The letters run on from the root's, so the note on the tone's letter is the one
        // that many degrees up.
        const SpelledNote& onLetter
            = scale[static_cast<std::size_t>((degree + ((tone.letterStep % 7) + 7) % 7) % 7)];
        if (mod12(onLetter.semitones() - root) != mod12(tone.semitones))
            return false;
    }
    return true;
}

std::vector<ChordOfScale> ChordsOnTheirLetters(const std::vector<ChordOfScale>& chords,
    const std::vector<SpelledNote>& scale,
    const std::function<std::vector<ChordTone>(std::uint32_t entry)>& tonesOf)
{
    std::vector<ChordOfScale> kept;
    for (const ChordOfScale& c : chords) {
        if (ChordBelongs(scale, c.degree - 1, tonesOf(c.entry)))
            kept.push_back(c);
    }
    return kept;
}

std::vector<StackedChord> StackedChords(const std::vector<SpelledNote>& scale, int tones)
{
    std::vector<StackedChord> chords;
    if (!onConsecutiveLetters(scale) || tones < 1 || tones > 7)
        return chords;
    for (int degree = 0; degree < 7; ++degree) {
        StackedChord chord;
        chord.degree = degree;
        const int root = scale[static_cast<std::size_t>(degree)].semitones();
        for (int t = 0; t < tones; ++t) {
            const SpelledNote& n = scale[static_cast<std::size_t>((degree + 2 * t) % 7)];
            chord.semitones.push_back(mod12(n.semitones() - root));
        }
        const QualityShape* shape = shapeOf(chord.semitones);
        // The numeral's case is its third's: upper for a major third, lower for a minor one.
        const bool minorThird = chord.semitones.size() > 1 && chord.semitones[1] == 3;
        chord.numeral = numeralOf(degree, minorThird);
        if (shape) {
            chord.quality = shape->quality;
            chord.numeral += shape->sign;
        }
        chords.push_back(std::move(chord));
    }
    return chords;
}

std::string_view QualityName(ChordQuality quality)
{
    for (const QualityShape& shape : kShapes) {
        if (shape.quality == quality)
            return shape.name;
    }
    return {};
}

PitchMask MaskOnC(const StackedChord& chord)
{
    PitchMask mask = 0;
    for (int s : chord.semitones)
        mask |= PitchBit(s);
    return mask;
}

std::vector<SpelledNote> SevenLetterScale(int key, std::string_view pattern)
{
    std::vector<SpelledNote> notes = SpellScale(key, pattern, Spelling::ByKey);
    if (!onConsecutiveLetters(notes))
        notes.clear();
    return notes;
}

std::vector<ChordTone> ChordTones(std::string_view pattern)
{
    std::vector<ChordTone> tones;
    const std::optional<std::vector<int>> semitones = ScaleSemitones(pattern, 0);
    if (!semitones)
        return tones;
    const std::vector<Degree> degrees = DegreesOfRow(pattern, RowKind::Chord);
    std::bitset<12> seen;
    for (std::size_t i = 0; i < semitones->size() && i < degrees.size(); ++i) {
        const int s = (*semitones)[i] % 12;
        if (seen.test(static_cast<std::size_t>(s)))
            continue;
        seen.set(static_cast<std::size_t>(s));
        tones.push_back({ s, degrees[i].letterOffset() });
    }
    std::sort(tones.begin(), tones.end(),
        [](const ChordTone& a, const ChordTone& b) { return a.semitones < b.semitones; });
    return tones;
}

} // namespace gamutor::theory
