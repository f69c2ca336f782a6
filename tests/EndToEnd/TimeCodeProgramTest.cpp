/*
 * Synthesizes a rising tone, plays it into the test sink with pacat while recording that sink's
 * monitor, and finds a take inside the recording by least squared error. The player, the sink and
 * the recording share codeRate(), so heard and taken samples compare index by index.
 * playTimeCode() has to succeed before place(), which reads the recording through m_monitor.
 */
#include "TimeCodeProgramTest.h"

#include "Polling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>

namespace {

// A tone whose frequency rises steadily, so that no stretch of it sounds like another.
constexpr double codeStartHz = 200.0;
constexpr double codeHzPerSecond = 10.0;
constexpr double codeSeconds = 240.0;
// Peaks come to twice the sounding threshold of 0.25, so about two thirds of each cycle counts as
// loud.
constexpr float codeAmplitude = 0.5f;

std::vector<int16_t> timeCode(int rate)
{
    std::vector<int16_t> code(static_cast<size_t>(codeSeconds * rate));
    for (size_t i = 0; i < code.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase is the integral of the frequency 200 + 10t, hence the halved square; after 240
        // s the tone has risen to 2600 Hz.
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
    // Stops where a full window no longer fits in the heard samples; if none fits, low comes back
    // unchanged.
    for (size_t at = low; at < high && at + count <= heard.size(); ++at) {
        double error = 0.0;
        // A candidate is dropped once its error reaches the best so far, which keeps long searches
        // cheap; on a tie the earliest position wins.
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

} // namespace

TestWorld::Options TimeCodeProgramTest::worldOptions() const
{
    TestWorld::Options options;
    options.sinkMonitorIsDefaultSource = true;
    options.sinkRate = codeRate();
    return options;
}

void TimeCodeProgramTest::playTimeCode()
{
    const int rate = codeRate();
    const std::filesystem::path file = world().folder() / "timecode.raw";
    const std::vector<int16_t> code = timeCode(rate);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // pacat opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(code.data()), static_cast<std::streamsize>(code.size() * 2));
    m_player = world().startSoundClient(
        { "pacat", "--raw", "--format=s16le", "--channels=1", "--rate=" + std::to_string(rate),
            "--latency-msec=100", "--device=" + TestWorld::sinkName(), file.string() },
        "pacat");
    m_monitor = recordSink(rate);
    ASSERT_TRUE(m_monitor && m_monitor->ok());
    ASSERT_TRUE(
        waitUntil([&] { return m_monitor->firstArrivalAtOrAbove(sounding).has_value(); }, Deadlines::reaction))
        << "the time code does not sound at the sink's monitor; " << m_player->describeEnd();
}

testing::AssertionResult TimeCodeProgramTest::place(
    const std::vector<float>& take, size_t low, size_t high, Placement& placed) const
{
    const auto loud = [](float sample) { return std::abs(sample) >= sounding; };
    const auto first = std::find_if(take.begin(), take.end(), loud);
    if (first == take.end())
        return testing::AssertionFailure() << "the take is silent";
    placed.firstSound = static_cast<size_t>(first - take.begin());
    // base() of the reverse match is one past the last loud sample: loud samples at 3 and 7 give
    // firstSound 3 and soundEnd 8.
    placed.soundEnd = static_cast<size_t>(std::find_if(take.rbegin(), take.rend(), loud).base() - take.begin());
    // One local copy, so the search and the comparison see the same samples.
    const std::vector<float> heard = m_monitor->samples();
    placed.begin = bestMatch(heard, low, high, take, placed.firstSound,
        static_cast<size_t>(matchSeconds * m_monitor->sampleRate()));
    placed.end = placed.begin + (placed.soundEnd - placed.firstSound);
    // Checked before the loop below, which indexes heard up to placed.end.
    if (placed.end > heard.size())
        return testing::AssertionFailure() << "the take's sound reaches " << placed.end - heard.size()
                                           << " samples past what the monitor heard";
    placed.differing = 0;
    placed.firstDifference.clear();
    for (size_t i = 0; i < placed.soundEnd - placed.firstSound; ++i) {
        const float sample = take[placed.firstSound + i];
        const float sounded = heard[placed.begin + i];
        if (std::abs(sounded - sample) <= sameSample)
            continue;
        if (placed.differing++ == 0)
            placed.firstDifference = "first at " + std::to_string(double(i) / m_monitor->sampleRate())
                + " s: " + std::to_string(sample) + " where " + std::to_string(sounded) + " sounded";
    }
    // Success means the take was placed, not that it matches: the caller has to judge
    // placed.differing.
    return testing::AssertionSuccess();
}
