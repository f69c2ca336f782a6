/*
 * Checks four formant models, numbered 0 to 3, against closed formulas. create picks the model,
 * setFormants fills it, and responseAt evaluates the combined curve, which responseOnGrid and
 * intensities also report in their own form. Models 0 to 2 multiply the responses of their
 * formants and give 1 when empty, whereas model 3 adds them and gives 0. An array that never
 * received setFormants behaves as an empty one.
 */
#include "Analysis/Formants/FormantFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace FormantFunctions;

namespace {

constexpr float kRate = 44100.0f;

// The meaning of the gain depends on the model: an exponent for 1, a blend between flat and full
// resonance for 2, and the peak height for 3.
Options::FilterParamBase formant(double frequency, double bandwidth, double gain)
{
    Options::FilterParamBase formant;
    formant.frequency = frequency;
    formant.bandwidth = bandwidth;
    formant.gain = gain;
    return formant;
}

// Builds a new array for each call, so no formants carry over between evaluations. The at() call
// throws if no value came back.
float responseOf(int modelType, const std::vector<Options::FilterParamBase>& formants, float f)
{
    auto array = FormantArrayBase::create(modelType, kRate);
    array->setFormants(formants);
    std::vector<float> out;
    array->responseAt({ f }, out);
    return out.at(0);
}

double fantAtCentre(double f, double b)
{
    // With h as half the bandwidth, the pole pair's magnitude at its own centre reduces to this
    // form. For 500 and 100, h is 50 and the result is 252500 / (50 * 1001.25), about 5.04.
    const double h = b / 2.0;
    return (f * f + h * h) / (h * std::sqrt(4.0 * f * f + h * h));
}

} // namespace

TEST(FormantFunctions, CreateKnowsFourModels)
{
    for (int type = 0; type < 4; ++type) {
        auto array = FormantArrayBase::create(type, kRate);
        ASSERT_NE(array, nullptr) << type;
        EXPECT_EQ(array->size(), 0);
        array->setFormants({ formant(500, 80, 1), formant(1500, 120, 1) });
        EXPECT_EQ(array->size(), 2);
    }
    // Numbers outside 0 to 3 give a null pointer rather than a default model, so callers have to
    // check.
    EXPECT_EQ(FormantArrayBase::create(4, kRate), nullptr);
    EXPECT_EQ(FormantArrayBase::create(-1, kRate), nullptr);
}

TEST(FormantFunctions, SingleFormantResponses)
{
    // The cosine shape works in single precision, near 1 - r = 0.007 here.
    const double r = std::exp(-std::numbers::pi * 100.0 / kRate);
    struct Case {
        const char* what;
        int type;
        Options::FilterParamBase formant;
        float frequency;
        double expected;
        double tolerance;
    };
    // The value 401 is 1 + (2 * 1000 / 100)^2, the squared peak of model 1, and a gain of 0.5
    // takes one more root. For model 2 the peak 1 / (1 - r)^2 is near 19800, so a tolerance of 20
    // is about 0.1 percent. Model 3 falls to half height one full bandwidth from the centre: 0.8 /
    // (1 + 1) = 0.4 at 900 and 1100 Hz.
    const Case cases[] = {
        { "Fant at its centre", 0, formant(500, 100, 0), 500.0f, fantAtCentre(500, 100), 1e-3 },
        { "Fant at 0 Hz", 0, formant(500, 100, 0), 0.0f, 1.0, 1e-6 },
        { "complex at 0 Hz", 1, formant(1000, 100, 1), 0.0f, 1.0, 1e-9 },
        { "complex at its centre", 1, formant(1000, 100, 1), 1000.0f, std::sqrt(401.0), 1e-4 },
        { "complex squared", 1, formant(1000, 100, 2), 1000.0f, 401.0, 1e-2 },
        { "complex halved", 1, formant(1000, 100, 0.5), 1000.0f, std::pow(401.0, 0.25), 1e-5 },
        { "cosine flat", 2, formant(1000, 100, 0), 1000.0f, 1.0, 0.0 },
        { "cosine flat elsewhere", 2, formant(1000, 100, 0), 3000.0f, 1.0, 0.0 },
        { "cosine full at its centre", 2, formant(1000, 100, 1), 1000.0f, 1.0 / ((1 - r) * (1 - r)), 20.0 },
        { "cosine half blend", 2, formant(1000, 100, 0.5), 1000.0f, 0.5 + 0.5 / ((1 - r) * (1 - r)), 10.0 },
        { "Lorentz peak", 3, formant(1000, 100, 0.8), 1000.0f, 0.8, 1e-7 },
        { "Lorentz half height below", 3, formant(1000, 100, 0.8), 900.0f, 0.4, 1e-7 },
        { "Lorentz half height above", 3, formant(1000, 100, 0.8), 1100.0f, 0.4, 1e-7 },
        { "Lorentz of no width at its centre", 3, formant(1000, 0, 0.8), 1000.0f, 0.8, 0.0 },
        { "Lorentz of no width elsewhere", 3, formant(1000, 0, 0.8), 1001.0f, 0.0, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float value = responseOf(c.type, { c.formant }, c.frequency);
        // A Lorentz curve of no width at its centre would be 0 / 0 if computed directly, so NaN is
        // ruled out separately.
        EXPECT_FALSE(std::isnan(value));
        // The relative part allows for float rounding of large responses and also applies where
        // the table says 0.0.
        EXPECT_NEAR(value, c.expected, c.tolerance + 1e-6 * c.expected);
    }
}

TEST(FormantFunctions, CosineFullResonanceIsOneOverD)
{
    const double r = std::exp(-std::numbers::pi * 150.0 / kRate);
    const double theta = 2.0 * std::numbers::pi * 700.0 / kRate;
    for (float f : { 0.0f, 400.0f, 700.0f, 2500.0f }) {
        const double omega = 2.0 * std::numbers::pi * f / kRate;
        // Squared distance between the unit circle and a pole of radius r. It is smallest at 700
        // Hz, where the cosine is 1 and d is (1 - r)^2.
        const double d = 1.0 - 2.0 * r * std::cos(omega - theta) + r * r;
        EXPECT_NEAR(responseOf(2, { formant(700, 150, 1) }, f), 1.0 / d, 1e-3 / d) << f;
    }
}

TEST(FormantFunctions, PoliciesCombineFormantsInOrder)
{
    const std::vector<Options::FilterParamBase> pair = { formant(500, 80, 0.6), formant(1500, 200, 0.3) };
    for (int type : { 0, 1, 2 }) {
        SCOPED_TRACE(type);
        const float f = 900.0f;
        // Each formant is evaluated alone first, so the combining rule is tested without repeating
        // the model's formula.
        const float product = responseOf(type, { pair[0] }, f) * responseOf(type, { pair[1] }, f);
        EXPECT_NEAR(responseOf(type, pair, f), product, 1e-5 * product);
        EXPECT_EQ(responseOf(type, {}, f), 1.0f);
    }
    // Model 3 adds instead, so its empty list gives 0, the neutral value of a sum.
    const float sum = responseOf(3, { pair[0] }, 900.0f) + responseOf(3, { pair[1] }, 900.0f);
    EXPECT_NEAR(responseOf(3, pair, 900.0f), sum, 1e-6);
    EXPECT_EQ(responseOf(3, {}, 900.0f), 0.0f);
}

TEST(FormantFunctions, ResponseOnGridHasOneValuePerBinFromZero)
{
    FFTPointsBase grid;
    grid.initializeFrequencyTable(kRate, 1024);
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        auto array = FormantArrayBase::create(type, kRate);
        array->setFormants({ formant(600, 90, 1), formant(1800, 150, 0.5) });
        // The three stale values must be replaced, not appended to. A table of 1024 points has 512
        // bins, with bin i at i * 44100 / 1024 Hz, starting from 0.
        std::vector<float> out(3, -1.0f);
        array->responseOnGrid(grid, out);
        ASSERT_EQ(out.size(), 512u);
        std::vector<float> frequencies;
        for (int i = 0; i < 512; ++i)
            frequencies.push_back(static_cast<float>(i * grid.binWidth));
        std::vector<float> expected;
        array->responseAt(frequencies, expected);
        // Exact equality requires both paths to evaluate the same float frequencies.
        EXPECT_EQ(out, expected);
    }
    // A grid that was never initialized has no bins, and the old output must be cleared.
    FFTPointsBase empty;
    std::vector<float> out(5, 1.0f);
    FormantArrayBase::create(0, kRate)->responseOnGrid(empty, out);
    EXPECT_TRUE(out.empty());
}

TEST(FormantFunctions, IntensitiesRebuildTheRows)
{
    auto array = FormantArrayBase::create(3, kRate);
    const std::vector<Options::FilterParamBase> formants
        = { formant(500, 100, 1.0), formant(2000, 100, 0.1) };
    array->setFormants(formants);
    // Five old rows, one with a foreign frequency, show that the list is rebuilt to the length of
    // the formants.
    std::vector<Options::FilterParam> rows(5);
    rows[0].frequency = 123.0;
    array->intensities(formants, rows);
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].frequency, formants[i].frequency);
        EXPECT_EQ(rows[i].bandwidth, formants[i].bandwidth);
        EXPECT_EQ(rows[i].gain, formants[i].gain);
        EXPECT_TRUE(rows[i].enabled);
        EXPECT_FALSE(rows[i].hasIntensity);
    }
    // The intensity is the whole array's response at the row's own centre, in dB. The other
    // formant is 1500 Hz or 15 widths away and adds its gain / 226, giving about 0.004 dB here and
    // about -19.6 dB for the second row.
    const double at500 = 1.0 + 0.1 / (1.0 + 225.0);
    EXPECT_NEAR(rows[0].intensity, 20.0 * std::log10(at500), 1e-4);
    const double at2000 = 1.0 / (1.0 + 225.0) + 0.1;
    EXPECT_NEAR(rows[1].intensity, 20.0 * std::log10(at2000), 1e-4);
}

TEST(FormantFunctions, IntensitiesOfAnEmptyArray)
{
    const std::vector<Options::FilterParamBase> formants = { formant(500, 100, 1.0) };
    std::vector<Options::FilterParam> rows;
    // The rows follow the passed list while the level comes from the array, which is empty here. A
    // response of 1 gives 0 dB, and the sum of 0 in model 3 gives minus infinity.
    FormantArrayBase::create(0, kRate)->intensities(formants, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].intensity, 0.0);
    FormantArrayBase::create(3, kRate)->intensities(formants, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(std::isinf(rows[0].intensity) && rows[0].intensity < 0);
}
