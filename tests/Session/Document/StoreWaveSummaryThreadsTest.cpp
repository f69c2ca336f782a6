// The documents' wave summary over the store of an opened file, built on worker threads: the peak
// cache file it writes is the serial build's, byte for byte.
#include "SessionFixture.h"

#include "App/Views/Session/StoreWaveSource.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "TestSupport/WavFixture.h"

#include <fstream>
#include <iterator>
#include <random>

namespace {

// Binary mode keeps line ends as they are on every platform. A stream that fails to open gives an
// empty string, so two missing files would compare equal; the size check in the test rules that
// out.
std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class StoreWaveSummaryThreads : public SessionTest {
protected:
    std::unique_ptr<FileManager> storeOf(const std::string& name, int frames, int channels,
        TestSupport::SampleFormat format)
    {
        // The fixed seed repeats the same noise on each run, so a mismatch can be reproduced.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> value(-0.9f, 0.9f);
        std::vector<float> samples(std::size_t(frames) * std::size_t(channels));
        for (float& sample : samples)
            sample = value(random);
        const auto path = temp.file(name);
        TestSupport::writeWav(path, samples, channels, 44100, format);
        auto store = createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), nullptr);
        EXPECT_TRUE(store->openFile(path.string(), true));
        return store;
    }
};

TEST_F(StoreWaveSummaryThreads, ThePeakCacheFileIsTheSerialBuilds)
{
    struct Case {
        const char* name;
        int frames;
        int channels;
        TestSupport::SampleFormat format;
    };
    // No length is a multiple of 256: 7 * 65536 + 4321 is 463073 frames, which is 1808 blocks of
    // 256 and 225 frames over. The builds must therefore agree on the short end as well.
    const Case cases[] = {
        { "mono.wav", 7 * 65536 + 4321, 1, TestSupport::SampleFormat::Pcm16 },
        { "stereo.wav", 3 * 65536 + 100, 2, TestSupport::SampleFormat::Pcm16 },
        { "float.wav", 2 * 65536 + 255, 2, TestSupport::SampleFormat::Float32 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FileManager> store = storeOf(c.name, c.frames, c.channels, c.format);
        StoreWaveSummary summary(*store);
        summary.reset(c.channels);
        summary.data().setBuildThreads(4);
        ASSERT_TRUE(summary.initialize(nullptr));
        StoreWaveSource source(*store);
        // The reference build reads the same store through a source of its own and sets no thread
        // count.
        WaveViewData serial(&source);
        serial.setChannelCount(c.channels);
        ASSERT_TRUE(serial.initialize(nullptr));

        const auto built = temp.file(std::string(c.name) + ".threads.pf");
        const auto expected = temp.file(std::string(c.name) + ".serial.pf");
        summary.data().writeCacheFile(built.string().c_str());
        serial.writeCacheFile(expected.string().c_str());
        const std::string file = contents(built);
        // For the mono case this is 463073 / 256 = 1808 in whole numbers, times 16, or 28928
        // bytes.
        EXPECT_GT(file.size(), std::size_t(c.frames / 256 * 16));
        // Compared as a bool, since EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(file == contents(expected));
        EXPECT_EQ(summary.data().peak(), serial.peak());
    }
}

} // namespace
