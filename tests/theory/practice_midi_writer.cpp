// Writes the MIDI file of one practice run for the independent reader to check:
// C major in thirds, up and down over one octave from C3, at 120 BPM, two notes to the beat,
// with the count-in.
#include <cstdio>

#include "theory/practice.h"
#include "theory/scale.h"

using namespace gamutor::theory;

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const auto notes = ScalePitchesOverOctaves(48, *StepList("2212221"), 1);
    std::vector<int> pitches;
    for (int i :
        PracticeOrder(int(notes.size()), PracticeSequence::Thirds, PracticeDirection::UpAndDown))
        pitches.push_back(notes[std::size_t(i)]);
    const auto bytes = PracticeMidiFile(PlanPractice(pitches, 120, 2, true, false));
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f)
        return 1;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok ? 0 : 1;
}
