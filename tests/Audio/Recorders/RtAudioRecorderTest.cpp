/*
 * Tests RtAudioRecorder from its block size and format checks up to a real recording. The simpler
 * tests feed it made-up RtAudio device records through the options, so they do not depend on the
 * machine's hardware. The last test runs a full loop: a sine goes through a player and the shared
 * mixer into a null sink, and the recorder delivers the sink's monitor to a collecting client. The
 * samples are then analysed for the tone's level and frequency. RtAudio instances are shared
 * between recorders, so they are cleared after each fixture test.
 */
#include "Audio/Recorders/RtAudioRecorder.h"
#include "Audio/Devices/AudioFactories.h"
#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Mixer/OutputMixerRegistry.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Playback/PlayerSource.h"
#include "Audio/Recorders/RecorderClient.h"
#include "Audio/Devices/RtAudioInstances.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/AudioInputFormat.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>


#include <cstdlib>
#include <string>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

// Mono float input into storage sized in advance: the callback never allocates.
class CollectingClient : public RecorderClient {
public:
    // Room for ten seconds: at 48000 Hz that is 480000 floats.
    explicit CollectingClient(int rate)
        : samples(static_cast<size_t>(rate) * 10)
    {
        format.set(static_cast<uint32_t>(rate), Float32, 1, Mono);
    }
    void onNewBuffer(const void* data, unsigned byteCount, double) override
    {
        const auto* in = static_cast<const float*>(data);
        const size_t at = written.load();
        // Clamped to the space left: once the storage is full n is 0 and further input is dropped.
        // The format is mono, so one float is one frame.
        const size_t n = std::min(byteCount / sizeof(float), samples.size() - at);
        std::copy_n(in, n, samples.begin() + static_cast<std::ptrdiff_t>(at));
        // Raised only after the copy, so a thread that reads the count finds the samples below it
        // complete.
        written = at + n;
    }
    const WaveFormat* getRecordingFormat() override { return &format; }
    WaveFormat format;
    std::vector<float> samples;
    // Written by the recording callback and polled by the test thread, hence atomic.
    std::atomic<size_t> written { 0 };
};

class SineSource : public PlayerSource {
public:
    SineSource(double frequency, int rate)
        : m_samples(TestSupport::sine(frequency, rate, static_cast<size_t>(rate) * 4, 0.5))
    {
        m_format.set(1, rate, 32);
    }
    // Past the end the block is filled with zeros. The return value turns false with the block
    // that hands out the last sample, so that block may still hold tone.
    bool render(float* buffer, int floatCount, int) override
    {
        for (int i = 0; i < floatCount; ++i)
            buffer[i] = m_position < m_samples.size() ? m_samples[m_position++] : 0.0f;
        return m_position < m_samples.size();
    }
    const StreamFormat* getFormat() const override { return &m_format; }

private:
    std::vector<float> m_samples;
    size_t m_position = 0;
    StreamFormat m_format;
};

// Correlates the block with a cosine and a sine of the given frequency, which makes the result
// independent of the tone's phase. The factor 2 / count turns the sum into the amplitude, exactly
// so when the block holds whole periods: 4800 samples at 48000 Hz hold 100 periods of 1000 Hz. The
// count must not be zero.
double amplitudeAt(const float* block, size_t count, double frequency, int rate)
{
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    double re = 0.0;
    double im = 0.0;
    for (size_t i = 0; i < count; ++i) {
        re += block[i] * std::cos(w * static_cast<double>(i));
        im += block[i] * std::sin(w * static_cast<double>(i));
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(count);
}

RtAudio::DeviceInfo deviceRecord(unsigned inputs, std::vector<unsigned> rates)
{
    RtAudio::DeviceInfo info;
    info.probed = true;
    info.inputChannels = inputs;
    info.sampleRates = std::move(rates);
    // Stays 48000 whatever rates are listed, so a record with an empty list shows that the
    // preferred rate does not stand in for a listed one.
    info.preferredSampleRate = 48000;
    return info;
}

class RtAudioRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Logger::getInstance()->open(
            QString::fromStdString(m_dir.file("test.log").string()), Logger::Message, true);
    }
    // The instances outlive the recorders, so without this a later test could find one already
    // made and its count of creations would be wrong.
    void TearDown() override { RtAudioInstances::clear(); }
    void selectRecord(const RtAudio::DeviceInfo& info)
    {
        DeviceOptionsManager::DeviceList inputs;
        inputs.push_back(std::make_unique<DeviceInfoRtAudio>(QStringLiteral("Dev"), 1, 0, info));
        options.setInputDevices(std::move(inputs));
    }
    std::string log()
    {
        flushLog();
        return TestSupport::readFile(m_dir.file("test.log"));
    }
    static int occurrences(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    TestSupport::TempDir m_dir;
    DeviceOptionsManager options;
};

} // namespace

TEST(RtAudioRecorderBlockTest, BlockIsAboutFiveMillisecondsAndAtLeast64)
{
    // The expected sizes are 5 ms in whole frames, raised to a power of two of at least 64. 12999
    // Hz gives 64.995, cut to 64, while 13000 Hz gives 65 and so needs 128; 44100 Hz gives 220 and
    // needs 256.
    const struct {
        int rate;
        unsigned frames;
    } cases[] = { { 8000, 64 }, { 12800, 64 }, { 12999, 64 }, { 13000, 128 }, { 44100, 256 }, { 48000, 256 },
        { 96000, 512 }, { 192000, 1024 }, { 0, 64 } };
    for (const auto& c : cases)
        EXPECT_EQ(RtAudioRecorder::blockFramesFor(c.rate), c.frames) << c.rate;
}

TEST_F(RtAudioRecorderTest, SupportsOnlyListedRatesAndEnoughChannels)
{
    // A one-sided stereo format still needs both device channels: StereoRight is refused on one
    // input although it picks a single side.
    const struct {
        unsigned inputs;
        uint32_t rate;
        uint32_t channelFormat;
        bool supported;
    } cases[] = { { 1, 48000, Mono, true }, { 1, 48000, Stereo, false }, { 2, 48000, Stereo, true },
        { 2, 48000, StereoLeft, true }, { 1, 48000, StereoRight, false }, { 2, 22050, Mono, false },
        { 0, 48000, Mono, false } };
    for (const auto& c : cases) {
        selectRecord(deviceRecord(c.inputs, { 44100, 48000 }));
        RtAudioRecorder recorder(&options);
        AudioInputFormat format { c.rate, c.channelFormat, Float32 };
        EXPECT_EQ(recorder.supportsFormat(format), c.supported)
            << c.inputs << " " << c.rate << " " << c.channelFormat;
    }
    selectRecord(deviceRecord(2, {}));
    RtAudioRecorder recorder(&options);
    EXPECT_FALSE(recorder.supportsFormat(AudioInputFormat { 48000, Mono, Float32 })) << "no rates listed";
}

TEST_F(RtAudioRecorderTest, WithoutAnRtAudioInputStartFails)
{
    RtAudioRecorder recorder(&options);
    CollectingClient client(48000);
    recorder.setClient(&client);
    recorder.setQuiet(true);
    EXPECT_FALSE(recorder.start());
    EXPECT_FALSE(recorder.isRunning());
    // Stopping after a failed start has to work as well.
    recorder.stop(false);
}

TEST_F(RtAudioRecorderTest, RecordersOfOneInterfaceShareOneInstance)
{
    selectRecord(deviceRecord(2, { 48000 }));
    CollectingClient client(48000);
    RtAudioRecorder first(&options);
    RtAudioRecorder second(&options);
    // The first recorder is stopped before the second starts, so the single creation message also
    // shows that the instance survives a stop.
    for (RtAudioRecorder* recorder : { &first, &second }) {
        recorder->setClient(&client);
        // The device id may not exist: only the sharing is looked at.
        recorder->start();
        recorder->stop(false);
    }
    EXPECT_EQ(occurrences(log(), "Creating new instance of RtAudioRecorder"), 1);
}

// Plays a tone through the shared output mixer to a sink and records the sink's monitor through
// RtAudio's PulseAudio interface.
TEST_F(RtAudioRecorderTest, RecordsWhatTheSharedMixerPlays)
{
    // Made before the devices are enumerated, so that its monitor can be found by name.
    TestSupport::PrivateNullSink sink("tsv_rtaudio_");
    ASSERT_TRUE(sink.ok()) << "pactl could not make a sink";
    const QString monitor = QStringLiteral("Monitor of ") + QString::fromStdString(sink.name());
    options.audioRecordingAPI = 1;
    options.inputDevice = monitor;
    options.outputDevice = QStringLiteral("pulse");
    options.waveGeneratorSamplingRate2 = 48000;
    options.sharedOutput = true;
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(true);
    // Fatal, because with another input or output selected the rest would measure the wrong sound.
    ASSERT_EQ(options.getSelectedInputDeviceName(), monitor);
    ASSERT_EQ(options.getSelectedOutputDeviceName(), QStringLiteral("pulse"));

    // The test daemon's null sink hands its monitor data late while nothing plays: play first.
    SineSource tone(1000.0, 44100);
    // The player gets pointers to the mutex and the tone; both are declared before it and so are
    // destroyed after it.
    QBasicMutex mutex;
    auto player = createPlayer(&options, &mutex, PlayerBase::FilePlayback, 0);
    player->setSource(&tone);
    player->start(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    CollectingClient client(48000);
    RtAudioRecorder recorder(&options);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isRunning());
    EXPECT_TRUE(recorder.start()) << "starting a running recorder keeps it running";
    EXPECT_EQ(recorder.blockFrames(), 256u);
    // Half a second of what the sink plays; a loaded machine may take a while to deliver it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (client.written.load() < 24000u && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    player->stop(true);
    recorder.stop(false);
    EXPECT_FALSE(recorder.isRunning());
    // The registry is a singleton, so it is emptied here to keep this test's mixer out of later
    // ones.
    OutputMixerRegistry::instance().clear();

    const std::string text = log();
    // 256 frames at 48000 Hz last 5.33 ms.
    EXPECT_NE(text.find("recording buffer: 256 frames (5.3 ms)"), std::string::npos);
    EXPECT_NE(text.find("starting recording on '" + monitor.toStdString()
                  + "' with 48000 Hz, sampleformat 16, 1 channels"),
        std::string::npos);
    const size_t written = client.written.load();
    // The wait above ends silently at its deadline; this decides whether enough arrived, namely
    // more than two blocks of 4800.
    ASSERT_GT(written, 9600u);
    // The loudest 100 ms block holds the 1 kHz tone, resampled from 44100 Hz by the mixer.
    double best = 0.0;
    double other = 0.0;
    // An incomplete block at the end is left out. Taking the loudest block keeps silence at the
    // start of the recording from spoiling the result.
    for (size_t at = 0; at + 4800 <= written; at += 4800) {
        const double level = amplitudeAt(client.samples.data() + at, 4800, 1000.0, 48000);
        if (level > best) {
            best = level;
            // Samples of 44100 Hz played unconverted at 48000 Hz would raise the tone to 1000 *
            // 48000 / 44100 = 1088.4 Hz. It is measured in the same block as the best level, and
            // the 1 kHz tone itself leaks only slightly into it.
            other = amplitudeAt(client.samples.data() + at, 4800, 1088.4, 48000);
        }
    }
    EXPECT_GT(best, 0.3);
    EXPECT_LT(other, 0.05) << "a tone at the source's own rate would sit near 1088 Hz";
}
