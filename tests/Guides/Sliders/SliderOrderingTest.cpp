/*
 * Checks how SliderData picks a neighbour, sorts by pitch and gathers matching lines. The tests
 * size the data with setNumSliders and then work on the sliders vector directly. Shrinking the
 * count leaves surplus records in that vector, so a loop over it also touches hidden sliders.
 */
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

TEST(SliderOrdering, NeighbourSlider)
{
    struct Case {
        int count;
        int focus;
        int index;
        bool previousFirst;
        int neighbour;
    };
    // In { 3, 2, 0, false, 2 } the focused slider 2 beats the nearer slider 1, while { 3, 0, 2,
    // true, 1 } takes the previous slider despite the focus on 0.
    const Case cases[] = {
        { 1, -1, 0, false, -1 },
        { 2, -1, 0, false, 1 },
        { 2, 0, 1, true, 0 },
        { 2, 1, 1, false, 0 },
        { 3, -1, 0, false, 1 },
        { 3, -1, 2, false, 1 },
        { 3, 2, 0, false, 2 },
        { 3, 0, 2, true, 1 },
        { 3, 2, 2, false, 1 },
        { 3, -1, 3, false, -1 },
    };
    for (const Case& c : cases) {
        SliderData data;
        data.setNumSliders(c.count, false);
        data.currentSlider = c.focus;
        EXPECT_EQ(data.neighbourIndex(c.index, c.previousFirst), c.neighbour)
            << c.count << " " << c.focus << " " << c.index << " " << c.previousFirst;
    }
}

TEST(SliderOrdering, PitchSortUsesTheDeepestUndertone)
{
    SliderData data;
    data.setNumSliders(2, false);
    data.sliders[0].frequency = 150.0f;
    data.sliders[1].frequency = 400.0f;
    data.sliders[1].setNumUndertones(3);
    for (SliderLine& s : data.sliders)
        data.rebuildLines(s);
    data.selectAll();
    // A third of 400 Hz is about 133 Hz, below 150, so the slider with undertones sorts first.
    data.sortSelectedByPitch(nullptr);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 400.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].frequency, 150.0f);
    // Columns belong to the slot, so the moved sliders exchange their begin values.
    EXPECT_FLOAT_EQ(data.sliders[0].begin, 0.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].begin, 1.0f);
}

TEST(SliderOrdering, CollectMatchingLinesIgnoresHiddenRecords)
{
    SliderData data;
    SliderTests::pinSliders(data, { 100.0f, 100.0f, 100.0f });
    data.setNumSliders(2, false);
    for (SliderLine& s : data.sliders)
        s.overtoneLines[0].matching = true;
    // The null entry must be gone afterwards: the call replaces the list instead of appending.
    std::vector<Line*> lines { nullptr };
    data.collectMatchingLines(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], &data.sliders[0].overtoneLines[0]);
    EXPECT_EQ(lines[1], &data.sliders[1].overtoneLines[0]);
}
