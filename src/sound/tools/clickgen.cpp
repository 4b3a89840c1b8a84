// Writes the metronome's click, Audio/Click.wav: a 25 ms wood-block knock, a decaying pair
// of partials with a short noise burst on the attack. Plain C++, run at build time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sound/wavwriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Audio";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    constexpr double kRate = 44100.0;
    constexpr double kPi = 3.14159265358979323846;
    const int frames = int(kRate * 0.025);
    std::vector<std::int16_t> pcm(std::size_t(frames), 0);
    std::uint32_t noise = 0x2545F491u; // a fixed seed: the same file on every build
    for (int i = 0; i < frames; ++i) {
        const double t = i / kRate;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double white = (double(noise) / 4294967295.0) * 2.0 - 1.0;
        const double body
            = std::sin(2 * kPi * 1900.0 * t) * 0.7 + std::sin(2 * kPi * 3150.0 * t) * 0.3;
        const double attack
            = std::min(1.0, i / (kRate * 0.0005)); // 0.5 ms rise, no click of its own
        const double value
            = attack * (body * std::exp(-t / 0.006) + white * 0.25 * std::exp(-t / 0.0015));
        pcm[std::size_t(i)] = std::int16_t(std::lround(std::clamp(value, -1.0, 1.0) * 26000.0));
    }
    const std::string path = (folder / "Click.wav").string();
    if (!gamutor::wav::WriteBytes(path, gamutor::wav::MakePcmWave(gamutor::wav::Int16Bytes(pcm)))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
