/*
 * Drives SoundGenerator from options to samples and measures the result: pitch, partial levels,
 * noise, normalization and pitch glides. A test configures a generator, then calls renderCounted
 * until it returns 0, or lets renderAll collect the pass. Generators built without a block size
 * deliver the pass in one shot, and those built with 2048 stream it in blocks; several tests
 * require both to agree. The expected numbers follow from the default of 3 s at 44100 Hz unless a
 * test sets its own.
 */
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "ToneAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using Options::ToneGeneratorOptions;
using namespace ToneTest;

namespace {

// The base preset of these tests, which they then edit. Those about normalization set
// magnitudeType to 1 afterwards.
ToneGeneratorOptions tone(double f0, int harmonics, int amplitudeType = 2)
{
    ToneGeneratorOptions options;
    options.fundamentalFrom = f0;
    options.numHarmonics = harmonics;
    options.overtoneAmplitudeType = amplitudeType;
    options.magnitudeType = 2;
    return options;
}

// Cancels a rendering after a set number of progress reports. StopAfter(3) accepts three reports,
// as the counter goes 2, 1, 0; the fourth makes it -1, so setProgress refuses and isCancelled
// turns true together.
class StopAfter : public WaveViewLoadListener {
public:
    explicit StopAfter(int calls)
        : m_calls(calls)
    {
    }
    void startProgressById(int) override { }
    bool isCancelled() const override { return m_calls < 0; }
    bool setProgress(double, double) override { return --m_calls >= 0; }
    void finish(bool) override { }

private:
    int m_calls;
};

} // namespace

TEST(SoundGenerator, PitchIsWithinOneCentOfThePreset)
{
    for (const double f0 : { 110.0, 220.0, 440.0, 523.25 }) {
        SoundGenerator generator;
        generator.configure(tone(f0, 12), 1, 0.0);
        const std::vector<float> out = renderAll(generator);
        ASSERT_EQ(out.size(), 132300u);
        // Early, middle and late positions, so that a phase error that builds up over the pass
        // would show as drift. One cent at 440 Hz is about 0.25 Hz.
        for (const std::size_t at : { std::size_t(10000), std::size_t(60000), std::size_t(120000) })
            EXPECT_NEAR(cents(pitchAt(out, at, 44100.0), f0), 0.0, 1.0) << f0 << " at " << at;
    }
}

TEST(SoundGenerator, HarmonicsStandAtTheirLevels)
{
    // 40960 Hz and 4096 points: bins of 10 Hz, so the partials of 200 Hz lie on bins.
    struct Case {
        int amplitudeType;
        double delta;
        std::vector<double> levelsDb; // partials 2 .. 5 against the fundamental
    };
    // The levels of type 2 fit a fall of delta per octave: partial 3 lies log2(3) = 1.585 octaves
    // up, and 1.585 * -6.02 = -9.54 dB. Those of type 1 fall by delta per partial, and type 3
    // stays level despite its delta.
    const Case cases[] = {
        { 2, -6.02, { -6.02, -9.54, -12.04, -13.98 } },
        { 3, -6.02, { 0, 0, 0, 0 } },
        { 1, -3.0, { -3, -6, -9, -12 } },
    };
    for (const Case& c : cases) {
        ToneGeneratorOptions options = tone(200.0, 5, c.amplitudeType);
        options.harmonicAmplitudeDelta = c.delta;
        options.sampleRate = 40960.0;
        options.duration = 1.0;
        SoundGenerator generator;
        generator.configure(options, 1, 0.0);
        ASSERT_EQ(generator.harmonicCount(), 5u);
        const std::vector<double> power = powerSpectrum(renderAll(generator), 8192, 4096, 4);
        // Partial k of 200 Hz lies at 200 * k / 10, so its bin is 20 * k.
        for (std::size_t k = 2; k <= 5; ++k)
            EXPECT_NEAR(decibels(power[20 * k], power[20]), c.levelsDb[k - 2], 0.05)
                << c.amplitudeType << " " << k;
        // Nothing between the partials.
        EXPECT_LT(decibels(power[30], power[20]), -100.0);
    }
}

TEST(SoundGenerator, PartialCountsAndPassLengths)
{
    struct Case {
        double f0;
        int numberType;
        int harmonics;
        uint32_t count;
    };
    // A partial counts while it is strictly below Nyquist: 200 * 110 = 22000 Hz fits, but 200 *
    // 110.25 is exactly 22050 and leaves 199. With number type 1 the harmonics setting has no
    // effect, as 12 and 0 both give 200; with type 0 it is an upper limit, cut to 4 at 5000 Hz.
    const Case cases[] = { { 110.0, 1, 12, 200 }, { 110.25, 1, 12, 199 }, { 110.0, 0, 12, 12 },
        { 5000.0, 0, 12, 4 }, { 110.0, 1, 0, 200 } };
    for (const Case& c : cases) {
        ToneGeneratorOptions options = tone(c.f0, c.harmonics);
        options.overtoneNumberType = c.numberType;
        SoundGenerator generator;
        generator.configure(options, 1, 0.0);
        EXPECT_EQ(generator.harmonicCount(), c.count) << c.f0 << " " << c.numberType;
    }
    // One call of a one-shot pass delivers the whole 3 s: the buffer holds a minute.
    SoundGenerator generator;
    generator.configure(tone(220.0, 12), 1, 0.0);
    EXPECT_EQ(generator.renderCounted(nullptr), 132300u);
    // A finished pass answers 0, which is what the render loops here stop on.
    EXPECT_EQ(generator.renderCounted(nullptr), 0u);
}

TEST(SoundGenerator, StreamedBlocksJoinToTheOneShotSound)
{
    ToneGeneratorOptions options = tone(220.0, 30);
    options.noiseParams[0].enabled = true; // pitch irregularity
    options.noiseParams[0].amplitude = 20.0;
    options.sineWaveParams[0].enabled = true; // vibrato
    options.sineWaveParams[0].amplitude = 50.0;
    options.duration = 1.0;
    SoundGenerator oneShot;
    oneShot.configure(options, 9, 0.0);
    const std::vector<float> whole = renderAll(oneShot);

    SoundGenerator streamed(2048);
    // Both generators get the same configure arguments, so even the random pitch irregularity must
    // come out alike and can be compared sample by sample.
    streamed.configure(options, 9, 0.0);
    // One block plus two fade lengths, 6464 frames in all.
    EXPECT_EQ(streamed.bufferFrames(), 2048u + 2 * 2208u);
    std::vector<float> blocks;
    for (uint32_t n = streamed.renderCounted(nullptr); n > 0; n = streamed.renderCounted(nullptr)) {
        // 44100 frames are 21 blocks of 2048 and a rest of 1092, so the last block is exempt from
        // the full length.
        if (streamed.remainingFrames() > 0)
            ASSERT_EQ(n, 2048u);
        blocks.insert(blocks.end(), streamed.output(), streamed.output() + n);
    }
    ASSERT_EQ(blocks.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        ASSERT_NEAR(blocks[i], whole[i], 2e-5) << i;
}

TEST(SoundGenerator, OvertonesAboveNyquistFadeOutInsteadOfAliasing)
{
    // A sweep from 5 to 20 kHz: partials 2 to 4 cross Nyquist on the way and must leave no alias.
    ToneGeneratorOptions options = tone(5000.0, 4, 3);
    options.fundamentalType = ToneGeneratorOptions::SweepLinear;
    options.fundamentalTo = 20000.0;
    options.duration = 2.0;
    SoundGenerator generator(2048);
    generator.configure(options, 1, 0.0);
    ASSERT_EQ(generator.harmonicCount(), 4u);
    const std::vector<float> out = renderAll(generator);
    // Near the end the fundamental is close to 20 kHz: only it may sound.
    const std::size_t at = out.size() - 4096 - 100;
    const std::vector<double> power = powerSpectrum(out, at, 4096, 1, true);
    const double total = std::accumulate(power.begin(), power.end(), 0.0);
    double belowFundamental = 0.0;
    // Bins are 44100 / 4096 = 10.77 Hz wide. The sum starts at 1 to leave out the constant part.
    for (std::size_t k = 1; k < 1700; ++k) // under about 18.3 kHz
        belowFundamental += power[k];
    EXPECT_LT(decibels(belowFundamental, total), -50.0);
    EXPECT_GE(generator.firstGatedHarmonic(), 1u);
}

TEST(SoundGenerator, WhiteNoiseAndBreathNoise)
{
    ToneGeneratorOptions options = tone(220.0, 12);
    options.waveformType = ToneGeneratorOptions::WhiteNoise;
    options.breathiness = 50.0; // ignored by white noise
    SoundGenerator noise;
    noise.configure(options, 5, 0.0);
    const std::vector<float> out = renderAll(noise);
    double sum = 0.0;
    for (const float v : out)
        sum += double(v) * v;
    EXPECT_NEAR(std::sqrt(sum / double(out.size())), 0.1, 0.002);

    // Breath noise fills the spectrum between the partials.
    ToneGeneratorOptions breathy = tone(200.0, 5);
    breathy.sampleRate = 40960.0;
    breathy.breathiness = 30.0;
    SoundGenerator generator;
    generator.configure(breathy, 5, 0.0);
    // Bins are 10 Hz wide again, so bin 20 is the fundamental and bin 30 the gap at 300 Hz.
    // Without breath noise that gap has to stay under -100 dB; here it must lie between -40 and
    // -10 dB.
    const std::vector<double> power = powerSpectrum(renderAll(generator), 0, 4096, 8);
    EXPECT_GT(decibels(power[30], power[20]), -40.0);
    EXPECT_LT(decibels(power[30], power[20]), -10.0);
}

TEST(SoundGenerator, CancellationStopsTheHarmonicSynthesisUntilTheNextPrepare)
{
    SoundGenerator generator(2048);
    generator.configure(tone(220.0, 12), 1, 0.0);
    StopAfter listener(3);
    // A cancelled call returns 0 just like a finished pass, so the return value alone can't tell
    // the two apart.
    EXPECT_EQ(generator.renderCounted(&listener), 0u);
    EXPECT_FALSE(generator.isRunning());
    EXPECT_EQ(generator.renderCounted(nullptr), 0u);
    // prepare starts the pass again with the options already configured; until then even a call
    // without a listener yields nothing.
    generator.prepare();
    EXPECT_GT(generator.renderCounted(nullptr), 0u);
}

TEST(SoundGenerator, NormalizationBeforeTheFiltersReachesTheTargetPerChunk)
{
    ToneGeneratorOptions options = tone(220.0, 12);
    options.magnitudeType = 1;
    options.compressDynamicRange = true;
    options.fromMagnitude = -6.0;
    // The rising level would leave the early chunks quieter than the late ones. With
    // compressDynamicRange on, the chunks are normalized separately, so they must reach the same
    // peak in spite of it.
    options.gradientParams[1].enabled = true; // a fade-in over the pass
    options.gradientParams[1].from = 10.0;
    options.gradientParams[1].to = 100.0;
    SoundGenerator generator;
    generator.configure(options, 1, 0.0);
    const std::vector<float> out = renderAll(generator);
    const double target = std::pow(10.0, -6.0 / 20.0);
    // 11025 frames are a quarter of a second, so the 3 s make twelve chunks. The windows have to
    // line up with the generator's own chunks for the peaks to match.
    for (std::size_t start = 0; start + 11025 <= out.size(); start += 11025) {
        float peak = 0.0f;
        for (std::size_t i = start; i < start + 11025; ++i)
            peak = std::max(peak, std::fabs(out[i]));
        EXPECT_NEAR(peak, target, 1e-5) << start;
    }
}

TEST(SoundGenerator, DegenerateSettingsStayFiniteAndEnd)
{
    struct Case {
        const char* name;
        void (*edit)(ToneGeneratorOptions&);
    };
    // Settings that invite a division by zero, a logarithm of zero or a loop that doesn't advance:
    // a silent peak, an interval below one frame, a sweep with no length, a scale from 0 Hz, and 0
    // clicks per minute.
    const Case cases[] = {
        { "silence normalized",
            [](ToneGeneratorOptions& o) {
                o.overtoneAmplitudeType = 4;
                o.magnitudeType = 1;
            } },
        { "chunk under a frame",
            [](ToneGeneratorOptions& o) {
                o.magnitudeType = 1;
                o.compressDynamicRange = true;
                o.normalizationInterval = -1.0;
            } },
        { "duration 0", [](ToneGeneratorOptions& o) { o.duration = 0.0; } },
        { "one frame sweep",
            [](ToneGeneratorOptions& o) {
                o.duration = 1.0 / 44100.0;
                o.fundamentalType = ToneGeneratorOptions::SweepLinear;
                o.returnToStart = true;
            } },
        { "fundamental 0",
            [](ToneGeneratorOptions& o) {
                o.fundamentalFrom = 0.0;
                o.fundamentalType = ToneGeneratorOptions::MajorScale;
            } },
        { "click track at 0 Hz and 0 bpm",
            [](ToneGeneratorOptions& o) {
                o.fundamentalType = ToneGeneratorOptions::ClickTrack;
                o.fundamentalFrom = 0.0;
                o.clickTempo = 0.0;
                o.duration = 0.5;
            } },
        { "step rounding to no cents",
            [](ToneGeneratorOptions& o) {
                o.fundamentalType = ToneGeneratorOptions::SingleStep;
                // A ratio of 1.0001 is 0.17 cents, which rounds to 0.
                o.fundamentalTo = o.fundamentalFrom * 1.0001;
            } },
    };
    for (const Case& c : cases) {
        ToneGeneratorOptions options = tone(220.0, 12);
        c.edit(options);
        SoundGenerator generator(2048);
        generator.configure(options, 1, 0.0);
        const std::vector<float> out = renderAll(generator);
        // plannedFrames is an upper limit here: a pass may end early, and an empty one passes too.
        EXPECT_LE(out.size(), generator.plannedFrames()) << c.name;
        for (const float v : out)
            ASSERT_TRUE(std::isfinite(v)) << c.name;
    }
}

TEST(SoundGenerator, ChangeFundamentalGlidesOverAPlannedQuarterSecond)
{
    ToneGeneratorOptions options = tone(220.0, 1);
    SoundGenerator generator(2048);
    generator.setLooping(true);
    generator.configure(options, 1, 0.0);
    ToneGeneratorOptions changed = options;
    // 220.1 against 220 Hz is about 0.79 cents, too little to start a glide, so changeFundamental
    // returns false.
    changed.fundamentalFrom = 220.1; // under a cent
    EXPECT_FALSE(generator.changeFundamental(changed));
    changed.fundamentalFrom = 330.0;
    generator.setRecordFundamental(true);
    ASSERT_TRUE(generator.changeFundamental(changed));
    // Eight blocks of 2048 frames, about 0.37 s.
    EXPECT_EQ(generator.plannedFrames(), 16384u);
    std::vector<double> track;
    // fundamentalTrack covers the block just rendered, so it is collected after every call, before
    // the next one replaces it.
    for (uint32_t n = generator.renderCounted(nullptr); n > 0; n = generator.renderCounted(nullptr))
        track.insert(track.end(), generator.fundamentalTrack().begin(), generator.fundamentalTrack().end());
    ASSERT_EQ(track.size(), 16384u);
    // Frame 4000 comes before the glide, 8192 lies within it and 12300 after it.
    EXPECT_NEAR(track[4000], 220.0, 1e-6);
    EXPECT_GT(track[8192], 240.0);
    // The glide goes by whole cents: 702 cents above 220 Hz.
    EXPECT_NEAR(track[12300], 330.0, 0.02);
    EXPECT_NEAR(track[16383], 330.0, 0.02);
}

TEST(SoundGenerator, ASecondChangeDuringAGlideGlidesOnToTheNewPitch)
{
    ToneGeneratorOptions options = tone(220.0, 1);
    SoundGenerator generator(2048);
    generator.setLooping(true);
    generator.configure(options, 1, 0.0);
    generator.setRecordFundamental(true);
    ToneGeneratorOptions changed = options;
    changed.fundamentalFrom = 330.0;
    ASSERT_TRUE(generator.changeFundamental(changed));
    // Two blocks take the pass to frame 4096 of its 16384, so the second change arrives while the
    // first is still under way.
    generator.renderCounted(nullptr);
    generator.renderCounted(nullptr);
    changed.fundamentalFrom = 440.0;
    ASSERT_TRUE(generator.changeFundamental(changed));
    std::vector<double> track;
    for (uint32_t n = generator.renderCounted(nullptr); n > 0; n = generator.renderCounted(nullptr))
        track.insert(track.end(), generator.fundamentalTrack().begin(), generator.fundamentalTrack().end());
    ASSERT_FALSE(track.empty());
    // What counts is where the pitch ends, at the second target and not at 330 Hz; 0.05 Hz is
    // about 0.2 cents here.
    EXPECT_NEAR(track.back(), 440.0, 0.05);
}

TEST(SoundGenerator, StreamedNoiseRendersOneBlockAtATime)
{
    ToneGeneratorOptions options = tone(220.0, 1);
    options.waveformType = ToneGeneratorOptions::WhiteNoise;
    options.duration = 1.0;
    SoundGenerator streamed(2048);
    streamed.configure(options, 5, 0.0);
    // White noise has no partials to fade, so the buffer is exactly one block, without the two
    // fade lengths that streamed harmonics need.
    EXPECT_EQ(streamed.bufferFrames(), 2048u) << "no buffer for a minute of sound";
    std::size_t frames = 0;
    for (uint32_t n = streamed.renderCounted(nullptr); n > 0; n = streamed.renderCounted(nullptr)) {
        ASSERT_LE(n, 2048u);
        for (uint32_t i = 0; i < n; ++i)
            ASSERT_TRUE(std::isfinite(streamed.output()[i]));
        frames += n;
    }
    SoundGenerator oneShot;
    oneShot.configure(options, 5, 0.0);
    // Streaming may change how the sound is cut up but not how long it is.
    EXPECT_EQ(frames, renderAll(oneShot).size());
}
