#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Practice runs: which notes of a scale are played in which order, where on the neck each is
// fingered, and when each note and click sounds. Pitches are MIDI note numbers.
namespace gamutor::theory {

enum class PracticeDirection { Up, Down, UpAndDown };
enum class PracticeSequence { Straight, Thirds, Fourths, GroupsOf3, GroupsOf4 };

// The scale from rootPitch upward over the given number of octaves, the closing root of each
// octave included once: C major over one octave from 48 gives 48 50 52 53 55 57 59 60. Steps
// are the pattern's semitone steps; an empty list gives only the root.
std::vector<int> ScalePitchesOverOctaves(
    int rootPitch, const std::vector<std::int16_t>& steps, int octaves);

// Every pitch that some place of frets lowFret..highFret sounds and whose pitch class the
// scale built on rootPitchClass holds, from low to high, each once. openPitch[0] is string
// 1's open pitch, openPitch[5] string 6's.
std::vector<int> ScalePitchesOnFrets(int rootPitchClass, const std::vector<std::int16_t>& steps,
    const std::array<int, 6>& openPitch, int lowFret, int highFret);

// The order in which the notes 0 .. noteCount-1 (low to high) are played. A sequence runs
// over the notes and turns round at the top; going up and down plays the top note once.
std::vector<int> PracticeOrder(
    int noteCount, PracticeSequence sequence, PracticeDirection direction);

// A place on the neck: string 1 (high) to 6 (low) and fret 0 (open) to 15; string 0 when a
// note has no place in the frets allowed.
struct FretPlace {
    int string = 0;
    int fret = 0;
    bool operator==(const FretPlace&) const = default;
};

// Fingers the notes in turn inside frets lowFret..highFret. The first note goes on the
// lowest string that holds it; after that a note stays on the current string while it lies
// within four frets of where the hand came onto that string, and otherwise moves to the
// next string in the direction the melody goes (the nearest string that holds it when the
// next one does not). openPitch[0] is string 1's open pitch, openPitch[5] string 6's.
std::vector<FretPlace> FingerNotes(const std::vector<int>& pitches,
    const std::array<int, 6>& openPitch, int lowFret, int highFret);

// One practice run laid out in ticks, kTicksPerBeat to the beat.
inline constexpr int kTicksPerBeat = 480;

struct PracticeEvent {
    enum class Kind { Note, CountInClick, BeatClick };
    Kind kind = Kind::Note;
    int tick = 0;
    int length = 0; // ticks; a note sounds until the next one starts
    int pitch = 0; // notes only
    int noteIndex = -1; // notes only: its position in the played sequence
};

struct PracticePlan {
    int bpm = 80;
    int notesPerBeat = 2;
    int firstNoteTick = 0; // after the count-in
    int endTick = 0; // where a loop's next pass would start
    std::vector<PracticeEvent> events; // by tick; a click before a note at the same tick
};

// Notes at notesPerBeat to the beat, after one bar of four clicks when countIn is set, with a
// click on every beat of the notes when metronome is set. bpm is 30..300, notesPerBeat 1..4.
PracticePlan PlanPractice(
    const std::vector<int>& pitches, int bpm, int notesPerBeat, bool countIn, bool metronome);

// Seconds from the start of the run to the given tick.
double TickSeconds(const PracticePlan& plan, int tick);

// The plan as a Standard MIDI File: format 0, one track with the tempo, 4/4, the guitar
// programme (General MIDI programme 25, nylon-string guitar, sent as byte 24) on channel 1
// and the clicks as side-stick notes on the percussion channel (channel 10).
std::vector<std::uint8_t> PracticeMidiFile(const PracticePlan& plan);

} // namespace gamutor::theory
