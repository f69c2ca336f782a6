/*
 * Checks the formant filter from two sides: finished sounds from renderPreset are judged by their
 * spectrum and peak level, and a streaming ResonanceFilterStage is pulled hop by hop from a
 * looping SoundGenerator. The helpers build the settings, with white noise as the source because
 * its flat spectrum lets the resonances show as peaks. A stage is configured before it is
 * rendered, and updateFilter changes the resonances of a running one.
 */
#include "ToneGenerator/Filters/ResonanceFilterStage.h"
#include "Analysis/Formants/FormantFilterResponse.h"
#include "ToneAnalysis.h"
#include "ToneGenerator/Engine/SoundGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Options::ToneGeneratorOptions;
using namespace ToneTest;

namespace {

Options::FilterParam resonance(double hz, double bandwidth)
{
    Options::FilterParam filter;
    filter.frequency = hz;
    filter.bandwidth = bandwidth;
    filter.enabled = true;
    return filter;
}

ToneGeneratorOptions noiseThrough(std::vector<double> resonances)
{
    ToneGeneratorOptions options;
    options.waveformType = ToneGeneratorOptions::WhiteNoise;
    options.applyFormantFilter = true;
    // At 40960 Hz a window of 4096 frames has bins of exactly 10 Hz, so the tests get hertz from a
    // bin by multiplying by 10.
    options.sampleRate = 40960.0;
    options.duration = 2.0;
    for (const double hz : resonances)
        options.defaultNode.filters.push_back(resonance(hz, 80.0));
    return options;
}

// The bin of the largest power between the bins lo and hi.
std::size_t peakBin(const std::vector<double>& power, std::size_t lo, std::size_t hi)
{
    // The bin at hi is left out, and the result counts from the start of power, not from lo.
    return std::size_t(
        std::max_element(power.begin() + std::ptrdiff_t(lo), power.begin() + std::ptrdiff_t(hi))
        - power.begin());
}

} // namespace

TEST(ResonanceFilterStage, ResonancesStandWhereThePresetPutsThem)
{
    const std::vector<float> out = renderPreset(noiseThrough({ 700.0, 2400.0 }));
    // 2 s at 40960 Hz are 81920 frames.
    ASSERT_EQ(out.size(), 81920u);
    // Bins of 10 Hz, averaged over 16 windows.
    const std::vector<double> power = powerSpectrum(out, 4096, 4096, 16);
    // The two searches meet at bin 150, 1500 Hz, so that each range holds one resonance: 700 Hz is
    // bin 70 and 2400 Hz is bin 240.
    EXPECT_NEAR(double(peakBin(power, 20, 150)) * 10.0, 700.0, 40.0);
    EXPECT_NEAR(double(peakBin(power, 150, 400)) * 10.0, 2400.0, 60.0);
    // Bin 160 is 1600 Hz, in the valley between the resonances.
    EXPECT_GT(decibels(power[70], power[160]), 10.0);
    // Normalized after the filters to the default level, 1 dB below full scale.
    float peak = 0.0f;
    for (const float v : out)
        peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, std::pow(10.0f, -1.0f / 20.0f), 1e-5);
}

TEST(ResonanceFilterStage, WithoutResonancesTheBlockIsTheGeneratorsAndShortSoundsAreSilent)
{
    ToneGeneratorOptions options;
    options.fromMagnitude = -3.0;
    SoundGenerator generator;
    generator.configure(options, 1, 0.0);
    std::vector<float> plain = renderAll(generator);
    // The generator's raw output is brought to the same peak, 10^(-3/20) or about 0.708, before
    // the two are compared sample for sample.
    SoundGenerator::normalize(plain.data(), uint32_t(plain.size()), std::pow(10.0, -3.0 / 20.0));
    EXPECT_EQ(renderPreset(options), plain);

    ToneGeneratorOptions brief = noiseThrough({ 700.0 });
    // This makes 4000 frames; the length is kept although the output is zero throughout.
    brief.duration = 4000.0 / 40960.0;
    const std::vector<float> silent = renderPreset(brief);
    ASSERT_EQ(silent.size(), 4000u);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));
}

TEST(ResonanceFilterStage, StreamingDeliversHopsThatRiseFromSilenceAndStayFinite)
{
    ToneGeneratorOptions options = noiseThrough({ 700.0 });
    options.waveformType = ToneGeneratorOptions::SineWave;
    options.sampleRate = 44100.0;
    SoundGenerator generator;
    generator.setLooping(true);
    ResonanceFilterStage stage(&generator, true);
    stage.configure(options, 1, 0.0);
    // One call delivers one hop of 2048 frames. The first hop takes two blocks from the generator,
    // as the block count shows.
    ASSERT_EQ(stage.render(nullptr), 2048u);
    EXPECT_EQ(generator.blockCount(), 2u);
    float early = 0.0f;
    for (int i = 0; i < 64; ++i)
        early = std::max(early, std::fabs(stage.output()[i]));
    // The first 64 frames still lie at the foot of the rise, so a loud start here would be a
    // click.
    EXPECT_LT(early, 0.02f);
    // Ten more hops are about 0.46 s, time for the level to settle near 0.9.
    for (int hop = 0; hop < 10; ++hop)
        ASSERT_EQ(stage.render(nullptr), 2048u);
    float peak = 0.0f;
    for (int i = 0; i < 2048; ++i)
        peak = std::max(peak, std::fabs(stage.output()[i]));
    EXPECT_NEAR(peak, 0.9f, 0.05f);

    // New resonances glide over the following hops.
    ToneGeneratorOptions moved = options;
    moved.defaultNode.filters[0].frequency = 1400.0;
    // The stage is not configured again, so the stream runs on and the filter moves from where it
    // stands.
    stage.updateFilter(moved);
    ASSERT_EQ(stage.render(nullptr), 2048u);
    const double between = stage.response()->formants()[0].frequency;
    EXPECT_GT(between, 700.0);
    EXPECT_LT(between, 1400.0);
    for (int hop = 0; hop < 3; ++hop)
        ASSERT_EQ(stage.render(nullptr), 2048u);
    // Four hops after the change the glide has arrived exactly at its target; after one hop it was
    // still between the two frequencies.
    EXPECT_DOUBLE_EQ(stage.response()->formants()[0].frequency, 1400.0);

    // A silent stream keeps a finite gain.
    ToneGeneratorOptions silent = options;
    silent.overtoneAmplitudeType = 4;
    stage.configure(silent, 1, 0.0);
    for (int hop = 0; hop < 4; ++hop) {
        ASSERT_EQ(stage.render(nullptr), 2048u);
        // The output must be exactly zero, since a gain that grew without limit on a silent source
        // would end as infinity or NaN.
        for (int i = 0; i < 2048; ++i)
            ASSERT_EQ(stage.output()[i], 0.0f);
        ASSERT_TRUE(std::isfinite(stage.currentGain()));
    }
}

TEST(ResonanceFilterStage, ThePathMovesTheResonanceOverTheSound)
{
    ToneGeneratorOptions options = noiseThrough({ 500.0 });
    ToneGeneratorOptions::Node start = options.defaultNode;
    start.timeFraction = 0.0;
    ToneGeneratorOptions::Node end = options.defaultNode;
    // The move into a node begins at the node's time.
    end.timeFraction = 0.3;
    end.filters[0].frequency = 2000.0;
    options.nodes = { start, end };
    options.duration = 4.0;
    const std::vector<float> out = renderPreset(options);
    const std::vector<double> early = powerSpectrum(out, 4096, 4096, 4);
    // The sound has 163840 frames, so this start is frame 139264, at 3.4 s, well after the move
    // begins at 0.3 * 4 = 1.2 s.
    const std::vector<double> late = powerSpectrum(out, out.size() - 6 * 4096, 4096, 4);
    // Both searches cover 100 to 3990 Hz, so that either end of the path could be found; the
    // tolerances keep the two ends apart.
    EXPECT_NEAR(double(peakBin(early, 10, 400)) * 10.0, 600.0, 200.0);
    EXPECT_NEAR(double(peakBin(late, 10, 400)) * 10.0, 1900.0, 250.0);
}
