// Writes the program's guitar samples: Octaves/m.wav for m = -3..46 sounding MIDI note 36 + m
// (the numbering of the fretboard's single notes from C2; A1, the lowest open string allowed,
// is -3, and G4 at the fifteenth fret 46) and Audio/n.wav for n = 0..47 sounding
// MIDI note 48 + n (n semitones above C3, for scale playback).
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "pluckedstring.h"
#include "sound/wavwriter.h"

namespace fs = std::filesystem;
using namespace gamutor;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code ec;
    fs::create_directories(root / "Octaves", ec);
    fs::create_directories(root / "Audio", ec);

    std::map<int, std::vector<std::uint8_t>> notes;
    auto fileFor = [&notes](int midi) -> const std::vector<std::uint8_t>& {
        auto it = notes.find(midi);
        if (it == notes.end()) {
            const auto pcm = samplegen::ToPcm16(
                samplegen::PluckedNote(samplegen::MidiFrequency(midi), 1.5, std::uint32_t(midi)));
            it = notes.emplace(midi, wav::MakePcmWave(wav::Int16Bytes(pcm))).first;
        }
        return it->second;
    };

    int failures = 0;
    auto write = [&](const fs::path& path, int midi) {
        if (!wav::WriteBytes(path.string(), fileFor(midi))) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ++failures;
        }
    };
    for (int m = -3; m <= 46; ++m)
        write(root / "Octaves" / (std::to_string(m) + ".wav"), 36 + m);
    for (int n = 0; n <= 47; ++n)
        write(root / "Audio" / (std::to_string(n) + ".wav"), 48 + n);
    return failures ? 1 : 0;
}
