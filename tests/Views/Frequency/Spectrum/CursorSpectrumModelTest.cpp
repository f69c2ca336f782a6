/*
 * Runs a CursorSpectrumModel with a real FrequencyAnalyzer on a 1000 Hz tone and on noise. compute
 * works out the spectrum of the frames that end at the cursor, publish offers the result, and
 * acquireLatest switches the reader to the newest published record. Later tests cover the
 * smoothing width, the pitch stored with a spectrum, and harmonic levels. Two of them use a second
 * thread: one shows that changes of settings wait for the analyzer's mutex, the other lets
 * FreqViewSpectrumUpdateThread compute and publish.
 */
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"

#include "Analysis/Pitch/PitchDataSource.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Updates/FreqViewSpectrumUpdateThread.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <cmath>

namespace {

constexpr int kRate = 16000;
constexpr int kPoints = 2048;

class ArraySource : public WaveViewModelDataSource {
public:
    explicit ArraySource(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    void read(float* destination, int32_t start, int32_t count, bool, bool) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Added in 64 bits, as start + i could overflow an int32_t near its limit. Frames
            // before the start or past the end read as silence.
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    int getSampleRate() const override { return kRate; }

private:
    std::vector<float> m_samples;
};

// 16000 / 2048 = 7.8125 Hz, so the 1000 Hz tone falls exactly on bin 128.
double binHz()
{
    return double(kRate) / kPoints;
}

struct CursorSpectrumModelTest : ::testing::Test {
    CursorSpectrumModelTest()
        : tone(TestSupport::sine(1000.0, kRate, kRate * 2, 0.5))
        , noise(TestSupport::whiteNoise(kRate * 2, 0.1))
        , model(analyzer)
    {
        analyzer.initialize(kRate, kPoints, kPoints, 2, 0.0);
        model.configure(&tone, 10, true, 0.5, 30.0);
    }
    FrequencyAnalyzer analyzer;
    ArraySource tone;
    ArraySource noise;
    // Declared last, so it is destroyed before the analyzer and the sources it was given.
    CursorSpectrumModel model;
};

} // namespace

TEST_F(CursorSpectrumModelTest, SpectrumAtTheCursorPeaksAtTheTone)
{
    for (bool average : { false, true }) {
        SCOPED_TRACE(average);
        model.compute(kRate, kRate * 2, average);
        model.publish();
        const SpectrumRecord& r = model.acquireLatest();
        ASSERT_EQ(r.spectrum().size(), static_cast<std::size_t>(kPoints / 2));
        EXPECT_NEAR(r.highestBin * binHz(), 1000.0, binHz());
        EXPECT_GT(r.highestValue, r.lowestValue + 60.0f);
        EXPECT_NEAR(r.peakAmplitude, 0.5f, 0.01f);
        const int32_t length = average ? model.averageLength() : kPoints;
        // The frames used end at the cursor and do not surround it; averaging only reaches further
        // back.
        EXPECT_EQ(r.buffer.firstRange, FrameRange(kRate - length, kRate));
        EXPECT_TRUE(r.buffer.isPresent());
        // The smoothed curve peaks at the tone as well, lower and wider.
        ASSERT_EQ(r.smoothedSpectrum.size(), r.spectrum().size());
        const auto top = std::max_element(r.smoothedSpectrum.begin(), r.smoothedSpectrum.end());
        EXPECT_NEAR((top - r.smoothedSpectrum.begin()) * binHz(), 1000.0, 2 * binHz());
        EXPECT_LT(*top, r.highestValue);
    }
}

TEST_F(CursorSpectrumModelTest, CursorWindowEndsAtTheDataEnd)
{
    // The cursor at 16000 lies past the data's end at 8000, so the window is pulled back to frames
    // 5952 to 8000.
    model.compute(kRate, kRate / 2, false);
    model.publish();
    EXPECT_EQ(model.acquireLatest().buffer.firstRange, FrameRange(kRate / 2 - kPoints, kRate / 2));
}

TEST_F(CursorSpectrumModelTest, SecondSourceGetsItsOwnSpectrum)
{
    model.setSources(&tone, &noise);
    model.compute(kRate, kRate * 2, false);
    model.publish();
    const SpectrumRecord& r = model.acquireLatest();
    ASSERT_EQ(r.secondSpectrum.size(), r.spectrum().size());
    const std::size_t toneBin = r.highestBin;
    EXPECT_GT(r.spectrum()[toneBin], r.secondSpectrum[toneBin] + 20.0f);
    model.setSources(&tone, nullptr);
    model.compute(kRate, kRate * 2, false);
    model.publish();
    EXPECT_TRUE(model.acquireLatest().secondSpectrum.empty());
}

TEST_F(CursorSpectrumModelTest, ReadersKeepTheirRecordUntilTheyTakeTheNewest)
{
    model.compute(kRate / 2, kRate * 2, false);
    model.publish();
    // Published before the first record was read, so the reader gets this one and never sees the
    // first. Without a newer publish, acquireLatest gives the same object again.
    model.compute(kRate, kRate * 2, false);
    model.publish();
    const SpectrumRecord& newest = model.acquireLatest();
    EXPECT_EQ(newest.buffer.firstRange.end, kRate);
    EXPECT_EQ(&model.acquireLatest(), &newest);
    // A computation in progress does not touch the readers' record.
    model.compute(kRate / 4, kRate * 2, false);
    EXPECT_EQ(model.currentRecord().buffer.firstRange.end, kRate);
}

TEST_F(CursorSpectrumModelTest, SmoothingKernelFollowsTheWidth)
{
    // 1 Hz at 0.128 bins per Hz is below the 0.2-bin minimum: 3 values.
    model.configure(&tone, 10, true, 0.5, 1.0);
    EXPECT_DOUBLE_EQ(model.smoothing().sigma(), 0.2);
    EXPECT_EQ(model.smoothing().length(), 3u);
    // This width is one bin, 7.8125 Hz, and gives 7 values: the centre and three on each side.
    model.configure(&tone, 10, true, 0.5, 1.0 / (kPoints / double(kRate)));
    EXPECT_EQ(model.smoothing().length(), 7u);
}

// A pitch track of one pitch everywhere.
class FixedPitch : public PitchDataSource {
public:
    double pitchAtFrame(int32_t) const override { return pitch; }
    int32_t windowLength() const override { return kPoints; }
    double pitch = 0.0;
};

TEST_F(CursorSpectrumModelTest, ARelativeRadiusSmoothsOverAPercentageOfThePitch)
{
    // Returns a copy of the curve, so two results can be compared although the second call
    // publishes a new record.
    const auto smoothed = [&](const Options::SmoothingRadius& radius) {
        model.setSmoothing(true, radius);
        model.compute(kRate, kRate * 2, false);
        model.publish();
        return model.acquireLatest().smoothedSpectrum;
    };
    FixedPitch track;
    model.setPitchSource(&track);
    struct Case {
        double pitch;
        double percent;
        double fixedHz; // the same curve with a fixed radius
    };
    // A relative radius without a pitch takes the fixed one (80 Hz).
    for (const Case c : { Case { 200.0, 50.0, 100.0 }, Case { 400.0, 50.0, 200.0 }, Case { 0.0, 50.0, 80.0 } }) {
        SCOPED_TRACE(c.pitch);
        track.pitch = c.pitch;
        const std::vector<float> relative = smoothed({ true, c.percent, 80.0 });
        EXPECT_EQ(relative, smoothed({ false, c.percent, c.fixedHz }));
        // Twice the radius must give another curve; otherwise the equality above would hold even
        // if the radius had no effect.
        EXPECT_NE(relative, smoothed({ false, c.percent, c.fixedHz * 2 }));
    }
    // Without a pitch source the fixed radius serves.
    model.setPitchSource(nullptr);
    EXPECT_EQ(smoothed({ true, 50.0, 80.0 }), smoothed({ false, 50.0, 80.0 }));
    model.setSmoothing(false, { true, 50.0, 80.0 });
    model.compute(kRate, kRate * 2, false);
    model.publish();
    EXPECT_TRUE(model.acquireLatest().smoothedSpectrum.empty());
}

TEST_F(CursorSpectrumModelTest, AverageLengthAndStepFollowTheSettings)
{
    // 0.01 s is 160 frames, which is raised to the window's 2048. 100 spectra per second make a
    // step of 160; at one per second the step would be 16000 and is held to half a window, 1024.
    model.configure(&tone, 100, false, 0.01, 0.0);
    EXPECT_EQ(model.averageLength(), kPoints); // never shorter than one window
    EXPECT_EQ(model.averageStep(), kRate / 100);
    model.configure(&tone, 1, false, 1.0, 0.0);
    EXPECT_EQ(model.averageLength(), kRate);
    EXPECT_EQ(model.averageStep(), kPoints / 2);
}

TEST(SpectrumRecordTest, HarmonicLevelsStopBelowTheLastBin)
{
    SpectrumRecord r;
    r.buffer.values.assign(10000, -50.0f);
    r.buffer.values[1000] = -10.0f;
    r.buffer.values[3000] = -20.0f;
    r.fundamental = 100.0;
    std::vector<std::pair<float, float>> out;
    // 100 Hz lies at bin 1000, so the tenth harmonic would need bin 10000, one past the last, and
    // nine remain. A limit of 0 lets even the -50 levels through, while -30 leaves the two peaks.
    // Without a fundamental, or with a count of 5000 against 10000 stored values, the call returns
    // false.
    ASSERT_TRUE(r.harmonicLevels(10000, 10.0, out, 0.0f));
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0], std::make_pair(100.0f, -10.0f));
    EXPECT_EQ(out[2], std::make_pair(300.0f, -20.0f));
    out.clear();
    ASSERT_TRUE(r.harmonicLevels(10000, 10.0, out, -30.0f));
    EXPECT_EQ(out.size(), 2u);
    r.fundamental = 0.0;
    EXPECT_FALSE(r.harmonicLevels(10000, 10.0, out, 0.0f));
    r.fundamental = 100.0;
    EXPECT_FALSE(r.harmonicLevels(5000, 10.0, out, 0.0f));
}

TEST_F(CursorSpectrumModelTest, ConfigureAndSourcesWaitForTheAnalyzer)
{
    std::atomic<bool> done { false };
    analyzer.mutex().lock(); // as a running spectrogram step holds it
    QThread* thread = QThread::create([&] {
        model.setSources(&noise, nullptr);
        model.configure(&noise, 10, false, 0.5, 0.0);
        done = true;
    });
    thread->start();
    QThread::msleep(50);
    EXPECT_FALSE(done.load());
    analyzer.mutex().unlock();
    // The thread must have ended before it is deleted, and before the locals it captured by
    // reference go away.
    thread->wait();
    delete thread;
    EXPECT_TRUE(done.load());
}

TEST_F(CursorSpectrumModelTest, UpdateThreadPublishesToTheReaders)
{
    struct Owner : FreqViewSpectrumUpdateThread::Owner {
        void callUpdateSpectrumThreaded() override { ++calls; }
        std::atomic<int> calls { 0 };
    } owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);
    thread.setSpectrumPos(kRate, kRate * 2, false, true);
    for (int i = 0; i < 500 && owner.calls == 0; ++i)
        QThread::msleep(10);
    // Stops the thread before the assertion, which would leave the test on failure. The loop above
    // waits at most 500 x 10 ms, about 5 seconds.
    thread.shutDown();
    ASSERT_GT(owner.calls.load(), 0);
    model.acquireNewestSpectrum();
    EXPECT_NEAR(model.currentRecord().highestBin * binHz(), 1000.0, binHz());
    EXPECT_TRUE(model.getCurrentReadBufferFromUI().isPresent());
}

// A pitch track whose pitch rises with the frame, unvoiced before a frame.
class RisingPitch : public PitchDataSource {
public:
    // The pitch is a tenth of the frame number, so the value in a record tells which frame was
    // looked up.
    double pitchAtFrame(int32_t frame) const override { return frame < voicedFrom ? -1.0 : frame / 10.0; }
    int32_t windowLength() const override { return kPoints; }
    int32_t voicedFrom = 0;
};

TEST_F(CursorSpectrumModelTest, EachSpectrumCarriesThePitchInTheMiddleOfItsFrames)
{
    const auto pitchOfSpectrum = [&](bool average) {
        model.compute(kRate, kRate * 2, average);
        model.publish();
        return model.acquireLatest().fundamental;
    };
    EXPECT_EQ(pitchOfSpectrum(false), 0.0) << "no pitch without a pitch track";
    RisingPitch track;
    model.setPitchSource(&track);
    // The window covers frames 13952 to 16000, so its middle, 14976, gives 1497.6. With voicedFrom
    // at 16000 that frame returns -1, which the record stores as 0.
    EXPECT_DOUBLE_EQ(pitchOfSpectrum(false), (kRate - kPoints / 2) / 10.0);
    EXPECT_EQ(pitchOfSpectrum(true), 0.0) << "an average over a stretch of time has no pitch";
    track.voicedFrom = kRate;
    EXPECT_EQ(pitchOfSpectrum(false), 0.0) << "an unvoiced middle has no pitch";
}
