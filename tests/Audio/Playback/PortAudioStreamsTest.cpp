/*
 * Plays tones through PortAudio into a private PulseAudio null sink and checks what comes back
 * from its monitor, along with start, stop and end notifications. Samples travel from a
 * VectorSource through the FadeController to the player, and back through the recorder to a
 * collecting client or through a separate monitor recorder. Stream activity is seen through
 * atomics, which the tests poll with a time limit because real devices answer in their own time.
 * Further tests cover devices that do not exist and the input volume control. Running them needs a
 * PulseAudio server, pactl and a PortAudio device named pulse.
 */
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Fades/FadeController.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Audio/Playback/PortAudioPlayer.h"
#include "Audio/Recorders/PortAudioRecorder.h"
#include "Audio/Devices/PortMixerInputVolumeControl.h"
#include "Audio/Recorders/RecorderClient.h"
#include "Audio/Devices/VolumeControlListener.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "SourceDoubles.h"
#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>
#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int rate = 48000;

// Collects mono float input into storage sized in advance: the callback never allocates.
class CollectingClient : public RecorderClient {
public:
    CollectingClient()
        : samples(static_cast<size_t>(rate) * 10)
    {
        format.set(rate, Float32, 1, Mono);
    }

    // Appends a block and drops whatever exceeds the ten seconds of storage; once that is full, n
    // is 0.
    void onNewBuffer(const void* data, unsigned byteCount, double) override
    {
        const auto* in = static_cast<const float*>(data);
        const size_t count = byteCount / sizeof(float);
        const size_t at = written.load();
        const size_t n = std::min(count, samples.size() - at);
        std::copy_n(in, n, samples.begin() + static_cast<std::ptrdiff_t>(at));
        // Stored after the copy, so a thread that loads this count may read the samples below it.
        // A plain load and store suffice because the callback is the sole writer.
        written = at + n;
    }
    const WaveFormat* getRecordingFormat() override { return &format; }

    WaveFormat format;
    std::vector<float> samples;
    std::atomic<size_t> written { 0 };
};

// Records how often and why playback ended and ignores the other events.
class QuietListener : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    void onPlaybackEnded(int reason) override
    {
        lastReason = reason;
        // Raised after the reason is stored, so a test that sees the new count also sees the
        // reason that belongs to it.
        ++ended;
    }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
    std::atomic<int> ended { 0 };
    std::atomic<int> lastReason { -1 };
};

// Level of one frequency in a block (Goertzel), as the amplitude of a sine.
double amplitudeAt(const std::vector<float>& block, double frequency)
{
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    double re = 0.0;
    double im = 0.0;
    for (size_t i = 0; i < block.size(); ++i) {
        re += block[i] * std::cos(w * static_cast<double>(i));
        im += block[i] * std::sin(w * static_cast<double>(i));
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(block.size());
}

// Checks about every 10 ms and once more after the last sleep. The limit counts sleeps, not time
// spent in the predicate, so the real wait can be longer.
template <typename Predicate> bool waitFor(Predicate done, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

} // namespace

class PortAudioStreamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may rely on the
        // sink, PortAudio and the device being there.
        ASSERT_TRUE(sink.ok()) << "pactl could not make a sink";
        ASSERT_EQ(Pa_Initialize(), paNoError);
        for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
            const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
            if (QString::fromUtf8(info->name) != QStringLiteral("pulse"))
                continue;
            const int hostApi = Pa_GetHostApiInfo(info->hostApi)->type;
            DeviceOptionsManager::DeviceList inputs;
            DeviceOptionsManager::DeviceList outputs;
            // The same PortAudio index serves both directions, but each list owns its entries, so
            // two objects are made.
            inputs.push_back(
                std::make_unique<DeviceInfoPortAudio>(QStringLiteral("pulse"), hostApi, rate, i));
            outputs.push_back(
                std::make_unique<DeviceInfoPortAudio>(QStringLiteral("pulse"), hostApi, rate, i));
            options.setInputDevices(std::move(inputs));
            options.setOutputDevices(std::move(outputs));
        }
        // An index of -1 means that no device is selected, which here means that the loop found no
        // name match.
        ASSERT_NE(options.getSelectedInputPortAudioIndex(), -1) << "no PortAudio device named pulse";
    }
    void TearDown() override { Pa_Terminate(); }

    // Prepares the fade controller for a mono tone of the given number of frames; call it before
    // the player starts. Assigning the tone frees the previous one, so the controller must get the
    // new pointer before it renders again. The fade length of 480 frames is 10 ms.
    void useTone(double frequency, double amplitude, int frames)
    {
        tone = std::make_unique<VectorSource>(
            TestSupport::sine(frequency, rate, static_cast<size_t>(frames), amplitude), 1, rate, Mono);
        fades.setSource(tone.get());
        StreamFormat format;
        format.set(1, rate, 32);
        fades.setFormat(format, 50, 256);
        fades.setFadeLength(480);
        fades.setStreamLength(tone->getLength());
    }

    // Play to a sink of this test alone and record its monitor.
    TestSupport::PrivateNullSink sink { "tsv_pa_", true };
    DeviceOptionsManager options;
    QBasicMutex playerMutex;
    QuietListener events;
    // Keeps a pointer to the listener, which is therefore declared before it.
    FadeController fades { &events };
    std::unique_ptr<VectorSource> tone;
};

TEST_F(PortAudioStreamsTest, ToneThroughPlayerComesBackThroughTheRecorder)
{
    CollectingClient client;
    PortAudioRecorder recorder(&options);
    recorder.setClient(&client);
    // Recording starts before playback so that the beginning of the tone is not missed.
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isRunning());

    useTone(440.0, 0.5, rate * 4);
    auto player = createDevicePlayer(&options, &playerMutex, PlayerBase::FilePlayback, 0);
    player->setSource(&fades);
    fades.restart(true);
    player->start(true);
    ASSERT_TRUE(player->isPlaying(true));
    // A second start on a playing player reopens nothing.
    player->start(true);
    EXPECT_TRUE(player->isPlaying(true));

    // Two seconds of input, 96000 frames, are enough to contain a stretch of steady tone after the
    // silence at the start.
    ASSERT_TRUE(waitFor([&] { return client.written.load() >= static_cast<size_t>(rate) * 2; }, 8000));
    player->stop(true);
    // The argument false really stops the stream; with true the recorder keeps running, as
    // RecorderRestartsAndProbesFormats shows. Both streams are stopped before the samples are
    // evaluated.
    recorder.stop(false);
    EXPECT_FALSE(recorder.isRunning());

    // The loudest second of what came back.
    const size_t written = client.written.load();
    double best = 0.0;
    size_t bestStart = 0;
    // Windows of 24000 frames start 4800 apart. Choosing the loudest skips the silence before the
    // tone arrives, whose length depends on the latency.
    for (size_t start = 0; start + rate / 2 <= written; start += rate / 10) {
        std::vector<float> block(client.samples.begin() + static_cast<std::ptrdiff_t>(start),
            client.samples.begin() + static_cast<std::ptrdiff_t>(start + rate / 2));
        const double level = TestSupport::rms(block);
        if (level > best) {
            best = level;
            bestStart = start;
        }
    }
    std::vector<float> block(client.samples.begin() + static_cast<std::ptrdiff_t>(bestStart),
        client.samples.begin() + static_cast<std::ptrdiff_t>(bestStart + rate / 2));
    const double at440 = amplitudeAt(block, 440.0);
    EXPECT_NEAR(at440, 0.5, 0.05);
    EXPECT_LT(amplitudeAt(block, 400.0), 0.05);
    EXPECT_LT(amplitudeAt(block, 480.0), 0.05);
    // A sine of amplitude 0.5 has an RMS of about 0.354. Noise or distortion would raise the RMS
    // without raising the level at 440 Hz.
    EXPECT_NEAR(best, 0.5 / std::sqrt(2.0), 0.04);
}

TEST_F(PortAudioStreamsTest, StreamEndingByItselfTellsTheSourceAndCanStartAgain)
{
    // 4800 frames last 0.1 s, so the stream runs out quickly without being stopped.
    useTone(440.0, 0.1, rate / 10);
    auto player = createDevicePlayer(&options, &playerMutex, PlayerBase::FilePlayback, 0);
    player->setSource(&fades);
    // The second round starts the same player again, which shows that an ended stream does not
    // block the next one.
    for (int round = 0; round < 2; ++round) {
        const int before = events.ended.load();
        fades.restart(true);
        player->start(true);
        ASSERT_TRUE(waitFor([&] { return !player->isPlaying(true); }, 5000)) << round;
        // One end from the controller's own fade-out, one from the stream's finish.
        ASSERT_TRUE(waitFor([&] { return events.ended.load() >= before + 2; }, 2000)) << round;
        EXPECT_EQ(events.lastReason.load(), 0);
    }
}

TEST_F(PortAudioStreamsTest, AToneThatEndsIsHeardToItsEndWhileTheDelayTellsWhatIsStillAhead)
{
    // Records the monitor independently of PortAudioRecorder, so this test judges the player
    // alone.
    TestSupport::MonitorRecorder monitor(sink.monitorName(), rate);
    ASSERT_TRUE(monitor.ok());
    // The null sink renders ahead until a close recorder has run for a while.
    ASSERT_TRUE(waitFor([&] { return monitor.sampleCount() >= static_cast<size_t>(3 * rate); }, 20000));
    useTone(440.0, 0.5, rate / 2);
    auto player = createDevicePlayer(&options, &playerMutex, PlayerBase::FilePlayback, 0);
    player->setSource(&fades);
    fades.restart(true);
    player->start(true);
    int largestDelay = 0;
    ASSERT_TRUE(waitFor([&] {
        // The delay is sampled before the playing check on each poll, because it drops to 0 once
        // the stream has ended.
        largestDelay = std::max(largestDelay, player->outputDelayFrames());
        return !player->isPlaying(true);
    }, 8000));
    EXPECT_GT(largestDelay, 0);
    // 48000 frames are one second, an upper bound for audio still waiting in the output.
    EXPECT_LT(largestDelay, rate);
    EXPECT_EQ(player->outputDelayFrames(), 0) << "nothing is ahead once the stream has ended";
    TestSupport::HeardSound heard;
    ASSERT_TRUE(waitFor([&] {
        heard = TestSupport::analyseHeard(monitor.samples(), rate);
        // The end of the sound counts as found when 0.2 s more has been recorded after it; before
        // that the tone might still be arriving.
        return heard.end > 0 && monitor.sampleCount() >= heard.end + rate / 5;
    }, 8000));
    // The tone lasted 24000 frames, or 0.5 s. A tail cut off at the end of the stream would
    // shorten the distance by more than the 20 ms allowed.
    EXPECT_NEAR(double(heard.end - heard.begin) / rate, 0.5, 0.02);
    EXPECT_NEAR(heard.peak, 0.5f, 0.03f);
}

TEST_F(PortAudioStreamsTest, OwnerStopSuppressesTheFinishNotification)
{
    // Four seconds are far more than the test needs, so the stream cannot run out before it is
    // stopped.
    useTone(440.0, 0.1, rate * 4);
    auto player = createDevicePlayer(&options, &playerMutex, PlayerBase::FilePlayback, 0);
    player->setSource(&fades);
    fades.restart(true);
    player->start(true);
    ASSERT_TRUE(player->isPlaying(true));
    // The reason must be set before stop, since the finish that stop causes is judged by it.
    player->setFinishReason(PlayerBase::StoppedByOwner);
    player->stop(false);
    EXPECT_FALSE(player->isPlaying(true));
    EXPECT_EQ(events.ended.load(), 0);
}

TEST_F(PortAudioStreamsTest, MissingDevicesFailWithoutStreams)
{
    DeviceOptionsManager empty;
    PortAudioRecorder recorder(&empty);
    CollectingClient client;
    recorder.setClient(&client);
    EXPECT_FALSE(recorder.start());
    // A second attempt checks that the first failure left nothing behind that would make start
    // succeed or report running.
    EXPECT_FALSE(recorder.start());
    EXPECT_FALSE(recorder.isRunning());

    useTone(440.0, 0.1, rate);
    auto player = createDevicePlayer(&empty, &playerMutex, PlayerBase::FilePlayback, 0);
    player->setSource(&fades);
    player->start(true);
    EXPECT_FALSE(player->isPlaying(true));

    // A device that PortAudio does not have.
    DeviceOptionsManager unknown;
    DeviceOptionsManager::DeviceList inputs;
    DeviceOptionsManager::DeviceList outputs;
    // The entry is selectable, so the failure has to come from PortAudio refusing index 9999 and
    // not from an empty list.
    inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("nowhere"), 8, rate, 9999));
    outputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("nowhere"), 8, rate, 9999));
    unknown.setInputDevices(std::move(inputs));
    unknown.setOutputDevices(std::move(outputs));
    PortAudioRecorder lost(&unknown);
    lost.setClient(&client);
    EXPECT_FALSE(lost.start());
    EXPECT_FALSE(lost.supportsFormat(AudioInputFormat { rate, Mono, Float32 }));
    auto lostPlayer = createDevicePlayer(&unknown, &playerMutex, PlayerBase::FilePlayback, 0);
    lostPlayer->setSource(&fades);
    lostPlayer->start(true);
    EXPECT_FALSE(lostPlayer->isPlaying(true));
}

TEST_F(PortAudioStreamsTest, RecorderRestartsAndProbesFormats)
{
    CollectingClient client;
    PortAudioRecorder recorder(&options);
    recorder.setClient(&client);
    // Probing a format must not leave a stream open, hence the check that the recorder is still
    // stopped.
    EXPECT_TRUE(recorder.supportsFormat(AudioInputFormat { rate, Mono, Float32 }));
    EXPECT_FALSE(recorder.isRunning());
    ASSERT_TRUE(recorder.start());
    recorder.stop(true);
    // stop(true) keeps the stream open, so the recorder still counts as running until stop(false).
    EXPECT_TRUE(recorder.isRunning());
    recorder.stop(false);
    EXPECT_FALSE(recorder.isRunning());
}

TEST_F(PortAudioStreamsTest, InputVolumeReadsBackWhatWasSet)
{
    struct Listener : VolumeControlListener {
        void onInputVolumeChanged() override { ++inputChanges; }
        void onOutputVolumeChanged() override { }
        std::atomic<int> inputChanges { 0 };
    } listener;
    // The null source, not the monitor that the loopback test records.
    setenv("PULSE_SOURCE", "tsv_source", 1);
    // With the second argument false no control is created.
    EXPECT_EQ(createInputVolumeControl(&options, false, &listener), nullptr);
    auto control = createInputVolumeControl(&options, true, &listener);
    ASSERT_TRUE(control);
    EXPECT_FALSE(control->isOpen());
    control->open();
    ASSERT_TRUE(control->isOpen());
    control->setVolume(37);
    EXPECT_EQ(control->getVolume(), 37);
    // A change made by another program is reported.
    const std::string command
        = std::string("pactl set-source-volume ") + std::getenv("PULSE_SOURCE") + " 45%";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The report arrives asynchronously, so it is polled for before the new volume is read.
    EXPECT_TRUE(waitFor([&] { return listener.inputChanges.load() > 0; }, 3000));
    EXPECT_EQ(control->getVolume(), 45);
    // The level belongs to the sound server and outlasts this control, so it is put back to full
    // while the control is still open.
    control->setVolume(100);
    control->close();
    EXPECT_FALSE(control->isOpen());
    // A closed control reports 0 whatever was set before.
    EXPECT_EQ(control->getVolume(), 0);
}
