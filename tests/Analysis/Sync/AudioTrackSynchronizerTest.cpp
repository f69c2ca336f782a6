/*
 * Checks the lag, confidence and peak ratio that AudioTrackSynchronizer reports for pairs of
 * sample buffers. Where one definite lag is expected, one buffer is the other with its start cut
 * off, or the same buffer, so the answer is known to the sample. A positive lag means that b[i]
 * equals a[i + lag]. Cases go through synchronize(), often by way of the align() helper with its
 * new synchronizer per call, or straight to the correlation and compare-window steps. A listener
 * that can refuse to go on drives the cancel case.
 */
#include "Analysis/Sync/AudioTrackSynchronizer.h"
#include "Analysis/Updates/ProgressStatusListener.h"

#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Records every report and answers false from call number stopAt on (from 0).
class RecordingListener : public ProgressStatusListener {
public:
    explicit RecordingListener(int stopAt = -1)
        : m_stopAt(stopAt)
    {
    }
    bool updateProgressStatus(double percent) override
    {
        reports.push_back(percent);
        // The report is already stored, so call number n sees a size of n + 1. With stopAt 2 the
        // sizes 1 and 2 answer true, and the third call is the first to answer false; a negative
        // stopAt never stops.
        return m_stopAt < 0 || static_cast<int>(reports.size()) <= m_stopAt;
    }
    std::vector<double> reports;

private:
    int m_stopAt;
};

std::vector<float> tail(const std::vector<float>& x, size_t from)
{
    return std::vector<float>(x.begin() + from, x.end());
}

AudioTrackSyncParams takeAlignment()
{
    AudioTrackSyncParams params;
    // The input rate divided by this gives the decimation factor: 48000 / 4000 = 12, 8000 / 4000 =
    // 2, 4000 / 4000 = 1.
    params.analysisRate = 4000;
    params.compareWindowSeconds = 10.0;
    return params;
}

AudioTrackSyncResult align(const std::vector<float>& a, const std::vector<float>& b, int rate,
    const AudioTrackSyncParams& params, ProgressStatusListener* listener = nullptr)
{
    AudioTrackSynchronizer synchronizer;
    return synchronizer.synchronize(a.data(), int(a.size()), b.data(), int(b.size()), rate, params, listener);
}

} // namespace

TEST(AudioTrackSynchronizer, FindsTheLagOfALaterTake)
{
    const std::vector<float> a = TestSupport::whiteNoise(480000, 0.5, 7);
    // 4803 is no multiple of the decimation factor 12: the fine search finds it.
    for (size_t offset : { size_t(4800), size_t(4803) }) {
        SCOPED_TRACE(offset);
        const AudioTrackSyncResult result = align(a, tail(a, offset), 48000, takeAlignment());
        ASSERT_TRUE(result.found);
        EXPECT_FALSE(result.cancelled);
        EXPECT_EQ(result.lag, int(offset));
        EXPECT_NEAR(result.lagSeconds, offset / 48000.0, 1.0 / 48000.0);
        EXPECT_GT(result.confidence, 0.99f);
        EXPECT_LE(result.confidence, 1.0f);
        EXPECT_GT(result.peakRatio, 3.0f);
    }
}

TEST(AudioTrackSynchronizer, ReusedWorkspaceFindsAnEarlierTake)
{
    const std::vector<float> b = TestSupport::whiteNoise(40000, 0.5, 3);
    AudioTrackSynchronizer synchronizer;
    // Here the first buffer is the shortened one: a[i] is b[i + 1234], which makes the expected
    // lag negative.
    const std::vector<float> a = tail(b, 1234);
    AudioTrackSyncParams params = takeAlignment();
    // The second round runs on what the first left in the synchronizer, so stale contents or sizes
    // would show as a different result.
    for (int round = 0; round < 2; ++round) {
        const AudioTrackSyncResult result = synchronizer.synchronize(
            a.data(), int(a.size()), b.data(), int(b.size()), 8000, params, nullptr);
        ASSERT_TRUE(result.found);
        EXPECT_EQ(result.lag, -1234);
        EXPECT_GT(result.confidence, 0.99f);
    }
}

TEST(AudioTrackSynchronizer, DirectAndFftMethodsAgree)
{
    const std::vector<float> a = TestSupport::whiteNoise(8000, 0.5, 11);
    const std::vector<float> b = tail(a, 777);
    AudioTrackSyncParams params = takeAlignment();
    params.method = 0;
    const AudioTrackSyncResult fft = align(a, b, 8000, params);
    params.method = AudioTrackSyncParams::kDirectMethod;
    const AudioTrackSyncResult direct = align(a, b, 8000, params);
    params.method = 0;
    params.phaseTransform = true;
    const AudioTrackSyncResult whitened = align(a, b, 8000, params);
    for (const AudioTrackSyncResult* result : { &fft, &direct, &whitened }) {
        ASSERT_TRUE(result->found);
        EXPECT_EQ(result->lag, 777);
    }
    // The raw FFT correlation is N times the direct one, as CorrelationsLineUpLags shows, so the
    // peak ratio must not depend on that scale. The tolerance is relative: one part in a thousand.
    EXPECT_NEAR(fft.peakRatio, direct.peakRatio, 1e-3 * direct.peakRatio);
    EXPECT_FLOAT_EQ(fft.confidence, direct.confidence);
}

TEST(AudioTrackSynchronizer, CorrelationsLineUpLags)
{
    AudioTrackSynchronizer synchronizer;
    const std::vector<float> a = { 1, 2, 3, 4, 5 };
    const std::vector<float> b = { 1, -1, 2 };
    std::vector<float> direct;
    // Lengths 5 and 3 overlap at 5 + 3 - 1 = 7 lags, from -2 to 4. Lag 0 is stored at index 2 and
    // sums 1*1 + 2*(-1) + 3*2 = 5.
    synchronizer.crossCorrelateDirect(a, b, direct);
    // out[nB - 1 + L] = sum of a[i] b[i - L].
    ASSERT_EQ(direct.size(), 7u);
    std::vector<float> expected(7, 0.0f);
    for (int lag = -2; lag <= 4; ++lag) {
        for (int i = 0; i < 5; ++i) {
            if (i - lag >= 0 && i - lag < 3)
                expected[2 + lag] += a[i] * b[i - lag];
        }
    }
    EXPECT_EQ(direct, expected);

    std::vector<float> viaFft;
    // The 7 lags fit a transform of 8 points. The result is not divided by N, so each value is 8
    // times the direct sum: 40 for lag 0.
    ASSERT_TRUE(synchronizer.crossCorrelateFFT(a, b, false, viaFft, {}));
    ASSERT_EQ(viaFft.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(viaFft[i], 8.0f * expected[i], 1e-4) << i; // N = 8
}

TEST(AudioTrackSynchronizer, CopyHasNoLag)
{
    const std::vector<float> a = TestSupport::whiteNoise(48000, 0.5, 5);
    const AudioTrackSyncResult result = align(a, a, 48000, takeAlignment());
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.lag, 0);
    EXPECT_NEAR(result.lagSeconds, 0.0, 0.5 / 48000.0);
    EXPECT_GT(result.peakRatio, 3.0f);
    EXPECT_NEAR(result.confidence, 1.0f, 1e-4);
}

TEST(AudioTrackSynchronizer, PeakWithNothingOutsideItsZone)
{
    // 60 samples at the analysis rate lie within the 80 samples (20 ms) of the peak.
    const std::vector<float> a = TestSupport::whiteNoise(60, 0.5, 9);
    // Input and analysis rate are equal, so the lags run from -59 to 59, within 80 of the peak at
    // 0. With no value left to compare the peak with, the ratio is the fixed 999.
    const AudioTrackSyncResult result = align(a, a, 4000, takeAlignment());
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.lag, 0);
    EXPECT_EQ(result.peakRatio, 999.0f);
}

TEST(AudioTrackSynchronizer, LagLimitNarrowsTheCoarseSearch)
{
    const std::vector<float> a = TestSupport::whiteNoise(8000, 0.5, 13);
    const std::vector<float> b = tail(a, 3000);
    AudioTrackSyncParams params = takeAlignment();
    EXPECT_EQ(align(a, b, 4000, params).lag, 3000);
    // 1e12 s times 4000 is 4e15 samples, more than a 32-bit int holds, so the limit must be
    // bounded before it becomes a lag.
    params.maxLagSeconds = 1e12;
    EXPECT_EQ(align(a, b, 4000, params).lag, 3000);
    // 0.5 s is 2000 samples, short of the true 3000. The search still reports its best candidate
    // as found; the low confidence is what tells a caller that it does not fit.
    params.maxLagSeconds = 0.5;
    const AudioTrackSyncResult limited = align(a, b, 4000, params);
    ASSERT_TRUE(limited.found);
    // Decimated lags -2000 .. 2000 at factor 1, widened by the refinement radius of 4.
    EXPECT_LE(std::abs(limited.lag), 2004);
    EXPECT_LT(limited.confidence, 0.2f);
}

TEST(AudioTrackSynchronizer, NotFound)
{
    const std::vector<float> noise = TestSupport::whiteNoise(1000, 0.5, 2);
    const std::vector<float> short23(23, 0.5f); // below 2 x factor 12
    const std::vector<float> silence(1000, 0.0f);
    // Its raw samples do have energy, 1000 * 0.25 * 0.25 = 62.5, yet no lag may be reported for
    // it.
    const std::vector<float> constant(1000, 0.25f);
    const AudioTrackSyncParams params = takeAlignment();
    AudioTrackSynchronizer synchronizer;
    // Raw pointers and lengths, unlike the vectors that align() takes, can state a null buffer
    // with a length of 1000 or a valid buffer with a length of 0.
    struct Case {
        const char* what;
        const float* a;
        int aLength;
        const float* b;
        int bLength;
        int rate;
    };
    const Case cases[] = {
        { "no sample rate", noise.data(), 1000, noise.data(), 1000, 0 },
        { "no a", nullptr, 1000, noise.data(), 1000, 48000 },
        { "empty b", noise.data(), 1000, noise.data(), 0, 48000 },
        { "a too short", short23.data(), 23, noise.data(), 1000, 48000 },
        { "b too short", noise.data(), 1000, short23.data(), 23, 48000 },
        // No lag lines up a signal without energy better than any other.
        { "silent b", noise.data(), 1000, silence.data(), 1000, 48000 },
        { "silent a", silence.data(), 1000, noise.data(), 1000, 48000 },
        { "constant b", noise.data(), 1000, constant.data(), 1000, 48000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioTrackSyncResult result
            = synchronizer.synchronize(c.a, c.aLength, c.b, c.bLength, c.rate, params, nullptr);
        EXPECT_FALSE(result.found);
        EXPECT_FALSE(result.cancelled);
        EXPECT_EQ(result.lag, 0);
    }
}

TEST(AudioTrackSynchronizer, ProgressRunsThroughTheStages)
{
    const std::vector<float> a = TestSupport::whiteNoise(24000, 0.5, 4);
    for (int method : { 0, AudioTrackSyncParams::kDirectMethod }) {
        SCOPED_TRACE(method);
        RecordingListener listener;
        AudioTrackSyncParams params = takeAlignment();
        params.method = method;
        ASSERT_TRUE(align(a, tail(a, 100), 48000, params, &listener).found);
        ASSERT_FALSE(listener.reports.empty());
        // Equal neighbours pass, a step back does not. The marks 40 and 80 are then looked up by
        // exact comparison, so both methods have to report those very values.
        EXPECT_TRUE(std::is_sorted(listener.reports.begin(), listener.reports.end()));
        EXPECT_EQ(listener.reports.front(), 0.0);
        EXPECT_NEAR(listener.reports.back(), 98.0, 1e-9);
        EXPECT_NE(std::find(listener.reports.begin(), listener.reports.end(), 40.0), listener.reports.end());
        EXPECT_NE(std::find(listener.reports.begin(), listener.reports.end(), 80.0), listener.reports.end());
    }
}

TEST(AudioTrackSynchronizer, CancelAtEveryStage)
{
    const std::vector<float> a = TestSupport::whiteNoise(24000, 0.5, 4);
    const std::vector<float> b = tail(a, 100);
    RecordingListener all;
    // A run without a stop lists the reports, and the loop then refuses them one by one. This
    // relies on equal input giving the same sequence of reports.
    align(a, b, 48000, takeAlignment(), &all);
    const int calls = static_cast<int>(all.reports.size());
    for (int stop = 0; stop < calls; ++stop) {
        SCOPED_TRACE(stop);
        RecordingListener listener(stop);
        const AudioTrackSyncResult result = align(a, b, 48000, takeAlignment(), &listener);
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.found);
        EXPECT_EQ(static_cast<int>(listener.reports.size()), stop + 1);
        // The peak ratio stays once the coarse search is done.
        EXPECT_EQ(result.peakRatio > 0.0f, all.reports[stop] >= 88.0);
    }
}

TEST(AudioTrackSynchronizer, CompareWindowCoversEveryLag)
{
    AudioTrackSynchronizer synchronizer;
    int start = -1;
    int end = -1;
    // The whole overlap common to lags -5 .. 10 of a 1000-sample a and a 500-sample b.
    ASSERT_TRUE(synchronizer.chooseCompareWindow(1000, 500, -5, 10, 4, 0, start, end));
    // a[i] is paired with b[i - lag], which must exist at each lag. Lag 10 needs i >= 10 and lag
    // -5 needs i + 5 < 500, hence 10 to 495 with the end excluded.
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 495);
    // Lag 999 needs a start of at least 999 and lag 499 an end of at most 999, so no sample is
    // left.
    EXPECT_FALSE(synchronizer.chooseCompareWindow(1000, 500, 499, 999, 4, 0, start, end));
    // A factor of 0 counts as 1.
    ASSERT_TRUE(synchronizer.chooseCompareWindow(1000, 500, -5, 10, 0, 100, start, end));
    EXPECT_EQ(end - start, 100);
}

TEST(AudioTrackSynchronizer, CompareWindowPicksTheLoudestStretch)
{
    // Quiet noise with a loud burst at 2.0 .. 2.5 s, at 8000 Hz.
    std::vector<float> a = TestSupport::whiteNoise(40000, 0.01, 21);
    const std::vector<float> burst = TestSupport::whiteNoise(4000, 0.9, 22);
    std::copy(burst.begin(), burst.end(), a.begin() + 16000);
    AudioTrackSynchronizer synchronizer;
    AudioTrackSyncParams params = takeAlignment();
    params.compareWindowSeconds = 0.5;
    const AudioTrackSyncResult result = align(a, tail(a, 80), 8000, params);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.lag, 80);

    // chooseCompareWindow() is given no samples, so the loudness it goes by comes from this run on
    // the same synchronizer, which has to come first.
    ASSERT_TRUE(synchronizer.synchronize(a.data(), 40000, a.data(), 40000, 8000, params, nullptr).found);
    int start = 0;
    int end = 0;
    // 4000 samples are 0.5 s at 8000 Hz, the length of the burst, so one position covers it whole:
    // 16000, give or take one decimated step of 2.
    ASSERT_TRUE(synchronizer.chooseCompareWindow(40000, 40000, -6, 6, 2, 4000, start, end));
    EXPECT_EQ(end - start, 4000);
    EXPECT_NEAR(start, 16000, 2);
}
