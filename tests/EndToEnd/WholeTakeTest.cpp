// Every take holds the input from the moment Record is given to the moment Stop is given: three
// takes in a row, each into a new document, of a time code that plays into the sink whose
// monitor is the program's input, with the code sounding before the program starts or starting
// once it is up, at input rates of 44.1 and 48 kHz.
#include "TimeCodeProgramTest.h"

#include "Polling.h"

#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// How far around the moment of Record a take's first sound is looked for.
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

class WholeTake : public TimeCodeProgramTest, public testing::WithParamInterface<Case> {
protected:
    int codeRate() const override { return GetParam().rate; }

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
        // Where the take's sound lies in what the monitor heard, and what it heard at Record and Stop.
        const int rate = take.sampleRate;
        const size_t recordFrom = m_monitor->playedBy(recordAsked);
        const size_t recordTo = m_monitor->playedBy(recordAnswered);
        const size_t search = static_cast<size_t>(searchSeconds * rate);
        Placement placed;
        ASSERT_TRUE(place(take.samples, recordFrom - std::min(recordFrom, search), recordTo + search, placed));
        const size_t begin = placed.begin;
        const size_t end = placed.end;
        EXPECT_LE(placed.differing, isolatedSamples)
            << placed.differing << " samples differ, " << placed.firstDifference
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
        const double length = static_cast<double>(take.samples.size()) / rate - silenceAfterTake;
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
