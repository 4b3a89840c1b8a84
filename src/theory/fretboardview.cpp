#include "fretboardview.h"

#include <algorithm>
#include <map>

#include "notes.h"
#include "pitchmask.h"
#include "scale.h"

namespace gamutor::theory {

namespace {

// Pitches string 1 first; the captions name them the low string first, as guitarists do: a
// tuning lowered by a half step is written in flats.
constexpr std::array<TuningPreset, 14> kPresets = { {
    { "standard", "Standard (E A D G B E)", { { 64, 59, 55, 50, 45, 40 } } },
    { "dropD", "Drop D (D A D G B E)", { { 64, 59, 55, 50, 45, 38 } } },
    { "halfStepDown", "Half step down (Eb Ab Db Gb Bb Eb)", { { 63, 58, 54, 49, 44, 39 } } },
    { "wholeStepDown", "Whole step down (D G C F A D)", { { 62, 57, 53, 48, 43, 38 } } },
    { "dropC", "Drop C (C G C F A D)", { { 62, 57, 53, 48, 43, 36 } } },
    { "dadgad", "DADGAD (D A D G A D)", { { 62, 57, 55, 50, 45, 38 } } },
    { "openD", "Open D (D A D F# A D)", { { 62, 57, 54, 50, 45, 38 } } },
    { "openG", "Open G (D G D G B D)", { { 62, 59, 55, 50, 43, 38 } } },
    { "openE", "Open E (E B E G# B E)", { { 64, 59, 56, 52, 47, 40 } } },
    { "openC", "Open C (C G C G C E)", { { 64, 60, 55, 48, 43, 36 } } },
    { "dropB", "Drop B (B F# B E G# C#)", { { 61, 56, 52, 47, 42, 35 } } },
    { "bStandard", "B Standard (B E A D F# B)", { { 59, 54, 50, 45, 40, 35 } } },
    { "openA", "Open A (E A E A C# E)", { { 64, 61, 57, 52, 45, 40 } } },
    { "doubleDropD", "Double Drop D (D A D G B D)", { { 62, 59, 55, 50, 45, 38 } } },
} };

constexpr std::array<std::string_view, 12> kIntervalNames
    = { "1", "b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7" };

int pitchClassOf(int midi)
{
    return ((midi % 12) + 12) % 12;
}

} // namespace

std::string PitchName(int midi)
{
    const int octave = (midi - pitchClassOf(midi)) / 12 - 1;
    return std::string(kNoteNames[std::size_t(pitchClassOf(midi))]) + std::to_string(octave);
}

std::optional<int> ParsePitch(std::string_view text)
{
    std::size_t nameLength = text.size() >= 2 && text[1] == '#' ? 2 : 1;
    if (text.size() <= nameLength)
        return std::nullopt;
    const std::string_view name = text.substr(0, nameLength);
    if (!IsNoteName(name))
        return std::nullopt;
    std::string_view octaveText = text.substr(nameLength);
    bool negative = false;
    if (octaveText.front() == '-') {
        negative = true;
        octaveText.remove_prefix(1);
    }
    if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '9')
        return std::nullopt;
    const int octave = negative ? -(octaveText[0] - '0') : octaveText[0] - '0';
    if (octave < -1)
        return std::nullopt;
    return (octave + 1) * 12 + CNoteToNumber(name);
}

const std::array<TuningPreset, 14>& TuningPresets()
{
    return kPresets;
}

std::optional<std::size_t> FindPreset(const Tuning& tuning)
{
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        if (kPresets[i].tuning == tuning)
            return i;
    }
    return std::nullopt;
}

std::optional<TuningProblem> CheckTuning(const Tuning& tuning)
{
    for (int s = kStrings; s >= 1; --s) {
        const int pitch = tuning.open[std::size_t(s - 1)];
        if (pitch < kLowestOpenPitch || pitch > kHighestOpenPitch)
            return TuningProblem { s, pitch };
    }
    return std::nullopt;
}

Tuning Transposed(const Tuning& tuning, int semitones)
{
    Tuning moved = tuning;
    for (int& pitch : moved.open)
        pitch += semitones;
    return moved;
}

std::string TuningText(const Tuning& tuning)
{
    std::string text;
    for (int s = kStrings; s >= 1; --s) {
        if (!text.empty())
            text += ' ';
        text += PitchName(tuning.open[std::size_t(s - 1)]);
    }
    return text;
}

std::optional<Tuning> ParseTuning(std::string_view text)
{
    Tuning tuning;
    int s = kStrings;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        if (s < 1)
            return std::nullopt;
        const auto pitch = ParsePitch(text.substr(0, end));
        if (!pitch)
            return std::nullopt;
        tuning.open[std::size_t(s - 1)] = *pitch;
        --s;
        text.remove_prefix(end == text.size() ? end : end + 1);
    }
    if (s != 0 || CheckTuning(tuning))
        return std::nullopt;
    return tuning;
}

std::string_view IntervalName(int semitones)
{
    return kIntervalNames[std::size_t(pitchClassOf(semitones))];
}

ScaleContext ScaleContext::Of(int key, const std::optional<std::string>& pattern, RowKind kind)
{
    ScaleContext scale;
    scale.key = pitchClassOf(key);
    if (pattern) {
        // A pitch met again (the octave) keeps its first reading.
        const std::vector<Degree> degrees = DegreesOfRow(*pattern, kind);
        const std::vector<int> offsets = ScaleSemitones(*pattern, 0).value_or(std::vector<int>());
        for (std::size_t d = 0; d < degrees.size() && d < offsets.size(); ++d) {
            const auto pc = std::size_t(pitchClassOf(offsets[d]));
            if (!scale.intervals[pc].empty())
                continue;
            scale.intervals[pc] = degrees[d].name();
            if (kind == RowKind::Chord)
                scale.chordTones[pc] = degrees[d].number;
        }
    }
    for (std::int16_t n = 0; n < kFretsPerString; ++n) {
        const ScaleNote note = ScaleArray(std::int16_t(key), {}, pattern, n);
        if (!note.note || note.note->empty())
            break;
        scale.notes.push_back(CNoteToNumber(*note.note));
    }
    return scale;
}

int ScaleContext::DegreeOf(int pitchClass) const
{
    if (const int tone = chordTones[std::size_t(pitchClassOf(pitchClass - key))]; tone > 0)
        return tone;
    const auto it = std::find(notes.begin(), notes.end(), pitchClass);
    return it == notes.end() ? 0 : int(it - notes.begin()) + 1;
}

int FretboardView::Pitch(int place) const
{
    return tuning.open[std::size_t(StringOfPlace(place) - 1)] + FretOfPlace(place);
}

std::string FretboardView::NoteName(int place) const
{
    return std::string(kNoteNames[std::size_t(PitchClass(place))]);
}

int FretboardView::Column(int place) const
{
    const int fret = FretOfPlace(place);
    return hand == Hand::Left ? kHighestFret - fret : fret;
}

int FretboardView::MirroredPlace(int place) const
{
    return PlaceOf(StringOfPlace(place), kHighestFret - FretOfPlace(place));
}

std::string FretboardView::Label(int place, const ScaleContext& scale) const
{
    return Label(place, scale, labels);
}

std::string FretboardView::Label(int place, const ScaleContext& scale, LabelKind kind) const
{
    switch (kind) {
    case LabelKind::NoteNames:
        return NoteName(place);
    case LabelKind::Intervals: {
        const std::string& own
            = scale.intervals[std::size_t(pitchClassOf(PitchClass(place) - scale.key))];
        return own.empty() ? std::string(IntervalName(PitchClass(place) - scale.key)) : own;
    }
    case LabelKind::Degrees: {
        const int degree = scale.DegreeOf(PitchClass(place));
        return degree > 0 ? std::to_string(degree) : std::string();
    }
    case LabelKind::None:
        break;
    }
    return {};
}

std::vector<int> FretboardView::WindowRun(const ScaleContext& scale) const
{
    if (window.IsWholeNeck())
        return {};
    // By pitch, the place on the highest-numbered string wins.
    std::map<int, int> placeOfPitch;
    for (int place = 0; place < kPlaces; ++place) {
        if (!Shows(place) || !scale.Holds(PitchClass(place)))
            continue;
        auto [it, added] = placeOfPitch.emplace(Pitch(place), place);
        if (!added && StringOfPlace(place) > StringOfPlace(it->second))
            it->second = place;
    }
    std::vector<int> run;
    run.reserve(placeOfPitch.size());
    for (const auto& [pitch, place] : placeOfPitch)
        run.push_back(place);
    return run;
}

} // namespace gamutor::theory
