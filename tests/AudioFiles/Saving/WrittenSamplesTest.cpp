// Every writer of a document's audio, from every source format the store reads: the written file,
// read back with libsndfile, holds the source's samples, exactly where its format holds the
// source's depth and within one rounding of its format otherwise.
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/Codecs/SampleConversion.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerReader.h"
#include "Cache/MemoryCacheDB.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 8000;
constexpr int kFrames = 3000;

class Device : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return kRate; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

struct Source {
    const char* name;
    int format;
    // Bits of an integer format; 0 for float (32) and double (64).
    int bits;
    int floatBits;
};

const Source kSources[] = {
    { "u8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8, 0 },
    { "pcm16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16, 0 },
    { "pcm24", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 24, 0 },
    { "pcm32", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 32, 0 },
    { "float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 32 },
    { "double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 0, 64 },
    { "flac16", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16, 0 },
    { "flac24", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 24, 0 },
    { "aiff16", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 16, 0 },
    { "aiff24", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 24, 0 },
};

std::string suffixOf(int format)
{
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_FLAC:
        return "flac";
    case SF_FORMAT_AIFF:
        return "aiff";
    default:
        return "wav";
    }
}

// The source's samples as exact values: for B-bit integers k / 2^(B-1) with full scale, the most
// negative value and half scale plus one step (both signs) first, then values all over the range;
// for float and double the same edges and values off any integer grid.
std::vector<double> sourceValues(const Source& source, int channels)
{
    std::mt19937 random(7);
    std::vector<double> values;
    const size_t count = size_t(kFrames) * size_t(channels);
    if (source.bits > 0) {
        const double step = std::ldexp(1.0, 1 - source.bits);
        const int64_t full = int64_t(1) << (source.bits - 1);
        for (int64_t k :
            { full - 1, -full, full / 2 + 1, -(full / 2 + 1), full / 2 - 1, int64_t(0), int64_t(1) })
            values.push_back(double(k) * step);
        std::uniform_int_distribution<int64_t> any(-full, full - 1);
        while (values.size() < count)
            values.push_back(double(any(random)) * step);
    } else {
        for (double v : { 1.0, -1.0, 0.5 + std::ldexp(1.0, -24), -0.5 - std::ldexp(1.0, -24), 0.0 })
            values.push_back(v);
        std::uniform_real_distribution<double> any(-1.0, 1.0);
        while (values.size() < count) {
            const double v = any(random);
            values.push_back(source.floatBits == 32 ? double(float(v)) : v);
        }
    }
    return values;
}

void writeSource(const fs::path& path, const Source& source, int channels, const std::vector<double>& values)
{
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = source.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    if (source.bits > 0) {
        // Integers at the top of an int: libsndfile shifts them down to the format's depth unchanged.
        std::vector<int> ints(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            ints[i] = int(std::min(std::ldexp(values[i], 31), 2147483647.0));
        ASSERT_EQ(sf_writef_int(file, ints.data(), kFrames), kFrames);
    } else {
        ASSERT_EQ(sf_writef_double(file, values.data(), kFrames), kFrames);
    }
    ASSERT_EQ(sf_close(file), 0);
}

struct Written {
    int format = 0;
    int channels = 0;
    std::vector<double> values;
};

// A file as exact values: integers of any PCM or FLAC depth through the top of an int, float
// and double as they are.
Written readBack(const fs::path& path)
{
    Written written;
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        ADD_FAILURE() << "cannot read " << path << ": " << sf_strerror(nullptr);
        return written;
    }
    written.format = info.format;
    written.channels = info.channels;
    const size_t count = size_t(info.frames) * size_t(info.channels);
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if (subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE) {
        written.values.resize(count);
        sf_readf_double(file, written.values.data(), info.frames);
    } else {
        std::vector<int> ints(count);
        sf_readf_int(file, ints.data(), info.frames);
        for (int k : ints)
            written.values.push_back(std::ldexp(double(k), -31));
    }
    sf_close(file);
    return written;
}

// Compares the written file with the source: exact where the target holds the source (an integer
// target at least as deep as an integer source, a float target of a source of 24 bits or less, or
// of a float source), else within half a step of the target's grid after the store's float.
void expectSamples(
    const Written& written, const std::vector<double>& source, const Source& from, int channels)
{
    ASSERT_EQ(written.channels, channels);
    ASSERT_EQ(written.values.size(), source.size());
    const int targetBits = SampleConversion::integerBits(written.format);
    const bool targetFloat = targetBits == 0;
    const bool exact = targetFloat ? (from.bits > 0 && from.bits <= 24) || from.floatBits == 32
                                   : from.bits > 0 && from.bits <= targetBits;
    const double step = targetFloat ? 0.0 : std::ldexp(1.0, 1 - targetBits);
    size_t wrong = 0;
    size_t first = source.size();
    for (size_t i = 0; i < source.size(); ++i) {
        const double stored = double(float(source[i]));
        bool right = false;
        if (exact) {
            right = written.values[i] == source[i]
                // Float full scale goes into an integer file as its largest value.
                || (source[i] >= 1.0 && written.values[i] == 1.0 - step);
        } else if (targetFloat) {
            right = written.values[i] == stored;
        } else {
            const double clipped = std::min(stored, 1.0 - step);
            right = std::fabs(written.values[i] - clipped) <= step / 2;
        }
        if (!right) {
            ++wrong;
            first = std::min(first, i);
        }
    }
    EXPECT_EQ(wrong, 0u) << "first at " << first << ": wrote "
                         << (first < source.size() ? written.values[first] : 0.0) << " for "
                         << (first < source.size() ? source[first] : 0.0);
}

// The store's edited audio from the start, as the export of the edited file reads it.
class StoreReader : public FileManagerReader {
public:
    explicit StoreReader(FileManager& store)
        : m_store(store)
    {
    }
    int sampleRate() const override { return int(m_store.getSampleRate()); }
    int channelCount() const override { return m_store.getChannelCount(); }
    int bitsPerSample() const override { return 0; }
    void rewind() override { m_position = 0; }
    int32_t readFloatFrames(float* buffer, int32_t frames) override
    {
        m_store.readFrames(buffer, m_position, frames, false, false);
        m_position += frames;
        return frames;
    }

private:
    FileManager& m_store;
    int32_t m_position = 0;
};

struct Writer {
    const char* name;
    // Writes the store's audio into a file under the folder; the file written.
    std::function<fs::path(FileManager&, const fs::path&, AudioCacheFolder&, MemoryCacheDB&)> write;
};

fs::path exportWav(FileManager& store, const fs::path& path, int bits)
{
    StoreReader reader(store);
    EXPECT_TRUE(
        FileManager::writeWavFile(path.string(), reader, store.getEndFrame(), nullptr, nullptr, bits));
    return path;
}

fs::path exportFlac(FileManager& store, const fs::path& path, int bits)
{
    StoreReader reader(store);
    EXPECT_TRUE(encodeFlacFile(path.string(), reader, store.getEndFrame(), nullptr, nullptr, bits, -1));
    return path;
}

const Writer kWriters[] = {
    { "SaveWav",
        [](FileManager& store, const fs::path& folder, AudioCacheFolder&, MemoryCacheDB&) {
            const fs::path path = folder / "saved.wav";
            EXPECT_TRUE(store.saveToFile(path.string(), nullptr, nullptr));
            return path;
        } },
    { "SaveFlac",
        [](FileManager& store, const fs::path& folder, AudioCacheFolder& cache, MemoryCacheDB& db) {
            const fs::path path = folder / "saved.flac";
            CacheFileEntry entry(QString::fromStdString(path.string()), &cache, &db);
            EXPECT_TRUE(store.saveToFile(path.string(), &entry, nullptr));
            return path;
        } },
    { "ProjectAudio",
        [](FileManager& store, const fs::path& folder, AudioCacheFolder&, MemoryCacheDB&) {
            const fs::path path = folder / "media/audio.wav";
            fs::create_directories(path.parent_path());
            EXPECT_TRUE(store.saveWavFile(path.string(), nullptr));
            return path;
        } },
    { "ExportWav16",
        [](FileManager& s, const fs::path& f, AudioCacheFolder&, MemoryCacheDB&) {
            return exportWav(s, f / "e16.wav", 16);
        } },
    { "ExportWav24",
        [](FileManager& s, const fs::path& f, AudioCacheFolder&, MemoryCacheDB&) {
            return exportWav(s, f / "e24.wav", 24);
        } },
    { "ExportWavFloat",
        [](FileManager& s, const fs::path& f, AudioCacheFolder&, MemoryCacheDB&) {
            return exportWav(s, f / "e32.wav", 32);
        } },
    { "ExportFlac16",
        [](FileManager& s, const fs::path& f, AudioCacheFolder&, MemoryCacheDB&) {
            return exportFlac(s, f / "e16.flac", 16);
        } },
    { "ExportFlac24",
        [](FileManager& s, const fs::path& f, AudioCacheFolder&, MemoryCacheDB&) {
            return exportFlac(s, f / "e24.flac", 24);
        } },
    { "PasteIntoAnotherDocument",
        [](FileManager& store, const fs::path& folder, AudioCacheFolder&, MemoryCacheDB&) {
            // The other document holds the same audio; the pasted frames go into a file of its own.
            FileManager other(nullptr, nullptr);
            other.setTempFolder((folder / "other").string());
            EXPECT_TRUE(other.openFile(store.filePath(store.getLoadedFileNumber()), true));
            const int32_t file = other.importFromStore(store, store.getDataManager().table(),
                FrameRange(0, store.getEndFrame()), store.getChannelCount() == 1 ? 0 : 1);
            const fs::path path = folder / "pasted.wav";
            if (file < 0) {
                ADD_FAILURE() << "nothing pasted";
                return path;
            }
            other.syncFiles(false, false);
            fs::copy_file(other.filePath(file), path);
            return path;
        } },
};

struct Case {
    const Source* source;
    int channels;
    const Writer* writer;
};

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const Source& source : kSources)
        for (int channels : { 1, 2 })
            for (const Writer& writer : kWriters)
                cases.push_back({ &source, channels, &writer });
    return cases;
}

class WrittenSamples : public testing::TestWithParam<Case> {
protected:
    WrittenSamples()
    {
        store.setTempFolder(dir.file("work").string());
        cache.setParentFolder(QString::fromStdString(dir.file("cache").string()));
    }

    TestSupport::TempDir dir;
    Device device;
    FileManager store { &device, nullptr };
    MemoryCacheDB db;
    AudioCacheFolder cache { nullptr, &db };
};

TEST_P(WrittenSamples, HoldTheSourcesSamples)
{
    const Case& c = GetParam();
    const std::vector<double> values = sourceValues(*c.source, c.channels);
    const fs::path sourcePath = dir.file(std::string("source.") + suffixOf(c.source->format));
    ASSERT_NO_FATAL_FAILURE(writeSource(sourcePath, *c.source, c.channels, values));
    CacheFileEntry opening(QString::fromStdString(sourcePath.string()), &cache, &db);
    ASSERT_TRUE(store.openFile(sourcePath.string(), true, &opening));
    ASSERT_EQ(store.getEndFrame(), kFrames);

    fs::create_directories(dir.file("out"));
    const fs::path written = c.writer->write(store, dir.file("out"), cache, db);
    ASSERT_NO_FATAL_FAILURE(expectSamples(readBack(written), values, *c.source, c.channels));
    // The document reads the same samples after the write as before it.
    std::vector<float> after(values.size());
    store.readFrames(after.data(), 0, kFrames, false, false);
    size_t changed = 0;
    for (size_t i = 0; i < values.size(); ++i)
        changed += after[i] != float(values[i]);
    EXPECT_EQ(changed, 0u) << "the document's samples changed";
}

INSTANTIATE_TEST_SUITE_P(SourcesAndWriters, WrittenSamples, testing::ValuesIn(allCases()),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.source->name) + (info.param.channels == 1 ? "Mono" : "Stereo")
            + info.param.writer->name;
    });

// The conversion's integers: rounded to the nearest step, clipped to the format's range.
TEST(SampleConversionTest, IntegersRoundToTheNearestStepAndClip)
{
    const struct {
        float value;
        int bits;
        int32_t sample;
    } samples[] = { { 1.0f, 16, 32767 }, { -1.0f, 16, -32768 }, { 0.99999f, 16, 32767 },
        { -1.5f, 16, -32768 }, { 0.5f, 24, 4194304 }, { -0.00001f, 16, 0 }, { 1.0f, 32, 2147483647 },
        { -1.0f, 32, -2147483647 - 1 }, { 16385.0f / 32768.0f, 16, 16385 },
        { 16385.6f / 32768.0f, 16, 16386 }, { -16385.6f / 32768.0f, 16, -16386 }, { 100.4f / 128.0f, 8, 100 },
        { std::numeric_limits<float>::quiet_NaN(), 16, 0 } };
    for (const auto& s : samples)
        EXPECT_EQ(SampleConversion::toInteger(s.value, s.bits), s.sample) << s.value << " at " << s.bits;
}

// The store's own files: 16- and 24-bit kept, anything else as float.
TEST(SampleConversionTest, StoreFilesKeepSixteenAndTwentyFourBitsElseFloat)
{
    const int pairs[][2] = { { SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_WAV | SF_FORMAT_PCM_16 },
        { SF_FORMAT_AIFF | SF_FORMAT_PCM_24, SF_FORMAT_WAV | SF_FORMAT_PCM_24 },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_U8, SF_FORMAT_WAV | SF_FORMAT_FLOAT },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_32, SF_FORMAT_WAV | SF_FORMAT_FLOAT },
        { SF_FORMAT_WAV | SF_FORMAT_DOUBLE, SF_FORMAT_WAV | SF_FORMAT_FLOAT },
        { SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_WAV | SF_FORMAT_FLOAT } };
    for (const auto& p : pairs)
        EXPECT_EQ(SampleConversion::storeFormatFor(p[0]), p[1]) << std::hex << p[0];
}

} // namespace
