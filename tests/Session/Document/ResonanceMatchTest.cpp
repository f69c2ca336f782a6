// The document's long-term average spectrum over the selection or the whole file, and the tone
// generator's resonances fitted to it.
#include "PitchTrackWait.h"
#include "SessionFixture.h"

#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/ResonanceSpectrumMatch.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SungVowel.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Formants = std::vector<TestSupport::SungVowel::Formant>;

// A low rate and a short transform keep the fit's least-squares problem small.
constexpr int kRate = 8000;
// At 8000 Hz this spans 0.128 s, so a sound must last at least that long to fill one transform;
// the 160 samples of short.wav do not.
constexpr int kTransform = 1024;

// All formants of the three vowels lie below 4000 Hz, the highest frequency that kRate can carry.
const Formants kA { { 700.0, 80.0 }, { 1220.0, 90.0 }, { 2600.0, 120.0 } };
const Formants kI { { 300.0, 60.0 }, { 2300.0, 100.0 }, { 3000.0, 120.0 } };
const Formants kU { { 320.0, 60.0 }, { 870.0, 80.0 }, { 2240.0, 110.0 } };

std::vector<float> vowel(double f0, double seconds, const Formants& formants)
{
    TestSupport::SungVowel::Voice voice;
    voice.notes = { { f0, seconds } };
    voice.formants = formants;
    voice.sampleRate = kRate;
    return TestSupport::SungVowel(voice).samples();
}

std::string describe(const std::vector<Options::FilterParam>& rows)
{
    // Differs from the describe for pitch probes in PitchTrackWait.h by its parameter. The stream
    // prints six significant digits, so two lists that differ only beyond those give the same
    // text. That matters in the last test, which compares two fits through this text.
    std::ostringstream text;
    for (const Options::FilterParam& row : rows)
        text << row.frequency << " Hz (bw " << row.bandwidth << ", gain " << row.gain << ") ";
    return text.str();
}

// The row nearest to frequency, or null.
const Options::FilterParam* nearest(const std::vector<Options::FilterParam>& rows, double frequency)
{
    // The result points into rows and holds only while that vector is unchanged. On a tie the
    // earlier row stays, because the comparison is strict.
    const Options::FilterParam* best = nullptr;
    for (const Options::FilterParam& row : rows)
        if (!best || std::fabs(row.frequency - frequency) < std::fabs(best->frequency - frequency))
            best = &row;
    return best;
}

// A harmonic sound shows its spectral envelope only at the harmonics, so the cases put a harmonic
// near each formant; the smoothing (100 Hz) leans a low formant on the source's steep slope toward
// the strong low harmonics by a few tens of hertz.
void expectFormants(const std::vector<Options::FilterParam>& rows, const Formants& formants, const std::string& label)
{
    for (const auto& formant : formants) {
        const Options::FilterParam* row = nearest(rows, formant.frequency);
        // In a helper this assertion returns from the helper only; the calling test goes on with
        // its next statement.
        ASSERT_NE(row, nullptr) << label;
        // The 40 Hz floor applies below about 667 Hz: 300 Hz may be off by 40, 700 Hz by 42, 2600
        // Hz by 156. Within each vowel these ranges do not overlap, so one row cannot pass for two
        // formants.
        EXPECT_NEAR(row->frequency, formant.frequency, std::max(0.06 * formant.frequency, 40.0))
            << label << ": " << formant.frequency << " Hz among " << describe(rows);
    }
}

// Opens generated samples as mono documents and gives the tests direct access to the engine's live
// tone generator and display settings. These settings belong to the engine and not to a window, so
// they carry over from one opened file to the next within a test. Loops over several files
// therefore reset them on each pass.
class ResonanceMatchTest : public SessionTest {
protected:
    SessionHandle* openSamples(const char* name, const std::vector<float>& samples)
    {
        const auto path = temp.file(name);
        TestSupport::writeWav(path, samples, 1, kRate, TestSupport::SampleFormat::Float32);
        return open(path);
    }

    // Runs before a test opens its file, so each analysis in these tests uses the short transform.
    ResonanceMatchTest() { engine.getOptions().analyzerData.setNumPointsPerHDTransform(kTransform); }

    Options::ToneGeneratorOptions& preset() { return engine.implementation()->toneGenerator().settings(); }
    Options::AnalyzerDisplayType& display() { return engine.getOptions().analyzerDisplayType(); }
};

} // namespace

TEST_F(ResonanceMatchTest, ResonancesLandOnTheFormantsOfASungVowel)
{
    struct Case {
        const char* name;
        double f0;
        Formants formants;
    };
    // The pitches put harmonics where the low formants are: 5 x 140 is exactly 700 Hz, 3 x 100 is
    // exactly 300 Hz, and 3 x 110 is 330 Hz, 10 Hz away from the 320 Hz formant.
    for (const Case& c : { Case { "a.wav", 140.0, kA }, Case { "i.wav", 100.0, kI }, Case { "u.wav", 110.0, kU } }) {
        SessionHandle* window = openSamples(c.name, vowel(c.f0, 1.5, c.formants));
        ASSERT_NE(window, nullptr) << c.name;
        // Switched off on each pass, so the check at the end shows that this very match turned it
        // on.
        display().setResonanceCurve(false);
        // Two rows are too few for three formants, so the match has to lengthen the list to pass.
        preset().defaultNode.filters.assign(2, Options::FilterParam());

        ASSERT_TRUE(window->document().matchResonancesToSpectrum(window->viewData())) << c.name;
        const std::vector<Options::FilterParam>& rows = preset().defaultNode.filters;
        expectFormants(rows, c.formants, c.name);
        EXPECT_LE(rows.size(), size_t(ResonanceSpectrumMatch::kMaxResonances));
        for (const Options::FilterParam& row : rows) {
            EXPECT_TRUE(row.enabled) << c.name;
            EXPECT_GE(row.bandwidth, 10.0) << c.name;
            EXPECT_LE(row.bandwidth, 500.0) << c.name;
        }
        EXPECT_TRUE(display().getResonanceCurve()) << "the curve is switched on";
    }
}

TEST_F(ResonanceMatchTest, TheSelectionChoosesTheStretchThatIsAveraged)
{
    std::vector<float> samples = vowel(140.0, 1.5, kA);
    const std::vector<float> second = vowel(100.0, 1.5, kI);
    // Taken before the second vowel is appended, this is the frame where one vowel ends and the
    // other begins.
    const auto firstLength = static_cast<int32_t>(samples.size());
    samples.insert(samples.end(), second.begin(), second.end());
    SessionHandle* window = openSamples("ai.wav", samples);
    ASSERT_NE(window, nullptr);
    const auto length = static_cast<int32_t>(samples.size());

    struct Case {
        FrameRange selection;
        const Formants* formants;
    };
    for (const Case& c : { Case { FrameRange(0, firstLength), &kA }, Case { FrameRange(firstLength, length), &kI } }) {
        window->setSelection(c.selection);
        const LongTermAverageSpectrum spectrum = window->document().longTermAverageSpectrum(window->viewData());
        ASSERT_FALSE(spectrum.isEmpty());
        // A transform that crossed the selection's edge would mix the neighbouring vowel into the
        // average, so the covered frames must stay inside on both sides.
        EXPECT_GE(spectrum.coveredFrames().start, c.selection.start) << "no window reaches outside";
        EXPECT_LE(spectrum.coveredFrames().end, c.selection.end);
        ASSERT_TRUE(window->document().matchResonancesToSpectrum(window->viewData()));
        expectFormants(preset().currentNode().filters, *c.formants, std::to_string(c.selection.start));
    }

    // Without a selection the whole file is averaged.
    window->setSelection(FrameRange());
    const LongTermAverageSpectrum whole = window->document().longTermAverageSpectrum(window->viewData());
    // Coverage has to begin before the middle of the first vowel and end after the middle of the
    // second. The exact ends are left open, since whole transforms need not reach the first and
    // last frame.
    EXPECT_LT(whole.coveredFrames().start, firstLength / 2);
    EXPECT_GT(whole.coveredFrames().end, firstLength + (length - firstLength) / 2);
}

TEST_F(ResonanceMatchTest, WithoutSoundTheResonancesStay)
{
    struct Case {
        const char* name;
        std::vector<float> samples;
    };
    // Two ways to have nothing to fit: a full second of zeros, and a vowel of 0.02 s, which is
    // shorter than one transform.
    for (const Case& c : { Case { "silence.wav", std::vector<float>(kRate, 0.0f) },
             Case { "short.wav", vowel(140.0, 0.02, kA) } }) {
        SessionHandle* window = openSamples(c.name, c.samples);
        ASSERT_NE(window, nullptr) << c.name;
        display().setResonanceCurve(false);
        preset().defaultNode.filters.assign(3, Options::FilterParam());
        // A recognisable value in the middle row shows whether a failed match has touched the
        // list.
        preset().defaultNode.filters[1].frequency = 1234.0;

        EXPECT_FALSE(window->document().matchResonancesToSpectrum(window->viewData())) << c.name;
        ASSERT_EQ(preset().defaultNode.filters.size(), 3u) << c.name;
        EXPECT_EQ(preset().defaultNode.filters[1].frequency, 1234.0) << c.name;
        EXPECT_TRUE(display().getResonanceCurve()) << c.name << ": the curve is switched on all the same";
    }

    // A session with a new, empty file covers the case of no frames at all. The rows are still
    // those of the loop's last pass, so the 1234 Hz mark must survive here too.
    auto empty = std::make_unique<SessionHandle>(engine, environment, nullptr);
    empty->createNewFile();
    EXPECT_TRUE(empty->document().longTermAverageSpectrum(empty->viewData()).isEmpty());
    EXPECT_FALSE(empty->document().matchResonancesToSpectrum(empty->viewData()));
    EXPECT_EQ(preset().defaultNode.filters[1].frequency, 1234.0);
}

TEST_F(ResonanceMatchTest, APathNodeTakesTheResonancesAndTheOtherNodesFollowItsLayout)
{
    SessionHandle* window = openSamples("a.wav", vowel(140.0, 1.5, kA));
    ASSERT_NE(window, nullptr);
    Options::ToneGeneratorOptions& settings = preset();
    Options::ToneGeneratorNode first;
    first.filters.assign(2, Options::FilterParam());
    first.filters[0].frequency = 400.0;
    // Both nodes start with the same two rows, so any difference after the match comes from the
    // match itself.
    Options::ToneGeneratorNode second = first;
    second.timeFraction = 1.0;
    settings.nodes = { first, second };
    // Selects the second node as the target; the fitted rows are expected there and in the default
    // node, while the first node only gets the same number of rows.
    settings.currentNodeIndex = 1;
    settings.defaultNode.filters.assign(2, Options::FilterParam());

    ASSERT_TRUE(window->document().matchResonancesToSpectrum(window->viewData()));
    const std::vector<Options::FilterParam>& rows = settings.nodes[1].filters;
    expectFormants(rows, kA, "node");
    ASSERT_EQ(settings.defaultNode.filters.size(), rows.size());
    EXPECT_EQ(settings.defaultNode.filters[0].frequency, rows[0].frequency);
    ASSERT_EQ(settings.nodes[0].filters.size(), rows.size());
    EXPECT_EQ(settings.nodes[0].filters[0].frequency, 400.0) << "the other node keeps its frequencies";
    for (const Options::FilterParam& row : settings.nodes[0].filters)
        EXPECT_TRUE(row.enabled);
}

TEST_F(ResonanceMatchTest, ARelativeRadiusSmoothsOverAPercentageOfTheSelectionsPitch)
{
    SessionHandle* window = openSamples("a.wav", vowel(140.0, 1.5, kA));
    ASSERT_NE(window, nullptr);
    PitchCache& pitch = window->document().pitchCache();
    const FrameRange all(0, window->endFrame());
    // An idle cache is not enough: the workers' reports are merged by the event loop, so the
    // median can still be zero after they stop.
    ASSERT_TRUE(runEventsUntil([&] { return !pitch.isUpdating() && pitch.medianPitch(all) > 0.0; }));
    window->setSelection(all);
    const double median = pitch.medianPitch(all);
    ASSERT_NEAR(median, 140.0, 5.0);
    // Taken with the same selection as the matches below, so the direct fits start from the same
    // spectrum.
    const LongTermAverageSpectrum spectrum = window->document().longTermAverageSpectrum(window->viewData());

    Options::AnalyzerData& analysis = engine.getOptions().analyzerData;
    analysis.smoothedCurveRadiusHz = 100.0;
    analysis.smoothedCurveRadiusPercent = 50.0;
    struct Case {
        bool relative;
        double radiusHz;
    };
    // With the median near 140 Hz, 50 percent gives a radius of about 70 Hz, well apart from the
    // fixed 100 Hz.
    for (const Case c : { Case { true, median * 0.5 }, Case { false, 100.0 } }) {
        SCOPED_TRACE(c.relative);
        analysis.dynamicSmoothingRadius = c.relative;
        // Emptied so that no row from the previous radius can be taken for a result of this one.
        preset().defaultNode.filters.clear();
        ASSERT_TRUE(window->document().matchResonancesToSpectrum(window->viewData()));
        const std::vector<Options::FilterParam> expected
            = ResonanceSpectrumMatch::fit(spectrum, preset().formantModelType, c.radiusHz);
        const std::vector<Options::FilterParam>& rows = preset().currentNode().filters;
        ASSERT_EQ(rows.size(), expected.size()) << describe(rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Exact equality is intended: the same spectrum, model type and radius must give the
            // same numbers.
            EXPECT_EQ(rows[i].frequency, expected[i].frequency) << i;
            EXPECT_EQ(rows[i].bandwidth, expected[i].bandwidth) << i;
        }
    }
    // The two radii fit differently: the radius is what decides.
    EXPECT_NE(describe(ResonanceSpectrumMatch::fit(spectrum, preset().formantModelType, median * 0.5)),
        describe(ResonanceSpectrumMatch::fit(spectrum, preset().formantModelType, 100.0)));
}
