/*
 * Checks the pitch detector on synthetic signals of known frequency, from its autocorrelation and
 * spectrum scoring up to its use inside the analyzer. The first detector tests run it bare, so
 * that the clarity threshold picks among the NSDF maxima. Later ones attach a power spectrum, by
 * hand or through PitchTrackDetector, and harmonic weights then take part in the choice. In both
 * set-ups the detector is initialised before any search, and each search writes into a fresh
 * PitchRecord.
 */
#include "Analysis/Pitch/Tartini3.h"
#include "Analysis/Fft/AutoCorrelation.h"
#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Fft/PowerSpectrumBuffer.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/SungVowel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kRate = 44100.0;

// Signed distance from b up to a: 441 against 440 Hz gives about +3.9. Both arguments must be
// positive, so callers first make sure that a pitch was found.
double cents(double a, double b)
{
    return 1200.0 * std::log2(a / b);
}

tartini::Tartini3 detector(int window, double threshold = 0.85)
{
    tartini::Tartini3 t;
    t.initTartini2(0.0, kRate, threshold, window, 4096);
    return t;
}

} // namespace

TEST(AutoCorrelationFFT_s, IsTheLinearAutocorrelation)
{
    EXPECT_FALSE(createAutoCorrelation(1));
    auto ac = createAutoCorrelation(2);
    ASSERT_TRUE(ac);
    EXPECT_EQ(ac->init(6), 32);
    std::vector<float> x(32), r(32);
    // The ramp makes the two ends of the signal differ, so products wrapped round from the end to
    // the start would show up in r.
    for (int i = 0; i < 32; ++i)
        x[i] = static_cast<float>(std::sin(0.9 * i) + 0.1 * i);
    const float energy = ac->compute(x.data(), r.data());
    for (int tau = 0; tau < 32; ++tau) {
        double expected = 0.0;
        for (int j = 0; j + tau < 32; ++j)
            expected += x[j] * x[j + tau];
        EXPECT_NEAR(r[tau], expected, 1e-3 * (1 + std::fabs(expected))) << tau;
    }
    EXPECT_FLOAT_EQ(energy, r[0]);
}

TEST(Tartini3, WindowAndLagLimitsFollowTheSettings)
{
    Options::AnalyzerData settings;
    settings.pitchUpdatesPerSecond = 44;
    settings.lowestFrequency = 65;
    settings.highestFrequency = 1400;
    tartini::Tartini3 t;
    t.initTartini(44100, settings);
    // 44100 / 44 is about 1002, for which the window is 1024. The lag limits are periods rounded
    // down: 44100 / 65 = 678.5 gives 678 and 44100 / 1400 = 31.5 gives 31.
    EXPECT_EQ(t.getPitchFilterSize(), 1024);
    EXPECT_EQ(t.getMaxLag(), 678);
    EXPECT_EQ(t.getMinLag(), 31);

    settings.pitchUpdatesPerSecond = 5;
    t.initTartini(192000, settings);
    // 192000 / 5 would ask for 38400 samples, so the window stops at its upper limit.
    EXPECT_EQ(t.getPitchFilterSize(), 4096);

    tartini::Tartini3 plain = detector(1024);
    // 64.6 Hz is a period of 682.7 samples, two thirds of the window of 1024; the longest lag is
    // the next whole number, 683.
    EXPECT_NEAR(plain.getMinFrequency(), 64.6, 0.01);
    EXPECT_EQ(plain.getMaxLag(), 683);
}

TEST(Tartini3, SineAtHalfScale)
{
    tartini::Tartini3 t = detector(1024);
    const auto x = TestSupport::sine(440.0, kRate, 1024, 0.5);
    PitchRecord record;
    ASSERT_TRUE(t.findPitch(x.data(), 1024, record, 0.0f));
    EXPECT_NEAR(record.frequency, 440.0, 0.3);
    EXPECT_GT(record.clarity, 0.95f);
    // 20 log10(0.5) = -6.02, so a full-scale sine counts as 0 dB.
    EXPECT_NEAR(record.level, -6.02f, 0.05f);
}

TEST(Tartini3, NoPitchCasesWriteLevelAndClarityOnlyWhenMeasured)
{
    struct Case {
        const char* what;
        std::vector<float> samples;
        double maxFrequency;
        double minimumClarity;
        bool written;
    };
    // The first two cases fail before level and clarity are stored. The last one asks for a
    // clarity of 1.01, which even a steady tone does not reach, so it fails only after the
    // measurement.
    const Case cases[] = {
        { "silence", std::vector<float>(1024, 0.0f), 0.0, 0.34, false },
        { "above the highest frequency", TestSupport::sine(1000.0, kRate, 1024), 800.0, 0.34, false },
        { "below the lowest clarity", TestSupport::sine(300.0, kRate, 1024), 0.0, 1.01, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tartini::Tartini3 t = detector(1024);
        t.setMaxFrequency(c.maxFrequency);
        t.setMinimumClarity(c.minimumClarity);
        PitchRecord record;
        // Marker values that show afterwards which fields were written. The frequency must go back
        // to 0 even on failure, or a reused record would keep its old pitch.
        record.frequency = 123.0;
        record.level = 7.0f;
        record.clarity = 7.0f;
        EXPECT_FALSE(t.findPitch(c.samples.data(), 1024, record, 0.0f));
        EXPECT_EQ(record.frequency, 0.0);
        EXPECT_EQ(record.level != 7.0f, c.written);
        EXPECT_EQ(record.clarity != 7.0f, c.written);
    }
}

TEST(Tartini3, ThresholdChoiceTakesTheFirstMaximumAboveTheThreshold)
{
    // Two positive lobes peaking at lags 100 and 200.
    const auto nsdfWith = [](float first) {
        std::vector<float> nsdf(400, -0.5f);
        nsdf[0] = 1.0f;
        for (int i = 1; i < 20; ++i)
            nsdf[i] = 1.0f - i / 10.0f;
        for (int i = 80; i <= 120; ++i)
            nsdf[i] = first - 0.001f * std::abs(i - 100);
        for (int i = 180; i <= 220; ++i)
            nsdf[i] = 0.95f - 0.001f * std::abs(i - 200);
        return nsdf;
    };
    tartini::Tartini3 t = detector(1024);
    // The cut is relative to the highest maximum: 0.85 * 0.95 = 0.8075. A first peak of 0.80 lies
    // below it, so lag 200 wins; with 0.82 the earlier lag 100 passes and wins.
    auto low = nsdfWith(0.80f);
    EXPECT_EQ(t.findNSDFsubMaximum(low.data(), 399, 0.85, 0.0f), 200);
    ASSERT_EQ(t.getKeyMaxima().size(), 2u);
    EXPECT_EQ(t.getKeyMaxima()[0].lag, 100);
    auto high = nsdfWith(0.82f);
    EXPECT_EQ(t.findNSDFsubMaximum(high.data(), 399, 0.85, 0.0f), 100);
}

TEST(Tartini3, ZeroPadsAWindowLongerThanTheBlock)
{
    tartini::Tartini3 t = detector(2048);
    // 1500 readable samples, the rest of the vector is a poison the detector must not read.
    std::vector<float> block = TestSupport::sine(220.0, kRate, 1500);
    // resize fills only the new elements, so indices 0 to 1499 keep the sine. Even one sample of
    // 1e6 in the sums would swamp both lag and level.
    block.resize(2048, 1e6f);
    PitchRecord record;
    ASSERT_TRUE(t.findPitch(block.data(), 1500, record, 0.0f));
    EXPECT_NEAR(cents(record.frequency, 220.0), 0.0, 2.0);
    // The zero padding adds no energy, so dividing by 2048 instead of 1500 would lower the level
    // by 10 log10(2048 / 1500) = 1.35 dB.
    EXPECT_GT(record.level, -7.0f);
}

TEST(Tartini3, HarmonicToneAccuracyAcrossTheVoiceRange)
{
    Options::AnalyzerData settings;
    settings.pitchUpdatesPerSecond = 44;
    settings.lowestFrequency = 60;
    settings.highestFrequency = 1500;
    tartini::Tartini3 t;
    t.initTartini(44100, settings);
    // At 65 Hz the window holds only one and a half periods. At 1400 Hz the period is 31.5 samples
    // and the step from lag 31 to 32 is 55 cents, so one cent needs interpolation between lags.
    for (double f0 : { 65.0, 82.4, 110.0, 196.0, 261.6, 440.0, 698.5, 987.8, 1400.0 }) {
        const auto x = TestSupport::harmonics(f0, kRate, 1024, { 0.4, 0.2, 0.1, 0.05 });
        PitchRecord record;
        ASSERT_TRUE(t.findPitch(x.data(), 1024, record, 0.0f)) << f0;
        EXPECT_NEAR(cents(record.frequency, f0), 0.0, 1.0) << f0;
    }
}

TEST(Tartini3, NoPitchForWhiteNoise)
{
    Options::AnalyzerData settings;
    tartini::Tartini3 t;
    t.initTartini(44100, settings);
    for (std::uint32_t seed : { 1u, 2u, 3u }) {
        const auto x = TestSupport::whiteNoise(t.getPitchFilterSize(), 0.5, seed);
        PitchRecord record;
        EXPECT_FALSE(t.findPitch(x.data(), t.getPitchFilterSize(), record, 0.0f)) << seed;
    }
}

TEST(Tartini3, FollowsAVibratoAtTheWindowCentre)
{
    const int w = 1024;
    const double rate = 5.5, extent = 50.0, f0 = 330.0;
    const auto x = TestSupport::vibrato(f0, rate, extent, kRate, 44100, 0.5);
    tartini::Tartini3 t = detector(w);
    // Steps of 10 ms pass through the whole 182 ms vibrato period, and the condition keeps the
    // last window inside the signal.
    for (int start = 0; start + w <= 44100; start += 441) {
        PitchRecord record;
        ASSERT_TRUE(t.findPitch(x.data() + start, w, record, 0.0f)) << start;
        // The estimate stands for the middle of the window, 11.6 ms after its start. Where the
        // vibrato is steepest, comparing with the start would be off by about 20 cents.
        const double expected = TestSupport::vibratoFrequency(f0, rate, extent, (start + w / 2.0) / kRate);
        EXPECT_NEAR(cents(record.frequency, expected), 0.0, 5.0) << start;
    }
}

TEST(Tartini3, HarmonicChoiceWithASpectrumFindsTheFundamental)
{
    // A tone with a weak fundamental: the NSDF favours a longer lag, the harmonics decide.
    const int w = 2048;
    const double f0 = 200.0;
    const auto x = TestSupport::harmonics(f0, kRate, 8192, { 0.2, 0.5, 0.4, 0.3, 0.2 });
    std::vector<float> power(4096);
    // Harmonic h goes to the bin nearest h * 200 * 8192 / 44100, which gives bins 37, 74, 111, 149
    // and 186. All five get the same power, whatever their amplitude in x.
    for (std::size_t k = 0; k < power.size(); ++k) {
        double re = 0.0, im = 0.0;
        for (int h = 1; h <= 5; ++h)
            if (std::lround(h * f0 * 8192 / kRate) == static_cast<long>(k))
                re = 1000.0, im = 0.0;
        power[k] = static_cast<float>(re * re + im * im + 1e-6);
    }
    PowerSpectrumBuffer spectrum;
    spectrum.init(8192, kRate, power.data());
    tartini::Tartini3 t = detector(w);
    t.setPowerSpectrumBuffer(&spectrum);
    PitchRecord record;
    ASSERT_TRUE(t.findPitch(x.data(), w, record, 0.0f));
    EXPECT_NEAR(cents(record.frequency, f0), 0.0, 5.0);
}

// The pitch track's set-up: the analyzer's spectrum present, so the harmonic choice decides.
struct PitchTrackDetector {
    // The settings come by value because setUpForPitchAnalysis adapts them, and detector and
    // analyzer must both be initialised from the adapted copy. The detector is ready and attached
    // before the analyzer is initialised.
    explicit PitchTrackDetector(Options::AnalyzerData settings)
    {
        settings.setUpForPitchAnalysis(kRate);
        detector.initTartini(static_cast<int>(kRate), settings);
        analyzer.setDetector(&detector);
        analyzer.initializeAnalyzer(kRate, settings, false);
    }
    // Declared before the analyzer, which is given its address, so that the detector is destroyed
    // last.
    tartini::Tartini3 detector;
    FrequencyAndPitchAnalyzer analyzer;
};

TEST(Tartini3, PureSinesAreNotTakenForTheirSubharmonics)
{
    // The spectrum's main lobe lends the harmonics of f/2, f/3 ... weight, and a pure tone's NSDF is
    // as high at every multiple of its period: without care 330 Hz came out as 66 Hz.
    Options::AnalyzerData settings;
    settings.lowestFrequency = 60.0;
    settings.highestFrequency = 1500.0;
    PitchTrackDetector d(settings);
    const int frames = d.analyzer.framesPerUpdate();
    for (double f : { 65.0, 73.4, 82.4, 98.0, 123.5, 146.8, 196.0, 220.0, 261.6, 330.0, 392.0, 440.0, 587.3,
             659.3, 880.0, 1046.5, 1318.5, 1400.0 }) {
        const auto x = TestSupport::sine(f, kRate, 44100, 0.5);
        for (int start : { 0, 4410, 13337, 20000, 30001 }) {
            // A hint of 0 and the true frequency must both lead to the same pitch, so the result
            // may not hang on the hint.
            for (float hint : { 0.0f, static_cast<float>(f) }) {
                PitchRecord record;
                ASSERT_TRUE(d.analyzer.calculatePitch(x.data() + start, record, hint))
                    << f << " Hz at " << start << ", hint " << hint;
                EXPECT_NEAR(cents(record.frequency, f), 0.0, 1.0)
                    << f << " Hz at " << start << ", hint " << hint;
            }
        }
    }
    ASSERT_GE(44100 - 30001, frames);
}

TEST(Tartini3, SineAboveTheHighestFrequencyIsNoPitchNotItsSubharmonic)
{
    // Its period rounds down onto minLag, which the harmonic choice skips; 700 Hz came out instead.
    PitchTrackDetector d { Options::AnalyzerData() };
    // The case depends on this limit: 44100 / 1400 = 31.5 rounds down to 31, while two periods are
    // 63 samples, the lag of 700 Hz.
    ASSERT_EQ(d.detector.getMinLag(), 31);
    const auto x = TestSupport::sine(1400.0, kRate, 8192, 0.5);
    PitchRecord record;
    EXPECT_FALSE(d.analyzer.calculatePitch(x.data(), record, 0.0f));
    EXPECT_EQ(record.frequency, 0.0);
}

TEST(Tartini3, HarmonicChoiceKeepsAFundamentalWhoseHarmonicsDominate)
{
    // A low voice with a weak fundamental and strong upper harmonics: the shorter lags of its
    // harmonics are far less clear, so the harmonic choice stands.
    PitchTrackDetector d { Options::AnalyzerData() };
    for (double f0 : { 98.0, 130.8, 196.0 }) {
        const auto x = TestSupport::harmonics(f0, kRate, 8192, { 0.1, 0.5, 0.4, 0.3, 0.2, 0.1 });
        PitchRecord record;
        ASSERT_TRUE(d.analyzer.calculatePitch(x.data(), record, 0.0f)) << f0;
        EXPECT_NEAR(cents(record.frequency, f0), 0.0, 1.0) << f0;
    }
}

TEST(PowerSpectrumBuffer, ScoresTheAnalyzersSpectrumInDecibelsOfFullScale)
{
    // The detector's harmonic weights come from the analyzer's own power spectrum with its log add
    // factor: a full-scale sine reads 0 dB at its bin, silence the floor of -60 dB.
    FrequencyAnalyzer analyzer;
    analyzer.initialize(kRate, 8192, 8192, 8, 0.0);
    // The exact centre of bin 100, about 538.3 Hz, so no level is lost between two bins.
    const double f = 100.0 * kRate / 8192.0;
    const auto x = TestSupport::sine(f, kRate, 8192, 1.0);
    analyzer.writePowerSpectrumToBuffer(x.data());
    const PowerSpectrumBuffer& buffer = analyzer.powerSpectrumBuffer();
    // One harmonic scores 120. The second adds 60 * 11 / 12 = 55 although the sine has nothing at
    // 2f, and zero harmonics score 0.
    EXPECT_NEAR(buffer.getHarmonicsWeightSum2(f, 1), 120.0, 0.5);
    EXPECT_NEAR(buffer.getHarmonicsWeightSum2(f, 2), 120.0 + 60.0 * 11.0 / 12.0, 0.5);
    EXPECT_EQ(buffer.getHarmonicsWeightSum2(f, 0), 0.0);

    // Without a sample rate no harmonic lies on a bin.
    std::vector<float> power(512, 1.0f);
    PowerSpectrumBuffer unset;
    unset.init(1024, 0.0, power.data());
    EXPECT_EQ(unset.getHarmonicsWeightSum2(100.0, 3), 0.0);
}

TEST(Tartini3, WindowSpanningANoteChangeGivesNoOtherPitchThanItsNotes)
{
    // Both periods, their multiples and blends of them are in such a window; 145.8 Hz came out
    // between 392 and 440 Hz, 709 Hz between 349 and 392 Hz. Nothing outside the two notes (by more
    // than 50 cents) may come out.
    PitchTrackDetector d { Options::AnalyzerData() };
    const int frames = d.analyzer.framesPerUpdate();
    const double pairs[][2] = { { 98.0, 110.0 }, { 130.8, 146.8 }, { 174.6, 196.0 }, { 246.9, 261.6 },
        { 349.2, 392.0 }, { 392.0, 440.0 }, { 440.0, 493.9 }, { 659.3, 698.5 }, { 1046.5, 1174.7 },
        { 196.0, 174.6 }, { 440.0, 392.0 } };
    for (const auto& pair : pairs) {
        TestSupport::SungVowel::Voice voice;
        voice.notes = { { pair[0], 0.2 }, { pair[1], 0.2 } };
        const TestSupport::SungVowel vowel(voice);
        const int change = static_cast<int>(0.2 * kRate);
        const double low = std::min(pair[0], pair[1]);
        const double high = std::max(pair[0], pair[1]);
        int found = 0;
        // Slides from a window that ends at the change, wholly in the first note, to one that
        // starts at it, wholly in the second. An update may not need more than the 8820 samples
        // before the change, or the first start would be negative.
        for (int start = change - frames; start <= change; start += 37) {
            PitchRecord record;
            // No pitch is an accepted answer for a mixed window; only a pitch outside the two
            // notes is wrong.
            if (!d.analyzer.calculatePitch(vowel.samples().data() + start, record, 0.0f))
                continue;
            ++found;
            EXPECT_GT(cents(record.frequency, low), -50.0) << pair[0] << " to " << pair[1] << " Hz, window at "
                                                            << start - change << ": " << record.frequency << " Hz";
            EXPECT_LT(cents(record.frequency, high), 50.0) << pair[0] << " to " << pair[1] << " Hz, window at "
                                                           << start - change << ": " << record.frequency << " Hz";
        }
        // Windows mostly in one note still give it.
        EXPECT_GT(found, (frames / 37) / 3) << pair[0] << " to " << pair[1] << " Hz";
    }
}
