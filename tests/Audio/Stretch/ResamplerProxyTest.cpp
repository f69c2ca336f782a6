/*
 * Drives ResamplerProxy with synthetic sines and checks its output, position mapping, refusals and
 * thread behaviour. The proxy pulls from a SineSource on its own worker thread while the test
 * consumes the output, through pullDelivered or direct render calls. Pitch is then measured from
 * zero crossings, and events that leave no trace in the samples are checked by counting lines in
 * the log. The fixture points the shared logger at a file in a fresh temporary folder, so counts
 * start from nothing in each test. After a seek the order matters: move the source, flush the
 * proxy, then reset its position map.
 */
#include "Audio/Stretch/ResamplerProxy.h"
#include "Core/Log/Logger.h"
#include "PulledProxy.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr int rate = 48000;

// A sine of a given length, the right channel at half the left; the position can be moved from
// another thread.
class SineSource : public PlayerSource {
public:
    SineSource(double frequency, int frames, int channels)
        : frequency(frequency)
        , length(frames)
        , channels(channels)
    {
        format.set(channels, rate, 32);
    }
    bool render(float* buffer, int floatCount, int frameCount) override
    {
        // The position is read once here and stored once after the loop, so one call works from a
        // single starting point even though the field is shared between threads.
        int at = position.load();
        for (int f = 0; f < frameCount; ++f, ++at) {
            // Past the length the source pads with zeros, so a block that straddles the end is
            // still filled completely.
            const float value = at < length
                ? static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * frequency * at / rate))
                : 0.0f;
            for (int c = 0; c < channels; ++c)
                buffer[f * channels + c] = c == 0 ? value : value * 0.5f;
        }
        position = at;
        (void)floatCount;
        // False comes back from the same call that delivers the last real samples, so the consumer
        // must still use that buffer.
        return at < length;
    }
    const StreamFormat* getFormat() const override { return &format; }
    int getLatencyMs() const override { return 42; }
    void onStreamFinished(int reason) override { finished = reason; }

    double frequency;
    int length;
    int channels;
    StreamFormat format;
    std::atomic<int> position { 0 };
    std::atomic<int> finished { -1 };
};

// Frequency from the rising zero crossings of one channel between two frames.
double crossingFrequency(const std::vector<float>& interleaved, int channels, int channel, int from, int to)
{
    // Minus one marks that no crossing has been seen; frame numbers start at 1 here, so it can't
    // be mistaken for one.
    int first = -1;
    int last = -1;
    int count = 0;
    for (int f = from + 1; f < to; ++f) {
        // The earlier sample must be strictly below zero and the later one may equal zero, so
        // silence gives no crossings and a sample of exactly zero isn't counted twice.
        if (interleaved[static_cast<size_t>((f - 1) * channels + channel)] < 0.0f
            && interleaved[static_cast<size_t>(f * channels + channel)] >= 0.0f) {
            if (first < 0)
                first = f;
            last = f;
            ++count;
        }
    }
    // With count crossings there are count - 1 whole periods between the first and the last.
    // Eleven crossings spanning 960 frames give 10 * 48000 / 960 = 500 Hz. Fewer than two
    // crossings give 0, which also avoids dividing by zero.
    return count > 1 ? (count - 1) * static_cast<double>(rate) / (last - first) : 0.0;
}

int countInLog(const std::filesystem::path& log, const std::string& text)
{
    // Lines may still be waiting to be written, so the log is flushed before the file is read;
    // without this a count could come out too low.
    flushLog();
    const std::string contents = TestSupport::readFile(log);
    int count = 0;
    for (size_t at = contents.find(text); at != std::string::npos; at = contents.find(text, at + 1))
        ++count;
    return count;
}

} // namespace

class ResamplerProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Logger::getInstance()->open(QString::fromStdString(log.string()), Logger::Debug, true);
    }

    // Must stay declared before the log path, whose initialiser uses it.
    TestSupport::TempDir dir;
    std::filesystem::path log = dir.file("test.log");
};

TEST_F(ResamplerProxyTest, PitchAndDurationFollowTheRateAndTheCursorFollowsTheSource)
{
    struct Case {
        double rate;
        int channels;
    };
    // Inside the loop, rate is the sample rate of 48000 and c.rate the speed factor. One second of
    // source therefore becomes about 24000 frames at 2.0 and 96000 at 0.5.
    for (const Case c : { Case { 2.0, 1 }, Case { 0.5, 2 } }) {
        SineSource source(500.0, rate, c.channels);
        ResamplerProxy proxy(&source, c.channels, c.rate);
        ASSERT_TRUE(proxy.isActive());
        EXPECT_EQ(proxy.getFormat(), &source.format);
        EXPECT_EQ(proxy.getLatencyMs(), 42);
        // Anchors the map at source frame 0, so that the cursor checked below is simply delivered
        // frames times the rate.
        proxy.resetPositionMap(0);

        const std::vector<float> out = pullDelivered(proxy, c.channels, 1 << 20);
        const int frames = static_cast<int>(out.size()) / c.channels;
        EXPECT_NEAR(frames, rate / c.rate, 0.03 * rate / c.rate) << c.rate;
        // Measuring the middle half keeps the start and the zero-padded end out of the result.
        const double frequency = crossingFrequency(out, c.channels, 0, frames / 4, frames * 3 / 4);
        EXPECT_NEAR(frequency, 500.0 * c.rate, 2.0) << c.rate;
        if (c.channels == 2) {
            // Frame number times two channels gives an even index, so out[i] is a left sample and
            // out[i + 1] the right sample of the same frame. The loop covers 100 frames.
            const size_t mid = static_cast<size_t>(frames / 2) * 2;
            for (size_t i = mid; i < mid + 200; i += 2)
                ASSERT_NEAR(out[i + 1], out[i] * 0.5f, 1e-4f);
        }
        EXPECT_NEAR(proxy.currentSourceFrame(), frames * c.rate, 1.0) << c.rate;
        // The worker runs ahead of the consumer, so the produced count may exceed the delivered
        // one but never fall behind it.
        EXPECT_GE(proxy.producedFrames(), proxy.deliveredFrames());
    }
}

TEST_F(ResamplerProxyTest, EndOfStreamDeliversTheLastBufferBeforeEnding)
{
    // Shorter than one hand-over buffer: everything arrives in the final buffer.
    SineSource source(1000.0, 3000, 1);
    // 3000 source frames at rate 1.5 make 2000 output frames, the lower bound below. A full block
    // of 4096 makes 4096 * 2 / 3 = 2730 in integer arithmetic, plus one for rounding.
    ResamplerProxy proxy(&source, 1, 1.5);
    const std::vector<float> out = pullDelivered(proxy, 1, 1 << 20);
    // The last step converts a whole input block, padded by the source with zeros.
    EXPECT_GE(out.size(), 2000u);
    EXPECT_LE(out.size(), 4096u * 2 / 3 + 1);
    // Samples 1000 to 1900 lie inside the 2000 that carry the tone. A sine of amplitude 0.5 has an
    // rms of about 0.354, so 0.3 shows that the tone arrived at nearly full level.
    EXPECT_GT(TestSupport::rms(std::vector<float>(out.begin() + 1000, out.begin() + 1900)), 0.3);
    EXPECT_EQ(countInLog(log, "ResamplerThread: End of stream - committed final buffer"), 1);
    // Filled with ones so that the zeros expected afterwards prove that render wrote silence,
    // rather than leaving the buffer alone.
    std::vector<float> buffer(64, 1.0f);
    EXPECT_FALSE(proxy.render(buffer.data(), 64, 64));
    EXPECT_EQ(buffer, std::vector<float>(64, 0.0f));

    // The source starts with -1 in finished, so reading 0 there shows that the reason was passed
    // on. The worker's stop must have been logged by the time this call returns.
    proxy.onStreamFinished(0);
    EXPECT_EQ(source.finished.load(), 0);
    EXPECT_EQ(countInLog(log, "ResamplerThread: Stopped"), 1);
}

TEST_F(ResamplerProxyTest, RatesAreClampedAndTinyChangesIgnored)
{
    SineSource source(500.0, rate, 1);
    ResamplerProxy proxy(&source, 1, 0.01);
    EXPECT_DOUBLE_EQ(proxy.getRate(), 0.05);
    EXPECT_EQ(countInLog(log, "ResamplerThread: Rate 0.01 below minimum, clamping to 0.05"), 1);
    proxy.setRate(25.0);
    EXPECT_DOUBLE_EQ(proxy.getRate(), 20.0);
    EXPECT_EQ(countInLog(log, "ResamplerThread: Rate 25 above maximum, clamping to 20"), 1);
    // A difference of 0.00005 counts as no change. The search text stops before the new value, so
    // it would match a logged change to any rate.
    proxy.setRate(20.0 - 0.00005);
    EXPECT_EQ(countInLog(log, "ResamplerThread: Rate changed from 20 to"), 0);
    proxy.setRate(1.25);
    EXPECT_EQ(countInLog(log, "ResamplerThread: Rate changed from 20 to 1.25"), 1);
}

TEST_F(ResamplerProxyTest, RefusalsLeaveTheProxySilent)
{
    ResamplerProxy none(nullptr, 1, 2.0);
    EXPECT_FALSE(none.isActive());
    EXPECT_EQ(none.getFormat(), nullptr);
    std::vector<float> buffer(64, 1.0f);
    EXPECT_FALSE(none.render(buffer.data(), 64, 64));
    EXPECT_EQ(buffer, std::vector<float>(64, 0.0f));
    EXPECT_EQ(countInLog(log, "ResamplerProxy: Audio source cannot be null"), 1);

    SineSource source(500.0, rate, 2);
    ResamplerProxy noChannels(&source, 0, 2.0);
    EXPECT_FALSE(noChannels.isActive());
    EXPECT_EQ(countInLog(log, "ResamplerProxy: Number of channels must be positive"), 1);

    // 64 frames of two channels need 128 floats, so a buffer of 64 contradicts the frame count.
    // The call is refused, yet the 64 floats that do exist are silenced.
    ResamplerProxy stereo(&source, 2, 2.0);
    buffer.assign(64, 1.0f);
    EXPECT_FALSE(stereo.render(buffer.data(), 64, 64));
    EXPECT_EQ(buffer, std::vector<float>(64, 0.0f));
    EXPECT_EQ(
        countInLog(log, "ResamplerProxy: Inconsistent parameters - numFloats=64, frameCount=64, channels=2"),
        1);
    // Here the counts agree, 32 frames of two channels, so the null buffer alone is the reason for
    // refusal.
    EXPECT_FALSE(stereo.render(nullptr, 64, 32));
    EXPECT_FALSE(stereo.render(buffer.data(), 0, 0));
}

TEST_F(ResamplerProxyTest, FlushRestartsProductionWithoutUnderrunWarnings)
{
    SineSource source(500.0, rate * 20, 1);
    ResamplerProxy proxy(&source, 1, 1.0 / 1.5);
    pullDelivered(proxy, 1, 20000);
    // Gives the worker time to settle after the pull, so that underruns caused by the pulling
    // itself are in the log before the baseline is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int underrunsBefore = countInLog(log, "ResamplerThread: Buffer underrun");

    // A seek: the source moves, the proxy drops what it made.
    source.position = rate * 10;
    // The source has to be moved first: production restarts after the flush and reads from
    // wherever the source then stands.
    proxy.flush();
    proxy.resetPositionMap(rate * 10);
    std::vector<float> buffer(512, 1.0f);
    // Having nothing ready straight after a flush is expected, so render still returns true and
    // the log must not gain an underrun warning.
    EXPECT_TRUE(proxy.render(buffer.data(), 512, 512));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(countInLog(log, "ResamplerThread: Buffer underrun"), underrunsBefore);
    EXPECT_GE(proxy.producedFrames(), proxy.deliveredFrames());
    const std::vector<float> after = pullDelivered(proxy, 1, 8000);
    ASSERT_GE(after.size(), 8000u);
    // At a rate of 1 / 1.5 the 500 Hz tone drops to about 333.3 Hz. The first 1000 frames are
    // skipped.
    EXPECT_NEAR(crossingFrequency(after, 1, 0, 1000, 8000), 500.0 / 1.5, 2.0);
    EXPECT_GE(proxy.currentSourceFrame(), rate * 10.0);
    // 8600 output frames cover the 512 rendered and 8000 pulled since the seek, with a little
    // room; at this rate they span about 5733 source frames.
    EXPECT_LE(proxy.currentSourceFrame(), rate * 10.0 + 8600.0 / 1.5);
}

TEST_F(ResamplerProxyTest, RateChangeAppliesWhereAudioAtTheNewRateStarts)
{
    SineSource source(500.0, rate * 20, 1);
    ResamplerProxy proxy(&source, 1, 2.0);
    proxy.resetPositionMap(0);
    pullDelivered(proxy, 1, 4096);
    const double delivered = static_cast<double>(proxy.deliveredFrames());
    proxy.setRate(0.5);
    // What was already produced at rate 2 still maps at rate 2.
    EXPECT_NEAR(proxy.currentSourceFrame(), delivered * 2.0, 1.0);
    pullDelivered(proxy, 1, 60000);
    const double total = static_cast<double>(proxy.deliveredFrames());
    const double position = proxy.currentSourceFrame();
    // Had the rate change been ignored, the position would be total * 2; had it applied to
    // everything from the start, it would be total * 0.5. The right value lies between, because
    // audio from before the change keeps its old mapping.
    EXPECT_LT(position, total * 2.0 - 1000.0);
    EXPECT_GT(position, total * 0.5);
}

TEST_F(ResamplerProxyTest, ConcurrentSeeksRateChangesAndStopDoNotDeadlock)
{
    // 100 seconds of audio in each source keeps the end of the stream out of this test.
    SineSource source(500.0, rate * 100, 1);
    SineSource other(700.0, rate * 100, 1);
    auto proxy = std::make_unique<ResamplerProxy>(&source, 1, 1.3);
    std::atomic<bool> done { false };
    // Plays the part of the audio callback. It asks for 256 frames, about 5.3 ms of sound, roughly
    // every half millisecond, so it competes with the worker much harder than playback would.
    std::thread audio([&] {
        std::vector<float> buffer(256);
        while (!done.load()) {
            proxy->render(buffer.data(), 256, 256);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    for (int i = 0; i < 100; ++i) {
        proxy->flush();
        // The rates cycle through 0.5, 0.8 and so on up to 2.3, so neighbouring passes always
        // bring a real change.
        proxy->setRate(0.5 + (i % 7) * 0.3);
        proxy->setSource(i % 2 ? &other : &source);
        proxy->currentSourceFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The audio thread uses the proxy by reference, so it must be stopped and joined before the
    // proxy is destroyed.
    done = true;
    audio.join();
    proxy.reset();
    // Reaching this point is the result: a deadlock would hang the test above instead of failing
    // an expectation.
    SUCCEED();
}
