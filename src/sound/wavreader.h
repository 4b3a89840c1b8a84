#pragma once

// RIFF WAVE input in plain C++ (no Qt), so that the fuzzer builds it with any compiler.
// Every size a file declares is checked against what the file holds before it is used:
// nothing is read past the end and nothing is allocated beyond the bytes that are there.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace gamutor::wav {

// The format record read from the start of the "fmt " chunk (WAVEFORMATEX, 18 bytes) and
// the 2 spare bytes behind it. Bytes the file did not hold stay zero.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t cbSize = 0;
    std::uint16_t spare = 0;
};

inline constexpr std::uint16_t kFormatPcm = 1;
inline constexpr std::uint16_t kFormatIeeeFloat = 3;

enum class WavError {
    None,
    CannotOpen, // "Cannot open file"
    CannotDescend, // "Cannot descend"
    IncorrectFormat, // "Incorrect format"
    NoFmtChunk, // "Could not find fmt chunk"
    FmtChunkTooShort, // "Not enough data, only <size>, wanted 16"
    FormatReadShort, // "Not enough data read"
    CannotSeek, // "Could not seek"
    NoDataChunk, // "Could not descend into data"
    DataReadShort, // "Could not read full buffer"
};

// What the file gives up to its "data" chunk; the samples are read by ReadWaveData.
struct WaveHeader {
    WavError error = WavError::None;
    std::uint32_t fmtChunkSize = 0; // declared size of the "fmt " chunk
    WaveFormat format;
    std::uint64_t dataOffset = 0; // first byte of the "data" chunk's content
    std::uint32_t dataSize = 0; // as declared, not yet checked against the file
};

// The message the program shows for an error; "" for None.
std::string ErrorMessage(WavError error, std::uint32_t fmtChunkSize = 0);
inline std::string ErrorMessage(const WaveHeader& h)
{
    return ErrorMessage(h.error, h.fmtChunkSize);
}

// Random-access input. read() returns how many bytes it delivered (fewer at the end).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t read(void* into, std::size_t count) = 0;
    virtual bool seek(std::uint64_t position) = 0; // false stands for a failed seek
    virtual std::uint64_t position() const = 0;
    virtual std::uint64_t size() const = 0;
};

// Bytes held by the caller; they must outlive the source.
class MemorySource : public ByteSource {
public:
    MemorySource(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    std::size_t read(void* into, std::size_t count) override;
    bool seek(std::uint64_t position) override;
    std::uint64_t position() const override { return m_pos; }
    std::uint64_t size() const override { return m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::uint64_t m_pos = 0;
};

// A regular file, opened for reading. Anything else (a folder, a device) does not open.
class FileSource : public ByteSource {
public:
    // nullptr when the file cannot be opened; path in the file system's encoding.
    static std::unique_ptr<FileSource> open(const std::string& path);
    ~FileSource() override;
    std::size_t read(void* into, std::size_t count) override;
    bool seek(std::uint64_t position) override;
    std::uint64_t position() const override { return m_pos; }
    std::uint64_t size() const override { return m_size; }

private:
    FileSource(std::FILE* file, std::uint64_t size)
        : m_file(file)
        , m_size(size)
    {
    }
    std::FILE* m_file;
    std::uint64_t m_size;
    std::uint64_t m_pos = 0;
};

// Checks the RIFF form, finds the "fmt " chunk, reads the format record and finds the
// "data" chunk, in that order, stopping at the first failure.
WaveHeader ReadWaveHeader(ByteSource& source);

// Reads the "data" chunk found by ReadWaveHeader. DataReadShort when the file holds
// fewer bytes than declared; then `data` is left empty.
WavError ReadWaveData(
    ByteSource& source, const WaveHeader& header, std::vector<std::uint8_t>& data);

// Both steps on a file; CannotOpen when it does not open.
struct WaveFile {
    WaveHeader header;
    std::vector<std::uint8_t> data;
    WavError error() const { return header.error; }
};
WaveFile ReadWaveFile(const std::string& path);

} // namespace gamutor::wav
