/*
 * Tests tap recording on two levels. The first tests hand float frames straight to the recorder
 * and compare what its client receives after channel and sample conversion. The live tests need a
 * PulseAudio server: separate player processes sound sines of different frequencies, the recorder
 * taps them, and the level of each frequency in the recording tells whose sound got in. Their
 * order matters: a player must be listed by the server before the tap starts, and enough samples
 * must have come before levels are measured.
 */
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
#include "Audio/Devices/PulseAudioServer.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <portaudio.h>
#include <string>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace {

// Keeps every byte it is handed.
class ByteClient : public RecorderClient {
public:
    // The same format serves as the argument of setTargetFormat and as the answer to
    // getRecordingFormat, so both agree on what the bytes mean.
    ByteClient(int channels, uint32_t depth, int rate = 48000)
    {
        format.set(static_cast<uint32_t>(rate), depth, channels, channels == 1 ? Mono : Stereo);
    }
    void onNewBuffer(const void* data, unsigned byteCount, double time) override
    {
        // The live tests poll the bytes while recording goes on, so appending and copying out
        // share this lock.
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
        // The division drops a trailing part of a sample. Copying the bytes avoids reading them
        // through a float pointer, and the returned copy does not change while more buffers
        // arrive.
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
    // Stays -1 until a buffer has come.
    double lastTime = -1;
    // Atomic, so that it can be read without taking the mutex.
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
    // Five channels, two frames, at sample position 96000. The client gets the time in seconds:
    // 96000 / 48000 = 2.0.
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
    // The first frame sums to 1.5 and the second to 0.5; divided by 5 channels that is 0.3 and
    // 0.1. The tolerance allows for float rounding in the sum.
    EXPECT_NEAR(means[0], 0.3f, 1e-6);
    EXPECT_NEAR(means[1], 0.1f, 1e-6);

    // A new client with another channel count needs setTargetFormat again, since the recorder was
    // set to mono.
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
    // The scale is 32767 on both sides, so -2.0 clamps to -32767 and not -32768. 0.5 gives 16383.5
    // and rounds up to 16384; -0.00001 gives about -0.33 and rounds to 0.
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
    // Source and target are both stereo float, so the pieces put together must equal the input
    // exactly. A frame dropped or repeated at a seam would show here.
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
        // The skip leaves this function only; a derived SetUp that calls it has to ask IsSkipped
        // before going on.
        if (!CoreAudioTap::isProcessTapSupported())
            GTEST_SKIP() << "no PulseAudio server";
    }
    // Makes the tap the one entry in the input list. An empty appId means the sound of the whole
    // system, otherwise it is the name of the program to record. The rate matches the clients'
    // 48000.
    void selectTap(const QString& appId)
    {
        DeviceOptionsManager::DeviceList inputs;
        inputs.push_back(std::make_unique<DeviceInfoCoreAudioTap>(QStringLiteral("Tap"), appId, 48000));
        options.setInputDevices(std::move(inputs));
    }
    // A fixture member outlives the recorders in the test bodies, which are given a pointer to it.
    DeviceOptionsManager options;
};

TEST_F(CoreAudioTapLiveTest, ListsTheSystemSourceFirstAtTheSinkRate)
{
    // The old entry must be gone after listing: the system source has to stand in its place at
    // index 0.
    std::vector<CoreAudioTap::TapSource> sources { { QStringLiteral("old"), QString(), 1 } };
    CoreAudioTap::listTappableApps(sources);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources[0].displayName, QStringLiteral("System audio (all apps)"));
    EXPECT_TRUE(sources[0].bundleId.isEmpty());
    EXPECT_EQ(sources[0].sampleRate, 48000);
    // Runs zero times when no application is playing.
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
    // The query is static and so belongs to the process, not to this recorder: it is false here
    // only if no tap ran in the same process shortly before.
    EXPECT_FALSE(CoreAudioTap::isOwnTapRecent()) << "no tap was counted or made";
}

namespace {

// A player in a process of its own: a copy of pacat under the given name, which the sound server
// reports as the executable of its stream, playing a sine into this test's sink.
class OutsidePlayer {
public:
    // Without pacat nothing is started, and plays() then returns false after its timeout.
    OutsidePlayer(const TestSupport::TempDir& folder, const std::string& binary, double frequency)
        : m_binary(binary)
    {
        const QString pacat = QStandardPaths::findExecutable(QStringLiteral("pacat"));
        if (pacat.isEmpty())
            return;
        const std::filesystem::path program = folder.file(binary);
        std::filesystem::copy_file(pacat.toStdString(), program, std::filesystem::copy_options::overwrite_existing);
        const std::vector<float> tone = TestSupport::sine(frequency, 48000.0, 48000 * 30, 0.4);
        const std::filesystem::path raw = folder.file(binary + ".raw");
        // Written as headerless floats in the host's byte order, which the float32le option below
        // expects to be little-endian.
        TestSupport::writeFile(raw,
            std::string(reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(float)));
        // No sink is named in the arguments, so where the stream goes is left to the server and
        // pacat's own settings.
        m_process.start(QString::fromStdString(program.string()),
            { QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                QStringLiteral("--channels=1"), QStringLiteral("--rate=48000"), QStringLiteral("--latency-msec=100"),
                QString::fromStdString(raw.string()) });
    }
    ~OutsidePlayer()
    {
        // Waiting after the kill makes sure the process has ended before the folder with its
        // binary and tone is removed, and that it does not sound into what follows.
        m_process.kill();
        m_process.waitForFinished();
    }
    // Whether the sound server lists the player's stream (within a loaded machine's while).
    bool plays() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        do {
            // A fresh state for each query keeps apps from an earlier answer out of the search.
            // The match is by executable name, so players running together need different ones.
            PulseAudioServer::State state;
            PulseAudioServer::query(state);
            for (const PulseAudioServer::PlayingApp& app : state.apps) {
                if (app.binary == m_binary)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

private:
    std::string m_binary;
    QProcess m_process;
};

// The level in dB of one frequency over the recorded samples from the given second on.
double levelFrom(const std::vector<float>& samples, double frequency, double seconds)
{
    // Assumes mono at 48000: 0.2 s is sample 9600.
    const auto first = static_cast<size_t>(seconds * 48000);
    // Too short a recording gives a level under both limits, which would pass as "gone". Callers
    // therefore assert first that enough samples came.
    if (samples.size() <= first)
        return -200.0;
    return TestSupport::toneLevelDb(samples, frequency, 48000.0, first, samples.size() - first);
}

// Waits until the client holds that many samples (a loaded machine may take a while).
bool waitForSamples(ByteClient& client, size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The count is in samples, which equals frames for the mono clients used with it. The size is
    // asked once more after the loop, so samples that arrive during the last sleep still count.
    while (client.floats().size() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return client.floats().size() >= count;
}

// A sine of amplitude 0.4 measures 20 log10(0.2) = -14 dB; heard is at least half that amplitude,
// so that a few milliseconds missing at a loaded machine's start do not count as not heard.
constexpr double heardDb = -20.0;
// 36 dB under a tone recorded in full. A level between the two limits passes neither check, so a
// tone that leaks in faintly is not taken for absent.
constexpr double goneDb = -50.0;

} // namespace

class CoreAudioTapStreamsTest : public CoreAudioTapLiveTest {
protected:
    void SetUp() override
    {
        CoreAudioTapLiveTest::SetUp();
        // A skip in the base SetUp does not end this one. Without the return, the sink would be
        // asserted on a machine that has no server.
        if (IsSkipped())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty())
            GTEST_SKIP() << "no pacat";
        ASSERT_TRUE(sink.ok()) << "pactl could not make a sink";
    }
    // Made with the fixture, before SetUp runs, and kept until the players local to a test are
    // gone.
    TestSupport::PrivateNullSink sink { "tsv_tap_" };
    TestSupport::TempDir folder;
};

TEST_F(CoreAudioTapStreamsTest, SystemTapRecordsWhatOtherProgramsPlayButNotThisOne)
{
    // 700 Hz stands for another program and 1000 Hz for this process, so the two can be told apart
    // in one recording.
    OutsidePlayer other(folder, "tsv-tap-other", 700.0);
    ASSERT_TRUE(other.plays());
    ASSERT_EQ(Pa_Initialize(), paNoError);
    DeviceOptionsManager::DeviceList outputs;
    // PortAudio numbers its devices only between Pa_Initialize and Pa_Terminate, so the index
    // stored in the entry is valid just for that time.
    for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (QString::fromUtf8(info->name) == QStringLiteral("pulse"))
            outputs.push_back(std::make_unique<DeviceInfoPortAudio>(
                QStringLiteral("pulse"), Pa_GetHostApiInfo(info->hostApi)->type, 48000, i));
    }
    ASSERT_FALSE(outputs.empty());
    options.setOutputDevices(std::move(outputs));
    selectTap(QString());

    // This process plays too, into the same sink: its own stream is what the tap leaves out.
    class Tone : public PlayerSource {
    public:
        Tone()
            : samples(TestSupport::sine(1000.0, 48000.0, 48000 * 30, 0.4))
        {
            format.set(1, 48000, 32);
        }
        bool render(float* buffer, int floatCount, int) override
        {
            // Continues from where the last call stopped and fills up with silence once the
            // samples run out. Returning true even then keeps the source from reporting an end.
            for (int i = 0; i < floatCount; ++i)
                buffer[i] = position < samples.size() ? samples[position++] : 0.0f;
            return true;
        }
        const StreamFormat* getFormat() const override { return &format; }
        std::vector<float> samples;
        size_t position = 0;
        StreamFormat format;
    } tone;
    // The player holds the addresses of this mutex and of tone; both are declared before it, so
    // they also outlive it when an assertion returns early.
    QBasicMutex mutex;
    auto player = createDevicePlayer(&options, &mutex, 0, 0);
    player->setSource(&tone);
    player->start(true);

    CoreAudioTapRecorder recorder(&options);
    ByteClient client(1, Float32);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isRunning());
    EXPECT_TRUE(CoreAudioTap::isOwnTapRecent());
    EXPECT_TRUE(recorder.start()) << "a running tap starts again as a no-op";
    // One second of mono. The result is kept and asserted further down, because returning here
    // would skip stopping the player and terminating PortAudio.
    const bool recorded = waitForSamples(client, 48000);
    player->stop(true);
    recorder.stop(false);
    // The player uses a PortAudio device, so it must be destroyed before Pa_Terminate.
    player.reset();
    Pa_Terminate();

    EXPECT_FALSE(recorder.isRunning());
    EXPECT_TRUE(CoreAudioTap::isOwnTapRecent()) << "a stop within 3000 ms counts as self-caused";
    ASSERT_TRUE(recorded) << client.floats().size() << " samples";
    const std::vector<float> samples = client.floats();
    // Measuring from 0.2 s on leaves out the start of the recording.
    EXPECT_GT(levelFrom(samples, 700.0, 0.2), heardDb) << "the other program is heard";
    EXPECT_LT(levelFrom(samples, 1000.0, 0.2), goneDb) << "this program's own sound is left out";
}

TEST_F(CoreAudioTapStreamsTest, AppTapRecordsThatApplicationAlone)
{
    OutsidePlayer chosen(folder, "tsv-tap-chosen", 500.0);
    OutsidePlayer other(folder, "tsv-tap-other", 700.0);
    ASSERT_TRUE(chosen.plays());
    // The other player must be sounding before the tap starts; otherwise the missing 700 Hz could
    // simply mean that it had not begun.
    ASSERT_TRUE(other.plays());
    selectTap(QStringLiteral("tsv-tap-chosen"));
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(1, Float32);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.start());
    const bool recorded = waitForSamples(client, 48000);
    recorder.stop(false);
    ASSERT_TRUE(recorded) << client.floats().size() << " samples";
    const std::vector<float> samples = client.floats();
    EXPECT_GT(levelFrom(samples, 500.0, 0.2), heardDb);
    EXPECT_LT(levelFrom(samples, 700.0, 0.2), goneDb) << "another application's sound is left out";
}

TEST_F(CoreAudioTapStreamsTest, SystemTapTakesAStreamThatStartsWhileItRecords)
{
    OutsidePlayer first(folder, "tsv-tap-first", 700.0);
    ASSERT_TRUE(first.plays());
    selectTap(QString());
    CoreAudioTapRecorder recorder(&options);
    ByteClient client(1, Float32);
    recorder.setClient(&client);
    ASSERT_TRUE(recorder.start());
    // Half a second with the first stream alone, so that the second one joins a recording already
    // under way.
    ASSERT_TRUE(waitForSamples(client, 24000));
    OutsidePlayer later(folder, "tsv-tap-later", 500.0);
    ASSERT_TRUE(later.plays());
    // It comes in once the server has its first fragment and the tap is told of it, which a loaded
    // machine may take a while to do: wait until its last 0.2 s are heard, then take a second more.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Zero means not heard yet. A real value is at least 9600, so the two cannot be confused.
    size_t heardAt = 0;
    while (heardAt == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::vector<float> sofar = client.floats();
        // The size check comes first because sizes are unsigned: with fewer than 9600 samples the
        // subtraction would wrap to a huge start index.
        if (sofar.size() >= 9600
            && TestSupport::toneLevelDb(sofar, 500.0, 48000.0, sofar.size() - 9600, 9600) > heardDb)
            heardAt = sofar.size();
    }
    ASSERT_NE(heardAt, 0u) << "the stream that started later is never heard";
    // Counts from where the tone was heard, not from the start, so a slow entry does not shorten
    // the second that is measured.
    const bool recorded = waitForSamples(client, heardAt + 48000);
    recorder.stop(false);
    ASSERT_TRUE(recorded) << client.floats().size() << " samples";
    const std::vector<float> samples = client.floats();
    // Turned into seconds for levelFrom, which multiplies by 48000 again: 60000 samples become
    // 1.25 s.
    const double seconds = static_cast<double>(heardAt) / 48000;
    EXPECT_GT(levelFrom(samples, 500.0, seconds), heardDb) << "the stream that started later stays heard";
    EXPECT_GT(levelFrom(samples, 700.0, seconds), heardDb);
    // Nothing is lost or repeated where it came in: the first stream's sine goes on smoothly.
    float largestStep = 0.0f;
    // Starts at 1 because each sample is compared with the one before it.
    for (size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // A sine changes per sample by at most 2 pi f / rate times its amplitude. For both tones
    // together that is about 0.063, so with the 0.4 allowed for the entry the limit is about
    // 0.463.
    const double sineSteps = 2.0 * std::numbers::pi * (500.0 + 700.0) / 48000.0 * 0.4;
    EXPECT_LT(largestStep, 0.4f + sineSteps) << "a stream enters at most as a sine starts";
}
