// A take whose sound server dies, or whose source goes away, ends by itself: it is as long as the
// time it really recorded and holds the source's tone, a box says why it stopped, the program
// answers, and once the sound is back a new take records and plays.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int toneHz = 1500;
// The rate of the sink's monitor that the test listens to.
constexpr int sinkRate = 48000;
const std::string lostInputText = "Recording stopped: the input device or its sound server stopped working";
// What the recorded length may differ from the time the test saw recorded: the blocks buffered
// on either side, the program's queue and the replies' own travel on a loaded machine (the fault
// made takes hundreds of times too long).
constexpr double slackSeconds = 0.75;
// The test's sine source renders its tone in blocks of 2 s, each delivered at once ahead of the
// clock: a take may hold up to one block more than the time it ran.
constexpr double sourceBlockSeconds = 2.0;
// The silence the program puts after each take (its default).
constexpr double silenceAfterTake = 0.5;

enum class Loss { ServerKilled, SourceUnloaded };

struct Case {
    const char* name;
    // The recording interface: 1 RtAudio, 0 PortAudio.
    int api;
    Loss loss;
};

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// A take's first channel.
struct Take {
    std::vector<float> samples;
    int rate = 0;
    // Its blocks of 10 ms.
    size_t blocks() const { return rate > 0 ? samples.size() / static_cast<size_t>(rate / 100) : 0; }
};

// The amplitude of the frequency in the samples.
double amplitudeOf(const float* samples, size_t count, double frequency, int rate)
{
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    double re = 0.0;
    double im = 0.0;
    for (size_t i = 0; i < count; ++i) {
        re += samples[i] * std::cos(w * static_cast<double>(i));
        im += samples[i] * std::sin(w * static_cast<double>(i));
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(count);
}

// The input the log says was lost because the program fell behind (a loaded machine can stall
// it), in bytes, and in how many lines.
struct Dropped {
    uint64_t bytes = 0;
    int lines = 0;
};

Dropped droppedInput(const std::string& log)
{
    const std::string prefix = "Recording: ";
    const std::string suffix = " input bytes were lost";
    Dropped dropped;
    for (size_t at = log.find(suffix); at != std::string::npos; at = log.find(suffix, at + 1)) {
        const size_t start = log.rfind(prefix, at);
        if (start == std::string::npos)
            continue;
        dropped.bytes += std::stoull(log.substr(start + prefix.size(), at - start - prefix.size()));
        ++dropped.lines;
    }
    return dropped;
}

// Blocks of 10 ms from first to last in which the tone is not what sounds, as " index (rms, tone)".
std::string blocksWithoutTheTone(const Take& take, size_t first, size_t last)
{
    const std::vector<float>& mono = take.samples;
    const size_t block = static_cast<size_t>(take.rate / 100);
    std::string missing;
    for (size_t at = first * block; at + block <= last * block && at + block <= mono.size(); at += block) {
        double energy = 0.0;
        for (size_t i = at; i < at + block; ++i)
            energy += double(mono[i]) * mono[i];
        const double rms = std::sqrt(energy / block);
        const double tone = amplitudeOf(mono.data() + at, block, toneHz, take.rate);
        if (!(rms > 0.05 && tone > 1.2 * rms))
            missing += " " + std::to_string(at / block) + " (rms " + std::to_string(rms) + ", tone "
                + std::to_string(tone) + ")";
    }
    return missing;
}

class LostServerTake : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = toneHz;
        return options;
    }

    // The document's length as the program said it; negative when it did not answer.
    double documentSeconds()
    {
        const QJsonObject session = remote.result("session.get");
        return session.isEmpty() ? -1.0 : session.value("durationSec").toDouble();
    }

    bool recording()
    {
        return remote.result("transport.status").value("playing").toBool(false);
    }

    // The document's samples, saved as a project.
    Take savedTake(const std::string& name)
    {
        TestSupport::WavContents saved = savedFirstChannel(name);
        return { std::move(saved.samples), saved.sampleRate };
    }

    // Makes the sound go away as the case says.
    void loseSound()
    {
        if (GetParam().loss == Loss::ServerKilled)
            world().killSound();
        else
            ASSERT_TRUE(world().pactl({ "unload-module", "module-sine-source" }));
    }

    void restoreSound()
    {
        if (GetParam().loss == Loss::ServerKilled) {
            world().restartSound();
            return;
        }
        ASSERT_TRUE(world().pactl({ "load-module", "module-sine-source", "source_name=tsv_source",
            "rate=48000", "frequency=" + std::to_string(toneHz) }));
        ASSERT_TRUE(world().pactl({ "set-default-source", "tsv_source" }));
    }
};

TEST_P(LostServerTake, EndsWithWhatWasRecordedSaysWhyAndRecordsAgainOnceTheSoundIsBack)
{
    writeUserSettings("  <DeviceOptions audioRecordingAPI=\"" + std::to_string(GetParam().api) + "\" />\n");
    const Clock::time_point started = Clock::now();
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ "-r" }));

    // A few seconds of take; the last look at its length, and when it was asked for and answered,
    // tell how much it held just before the loss.
    double seen = 0.0;
    Clock::time_point asked;
    Clock::time_point answered;
    const auto look = [&] {
        asked = Clock::now();
        seen = documentSeconds();
        answered = Clock::now();
        return seen;
    };
    ASSERT_TRUE(waitUntil([&] { return look() > 0.0; }, Deadlines::start)) << "the take did not start; log:\n"
                                                                           << runLog();
    const double first = seen;
    ASSERT_TRUE(waitUntil([&] { return look() >= first + 2.5; }, Deadlines::reaction))
        << "the take stays at " << seen << " s; log:\n" << runLog();
    const size_t logAtLoss = runLog().size();
    const Clock::time_point lossBegan = Clock::now();
    ASSERT_NO_FATAL_FAILURE(loseSound());
    const Clock::time_point lossEnded = Clock::now();

    // The take stops by itself and says why; the program answers meanwhile.
    const auto box = waitForMessageBox();
    ASSERT_TRUE(box) << "not one box but:\n" << describeWindows() << "log:\n" << runLog();
    EXPECT_EQ(box->texts, std::vector<std::string> { lostInputText }) << box->window.describe(6);
    EXPECT_FALSE(recording()) << remote.lastReply();
    const double length = documentSeconds();
    ASSERT_GE(length, 0.0) << "the program does not answer: " << remote.lastReply();
    const double recorded = length - silenceAfterTake;
    const double shortest = seen + seconds(lossBegan - answered) - slackSeconds;
    const double longest = seen + seconds(lossEnded - asked) + sourceBlockSeconds + slackSeconds;
    EXPECT_GE(recorded, shortest) << "the take lost what was recorded";
    EXPECT_LE(recorded, longest) << "the take holds more than was recorded; log:\n" << runLog();
    // Input lost while the program was stalled is counted as it happened: never more than the
    // time since the start could bring (32-bit stereo at 48 kHz at most).
    const Dropped dropped = droppedInput(runLog());
    EXPECT_LE(dropped.bytes, static_cast<uint64_t>(seconds(lossEnded - started) * 48000 * 8)) << runLog();
    const auto ok = box->button("OK");
    ASSERT_TRUE(ok && ok->doAction()) << box->window.describe(6);
    ASSERT_TRUE(waitForNoMessageBox()) << describeWindows();

    // The take is the tone from its first block to the loss (the blocks around the loss aside, and
    // the two that each gap of lost input, ours or the server's, may break).
    const Take take = savedTake("first");
    ASSERT_GT(take.rate, 0);
    ASSERT_NEAR(static_cast<double>(take.samples.size()) / take.rate, length, 0.01);
    const std::string broken = blocksWithoutTheTone(take, 0, static_cast<size_t>(std::max(0.0, shortest) * 100.0));
    EXPECT_LE(std::count(broken.begin(), broken.end(), '('), 2 + 2 * dropped.lines) << broken;

    // Once the sound is back, a new take records the tone and plays. A source that goes or comes
    // is a device change, whose rescan stops a take: the removal's runs before the source comes
    // back (else the two would share one), and the return's before the new take.
    const auto rescannedSince = [&](size_t from) {
        const std::string log = runLog();
        const size_t timer = log.rfind(" starting device change timer");
        const size_t rescanned = log.rfind("finished rescanDevices");
        return timer != std::string::npos && timer >= from && rescanned != std::string::npos && rescanned > timer;
    };
    if (GetParam().loss == Loss::SourceUnloaded)
        EXPECT_TRUE(waitUntil([&] { return rescannedSince(logAtLoss); }, Deadlines::reaction))
            << "the removed source was not rescanned; log:\n" << runLog();
    const size_t logBefore = runLog().size();
    ASSERT_NO_FATAL_FAILURE(restoreSound());
    if (GetParam().loss == Loss::SourceUnloaded)
        EXPECT_TRUE(waitUntil([&] { return rescannedSince(logBefore); }, Deadlines::reaction))
            << "the new source was not rescanned; log:\n" << runLog();
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_TOOLS_STARTANALYZER" } }).isEmpty())
        << remote.lastReply();
    EXPECT_TRUE(waitUntil([&] { return documentSeconds() >= length + 1.5; }, Deadlines::reaction))
        << "the new take stays at " << documentSeconds() << " s after " << length << " s; log:\n" << runLog();
    ASSERT_FALSE(remote.result("transport.stop").isEmpty()) << remote.lastReply();
    EXPECT_FALSE(recording()) << remote.lastReply();
    const Take both = savedTake("second");
    const std::string brokenLater = blocksWithoutTheTone(both, static_cast<size_t>(std::ceil(length * 100.0)) + 1,
        both.blocks() - static_cast<size_t>(silenceAfterTake * 100.0) - 1);
    EXPECT_LE(std::count(brokenLater.begin(), brokenLater.end(), '('), 2 + 2 * droppedInput(runLog()).lines - 2 * dropped.lines)
        << brokenLater;

    const auto sink = recordSink(sinkRate);
    ASSERT_TRUE(sink && sink->ok());
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 0.0 } }).isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.play").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return sink->firstArrivalAtOrAbove(0.05f).has_value(); }, Deadlines::reaction))
        << "nothing played; log:\n" << runLog();
    const size_t heardFrom = sink->sampleCount();
    EXPECT_TRUE(waitUntil([&] { return sink->sampleCount() >= heardFrom + sinkRate / 2; }, Deadlines::reaction));
    remote.result("transport.stop");
    sink->stop();
    const TestSupport::HeardSound heard = TestSupport::analyseHeard(sink->samples(), sinkRate);
    EXPECT_NEAR(heard.frequency, toneHz, 30.0);
}

const Case cases[] = {
    { "RtAudioServerKilled", 1, Loss::ServerKilled },
    { "RtAudioSourceUnloaded", 1, Loss::SourceUnloaded },
    { "PortAudioServerKilled", 0, Loss::ServerKilled },
    { "PortAudioSourceUnloaded", 0, Loss::SourceUnloaded },
};

INSTANTIATE_TEST_SUITE_P(Cases, LostServerTake, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
