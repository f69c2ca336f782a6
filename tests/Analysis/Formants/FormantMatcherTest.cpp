/*
 * Checks a fit that adjusts the bandwidths and gains of a formant list until their sum of Lorentz
 * curves matches a measured curve. Each case supplies a measurement and start values, and
 * optimizeParameters rewrites the list in place while the centre frequencies stay put. A weak pull
 * towards a width of 200 and an amplitude of 0.1 settles whatever the data leaves open, which also
 * slightly biases well-measured formants.
 */
#include "Analysis/Formants/FormantMatcher.h"

#include <gtest/gtest.h>

namespace {

struct Peak {
    double frequency;
    double width;
    double amplitude;
};

Options::FilterParamBase start(double frequency, double width, double amplitude)
{
    Options::FilterParamBase formant;
    formant.frequency = frequency;
    formant.bandwidth = width;
    formant.gain = amplitude;
    return formant;
}

// A sum of Lorentzians measured every 10 Hz from 0 to 4000 Hz.
struct Measurement {
    explicit Measurement(const std::vector<Peak>& peaks)
    {
        for (int f = 0; f <= 4000; f += 10) {
            double y = 0.0;
            for (const Peak& p : peaks) {
                // A point one width from the centre has x = 1 and gets half the amplitude, so the
                // width is half the full width at half height. It must not be zero.
                const double x = (f - p.frequency) / p.width;
                y += p.amplitude / (1.0 + x * x);
            }
            frequencies.push_back(static_cast<float>(f));
            values.push_back(static_cast<float>(y));
        }
    }
    std::vector<float> frequencies;
    std::vector<float> values;
};

} // namespace

TEST(FormantMatcher, RecoversWidthsAndAmplitudes)
{
    const std::vector<Peak> truth = { { 500, 80, 1.0 }, { 1500, 150, 0.5 }, { 2500, 250, 0.2 } };
    const Measurement measured(truth);
    struct Case {
        const char* what;
        double width;
        double amplitude;
    };
    // The same solution has to be reached from starts at, above and below the usual values,
    // including an amplitude of 0.
    const Case starts[] = {
        { "at the regulariser targets", 200.0, 0.1 },
        { "wide and loud", 450.0, 5.0 },
        { "outside the bounds", 1.0, 0.0 },
    };
    for (const Case& c : starts) {
        SCOPED_TRACE(c.what);
        std::vector<Options::FilterParamBase> formants;
        for (const Peak& p : truth)
            formants.push_back(start(p.frequency, c.width, c.amplitude));
        FormantMatcher::optimizeParameters(formants, measured.frequencies, measured.values);
        ASSERT_EQ(formants.size(), truth.size());
        for (size_t i = 0; i < truth.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(formants[i].frequency, truth[i].frequency);
            // The tolerance is relative, 1.6 Hz for a width of 80 and 5 Hz for 250, and leaves
            // room for the pull towards the targets.
            EXPECT_NEAR(formants[i].bandwidth, truth[i].width, 0.02 * truth[i].width);
            EXPECT_NEAR(formants[i].gain, truth[i].amplitude, 0.02 * truth[i].amplitude);
        }
    }
}

TEST(FormantMatcher, UnconstrainedFormantStaysNearTheTargets)
{
    const Measurement measured({ { 800, 100, 1.0 } });
    // The second formant lies far above the last measured point at 4000 Hz, where it adds less
    // than 0.0001. The data therefore hardly constrains it, and the pull takes it from 60 and 2.0
    // to about 200 and 0.1.
    std::vector<Options::FilterParamBase> formants = { start(800, 150, 0.5), start(20000, 60, 2.0) };
    FormantMatcher::optimizeParameters(formants, measured.frequencies, measured.values);
    EXPECT_NEAR(formants[0].bandwidth, 100.0, 2.0);
    EXPECT_NEAR(formants[0].gain, 1.0, 0.02);
    EXPECT_NEAR(formants[1].bandwidth, 200.0, 10.0);
    EXPECT_NEAR(formants[1].gain, 0.1, 0.01);
}

TEST(FormantMatcher, TwoFormantsOnOneCentreShareThePeak)
{
    const Measurement measured({ { 1000, 120, 0.8 } });
    std::vector<Options::FilterParamBase> formants = { start(1000, 120, 0.3), start(1000, 120, 0.3) };
    FormantMatcher::optimizeParameters(formants, measured.frequencies, measured.values);
    // With equal centres and widths the data fixes only the sum of the amplitudes, so the
    // individual shares are not tested.
    EXPECT_NEAR(formants[0].gain + formants[1].gain, 0.8, 0.02);
    EXPECT_NEAR(formants[0].bandwidth, 120.0, 5.0);
    EXPECT_NEAR(formants[1].bandwidth, 120.0, 5.0);
}

TEST(FormantMatcher, WithoutMeasurementEverythingMovesToTheTargets)
{
    // The starts lie on both sides of the targets. Without data only the pull acts, so the
    // tolerances can be much tighter than with a measurement.
    std::vector<Options::FilterParamBase> formants = { start(500, 60, 2.0), start(1500, 400, 0.01) };
    FormantMatcher::optimizeParameters(formants, {}, {});
    for (const Options::FilterParamBase& formant : formants) {
        EXPECT_NEAR(formant.bandwidth, 200.0, 1e-3);
        EXPECT_NEAR(formant.gain, 0.1, 1e-5);
    }
}

TEST(FormantMatcher, EmptyListAndUnequalMeasurement)
{
    std::vector<Options::FilterParamBase> none;
    FormantMatcher::optimizeParameters(none, { 100.0f }, { 1.0f });
    EXPECT_TRUE(none.empty());

    // The longer of the two measurement vectors is cut to the shorter.
    const Measurement measured({ { 700, 90, 0.6 } });
    std::vector<float> longer = measured.values;
    // The 50 extra values have no frequencies. At 100 against a peak of 0.6 they would ruin the
    // fit if they were used.
    longer.resize(longer.size() + 50, 100.0f);
    std::vector<Options::FilterParamBase> formants = { start(700, 200, 0.1) };
    FormantMatcher::optimizeParameters(formants, measured.frequencies, longer);
    EXPECT_NEAR(formants[0].bandwidth, 90.0, 2.0);
    EXPECT_NEAR(formants[0].gain, 0.6, 0.02);
}
