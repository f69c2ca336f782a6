// Every take holds the input from the moment Record is given to the moment Stop is given: three
// takes in a row, each into a new document, of a time code that plays into the sink whose
// monitor is the program's input, with the code sounding before the program starts or starting
// once it is up, at input rates of 44.1 and 48 kHz.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The time code: a tone whose frequency rises steadily, so that no stretch of it sounds like
// another and a take's samples are found in the monitor's recording at one place only.
constexpr double codeStartHz = 200.0;
constexpr double codeHzPerSecond = 10.0;
constexpr double codeSeconds = 240.0;
constexpr float codeAmplitude = 0.5f;
// A sample of this magnitude sounds: the code's own peaks, never silence.
constexpr float sounding = 0.25f;
// A take's sample and the monitor's may differ by this much (16-bit rounding aside, they are the
// same sample of the sink).
constexpr float sameSample = 1e-3f;
constexpr int isolatedSamples = 8;
// The stretch that places a take in the monitor's recording, and how far around the moment of
// Record it is looked for.
constexpr double matchSeconds = 0.02;
constexpr double searchSeconds = 2.5;

// How far a take's first and last sound may be from the moments of Record and Stop, and its length
// from the time between them.
constexpr double toleranceSeconds = 0.3;
constexpr double takeSeconds = 3.0;
// The silence the program puts after each take (its default).
constexpr double silenceAfterTake = 0.5;
constexpr int takes = 3;

struct Case {
    const char* name;
    // The recording interface: 1 RtAudio, 0 PortAudio.
    int api;
    // The rate of the sink, its monitor (the input) and the program's recording.
    int rate;
    bool soundingBeforeStart;
};

std::vector<int16_t> timeCode(int rate)
{
    std::vector<int16_t> code(static_cast<size_t>(codeSeconds * rate));
    for (size_t i = 0; i < code.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double phase = 2.0 * std::numbers::pi * (codeStartHz * t + codeHzPerSecond * t * t / 2.0);
        code[i] = static_cast<int16_t>(std::lround(codeAmplitude * 32767.0 * std::sin(phase)));
    }
    return code;
}

// The index of the heard samples from which on they match the count samples of the take from
// `from` best, looked for in [low, high).
size_t bestMatch(const std::vector<float>& heard, size_t low, size_t high, const std::vector<float>& take,
    size_t from, size_t count)
{
    size_t best = low;
    double bestError = std::numeric_limits<double>::infinity();
    for (size_t at = low; at < high && at + count <= heard.size(); ++at) {
        double error = 0.0;
        for (size_t i = 0; i < count && error < bestError; ++i) {
            const double d = double(heard[at + i]) - take[from + i];
            error += d * d;
        }
        if (error < bestError) {
            bestError = error;
            best = at;
        }
    }
    return best;
}

class WholeTake : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sinkMonitorIsDefaultSource = true;
        options.sinkRate = GetParam().rate;
        return options;
    }

    // Plays the time code into the sink and records the sink's monitor beside the program, which
    // tells what sounded when. The player keeps a tenth of a second queued (enough on a loaded
    // machine) and the monitor is recorded closely from then on, so that the sink plays in step
    // with the clock, as a live input sounds. With the player's default of two seconds and nothing
    // recording closely, the null sink renders up to that far ahead of the clock, and its monitor
    // hands a stream that connects only what the sink renders after the connection (parec's as
    // the program's): the sound before is gone for every new stream.
    void playTimeCode()
    {
        const int rate = GetParam().rate;
        const fs::path file = world().folder() / "timecode.raw";
        const std::vector<int16_t> code = timeCode(rate);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(code.data()), static_cast<std::streamsize>(code.size() * 2));
        m_player = world().startSoundClient(
            { "pacat", "--raw", "--format=s16le", "--channels=1", "--rate=" + std::to_string(rate),
                "--latency-msec=100", "--device=" + TestWorld::sinkName(), file.string() },
            "pacat");
        m_monitor = recordSink(rate);
        ASSERT_TRUE(m_monitor && m_monitor->ok());
        ASSERT_TRUE(waitUntil(
            [&] { return m_monitor->firstArrivalAtOrAbove(sounding).has_value(); }, Deadlines::reaction))
            << "the time code does not sound at the sink's monitor; " << m_player->describeEnd();
    }

    double documentSeconds()
    {
        const QJsonObject session = remote.result("session.get");
        return session.isEmpty() ? -1.0 : session.value("durationSec").toDouble();
    }

    // Gives the command and returns when it was asked for and when it was answered.
    std::pair<Clock::time_point, Clock::time_point> trigger(const char* action)
    {
        const Clock::time_point asked = Clock::now();
        const QJsonObject answer = remote.result("action.trigger", { { "name", action } });
        const Clock::time_point answered = Clock::now();
        EXPECT_FALSE(answer.isEmpty()) << action << ": " << remote.lastReply();
        return { asked, answered };
    }

    std::unique_ptr<ChildProcess> m_player;
    std::unique_ptr<TestSupport::MonitorRecorder> m_monitor;
};

TEST_P(WholeTake, EveryTakeHoldsTheInputFromRecordToStop)
{
    writeUserSettings("  <DeviceOptions audioRecordingAPI=\"" + std::to_string(GetParam().api)
        + "\" inputSamplingRate2=\"" + std::to_string(GetParam().rate) + "\" />\n");
    if (GetParam().soundingBeforeStart)
        ASSERT_NO_FATAL_FAILURE(playTimeCode());
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    if (!GetParam().soundingBeforeStart)
        ASSERT_NO_FATAL_FAILURE(playTimeCode());

    for (int k = 0; k < takes; ++k) {
        SCOPED_TRACE("take " + std::to_string(k + 1));
        ASSERT_FALSE(remote.result("file.new").isEmpty()) << remote.lastReply();
        const auto [recordAsked, recordAnswered] = trigger("ID_TOOLS_STARTANALYZER");
        ASSERT_TRUE(waitUntil([&] { return documentSeconds() >= takeSeconds; }, Deadlines::reaction))
            << "the take stays at " << documentSeconds() << " s; log:\n"
            << runLog();
        const auto [stopAsked, stopAnswered] = trigger("ID_TOOLS_STOPANALYZER");
        const TestSupport::WavContents take = savedFirstChannel("take" + std::to_string(k + 1));
        ASSERT_GT(take.sampleRate, 0);
        EXPECT_EQ(take.sampleRate, GetParam().rate);
        const std::vector<float>& samples = take.samples;
        const auto loud = [](float sample) { return std::abs(sample) >= sounding; };
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        ASSERT_NE(first, samples.end()) << "the take is silent";
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
        const auto firstSound = static_cast<size_t>(first - samples.begin());
        const auto soundEnd = static_cast<size_t>(last - samples.begin());

        // Where the take's sound lies in what the monitor heard, and what it heard at Record and Stop.
        const int rate = take.sampleRate;
        const std::vector<float> heard = m_monitor->samples();
        const size_t recordFrom = m_monitor->playedBy(recordAsked);
        const size_t recordTo = m_monitor->playedBy(recordAnswered);
        const size_t search = static_cast<size_t>(searchSeconds * rate);
        const size_t begin = bestMatch(heard, recordFrom - std::min(recordFrom, search), recordTo + search,
            samples, firstSound, static_cast<size_t>(matchSeconds * rate));
        const size_t end = begin + (soundEnd - firstSound);
        ASSERT_LE(end, heard.size());
        // A gap or a repeat shifts everything after it. A lone sample that differs is no lost time:
        // where the player ran dry on a loaded machine (5 ms of silence in both), the two streams of
        // the monitor were seen to differ in one sample at the edge of the silence.
        size_t differing = 0;
        std::string firstDifference;
        for (size_t i = 0; i < soundEnd - firstSound; ++i) {
            if (std::abs(heard[begin + i] - samples[firstSound + i]) <= sameSample)
                continue;
            if (differing++ == 0)
                firstDifference = "first at " + std::to_string(double(i) / rate)
                    + " s: " + std::to_string(samples[firstSound + i]) + " where "
                    + std::to_string(heard[begin + i]) + " sounded";
        }
        EXPECT_LE(differing, static_cast<size_t>(isolatedSamples))
            << differing << " samples differ, " << firstDifference
            << ": the take is not what sounded from its first sound on, a gap or a repeat";
        const auto after = [&](size_t index, size_t moment) {
            return (static_cast<double>(index) - static_cast<double>(moment)) / rate;
        };
        EXPECT_GE(after(begin, recordFrom), -toleranceSeconds) << "the take begins before Record";
        EXPECT_LE(after(begin, recordTo), toleranceSeconds) << "the take lost its beginning";
        EXPECT_GE(after(end, m_monitor->playedBy(stopAsked)), -toleranceSeconds) << "the take lost its end";
        EXPECT_LE(after(end, m_monitor->playedBy(stopAnswered)), toleranceSeconds)
            << "the take ends after Stop";
        // Its length is the time between Record and Stop as the input sounded it, with the take's
        // own silence after it.
        const double length = static_cast<double>(samples.size()) / rate - silenceAfterTake;
        EXPECT_GE(length, after(m_monitor->playedBy(stopAsked), recordTo) - toleranceSeconds);
        EXPECT_LE(length, after(m_monitor->playedBy(stopAnswered), recordFrom) + toleranceSeconds);
    }
}

const Case cases[] = {
    { "RtAudio44kHzSoundingBeforeStart", 1, 44100, true },
    { "RtAudio44kHzStartingAfterStart", 1, 44100, false },
    { "RtAudio48kHzSoundingBeforeStart", 1, 48000, true },
    { "RtAudio48kHzStartingAfterStart", 1, 48000, false },
    { "PortAudio48kHzSoundingBeforeStart", 0, 48000, true },
};

INSTANTIATE_TEST_SUITE_P(Cases, WholeTake, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
