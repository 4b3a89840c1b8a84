#include <chrono>
#include <cstdio>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "sound/wavreader.h"
#include "wavbuilder.h"

using namespace gamutor::wav;
using namespace gamutor::testing;

namespace {

WaveFile readBytes(const Bytes& bytes)
{
    MemorySource source(bytes.data(), bytes.size());
    WaveFile out;
    out.header = ReadWaveHeader(source);
    if (out.header.error == WavError::None)
        out.header.error = ReadWaveData(source, out.header, out.data);
    return out;
}

const Bytes kSamples = taggedSamples(0x1234, 32);

struct FailureCase {
    const char* name;
    Bytes file;
    WavError error;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<FailureCase> failureCases()
{
    const Bytes good = pcmWave(kSamples);
    return {
        { "emptyFile", {}, WavError::CannotDescend, "Cannot descend" },
        { "shorterThanAChunkHeader", truncated(good, 6), WavError::CannotDescend,
            "Cannot descend" },
        { "riffWithoutFormType", truncated(good, 10), WavError::CannotDescend, "Cannot descend" },
        { "bigEndianRifx",
            riff("WAVE", { chunk("fmt ", fmtBody()), chunk("data", kSamples) }, {}, "RIFX"),
            WavError::IncorrectFormat, "Incorrect format" },
        { "aviFormType", riff("AVI ", { chunk("LIST", Bytes(20, 0)) }), WavError::IncorrectFormat,
            "Incorrect format" },
        { "listFirstChunk", riff("WAVE", { chunk("fmt ", fmtBody()) }, {}, "LIST"),
            WavError::IncorrectFormat, "Incorrect format" },
        { "textFile", Bytes { 'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n' },
            WavError::IncorrectFormat, "Incorrect format" },
        { "noFmtChunk", riff("WAVE", { chunk("data", kSamples) }), WavError::NoFmtChunk,
            "Could not find fmt chunk" },
        { "fmtBehindTheDeclaredRiffEnd",
            riff("WAVE", { chunk("fmt ", fmtBody()), chunk("data", kSamples) }, 4),
            WavError::NoFmtChunk, "Could not find fmt chunk" },
        { "chunkSizeRunsPastTheFile",
            riff("WAVE", { chunk("junk", Bytes(8, 0), 0xFFFFFFF0u), chunk("fmt ", fmtBody()) }),
            WavError::NoFmtChunk, "Could not find fmt chunk" },
        { "fmtChunkOf14Bytes",
            riff("WAVE", { chunk("fmt ", truncated(fmtBody(), 14)), chunk("data", kSamples) }),
            WavError::FmtChunkTooShort, "Not enough data, only 14, wanted 16" },
        { "fmtChunkOf0Bytes", riff("WAVE", { chunk("fmt ", {}), chunk("data", kSamples) }),
            WavError::FmtChunkTooShort, "Not enough data, only 0, wanted 16" },
        { "fileEndsInsideTheFormat",
            truncated(riff("WAVE", { chunk("fmt ", fmtBody()) }), 12 + 8 + 10),
            WavError::FormatReadShort, "Not enough data read" },
        { "noDataChunk", riff("WAVE", { chunk("fmt ", fmtBody()), chunk("LIST", Bytes(12, 'x')) }),
            WavError::NoDataChunk, "Could not descend into data" },
        { "fileEndsInsideTheDataHeader", truncated(good, 12 + 24 + 6), WavError::NoDataChunk,
            "Could not descend into data" },
        { "dataShorterThanDeclared", truncated(good, good.size() - 10), WavError::DataReadShort,
            "Could not read full buffer" },
        { "dataDeclaredAtFourGigabytes",
            riff("WAVE", { chunk("fmt ", fmtBody()), chunk("data", kSamples, 0xFFFFFFFFu) }),
            WavError::DataReadShort, "Could not read full buffer" },
    };
}

class ReaderFailure : public ::testing::TestWithParam<FailureCase> { };

TEST_P(ReaderFailure, stopsAtTheFirstFailedCheckWithItsMessage)
{
    const FailureCase& c = GetParam();
    const WaveFile result = readBytes(c.file);
    EXPECT_EQ(result.error(), c.error);
    EXPECT_EQ(ErrorMessage(result.header), c.message);
    EXPECT_TRUE(result.data.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderFailure, ::testing::ValuesIn(failureCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reader, readsTheFormatRecordAndExactlyTheDeclaredData)
{
    const Bytes file = riff("WAVE",
        { chunk("fmt ", fmtBody(1, 2, 22050, 16)), chunk("data", kSamples),
            chunk("LIST", Bytes(6, 'i')) });
    const WaveFile result = readBytes(file);
    ASSERT_EQ(result.error(), WavError::None);
    EXPECT_EQ(result.header.format.formatTag, 1);
    EXPECT_EQ(result.header.format.channels, 2);
    EXPECT_EQ(result.header.format.samplesPerSec, 22050u);
    EXPECT_EQ(result.header.format.avgBytesPerSec, 22050u * 4);
    EXPECT_EQ(result.header.format.blockAlign, 4);
    EXPECT_EQ(result.header.format.bitsPerSample, 16);
    EXPECT_EQ(result.data, kSamples);
}

TEST(Reader, sixteenByteFmtChunkTakesItsExtraSizeFromTheBytesBehindIt)
{
    const WaveFile result = readBytes(pcmWave(kSamples));
    ASSERT_EQ(result.error(), WavError::None);
    // "da" of the following "data" id, as the platform would have read it.
    EXPECT_EQ(result.header.format.cbSize, 'd' | 'a' << 8);
}

TEST(Reader, findsChunksInAnyOrderAndSkipsOddOnesWithTheirPadByte)
{
    const Bytes file = riff("WAVE",
        { chunk("data", kSamples), chunk("note", Bytes(3, 'z')),
            chunk("fmt ", fmtBody(1, 1, 8000, 8, Bytes { 0, 0 })) });
    const WaveFile result = readBytes(file);
    ASSERT_EQ(result.error(), WavError::None);
    EXPECT_EQ(result.header.format.samplesPerSec, 8000u);
    EXPECT_EQ(result.header.format.cbSize, 0);
    EXPECT_EQ(result.data, kSamples);
}

TEST(Reader, riffSizeBeyondTheFileIsTrustedOnlyAsFarAsTheFileGoes)
{
    const Bytes file
        = riff("WAVE", { chunk("fmt ", fmtBody()), chunk("data", kSamples) }, 0xFFFFFFFFu);
    const WaveFile result = readBytes(file);
    ASSERT_EQ(result.error(), WavError::None);
    EXPECT_EQ(result.data, kSamples);
}

TEST(Reader, emptyDataChunkIsAValidSound)
{
    const WaveFile result = readBytes(pcmWave({}));
    EXPECT_EQ(result.error(), WavError::None);
    EXPECT_TRUE(result.data.empty());
}

// A source whose seek back to the RIFF content fails, which no ordinary file does.
class SeekFailsSecondTime : public MemorySource {
public:
    using MemorySource::MemorySource;
    bool seek(std::uint64_t position) override
    {
        if (position == 12 && ++m_seeksTo12 == 2)
            return false;
        return MemorySource::seek(position);
    }

private:
    int m_seeksTo12 = 0;
};

TEST(Reader, failedSeekBackToTheRiffContentIsReported)
{
    const Bytes file = pcmWave(kSamples);
    SeekFailsSecondTime source(file.data(), file.size());
    const WaveHeader header = ReadWaveHeader(source);
    EXPECT_EQ(header.error, WavError::CannotSeek);
    EXPECT_EQ(ErrorMessage(header), "Could not seek");
}

class ReaderFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
            / ("gamutor-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string write(const std::string& name, const Bytes& bytes)
    {
        const auto path = m_dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    std::filesystem::path m_dir;
};

TEST_F(ReaderFiles, missingFileAndFolderDoNotOpen)
{
    EXPECT_EQ(ReadWaveFile((m_dir / "absent.wav").string()).error(), WavError::CannotOpen);
    EXPECT_EQ(ReadWaveFile(m_dir.string()).error(), WavError::CannotOpen);
    EXPECT_EQ(ErrorMessage(WavError::CannotOpen), "Cannot open file");
}

TEST_F(ReaderFiles, readsAFileFromDisk)
{
    const WaveFile result = ReadWaveFile(write("a.wav", pcmWave(kSamples)));
    ASSERT_EQ(result.error(), WavError::None);
    EXPECT_EQ(result.data, kSamples);
}

TEST_F(ReaderFiles, truncatedFileOnDiskIsShortData)
{
    const Bytes good = pcmWave(kSamples);
    EXPECT_EQ(ReadWaveFile(write("cut.wav", truncated(good, good.size() - 1))).error(),
        WavError::DataReadShort);
}

// What may sit in Octaves/ under a sample's name without being a sample: each fails to
// open at once, where waiting for a writer or reading a device would hang the click.
struct SpecialFile {
    const char* name;
    const char* kind;
};

class ReaderSpecialFiles : public ReaderFiles,
                           public ::testing::WithParamInterface<SpecialFile> { };

TEST_P(ReaderSpecialFiles, doesNotOpenAndDoesNotWait)
{
    const std::filesystem::path octaves = m_dir / "Octaves";
    std::filesystem::create_directories(octaves);
    const std::filesystem::path path = octaves / "E2.wav";
    const std::string kind = GetParam().kind;
    if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "link to a fifo") {
        ASSERT_EQ(::mkfifo((m_dir / "pipe").c_str(), 0600), 0);
        std::filesystem::create_symlink(m_dir / "pipe", path);
    } else {
        std::filesystem::create_symlink(kind, path);
    }
    auto reading = std::async(std::launch::async, [&] { return ReadWaveFile(path.string()); });
    if (reading.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        std::fprintf(stderr, "Reading %s did not end within 60 s\n", GetParam().name);
        std::abort();
    }
    EXPECT_EQ(reading.get().error(), WavError::CannotOpen);
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderSpecialFiles,
    ::testing::Values(SpecialFile { "fifo", "fifo" },
        SpecialFile { "linkToAFifo", "link to a fifo" },
        SpecialFile { "linkToDevZero", "/dev/zero" },
        SpecialFile { "linkToDevUrandom", "/dev/urandom" }),
    [](const ::testing::TestParamInfo<SpecialFile>& info) { return std::string(info.param.name); });

} // namespace
