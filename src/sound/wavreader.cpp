#include "wavreader.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace gamutor::wav {

namespace {

using FourCC = std::uint32_t;

constexpr FourCC fourCC(const char (&c)[5])
{
    return FourCC(std::uint8_t(c[0])) | FourCC(std::uint8_t(c[1])) << 8
        | FourCC(std::uint8_t(c[2])) << 16 | FourCC(std::uint8_t(c[3])) << 24;
}

constexpr FourCC kRiff = fourCC("RIFF");
constexpr FourCC kList = fourCC("LIST");
constexpr FourCC kWave = fourCC("WAVE");
constexpr FourCC kFmt = fourCC("fmt ");
constexpr FourCC kData = fourCC("data");

std::uint16_t le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

struct Chunk {
    FourCC id = 0;
    std::uint32_t size = 0;
    FourCC formType = 0; // RIFF and LIST only
    std::uint64_t dataOffset = 0; // behind the header (and the form type)
};

// Enters the chunk at the current position; RIFF and LIST chunks also give their form type.
bool descend(ByteSource& in, Chunk& chunk)
{
    const std::uint64_t start = in.position();
    std::uint8_t head[8];
    if (in.read(head, 8) != 8)
        return false;
    chunk.id = le32(head);
    chunk.size = le32(head + 4);
    chunk.dataOffset = start + 8;
    if (chunk.id == kRiff || chunk.id == kList) {
        std::uint8_t type[4];
        if (in.read(type, 4) != 4)
            return false;
        chunk.formType = le32(type);
        chunk.dataOffset += 4;
    }
    return true;
}

// Looks for the chunk `id` from the current position to the end of the parent, skipping
// the others by their declared (even-padded) sizes. The parent's declared size is trusted
// only as far as the file reaches.
bool findChunk(ByteSource& in, const Chunk& parent, FourCC id, Chunk& found)
{
    const std::uint64_t parentEnd
        = std::min<std::uint64_t>(parent.dataOffset - 4 + std::uint64_t(parent.size), in.size());
    std::uint64_t pos = in.position();
    while (pos + 8 <= parentEnd) {
        if (!in.seek(pos))
            return false;
        std::uint8_t head[8];
        if (in.read(head, 8) != 8)
            return false;
        const std::uint32_t size = le32(head + 4);
        if (le32(head) == id) {
            found.id = id;
            found.size = size;
            found.formType = 0;
            found.dataOffset = pos + 8;
            return true;
        }
        pos += 8 + std::uint64_t(size) + (size & 1u);
    }
    return false;
}

} // namespace

std::string ErrorMessage(WavError error, std::uint32_t fmtChunkSize)
{
    switch (error) {
    case WavError::None:
        return {};
    case WavError::CannotOpen:
        return "Cannot open file";
    case WavError::CannotDescend:
        return "Cannot descend";
    case WavError::IncorrectFormat:
        return "Incorrect format";
    case WavError::NoFmtChunk:
        return "Could not find fmt chunk";
    case WavError::FmtChunkTooShort:
        return "Not enough data, only " + std::to_string(fmtChunkSize) + ", wanted " + "16";
    case WavError::FormatReadShort:
        return "Not enough data read";
    case WavError::CannotSeek:
        return "Could not seek";
    case WavError::NoDataChunk:
        return "Could not descend into data";
    case WavError::DataReadShort:
        return "Could not read full buffer";
    }
    return {};
}

std::size_t MemorySource::read(void* into, std::size_t count)
{
    if (count == 0 || m_pos >= m_size)
        return 0;
    const std::size_t n = std::min<std::uint64_t>(count, m_size - m_pos);
    std::memcpy(into, m_data + m_pos, n);
    m_pos += n;
    return n;
}

bool MemorySource::seek(std::uint64_t position)
{
    if (position > m_size)
        return false;
    m_pos = position;
    return true;
}

std::unique_ptr<FileSource> FileSource::open(const std::string& path)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer; its type is known only once open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st { };
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileSource>(new FileSource(f, std::uint64_t(st.st_size)));
}

FileSource::~FileSource()
{
    std::fclose(m_file);
}

std::size_t FileSource::read(void* into, std::size_t count)
{
    if (count == 0)
        return 0;
    const std::size_t n = std::fread(into, 1, count, m_file);
    m_pos += n;
    return n;
}

bool FileSource::seek(std::uint64_t position)
{
    if (position > std::uint64_t(INT64_MAX) || fseeko(m_file, off_t(position), SEEK_SET) != 0)
        return false;
    m_pos = position;
    return true;
}

WaveHeader ReadWaveHeader(ByteSource& in)
{
    WaveHeader h;
    auto fail = [&h](WavError e) {
        h.error = e;
        return h;
    };

    if (!in.seek(0))
        return fail(WavError::CannotDescend);
    Chunk riff;
    if (!descend(in, riff))
        return fail(WavError::CannotDescend);
    if (riff.id != kRiff || riff.formType != kWave)
        return fail(WavError::IncorrectFormat);

    Chunk fmt;
    if (!findChunk(in, riff, kFmt, fmt))
        return fail(WavError::NoFmtChunk);
    h.fmtChunkSize = fmt.size;
    if (fmt.size < 16)
        return fail(WavError::FmtChunkTooShort);

    // Twenty bytes whatever the chunk declares: with a 16-byte chunk the extra-size field
    // holds the bytes that follow it, which plain PCM ignores.
    std::uint8_t rec[20] = {};
    if (!in.seek(fmt.dataOffset) || in.read(rec, sizeof rec) < 16)
        return fail(WavError::FormatReadShort);
    h.format.formatTag = le16(rec);
    h.format.channels = le16(rec + 2);
    h.format.samplesPerSec = le32(rec + 4);
    h.format.avgBytesPerSec = le32(rec + 8);
    h.format.blockAlign = le16(rec + 12);
    h.format.bitsPerSample = le16(rec + 14);
    h.format.cbSize = le16(rec + 16);
    h.format.spare = le16(rec + 18);

    if (!in.seek(riff.dataOffset))
        return fail(WavError::CannotSeek);
    Chunk data;
    if (!findChunk(in, riff, kData, data))
        return fail(WavError::NoDataChunk);
    h.dataOffset = data.dataOffset;
    h.dataSize = data.size;
    return h;
}

WavError ReadWaveData(ByteSource& in, const WaveHeader& header, std::vector<std::uint8_t>& data)
{
    data.clear();
    const std::uint64_t available
        = header.dataOffset <= in.size() ? in.size() - header.dataOffset : 0;
    if (available < header.dataSize || !in.seek(header.dataOffset))
        return WavError::DataReadShort;
    try {
        data.resize(header.dataSize);
    } catch (const std::bad_alloc&) {
        data.clear();
        return WavError::DataReadShort;
    }
    if (in.read(data.data(), data.size()) != data.size()) {
        data.clear();
        return WavError::DataReadShort;
    }
    return WavError::None;
}

WaveFile ReadWaveFile(const std::string& path)
{
    WaveFile out;
    auto source = FileSource::open(path);
    if (!source) {
        out.header.error = WavError::CannotOpen;
        return out;
    }
    out.header = ReadWaveHeader(*source);
    if (out.header.error == WavError::None)
        out.header.error = ReadWaveData(*source, out.header, out.data);
    return out;
}

} // namespace gamutor::wav
