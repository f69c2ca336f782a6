/*
 * Feeds computed pitch curves through the vibrato analysis and checks the rates and extents it
 * reports per cycle. trackOf samples a formula at 100 slices per second, the resulting track
 * drives a VibratoAnalysis, and small helpers summarise its result lists, in which a rate and
 * extent of zero mark a break between stretches of vibrato. Analysis in one go and in pieces must
 * agree, and gaps, jumps and changed settings must not leave stale or invented cycles.
 */
#include "Analysis/Pitch/PitchTrack.h"
#include "Analysis/Pitch/VibratoAnalysis.h"
#include "Settings/Guides/VibratoDisplaySettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kSlicesPerSecond = 100.0;

// The pitch is written straight into the track, so updateFrom(0) has to follow to bring the values
// derived from it in line.
PitchTrack trackOf(int slices, const std::function<double(double)>& pitchAt)
{
    PitchTrack track;
    track.resize(slices, true);
    for (int i = 0; i < slices; ++i)
        track.pitch[i] = static_cast<float>(pitchAt(i / kSlicesPerSecond));
    track.updateFrom(0);
    return track;
}

// The extent is the swing to one side, not peak to peak: 50 cents round 220 Hz runs from about
// 213.7 to 226.4 Hz.
double vibratoPitch(double t, double rate, double cents, double base = 220.0)
{
    return base * std::pow(2.0, cents / 1200.0 * std::sin(2.0 * M_PI * rate * t));
}

int countCycles(const VibratoAnalysis& analysis)
{
    return static_cast<int>(std::count_if(
        analysis.cycleRates().begin(), analysis.cycleRates().end(), [](double r) { return r > 0.0; }));
}

int countBreaks(const VibratoAnalysis& analysis)
{
    int breaks = 0;
    for (std::size_t i = 0; i < analysis.cycleRates().size(); ++i)
        breaks += analysis.cycleRates()[i] == 0.0 && analysis.cycleExtents()[i] == 0.0;
    return breaks;
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

TEST(VibratoAnalysis, FindsRateAndExtentOfASteadyVibrato)
{
    const Options::VibratoDisplaySettings settings;
    const PitchTrack track = trackOf(300, [](double t) { return vibratoPitch(t, 5.5, 50.0); });
    VibratoAnalysis analysis;
    track.analyzeVibrato(analysis, settings, kSlicesPerSecond);

    EXPECT_EQ(analysis.windowLength(), 20);
    std::vector<double> rates;
    std::vector<double> extents;
    for (std::size_t i = 0; i < analysis.cycleRates().size(); ++i) {
        if (analysis.cycleRates()[i] > 0.0) {
            rates.push_back(analysis.cycleRates()[i]);
            extents.push_back(analysis.cycleExtents()[i]);
        }
    }
    // 3 s at 5.5 Hz are 16.5 periods, so 20 results mean that the analysis yields more than one
    // per period.
    ASSERT_GE(rates.size(), 20u);
    for (std::size_t i = 0; i < rates.size(); ++i) {
        EXPECT_NEAR(rates[i], 5.5, 5.5 * 0.05) << i;
        EXPECT_NEAR(extents[i], 50.0, 50.0 * 0.05) << i;
    }
    EXPECT_EQ(countBreaks(analysis), 0);
}

TEST(VibratoAnalysis, IncrementalAnalysisMatchesTheFullOne)
{
    const Options::VibratoDisplaySettings settings;
    const PitchTrack track = trackOf(300, [](double t) { return vibratoPitch(t, 5.5, 50.0); });
    VibratoAnalysis full;
    track.analyzeVibrato(full, settings, kSlicesPerSecond);

    VibratoAnalysis incremental;
    incremental.setUp(settings, true, kSlicesPerSecond);
    int done = 0;
    // The pieces end at 37, 74 and so on up to 296, and a last one covers 4 slices. Their length
    // fits neither the 20-slice window nor the 18.2-slice vibrato period, so the cuts fall at
    // varying points of a cycle.
    for (int end = 37; done < 300; end = std::min(end + 37, 300)) {
        track.analyzeVibratoRange(incremental, settings, done, end, kSlicesPerSecond);
        done = end;
    }
    // Without cycles both medians would be 0 and the comparisons below would prove nothing.
    ASSERT_GT(countCycles(full), 0);
    EXPECT_EQ(incremental.cycleRates().size(), full.cycleRates().size());
    EXPECT_NEAR(median(incremental.cycleRates()), median(full.cycleRates()), 1e-9);
    EXPECT_NEAR(median(incremental.cycleExtents()), median(full.cycleExtents()), 1e-9);
}

TEST(VibratoAnalysis, RejectsOrSplitsWhatIsNoVibrato)
{
    struct Case {
        const char* name;
        double meanInterval;
        std::function<double(double)> pitch;
        int minCycles;
        int maxCycles;
        int breaks;
    };
    // An interval of 0.001 s is a tenth of a slice, which leaves a window of one slice: the pitch
    // then equals its mean and no crossing exists. In the second case 220 to 330 Hz is a step of
    // 702 cents.
    const Case cases[] = {
        { "window of one slice: the mean is the pitch", 0.001,
            [](double t) { return vibratoPitch(t, 5.5, 50.0); }, 0, 0, 0 },
        // Two vibrato stretches a fifth apart: a glide of 700 cents between two cycles.
        { "mean jump beyond the largest step", 0.2,
            [](double t) { return vibratoPitch(t, 5.5, 50.0, t < 1.5 ? 220.0 : 330.0); }, 10, 1000, 1 },
        { "unvoiced gap", 0.2,
            [](double t) { return t >= 1.4 && t < 1.6 ? 0.0 : vibratoPitch(t, 5.5, 50.0); }, 10, 1000, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options::VibratoDisplaySettings settings;
        settings.meanInterval = c.meanInterval;
        const PitchTrack track = trackOf(300, c.pitch);
        VibratoAnalysis analysis;
        track.analyzeVibrato(analysis, settings, kSlicesPerSecond);
        EXPECT_GE(countCycles(analysis), c.minCycles);
        EXPECT_LE(countCycles(analysis), c.maxCycles);
        EXPECT_EQ(countBreaks(analysis), c.breaks);
        if (c.meanInterval < 0.01) {
            EXPECT_TRUE(analysis.crossings().empty());
            EXPECT_FLOAT_EQ(analysis.meanPitch()[100], track.pitch[100]);
        }
    }
}

TEST(VibratoAnalysis, GapClearsTheMeanFromTheGapOn)
{
    const Options::VibratoDisplaySettings settings;
    const PitchTrack track
        = trackOf(300, [](double t) { return t >= 1.4 && t < 1.6 ? 0.0 : vibratoPitch(t, 5.5, 50.0); });
    VibratoAnalysis analysis;
    track.analyzeVibrato(analysis, settings, kSlicesPerSecond);
    const std::vector<float>& mean = analysis.meanPitch();
    EXPECT_GT(mean[100], 200.0f);
    // The gap runs from 1.4 s up to, but not including, 1.6 s, which is slices 140 to 159.
    for (int i = 140; i < 160; ++i)
        EXPECT_EQ(mean[i], 0.0f) << i;
    // Behind the gap the window fills again before a mean exists.
    EXPECT_EQ(mean[161], 0.0f);
    EXPECT_GT(mean[200], 200.0f);
}

TEST(VibratoAnalysis, SetUpWithoutForceKeepsTheResults)
{
    const Options::VibratoDisplaySettings settings;
    const PitchTrack track = trackOf(300, [](double t) { return vibratoPitch(t, 5.5, 50.0); });
    VibratoAnalysis analysis;
    track.analyzeVibrato(analysis, settings, kSlicesPerSecond);
    const std::size_t cycles = analysis.cycleRates().size();
    analysis.setUp(settings, false, kSlicesPerSecond);
    EXPECT_EQ(analysis.cycleRates().size(), cycles);
    // A new slice rate changes what every stored index and rate means, so the results go even
    // without force.
    analysis.setUp(settings, false, 50.0);
    EXPECT_TRUE(analysis.cycleRates().empty());
    EXPECT_TRUE(analysis.meanPitch().empty());
}
