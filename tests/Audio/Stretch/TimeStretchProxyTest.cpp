/*
 * Tests TimeStretchProxy as a player source: a worker thread pulls a ToneSource through the
 * stretch engine in steps of 4096 output frames, and the test consumes the result. The source
 * notes how many frames each step asked for, which lets a test see the input side without
 * consuming anything. Other checks read pitch, level and length from the pulled samples, or count
 * log lines in a file that the fixture opens anew for each test. Many expected numbers come from
 * the engine's latencies at 48000 Hz, 2880 input and 4320 output frames.
 */
#include "Audio/Stretch/TimeStretchProxy.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/Tartini3.h"
#include "Core/Log/Logger.h"
#include "PulledProxy.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr int rate = 48000;

// Mono harmonics up to a length, then silence; records the frame count of each render.
class ToneSource : public PlayerSource {
public:
    // A negative silentFrom means that the tone runs to its end; otherwise the source goes silent
    // there but still reports more to come until its full length.
    explicit ToneSource(int frames, int silentFrom = -1)
        : tone(TestSupport::harmonics(220.0, rate, static_cast<size_t>(frames), { 0.4, 0.2, 0.1 }))
        , silentFrom(silentFrom)
    {
        format.set(1, rate, 32);
    }
    bool render(float* buffer, int, int frameCount) override
    {
        const size_t call = calls.load();
        // Requests beyond the array's 64 places are counted but not recorded. The fixed size also
        // means that nothing is reallocated while the test thread reads.
        if (call < requests.size())
            requests[call] = frameCount;
        // The count is raised only after the entry is written. A test thread that sees calls at 4
        // can therefore read the first four requests, which are plain integers, without a race.
        calls = call + 1;
        int at = position.load();
        for (int f = 0; f < frameCount; ++f, ++at) {
            const bool audible = at < static_cast<int>(tone.size()) && (silentFrom < 0 || at < silentFrom);
            buffer[f] = audible ? tone[static_cast<size_t>(at)] : 0.0f;
        }
        position = at;
        return at < static_cast<int>(tone.size());
    }
    const StreamFormat* getFormat() const override { return &format; }

    std::vector<float> tone;
    int silentFrom;
    StreamFormat format;
    std::atomic<int> position { 0 };
    std::array<int, 64> requests {};
    std::atomic<size_t> calls { 0 };
};

double pitchAt(const std::vector<float>& samples, size_t at)
{
    tartini::Tartini3 detector;
    detector.initTartini2(0.0, rate, 0.85, 2048, 4096);
    PitchRecord record;
    // A failed detection gives 0, whose logarithm is minus infinity, so the cent comparisons in
    // the tests then fail instead of passing by chance.
    return detector.findPitch(samples.data() + at, 2048, record, 0.0f) ? record.frequency : 0.0;
}

int countInLog(const std::filesystem::path& log, const std::string& text)
{
    flushLog();
    const std::string contents = TestSupport::readFile(log);
    int count = 0;
    for (size_t at = contents.find(text); at != std::string::npos; at = contents.find(text, at + 1))
        ++count;
    return count;
}

} // namespace

class TimeStretchProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Logger::getInstance()->open(QString::fromStdString(log.string()), Logger::Debug, true);
    }

    TestSupport::TempDir dir;
    std::filesystem::path log = dir.file("test.log");
};

TEST_F(TimeStretchProxyTest, KeepsThePitchAtHalfAndDoubleSpeed)
{
    for (const double speed : { 0.5, 2.0 }) {
        ToneSource source(rate * 2);
        TimeStretchProxy proxy(&source, 1, rate, speed);
        ASSERT_TRUE(proxy.isActive());
        // The limit of about four million frames is far above the expected length, so the pull
        // ends with the stream. At speed 0.5 that is 47 + 3 = 50 steps or 204800 frames, at 2.0 it
        // is 12 + 2 = 14 steps or 57344.
        const std::vector<float> out = pullDelivered(proxy, 1, 1 << 22);
        // Whole steps of 4096 output frames until the source has ended, and until what the engine
        // held back then (4320 output frames and 2880 input frames) has come out.
        const double steps
            = std::ceil(rate * 2 / (speed * 4096.0)) + std::ceil((4320.0 + std::ceil(2880.0 / speed)) / 4096.0);
        EXPECT_EQ(static_cast<double>(out.size()), steps * 4096.0) << speed;
        for (const double fraction : { 0.3, 0.5, 0.7 }) {
            const double f = pitchAt(out, static_cast<size_t>(fraction * out.size()));
            EXPECT_NEAR(1200.0 * std::log2(f / 220.0), 0.0, 10.0) << speed << " at " << fraction;
        }
    }
}

TEST_F(TimeStretchProxyTest, StepsTakeRateTimesTheOutputChunkOfInput)
{
    struct Case {
        double rate;
        std::vector<int> takes;
    };
    // Four steps fill the first hand-over buffer; nothing is consumed here.
    for (const Case& c :
        { Case { 1.5, { 6144, 6144, 6144, 6144 } }, Case { 0.3, { 1228, 1229, 1229, 1229 } } }) {
        ToneSource source(rate * 10);
        TimeStretchProxy proxy(&source, 1, rate, c.rate);
        ASSERT_TRUE(proxy.isActive());
        ASSERT_TRUE([&] {
            // Production happens on the worker, so the test polls for up to ten seconds and then
            // reports whether enough calls were made.
            for (int i = 0; i < 2000 && source.calls.load() < c.takes.size(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return source.calls.load() >= c.takes.size();
        }());
        const std::vector<int> taken(
            source.requests.begin(), source.requests.begin() + static_cast<std::ptrdiff_t>(c.takes.size()));
        EXPECT_EQ(taken, c.takes) << c.rate;
    }
}

TEST_F(TimeStretchProxyTest, FlushLeavesNoTailOfTheAudioBeforeTheSeek)
{
    // The tone stops at 10 seconds and the seek goes to 12, so the source gives pure silence from
    // there. Anything audible after the flush must be left over from before it.
    ToneSource source(rate * 20, rate * 10);
    TimeStretchProxy proxy(&source, 1, rate, 0.8);
    const std::vector<float> before = pullDelivered(proxy, 1, 20000);
    // Proves that there was sound to leave behind; without this the final silence check would mean
    // nothing.
    EXPECT_GT(TestSupport::rms(std::vector<float>(before.begin() + 10000, before.end())), 0.1);

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int underruns = countInLog(log, "TimeStretchThread: Buffer underrun");

    // The source moves before the flush, since the worker reads from the new place as soon as it
    // starts again.
    source.position = rate * 12;
    proxy.flush();
    proxy.resetPositionMap(rate * 12);
    // Right after the flush nothing is ready: silence, and no warning for it.
    std::vector<float> buffer(512, 1.0f);
    EXPECT_TRUE(proxy.render(buffer.data(), 512, 512));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(countInLog(log, "TimeStretchThread: Buffer underrun"), underruns);
    // After the pause the worker must have refilled its buffers, showing that the flush restarted
    // production and didn't end it.
    EXPECT_EQ(proxy.producedFrames() - proxy.deliveredFrames() > 0, true);

    const std::vector<float> after = pullDelivered(proxy, 1, 12000);
    ASSERT_GE(after.size(), 12000u);
    EXPECT_LT(TestSupport::rms(after), 1e-6);
}

TEST_F(TimeStretchProxyTest, RateChangeIsMarkedWithoutAGap)
{
    ToneSource source(rate * 20);
    TimeStretchProxy proxy(&source, 1, rate, 0.5);
    std::vector<float> out = pullDelivered(proxy, 1, 20000);
    proxy.setRate(1.5);
    EXPECT_EQ(countInLog(log, "TimeStretchThread: Rate changed from 0.5 to 1.5"), 1);
    const std::vector<float> later = pullDelivered(proxy, 1, 60000);
    out.insert(out.end(), later.begin(), later.end());
    // A reset would leave a stretch of near silence while the engine fills again.
    int quietRun = 0;
    int longestQuiet = 0;
    for (size_t i = 10000; i < out.size(); ++i) {
        // Counts neighbouring samples near zero and starts over at the first louder one. Zero
        // crossings of the tone give short runs; the limit of 50 samples is about one millisecond.
        quietRun = std::abs(out[i]) < 1e-3f ? quietRun + 1 : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
    }
    EXPECT_LT(longestQuiet, 50);
    EXPECT_NEAR(1200.0 * std::log2(pitchAt(out, out.size() - 5000) / 220.0), 0.0, 10.0);
}

TEST_F(TimeStretchProxyTest, PositionMapStartsAfterTheStretchLatency)
{
    ToneSource source(rate * 20);
    TimeStretchProxy proxy(&source, 1, rate, 2.0);
    EXPECT_EQ(proxy.getInputLatency(), 2880);
    EXPECT_EQ(proxy.getOutputLatency(), 4320);
    proxy.resetPositionMap(1000);
    // Before anything is delivered the cursor already stands at the given frame, and it stays
    // there until the latency has passed.
    EXPECT_DOUBLE_EQ(proxy.currentSourceFrame(), 1000.0);
    const std::vector<float> out = pullDelivered(proxy, 1, 8192);
    ASSERT_EQ(out.size(), 8192u);
    // The anchor is 4320 + 2880 / 2 output frames on.
    EXPECT_DOUBLE_EQ(proxy.currentSourceFrame(), 1000.0 + (8192.0 - 5760.0) * 2.0);
}

TEST_F(TimeStretchProxyTest, RefusalsLeaveTheProxySilent)
{
    ToneSource source(rate);
    // Each proxy has just one invalid argument, so each of the three log messages must appear
    // exactly once in total.
    TimeStretchProxy noRate(&source, 1, 0, 2.0);
    TimeStretchProxy noSource(nullptr, 1, rate, 2.0);
    TimeStretchProxy noChannels(&source, 0, rate, 2.0);
    for (TimeStretchProxy* proxy : { &noRate, &noSource, &noChannels }) {
        EXPECT_FALSE(proxy->isActive());
        EXPECT_EQ(proxy->getInputLatency(), 0);
        std::vector<float> buffer(64, 1.0f);
        EXPECT_FALSE(proxy->render(buffer.data(), 64, 64));
        EXPECT_EQ(buffer, std::vector<float>(64, 0.0f));
    }
    EXPECT_EQ(countInLog(log, "TimeStretchProxy: Sample rate must be positive"), 1);
    EXPECT_EQ(countInLog(log, "TimeStretchProxy: Audio source cannot be null"), 1);
    EXPECT_EQ(countInLog(log, "TimeStretchProxy: Number of channels must be positive"), 1);
}
