/*
 * Checks the input level meter, first with hand-made ranges, then with raw sample blocks, and last
 * on live audio captured from a sink's monitor. Each update turns a block's lowest and highest
 * sample into one peak; the level is the mean of the last six peaks and the peak read-out is the
 * largest of the last sixty. addBlock() decodes bytes into such a range and then updates, while
 * feed() sets the range directly and so tests the windows without any decoding.
 */
#include "Engine/States/InputLevelMeter.h"

#include "Audio/Recorders/PulseMonitorCapture.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/SignalGenerators.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The peak of an update is the larger magnitude of the two ends: -0.5 and 0.25 give 0.5.
void feed(InputLevelMeter& meter, float low, float high)
{
    meter.blockMin = low;
    meter.blockMax = high;
    meter.update();
}

TEST(InputLevelMeter, NewMeterAndFirstUpdate)
{
    InputLevelMeter meter;
    EXPECT_EQ(meter.getLevel(), 0.0f);
    EXPECT_EQ(meter.getPeak(), 0.0f);
    feed(meter, -0.5f, 0.25f);
    // The mean is taken over the updates seen so far, not over six slots: one peak of 0.5 gives
    // 0.5, not 0.083.
    EXPECT_FLOAT_EQ(meter.getLevel(), 0.5f);
    EXPECT_FLOAT_EQ(meter.getPeak(), 0.5f);
    EXPECT_EQ(meter.count(), 1);
    EXPECT_EQ(meter.index(), 1);

    InputLevelMeter equal;
    feed(equal, -0.3f, 0.3f);
    EXPECT_FLOAT_EQ(equal.getPeak(), 0.3f);
}

TEST(InputLevelMeter, LevelIsTheMeanOfTheLastSixPeaks)
{
    InputLevelMeter meter;
    for (float peak : { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f })
        feed(meter, 0.0f, peak);
    // Seven peaks go into six slots, so 0.7 overwrites the 0.1 in the first one. The remaining 0.2
    // to 0.7 add up to 2.7, and 2.7 / 6 = 0.45. The count stays at 6 while the index has wrapped
    // round to 1.
    EXPECT_NEAR(meter.getLevel(), 0.45f, 1e-6f);
    EXPECT_EQ(meter.count(), 6);
    EXPECT_EQ(meter.index(), 1);
    EXPECT_FLOAT_EQ(meter.getPeak(), 0.7f);
}

TEST(InputLevelMeter, PeakHoldsForSixtyUpdatesFromTheNewestEqualPeak)
{
    InputLevelMeter meter;
    feed(meter, -0.9f, 0.0f);
    // With the 0.9 this makes exactly 60 updates, the last moment at which it is still inside the
    // window.
    for (int i = 0; i < 59; ++i)
        feed(meter, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(meter.getPeak(), 0.9f);
    feed(meter, 0.0f, 0.1f); // overwrites the 0.9: the window is scanned
    EXPECT_FLOAT_EQ(meter.getPeak(), 0.1f);

    InputLevelMeter equal;
    feed(equal, 0.0f, 0.8f);
    for (int i = 0; i < 30; ++i)
        feed(equal, 0.0f, 0.1f);
    // This is update 32. After 59 more the first 0.8 has long left the window and only this one
    // keeps the peak up; one further update drops it.
    feed(equal, 0.0f, 0.8f);
    for (int i = 0; i < 59; ++i)
        feed(equal, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(equal.getPeak(), 0.8f);
    feed(equal, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(equal.getPeak(), 0.1f);
}

TEST(InputLevelMeter, BlocksBecomeOneSignal)
{
    struct Case {
        int channels;
        int32_t channelFormat;
        uint32_t bitDepth;
        std::vector<float> frames; // interleaved
        float peak;
    };
    // Plain stereo is averaged per frame: (0.8 + 0.0) / 2 = 0.4 and (-0.2 - 0.4) / 2 = -0.3, so
    // the peak is 0.4. The left and right formats take one channel alone, which gives 0.8 and 0.9
    // from the same frames.
    const Case cases[] = {
        { 1, Mono, Float32, { 0.25f, -0.5f, 0.125f }, 0.5f },
        { 2, Stereo, Float32, { 0.8f, 0.0f, -0.2f, -0.4f }, 0.4f },
        { 2, StereoLeft, Float32, { 0.8f, 0.0f, -0.2f, -0.9f }, 0.8f },
        { 2, StereoRight, Float32, { 0.8f, 0.0f, -0.2f, -0.9f }, 0.9f },
        { 1, Mono, Bits16, { 0.5f, -0.25f }, 0.5f },
        { 1, Mono, Bits24, { -0.75f, 0.25f }, 0.75f },
    };
    for (const Case& c : cases) {
        WaveFormat format;
        format.set(48000, c.bitDepth, c.channels, c.channels == 1 ? Mono : Stereo);
        // Set after set(), because the block keeps two interleaved channels even when only the
        // left or right one is to be metered.
        format.channelFormat = c.channelFormat;
        std::vector<char> bytes;
        for (float v : c.frames) {
            if (c.bitDepth != Bits16) { // 24-bit input arrives as floats, like float input
                const char* p = reinterpret_cast<const char*>(&v);
                bytes.insert(bytes.end(), p, p + 4);
            } else {
                // The values used convert without rounding, 0.5 to 16384 and -0.25 to -8192.
                const auto s = static_cast<int16_t>(v * 32768.0f);
                const char* p = reinterpret_cast<const char*>(&s);
                bytes.insert(bytes.end(), p, p + 2);
            }
        }
        // Makes sure the bytes built above match the frame size the code under test assumes; for
        // the 24-bit case that is 4 bytes a sample, not 3.
        ASSERT_EQ(static_cast<int>(bytes.size()),
            DeviceSampleFormat::bytesPerFrame(format) * static_cast<int>(c.frames.size()) / c.channels)
            << c.channelFormat << " " << c.bitDepth;
        InputLevelMeter meter;
        EXPECT_EQ(meter.addBlock(bytes.data(), bytes.size(), format),
            static_cast<int>(c.frames.size()) / c.channels);
        EXPECT_FLOAT_EQ(meter.getPeak(), c.peak) << c.channelFormat << " " << c.bitDepth;
    }
}

TEST(InputLevelMeter, BlockWithoutAFrameCountsThePreviousRangeAgain)
{
    WaveFormat format;
    format.set(48000, Float32, 1, Mono);
    InputLevelMeter meter;
    const float first = 0.6f;
    meter.addBlock(reinterpret_cast<const char*>(&first), sizeof first, format);
    const float later = 0.0f;
    // Two bytes are half a float, so no whole frame is read and 0 is returned. The update still
    // happens with the old range: two peaks of 0.6 average 0.6, where a silent block would have
    // brought the level down to 0.3.
    EXPECT_EQ(meter.addBlock(reinterpret_cast<const char*>(&later), 2, format), 0);
    EXPECT_EQ(meter.count(), 2);
    EXPECT_FLOAT_EQ(meter.getLevel(), 0.6f);
    EXPECT_FLOAT_EQ(meter.blockMax, 0.6f);
}

// Meters the monitor of a private null sink, one update per captured block, while pacat plays
// a sine into the sink and then stops.
class MonitorMeter : public PulseMonitorCapture::Handler {
public:
    MonitorMeter()
    {
        format.set(48000, Float32, 2, Stereo);
        // Sized in advance so that the capture callback only writes into existing elements and
        // never has to allocate.
        levels.resize(1000);
        peaks.resize(1000);
    }
    void onCapturedFrames(const float* interleaved, int channels, int frames, double) override
    {
        const size_t n = updates.load();
        // Once the arrays are full, further blocks are neither stored nor metered.
        if (n >= levels.size())
            return;
        meter.addBlock(reinterpret_cast<const char*>(interleaved),
            static_cast<size_t>(frames) * static_cast<size_t>(channels) * sizeof(float), format);
        levels[n] = meter.getLevel();
        peaks[n] = meter.getPeak();
        // Raised only after both entries are written, so a reader that loads n finds the entries
        // below n complete.
        updates = n + 1;
    }
    WaveFormat format;
    InputLevelMeter meter;
    std::vector<float> levels;
    std::vector<float> peaks;
    std::atomic<size_t> updates { 0 };
};

TEST(InputLevelMeter, FollowsASinePlayedIntoTheSinkWhoseMonitorIsRecorded)
{
    const QString pacat = QStandardPaths::findExecutable("pacat");
    if (pacat.isEmpty())
        GTEST_SKIP() << "pacat is not installed";
    TestSupport::PrivateNullSink sink("meter");
    ASSERT_TRUE(sink.ok());
    // Declared before the capture, which is given a pointer to it, and therefore destroyed after
    // it.
    MonitorMeter handler;
    PulseMonitorCapture capture;
    ASSERT_EQ(capture.start(sink.monitorName(), 48000, 2, 1024, &handler), 0);

    // One second of tone at amplitude 0.5. The loop below writes each sample to both channels, so
    // averaging them leaves the amplitude as it is.
    const std::vector<float> mono = TestSupport::sine(440.0, 48000, 48000, 0.5);
    QByteArray stereo;
    for (float v : mono) {
        stereo.append(reinterpret_cast<const char*>(&v), sizeof v);
        stereo.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    QProcess player;
    player.start(pacat,
        { "--playback", QString::fromStdString("--device=" + sink.name()), "--format=float32le",
            "--rate=48000", "--channels=2", "--raw" });
    ASSERT_TRUE(player.waitForStarted(10000));
    player.write(stereo);
    // End of input is what lets pacat play out the rest and exit; without it the wait below would
    // run into its timeout.
    player.closeWriteChannel();
    ASSERT_TRUE(player.waitForFinished(20000));
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().constData();
    // Silence after the tone, longer than the 60 blocks of the peak window.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // Stopped before the results are read, so the last entry belongs to the silence after the
    // tone.
    capture.stop();

    const size_t n = handler.updates.load();
    ASSERT_GT(n, 100u);
    // Only the first n entries were written; the rest are still the zeros from the resize.
    const float loudest
        = *std::max_element(handler.levels.begin(), handler.levels.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_NEAR(loudest, 0.5f, 0.05f);
    const float highestPeak
        = *std::max_element(handler.peaks.begin(), handler.peaks.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_NEAR(highestPeak, 0.5f, 0.05f);
    // By now the tone has left both the six-peak mean and the sixty-block window, so level and
    // held peak must both be back near zero.
    EXPECT_LT(handler.levels[n - 1], 0.01f);
    EXPECT_LT(handler.peaks[n - 1], 0.01f);
}

} // namespace
