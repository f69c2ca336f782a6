#include "Audio/Recorders/CoreAudioTapRecorder.h"
#include "Audio/Recorders/CoreAudioTap.h"
#include "Audio/Devices/DeviceInfoCoreAudioTap.h"
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerSource.h"
#include "Audio/Playback/PortAudioPlayer.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>


#include <cstdlib>
#include <portaudio.h>
#include <string>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Keeps every byte it is handed.
class ByteClient : public RecorderClient {
public:
    ByteClient(int channels, uint32_t depth, int rate = 48000)
    {
        format.set(static_cast<uint32_t>(rate), depth, channels, channels == 1 ? Mono : Stereo);
    }
    void onNewBuffer(const void* data, unsigned byteCount, double time) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto* bytes = static_cast<const unsigned char*>(data);
        received.insert(received.end(), bytes, bytes + byteCount);
        lastTime = time;
        ++buffers;
    }
    const WaveFormat* getRecordingFormat() override { return &format; }
    std::vector<float> floats()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<float> out(received.size() / sizeof(float));
        if (!out.empty())
            std::memcpy(out.data(), received.data(), out.size() * sizeof(float));
        return out;
    }
    std::vector<int16_t> shorts()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<int16_t> out(received.size() / sizeof(int16_t));
        if (!out.empty())
            std::memcpy(out.data(), received.data(), out.size() * sizeof(int16_t));
        return out;
    }

    WaveFormat format;
    std::mutex mutex;
    std::vector<unsigned char> received;
    double lastTime = -1;
    std::atomic<int> buffers { 0 };
};

// One frame of five source channels, then a second.
const std::vector<float> fiveChannels { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, -0.5f, -0.4f, 0.0f, 0.4f, 1.0f };

} // namespace

TEST(CoreAudioTapRecorderTest, StereoTargetTakesTheFirstSourceChannels)
{
    DeviceOptionsManager options;
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(2, Float32);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.setTargetFormat(client.format));
    recorder.onCapturedFrames(fiveChannels.data(), 5, 2, 96000.0);
    EXPECT_EQ(client.floats(), (std::vector<float> { 0.1f, 0.2f, -0.5f, -0.4f }));
    EXPECT_DOUBLE_EQ(client.lastTime, 2.0);
}

TEST(CoreAudioTapRecorderTest, MonoTargetTakesTheMeanAndMonoSourcesAreCopied)
{
    DeviceOptionsManager options;
    CoreAudioTapRecorder recorder(&options);
    ByteClient mono(1, Float32);
    recorder.setClient(&mono);
    ASSERT_TRUE(recorder.setTargetFormat(mono.format));
    recorder.onCapturedFrames(fiveChannels.data(), 5, 2, 0.0);
    const auto means = mono.floats();
    ASSERT_EQ(means.size(), 2u);
    EXPECT_NEAR(means[0], 0.3f, 1e-6);
    EXPECT_NEAR(means[1], 0.1f, 1e-6);

    ByteClient stereo(2, Float32);
    recorder.setClient(&stereo);
    ASSERT_TRUE(recorder.setTargetFormat(stereo.format));
    const float single[] = { 0.25f };
    recorder.onCapturedFrames(single, 1, 1, 0.0);
    EXPECT_EQ(stereo.floats(), (std::vector<float> { 0.25f, 0.25f }));
}

TEST(CoreAudioTapRecorderTest, SixteenBitSamplesAreClampedAndRounded)
{
    DeviceOptionsManager options;
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(1, Bits16);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.setTargetFormat(client.format));
    const float samples[] = { 1.5f, -2.0f, 0.5f, 0.0f, -0.00001f };
    recorder.onCapturedFrames(samples, 1, 5, 0.0);
    EXPECT_EQ(client.shorts(), (std::vector<int16_t> { 32767, -32767, 16384, 0, 0 }));
}

TEST(CoreAudioTapRecorderTest, BuffersLargerThanTheScratchArriveWhole)
{
    DeviceOptionsManager options;
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(2, Float32);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.setTargetFormat(client.format));
    const auto big = TestSupport::interleave(
        { TestSupport::sine(440.0, 48000.0, 5000), TestSupport::sine(880.0, 48000.0, 5000) });
    recorder.onCapturedFrames(big.data(), 2, 5000, 0.0);
    EXPECT_EQ(client.floats(), big);
    EXPECT_GT(client.buffers.load(), 1);
}

TEST(CoreAudioTapRecorderTest, FormatWithoutChannelsIsRefused)
{
    DeviceOptionsManager options;
    CoreAudioTapRecorder recorder(&options);
    WaveFormat none;
    EXPECT_FALSE(recorder.setTargetFormat(none));
}

// The tap records the monitor of the PulseAudio default sink of the test daemon.
class CoreAudioTapLiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!CoreAudioTap::isProcessTapSupported())
            GTEST_SKIP() << "no PulseAudio server";
    }
    void selectTap(const QString& appId)
    {
        DeviceOptionsManager::DeviceList inputs;
        inputs.push_back(std::make_unique<DeviceInfoCoreAudioTap>(QStringLiteral("Tap"), appId, 48000));
        options.setInputDevices(std::move(inputs));
    }
    DeviceOptionsManager options;
};

TEST_F(CoreAudioTapLiveTest, ListsTheSystemSourceFirstAtTheSinkRate)
{
    std::vector<CoreAudioTap::TapSource> sources { { QStringLiteral("old"), QString(), 1 } };
    CoreAudioTap::listTappableApps(sources);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources[0].displayName, QStringLiteral("System audio (all apps)"));
    EXPECT_TRUE(sources[0].bundleId.isEmpty());
    EXPECT_EQ(sources[0].sampleRate, 48000);
    for (size_t i = 1; i < sources.size(); ++i)
        EXPECT_TRUE(sources[i].displayName.startsWith(QStringLiteral("App audio: ")));
}

TEST_F(CoreAudioTapLiveTest, AppThatIsNotRunningLeavesNothingBehind)
{
    selectTap(QStringLiteral("no-such-player-binary"));
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(2, Float32);
    recorder.setClient(&client);
    EXPECT_FALSE(recorder.start());
    EXPECT_TRUE(recorder.hadNoProcess());
    EXPECT_FALSE(recorder.isRunning());
    EXPECT_FALSE(CoreAudioTap::isOwnTapRecent()) << "no tap was counted or made";
}

TEST_F(CoreAudioTapLiveTest, SystemTapRecordsWhatThePlayerPlays)
{
    TestSupport::PrivateNullSink sink("tsv_tap_");
    ASSERT_TRUE(sink.ok()) << "pactl could not make a sink";
    ASSERT_EQ(Pa_Initialize(), paNoError);
    DeviceOptionsManager::DeviceList outputs;
    for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (QString::fromUtf8(info->name) == QStringLiteral("pulse"))
            outputs.push_back(std::make_unique<DeviceInfoPortAudio>(
                QStringLiteral("pulse"), Pa_GetHostApiInfo(info->hostApi)->type, 48000, i));
    }
    ASSERT_FALSE(outputs.empty());
    options.setOutputDevices(std::move(outputs));
    selectTap(QString());

    class Tone : public PlayerSource {
    public:
        Tone()
            : samples(TestSupport::sine(1000.0, 48000.0, 48000 * 4, 0.5))
        {
            format.set(1, 48000, 32);
        }
        bool render(float* buffer, int floatCount, int) override
        {
            for (int i = 0; i < floatCount; ++i)
                buffer[i] = position < samples.size() ? samples[position++] : 0.0f;
            return true;
        }
        const StreamFormat* getFormat() const override { return &format; }
        std::vector<float> samples;
        size_t position = 0;
        StreamFormat format;
    } tone;
    QBasicMutex mutex;
    auto player = createDevicePlayer(&options, &mutex, 0, 0);
    player->setSource(&tone);

    // The test daemon's null sink hands its monitor data late while nothing plays: play first.
    player->start(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(1, Float32);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isRunning());
    EXPECT_TRUE(CoreAudioTap::isOwnTapRecent());
    EXPECT_TRUE(recorder.start()) << "a running tap starts again as a no-op";
    // Half a second of what the sink plays; a loaded machine may take a while to deliver it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (client.floats().size() < 24000u && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    player->stop(true);
    recorder.stop(false);
    player.reset();
    Pa_Terminate();

    EXPECT_FALSE(recorder.isRunning());
    EXPECT_TRUE(CoreAudioTap::isOwnTapRecent()) << "a stop within 3000 ms counts as self-caused";
    const auto samples = client.floats();
    ASSERT_GT(samples.size(), 9600u);
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f) << "the tone played to the sink is heard in its monitor";
}
