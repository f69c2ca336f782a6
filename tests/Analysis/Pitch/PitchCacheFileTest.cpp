/*
 * Checks the binary pitch cache file from both sides: what the writer puts on disk and what the
 * reader accepts. The expected bytes are built by a separate small byte builder, so a mistake
 * shared by writer and reader would still show. Damaged variants of that file are stored in a
 * temporary folder and read back to see that they are refused. The last test makes a write fail
 * part way and checks that the earlier file survives.
 */
#include "Analysis/Pitch/PitchCacheFile.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

namespace {

// The layout spelt out byte by byte, independent of the writer.
struct Bytes {
    template <typename T> Bytes& add(T value)
    {
        // Takes the lowest byte first, whatever the byte order of the machine. A negative value is
        // sign-extended by the cast, and only its low sizeof(T) bytes are used.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            text.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff));
        return *this;
    }
    Bytes& addFloat(float value)
    {
        uint32_t word;
        // Copies the bit pattern, since a cast to uint32_t would convert the number instead.
        std::memcpy(&word, &value, sizeof word);
        return add(word);
    }
    Bytes& addText(const std::string& s)
    {
        text += s;
        return *this;
    }
    std::string text;
};

const std::string kSettings = "<AnalyzerData pitchThreshold=\"0.85\"/>";

// The two counts are only what the header claims. The text and the three floats that follow stay
// the same, so a caller can make the header disagree with the data.
Bytes validFile(uint64_t textLength = kSettings.size(), uint64_t sliceCount = 3, float last = 230.25f)
{
    Bytes b;
    b.add(uint32_t { 2 }).add(int32_t { 44100 }).add(int32_t { 2048 }).add(int32_t { 441 });
    b.add(textLength).addText(kSettings).add(sliceCount);
    b.addFloat(0.0f).addFloat(220.5f).addFloat(last);
    return b;
}

bool readBytes(const TestSupport::TempDir& dir, const std::string& bytes, PitchCacheFile::Contents& out)
{
    // The same file is overwritten on each call, so a loop over many variants leaves one file in
    // the folder.
    const auto path = dir.file("t.pc.bin");
    TestSupport::writeFile(path, bytes);
    return PitchCacheFile::read(QString::fromStdString(path.string()), out);
}

} // namespace

TEST(PitchCacheFile, WritesTheLittleEndianLayoutAndReadsItBack)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("a.pc.bin");
    PitchCacheFile::Contents contents;
    contents.sampleRate = 44100;
    contents.windowSize = 2048;
    contents.hop = 441;
    contents.settingsText = kSettings;
    contents.pitch = { 0.0f, 220.5f, 230.25f };
    ASSERT_TRUE(PitchCacheFile::write(QString::fromStdString(path.string()), contents));
    EXPECT_EQ(TestSupport::readFile(path), validFile().text);

    PitchCacheFile::Contents back;
    ASSERT_TRUE(PitchCacheFile::read(QString::fromStdString(path.string()), back));
    EXPECT_EQ(back.version, 2u);
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.windowSize, 2048);
    EXPECT_EQ(back.hop, 441);
    EXPECT_EQ(back.settingsText, kSettings);
    EXPECT_EQ(back.pitch, contents.pitch);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PitchCacheFile, EveryTruncationIsRefused)
{
    TestSupport::TempDir dir;
    const std::string whole = validFile().text;
    PitchCacheFile::Contents contents;
    ASSERT_TRUE(readBytes(dir, whole, contents));
    // The loop stops one byte short of the whole file, so cuts inside the header, the text, the
    // slice count and the last float are all tried.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(readBytes(dir, whole.substr(0, length), contents)) << length;
}

TEST(PitchCacheFile, RefusesHostileCountsAndValues)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
    };
    // 2^62 still fits a signed 64-bit number, so it cannot be refused merely for turning negative.
    const uint64_t huge = uint64_t { 1 } << 62;
    // After the text come 8 bytes of slice count and 3 floats of 4 bytes, 20 in all, so a text
    // length 21 too large overruns the file by exactly one byte. 2^31 is the first count that does
    // not fit an int32_t, while 2^31 - 1 fits but would need about 8 GB of floats.
    const Case cases[] = {
        { "valid", validFile().text, true },
        { "trailing bytes", validFile().text + "xyz", true },
        { "version 1",
            [] {
                // The version is stored low byte first, so changing byte 0 alone turns version 2
                // into 1, or into 3 in the next case.
                auto t = validFile().text;
                t[0] = 1;
                return t;
            }(),
            false },
        { "version 3",
            [] {
                auto t = validFile().text;
                t[0] = 3;
                return t;
            }(),
            false },
        { "text longer than the file", validFile(huge).text, false },
        { "text one byte longer than the rest", validFile(kSettings.size() + 21).text, false },
        { "2^31 slices", validFile(kSettings.size(), uint64_t { 1 } << 31).text, false },
        { "2^64 - 1 slices", validFile(kSettings.size(), ~uint64_t { 0 }).text, false },
        { "2^31 - 1 slices in a small file", validFile(kSettings.size(), (uint64_t { 1 } << 31) - 1).text,
            false },
        { "one slice more than stored", validFile(kSettings.size(), 4).text, false },
        { "not a number", validFile(kSettings.size(), 3, std::numeric_limits<float>::quiet_NaN()).text,
            false },
        { "infinite", validFile(kSettings.size(), 3, std::numeric_limits<float>::infinity()).text, false },
        { "negative pitch means none", validFile(kSettings.size(), 3, -1.0f).text, true },
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        PitchCacheFile::Contents contents;
        EXPECT_EQ(readBytes(dir, c.bytes, contents), c.accepted) << c.what;
    }
    PitchCacheFile::Contents contents;
    EXPECT_FALSE(PitchCacheFile::read(QString::fromStdString(dir.file("missing").string()), contents));
    // The path of the folder itself exists but cannot be read as a file.
    EXPECT_FALSE(PitchCacheFile::read(QString::fromStdString(dir.path().string()), contents));
}

TEST(PitchCacheFile, AWriteCutShortKeepsTheEarlierFileWhole)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("a.pc.bin");
    const QString qpath = QString::fromStdString(path.string());
    PitchCacheFile::Contents small;
    small.settingsText = kSettings;
    small.pitch.assign(10, 200.0f);
    ASSERT_TRUE(PitchCacheFile::write(qpath, small));
    const std::string before = TestSupport::readFile(path);

    // A full disk, simulated by a file size limit: the write of a larger track fails part way.
    PitchCacheFile::Contents large = small;
    large.pitch.assign(100000, 300.0f);
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit returns an
    // error, which is the path under test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The earlier file would fit this limit, while 100000 floats need 400000 bytes. Only the soft
    // limit is lowered, so it can be raised again afterwards.
    limited.rlim_cur = before.size() + 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = PitchCacheFile::write(qpath, large);
    // Limit and handler hold for the whole process, so they are put back before anything else is
    // checked or written.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(TestSupport::readFile(path), before);
    PitchCacheFile::Contents back;
    ASSERT_TRUE(PitchCacheFile::read(qpath, back));
    EXPECT_EQ(back.pitch, small.pitch);
    // A single entry shows that the failed write left no partial file beside the earlier one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
