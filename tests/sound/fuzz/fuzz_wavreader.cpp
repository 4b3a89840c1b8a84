// Any bytes at all as a WAV file: the reader must neither read outside them nor allocate
// beyond them, and what it accepts must be exactly the bytes the file holds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sound/wavreader.h"

using namespace gamutor::wav;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemorySource source(data, size);
    const WaveHeader header = ReadWaveHeader(source);
    if (header.error != WavError::None) {
        if (ErrorMessage(header).empty())
            std::abort();
        return 0;
    }
    if (header.dataOffset > size)
        std::abort();
    std::vector<std::uint8_t> samples;
    const WavError error = ReadWaveData(source, header, samples);
    if (error == WavError::None) {
        if (samples.size() != header.dataSize || header.dataOffset + samples.size() > size
            || (!samples.empty()
                && std::memcmp(samples.data(), data + header.dataOffset, samples.size()) != 0))
            std::abort();
    } else if (error != WavError::DataReadShort || !samples.empty()) {
        std::abort();
    }
    return 0;
}
