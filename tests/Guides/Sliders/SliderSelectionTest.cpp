/*
 * Exercises selection, focus and the switch between pinned columns and timeline notes in
 * SliderData. The tests set counts, pixel spans or focus by hand, make one call and read the
 * public fields back. Pinned sliders are measured in columns and notes in seconds, so the same
 * range call gives different units in the two modes.
 */
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

using SliderTests::placeNotes;

TEST(SliderSelection, RangeSelectsWholeSlidersOrWholeDrawnSpans)
{
    SliderData data;
    placeNotes(data, { { 1.0f, 3.0f, 100.0f }, { 4.0f, 5.0f, 200.0f } });
    data.sliders[0].pixelStart = 100;
    data.sliders[0].pixelEnd = 300;
    data.sliders[1].pixelStart = 400;
    data.sliders[1].pixelEnd = 500;

    // The time range 0.5 to 2.0 cuts through the first note, which ends at 3.0, and a partial
    // overlap does not select.
    data.selectInRange(0, 50, 0.5, 2.0);
    EXPECT_FALSE(data.sliders[0].isSelected);
    // Now 1.0 to 3.0 lies wholly inside the times. That is enough, although pixels 0 to 50 miss
    // the drawn span of 100 to 300.
    data.selectInRange(0, 50, 0.5, 3.5);
    EXPECT_TRUE(data.sliders[0].isSelected);
    EXPECT_FALSE(data.sliders[1].isSelected);
    EXPECT_EQ(data.selectedSliders, std::vector<int32_t> { 0 });
    // The reverse case: the times cover part of the note, but pixels 90 to 310 enclose its drawn
    // span. The stored range keeps the requested times and does not grow to the note's bounds.
    data.selectInRange(90, 310, 1.5, 2.5);
    EXPECT_TRUE(data.sliders[0].isSelected);
    EXPECT_DOUBLE_EQ(data.selectionRangeStart, 1.5);
    EXPECT_DOUBLE_EQ(data.selectionRangeEnd, 2.5);
}

TEST(SliderSelection, PinnedRangeNeverSelectsHiddenRecords)
{
    SliderData data;
    data.setNumSliders(16, false);
    // Sixteen records stay in the vector while four are shown, at 100 pixels each in the 400 pixel
    // view.
    data.setNumSliders(4, false);
    data.viewLength = 400;
    data.selectInRange(0, 400, 0.0, 0.0);
    EXPECT_EQ(data.selectedSliders, (std::vector<int32_t> { 0, 1, 2, 3 }));
    EXPECT_DOUBLE_EQ(data.selectionRangeStart, 0.0);
    // For pinned sliders the stored range is in columns, here 0 to 4, whatever times were passed.
    EXPECT_DOUBLE_EQ(data.selectionRangeEnd, 4.0);
    data.selectAll();
    // Unlike the range call, selectAll takes the hidden records too.
    EXPECT_EQ(data.selectedSliders.size(), 16u);
    data.deselectAll();
    EXPECT_TRUE(data.selectedSliders.empty());
}

TEST(SliderSelection, FocusMovesBetweenSlidersAndWraps)
{
    SliderData data;
    data.setNumSliders(3, false);
    const int overtones[] = { 3, 5, 0 };
    const int undertones[] = { 2, 1, 0 };
    for (int i = 0; i < 3; ++i) {
        data.sliders[size_t(i)].setNumOvertones(overtones[i]);
        data.sliders[size_t(i)].setNumUndertones(undertones[i]);
        data.rebuildLines(data.sliders[size_t(i)]);
    }
    // The count drops from 5 to 4 after the lines were built, so they are rebuilt before the focus
    // moves here.
    data.sliders[1].setNumOvertones(4);
    data.rebuildLines(data.sliders[1]);

    data.setFocus(SliderHarmonicRef(0, &data.sliders[0], 3));
    EXPECT_TRUE(data.sliders[0].lineForHarmonic(3)->marked);
    auto [line, harmonic] = data.focusAdjacentSlider(true);
    // The move lands on the target's highest harmonic, 4, and does not keep the number 3.
    EXPECT_EQ(harmonic, 4);
    EXPECT_EQ(data.currentSlider, 1);
    EXPECT_FALSE(data.sliders[0].lineForHarmonic(3)->marked);
    EXPECT_EQ(line, data.focusedLine());
    std::tie(line, harmonic) = data.focusAdjacentSlider(true);
    EXPECT_EQ(harmonic, 0);
    EXPECT_EQ(data.currentSlider, 2);

    data.setFocus(SliderHarmonicRef(0, &data.sliders[0], -2));
    std::tie(line, harmonic) = data.focusAdjacentSlider(true);
    // Starting from an undertone ends on the same harmonic 4.
    EXPECT_EQ(harmonic, 4);

    data.setFocus(SliderHarmonicRef(0, &data.sliders[0], 3));
    std::tie(line, harmonic) = data.focusAdjacentHarmonic(true);
    // Harmonic 3 is the top of slider 0, so the next step wraps to its deepest undertone, and the
    // step back returns.
    EXPECT_EQ(harmonic, -2);
    std::tie(line, harmonic) = data.focusAdjacentHarmonic(false);
    EXPECT_EQ(harmonic, 3);

    data.currentSlider = -1;
    // Without a focus, moving backwards starts from the last slider.
    std::tie(line, harmonic) = data.focusAdjacentSlider(false);
    EXPECT_EQ(data.currentSlider, 2);
    // An index past the end must yield null, not an access outside the vector.
    data.currentSlider = 7;
    EXPECT_EQ(data.focusedLine(), nullptr);
    EXPECT_EQ(data.wrapFocusedHarmonic(), nullptr);
}

TEST(SliderSelection, SwitchingModesPlacesAndRestoresNotes)
{
    SliderData data;
    data.setNumSliders(2, false);
    data.setDisplayRange(10.0, 20.0, nullptr, false);
    data.sliders[1].frequency = 330.0f;

    data.setNoteSliderMode(true);
    ASSERT_EQ(data.sliders.size(), 2u);
    // Two columns share the ten displayed seconds, 5 seconds each.
    EXPECT_FLOAT_EQ(data.sliders[0].begin, 10.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].end, 15.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].begin, 15.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].end, 20.0f);
    EXPECT_EQ(data.parkedSliders.size(), 2u);

    // A note that began before the displayed range is not pinned.
    data.sliders[0].begin = 9.5f;
    data.setNoteSliderMode(false);
    ASSERT_EQ(data.sliders.size(), 1u);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 330.0f);
    // Source indices are half open: [1, 2) is the second note, the one that was pinned.
    EXPECT_EQ(data.sourceRangeStart, 1);
    EXPECT_EQ(data.sourceRangeEnd, 2);
    EXPECT_EQ(data.numSliders, 1);

    data.sliders[0].frequency = 999.0f;
    data.setNoteSliderMode(true);
    ASSERT_EQ(data.sliders.size(), 2u);
    // The 999 Hz set on the pinned copy is dropped. The note comes back with 330 Hz, and the other
    // keeps its early begin of 9.5.
    EXPECT_FLOAT_EQ(data.sliders[1].frequency, 330.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].begin, 9.5f);
    EXPECT_DOUBLE_EQ(data.endOfNotes(), 20.0);
}

TEST(SliderSelection, TimeRangeOfAPinnedSliderReadsTheDisplayedRange)
{
    SliderData data;
    data.setNumSliders(2, false);
    data.setDisplayRange(10.0, 20.0, nullptr, false);
    const auto [t0, t1] = data.timeRangeOf(data.sliders[0]);
    // Column 0 of 2 covers the first half of 10 to 20.
    EXPECT_DOUBLE_EQ(t0, 10.0);
    EXPECT_DOUBLE_EQ(t1, 15.0);
}
