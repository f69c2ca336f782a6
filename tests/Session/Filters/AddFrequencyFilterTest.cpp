/*
 * Checks where a new filter band is centred: on the given frequency, or, when that is 0, on the
 * pitch of the selection, on the pitch at the cursor when nothing is selected, and on 200 Hz where
 * no pitch is found. One window on a file of silence and two tones serves all the cases, once its
 * pitch track has settled. The centre is compared in pixels of the frequency axis, not in hertz.
 */
#include "FilterPitchFixture.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Session/Document/FileSessionViewData.h"

#include <algorithm>

namespace {

constexpr int kRate = FilterPitchTest::kRate;
constexpr int32_t kHalf = kRate / 2;

// Half a second each of silence, 220 Hz and 440 Hz.
std::vector<float> silenceThenTwoTones()
{
    std::vector<float> samples(static_cast<size_t>(kHalf), 0.0f);
    for (const double hertz : { 220.0, 440.0 }) {
        const std::vector<float> tone = TestSupport::sine(hertz, kRate, kHalf, 0.5);
        samples.insert(samples.end(), tone.begin(), tone.end());
    }
    return samples;
}

// The band's centre on the axis it was sized on, in pixels.
double centrePixel(const LinLogConverter& axis, const FrequencyFilter& band)
{
    // Averaged after the conversion, since on a logarithmic stretch of the axis the middle in
    // pixels is not the mean frequency: 100 and 400 Hz meet at 200 Hz there, not at 250.
    return (axis.frequencyToPixel(band.lowerFrequency) + axis.frequencyToPixel(band.upperFrequency)) / 2.0;
}

} // namespace

TEST_F(FilterPitchTest, ANewFilterTakesTheGivenFrequencyElseThePitchTheWindowPointsAt)
{
    struct Case {
        const char* name;
        double frequency;
        FrameRange selection;
        int32_t cursor;
        double expected;
    };
    // The last two cases put the cursor over other audio to show that the selection wins: frames
    // 46100 to 64150 give 440 Hz with the cursor in silence, and a silent selection gives 200 Hz
    // although the cursor stands in the 220 Hz tone.
    const Case cases[] = {
        { "given frequency", 500.0, FrameRange(), kHalf + kHalf / 2, 500.0 },
        { "given frequency over a selection", 1000.0, FrameRange(2 * kHalf, 3 * kHalf), 0, 1000.0 },
        { "pitch at the cursor", 0.0, FrameRange(), kHalf + kHalf / 2, 220.0 },
        { "cursor in silence", 0.0, FrameRange(), kHalf / 2, 200.0 },
        { "cursor past the end", 0.0, FrameRange(), 10 * kRate, 200.0 },
        { "pitch over the selection", 0.0, FrameRange(2 * kHalf + 2000, 3 * kHalf - 2000), kHalf / 2, 440.0 },
        { "selection in silence", 0.0, FrameRange(1000, kHalf - 4000), kHalf + kHalf / 2, 200.0 },
    };
    SessionHandle* window = openSamples("tones.wav", silenceThenTwoTones());
    ASSERT_NE(window, nullptr);
    PitchCache& cache = window->document().pitchCache();
    const std::vector<Probe> track { { kHalf / 2, 0.0 }, { kHalf + kHalf / 2, 220.0 }, { 2 * kHalf + kHalf / 2, 440.0 } };
    ASSERT_TRUE(settlesAt(cache, track)) << describe(cache, track);

    // A copy, so giving it 512 pixels when it has no length leaves the window's own axis as it is.
    LinLogConverter axis = window->viewData().drawTables.axis(0);
    if (axis.pixelLength() < 1.0)
        axis.setPixelSize(512);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrequencyFilterData& list = filters(*window);
        list.clear();
        window->viewData().timeLine().setSelection(c.selection, 0, 0);
        window->viewData().timeLine().setPlaybackCursor(c.cursor, false);
        ASSERT_TRUE(window->addFrequencyFilter(c.frequency));
        ASSERT_EQ(list.filters.size(), 1u);
        const FrequencyFilter& band = list.filters.front();
        EXPECT_LT(band.lowerFrequency, c.expected);
        EXPECT_GT(band.upperFrequency, c.expected);
        // Within the rounding to a whole pixel and 2 % of pitch.
        EXPECT_NEAR(centrePixel(axis, band), axis.frequencyToPixel(c.expected),
            0.5 + std::fabs(axis.frequencyToPixel(c.expected * 1.02) - axis.frequencyToPixel(c.expected)));
    }
    engine.closeSession(window);
}
