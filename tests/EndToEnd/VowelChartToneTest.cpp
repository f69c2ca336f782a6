// The vowel chart as its user hears and reads it. A press where the lines of two rulers cross, at
// the third and the ninth harmonic of the document's note slider, sounds the vowel chart's preset
// ("Steady tone", whose resonances are applied) at the slider's pitch with the pressed pair as its
// first two resonances: the two harmonics under them stand above their neighbours, where the
// generator's own settings (110 Hz, resonances off) sounded before.
#include "GuideProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int monitorRate = 48000;

// The energy of the frequencies [low, high) in steps of 2 Hz.
double bandEnergy(const std::vector<float>& samples, double low, double high)
{
    double energy = 0.0;
    for (double f = low; f < high; f += 2.0) {
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * f / monitorRate);
        double s1 = 0.0;
        double s2 = 0.0;
        for (const float x : samples) {
            const double s0 = x + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        energy += s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    }
    return energy;
}

class VowelChartTone : public GuideProgramTest {
protected:
    // The energy of harmonic n of f0: the band half a harmonic wide on either side, which holds the
    // tone's vibrato.
    static double harmonic(const std::vector<float>& samples, double f0, int n)
    {
        return bandEnergy(samples, (n - 0.5) * f0, (n + 0.5) * f0);
    }

    // The second of sound that the monitor holds from half a second after the first sound at or
    // after the sample from (past the tone's fade-in); empty when none comes.
    static std::vector<float> heardSecond(const TestSupport::MonitorRecorder& recorder, size_t from)
    {
        std::vector<float> samples;
        size_t start = 0;
        const bool heard = waitUntil(
            [&] {
                samples = recorder.samples();
                for (start = from; start < samples.size() && std::abs(samples[start]) < 0.01f; ++start) { }
                return samples.size() >= start + monitorRate * 3 / 2;
            },
            Deadlines::reaction);
        if (!heard)
            return {};
        const auto first = samples.begin() + std::ptrdiff_t(start + monitorRate / 2);
        return std::vector<float>(first, first + monitorRate);
    }
};

// With or without a note slider in the document.
struct SliderCase {
    const char* name;
    bool slider;
};

class VowelChartTones : public VowelChartTone, public testing::WithParamInterface<SliderCase> { };

TEST_P(VowelChartTones, APressSoundsThePresetAtTheSlidersPitchWithThePairAsItsResonances)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    if (GetParam().slider) {
        // A slider inserted over a stretch of the voice takes its pitch.
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.5 }, { "endSec", 1.5 } }).isEmpty())
            << remote.lastReply();
        ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_INSERTNOTESLIDER" } }).isEmpty())
            << remote.lastReply();
        remote.result("selection.clear");
    }
    const std::vector<double> sliders = savedSliders().sliders;
    ASSERT_EQ(sliders.size(), GetParam().slider ? 1u : 0u);
    // Without a slider the chart's tone takes "vowelChartPlayFundamental".
    const double f0 = sliders.empty() ? 75.0 : sliders.front();
    ASSERT_TRUE(openVowelChart()) << describeWindows();
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    leaveThePointerAside();
    const QImage without
        = settledVowelChart("chart-without-rulers", [](const QImage& image) { return !image.isNull(); });
    ASSERT_FALSE(without.isNull());
    placeRulers(rows, { 3 * f0, 9 * f0 });
    leaveThePointerAside();
    std::optional<QPoint> lines;
    settledVowelChart("chart-with-rulers",
        [&](const QImage& image) { return (lines = rulerCrossing(without, image)).has_value(); });
    ASSERT_TRUE(lines) << "no ruler lines across the chart; see chart-with-rulers.png";

    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    const size_t before = recorder->sampleCount();
    const QRect plot = vowelChartPlot().value_or(QRect());
    const QPoint press = toScreen(plot.topLeft() + *lines);
    screen().press(press.x(), press.y());
    const std::vector<float> heard = heardSecond(*recorder, before);
    screen().release();
    ASSERT_FALSE(heard.empty()) << "the press sounds nothing; log:\n" << runLog();

    EXPECT_NEAR(TestSupport::fundamentalOf(heard, monitorRate, 60.0, 400.0), f0, 0.03 * f0)
        << "the tone's pitch is not the slider's";
    // Without resonances each of these harmonics is weaker than the one below it (the preset
    // falls by 12 dB an octave).
    for (const int n : { 3, 9 }) {
        const double peak = harmonic(heard, f0, n);
        EXPECT_GT(peak, harmonic(heard, f0, n - 1)) << "harmonic " << n << " is no resonance peak";
        EXPECT_GT(peak, harmonic(heard, f0, n + 1)) << "harmonic " << n << " is no resonance peak";
    }
}

INSTANTIATE_TEST_SUITE_P(, VowelChartTones,
    testing::Values(SliderCase { "WithoutASlider", false }, SliderCase { "AtTheSlidersPitch", true }),
    [](const testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.name); });

} // namespace
