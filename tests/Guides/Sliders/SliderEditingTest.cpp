/*
 * Exercises the edits on slider data: frequency changes, moving with snapping, inserting,
 * deleting, spacing, sorting by pitch, pinning and inverting. Each test sets up pinned sliders or
 * timed notes, calls the edit directly and reads the records back. Edits on a group need the
 * selection made first, and spacing also needs a selected range. A pitch sort given a view goes on
 * after the call returns, so those tests either run the event loop or start another edit that ends
 * the glide.
 */
#include "Guides/Sliders/Data/SliderViewRefresh.h"
#include "Guides/Sliders/Geometry/SliderMetrics.h"
#include "SliderTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using SliderTests::Axis;
using SliderTests::placeNotes;
using SliderTests::RecordingContext;

namespace {

// Records the start of the first slider at each refresh.
class CountingView : public SliderViewRefresh {
public:
    // Called by the pitch glide at its steps. The record is taken from the live data, so starts
    // holds the path that the first slider took, in time order.
    void refreshSliderView() override
    {
        ++refreshes;
        if (data && !data->sliders.empty())
            starts.push_back(data->sliders[0].extentStart);
    }
    // May stay null; refreshes are then counted without reading positions.
    const SliderData* data = nullptr;
    int refreshes = 0;
    std::vector<float> starts;
};

// Pinned sliders with the given extents.
void setExtents(SliderData& data, const std::vector<std::pair<float, float>>& extents)
{
    // Must come before the loop, since it provides the records that the loop writes to. The even
    // columns it lays out are then overwritten.
    data.setNumSliders(static_cast<int>(extents.size()), true);
    for (size_t i = 0; i < extents.size(); ++i) {
        data.sliders[i].extentStart = extents[i].first;
        data.sliders[i].extentEnd = extents[i].second;
    }
}

} // namespace

TEST(SliderEditing, SingleEditsFloorAtOneHertz)
{
    SliderData data;
    SliderTests::pinSliders(data, { 220.0f });
    SliderHarmonicRef ref(0, &data.sliders[0], 1);
    // The floor applies to the harmonic being edited, not to the fundamental. Harmonic 1 is twice
    // the fundamental, so 0.4 is raised to 1 Hz and the fundamental becomes 1 / 2 = 0.5.
    data.setHarmonicFrequency(ref, false, 0.4f);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 0.5f);
    // Here the fundamental itself is edited, so the floor gives exactly 1 Hz.
    data.setFundamental(&data.sliders[0], false, -3.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 1.0f);
    data.setFundamental(&data.sliders[0], false, 300.0f);
    // A limit below the fundamental leaves room for no overtone, and the count ends at 0 rather
    // than below it.
    data.setOvertoneLimit(&data.sliders[0], 0.0f);
    EXPECT_EQ(data.sliders[0].numOvertones, 0);
}

// A selected group dragged towards 0 Hz kept no floor and could reach 0 Hz fundamentals, which
// the vowel chart's harmonic loops never leave.
TEST(SliderEditing, GroupEditMovesTogetherAndKeepsAFloor)
{
    SliderData data;
    SliderTests::pinSliders(data, { 100.0f, 200.0f });
    data.selectAll();
    SliderHarmonicRef ref(1, &data.sliders[1], 0);
    // Taking the second slider from 200 to 300 Hz is a factor of 1.5, and the same factor takes
    // the first from 100 to 150 Hz.
    data.setHarmonicFrequency(ref, false, 300.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 150.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].frequency, 300.0f);

    // The data is not reset between these values, so each edit starts from the frequencies the
    // previous one left. Infinity is included because a ratio built from it would not be finite.
    for (float f : { 0.0f, -5.0f, std::numeric_limits<float>::infinity() }) {
        data.setHarmonicFrequency(ref, false, f);
        for (const SliderLine& s : data.sliders) {
            EXPECT_TRUE(std::isfinite(s.frequency)) << f;
            EXPECT_GE(s.frequency, 1.0f) << f;
        }
    }
}

TEST(SliderEditing, MovingSnapsTheStartEdgeWithinTolerance)
{
    SliderMetrics::compute(1.0);
    Axis axis(true, 300);
    RecordingContext dc(axis.converter, 1000, 300);
    struct Case {
        float centre;
        bool reversed;
        bool vertical;
        bool snapped;
        float start;
    };
    // Others' edges at 0.2/0.3 and 0.5/0.6; the moved slider is 0.1 wide.
    const Case cases[] = {
        { 0.352f, false, true, true, 0.3f }, // start 2 px from 0.3
        { 0.354f, false, true, false, 0.304f }, // 4 px: too far
        { 0.352f, true, false, true, 0.3f }, // reversed slider axis, same pixels
    };
    for (const Case& c : cases) {
        SliderData data;
        // Slider 1 is the one moved; sliders 0 and 2 supply the edges to snap to.
        setExtents(data, { { 0.2f, 0.3f }, { 0.6f, 0.7f }, { 0.5f, 0.6f } });
        dc.vertical = c.vertical;
        dc.reversed = c.reversed;
        // The slider axis gets 1000 pixels in either orientation, so 0.001 of the view is one
        // pixel. A centre of 0.352 with width 0.1 puts the start at 0.302, 2 pixels from 0.3; a
        // centre of 0.354 puts it 4 pixels away.
        dc.width = c.vertical ? 1000 : 300;
        dc.height = c.vertical ? 300 : 1000;
        SliderHarmonicRef ref(1, &data.sliders[1], 0);
        data.moveSlider(ref, true, dc, c.centre);
        EXPECT_NEAR(data.sliders[1].extentStart, c.start, 1e-5) << c.centre << " " << c.reversed;
        // Snapping shifts the whole slider; the width must not change with it.
        EXPECT_NEAR(data.sliders[1].extentEnd - data.sliders[1].extentStart, 0.1f, 1e-5);
    }
}

TEST(SliderEditing, BothEdgesNearSnapsTheStartEdge)
{
    SliderMetrics::compute(1.0);
    Axis axis(true, 300);
    RecordingContext dc(axis.converter, 1000, 300);
    SliderData data;
    // Against the moved slider at 0.2..0.3, the neighbours' edges at 0.198 and 0.302 are both 2
    // pixels away, one at each side. Only one can be met without changing the width, and the start
    // edge wins.
    setExtents(data, { { 0.1f, 0.198f }, { 0.5f, 0.6f }, { 0.302f, 0.4f } });
    SliderLine& moved = data.sliders[1];
    moved.extentStart = 0.2f;
    moved.extentEnd = 0.3f;
    EXPECT_TRUE(data.snapSliderEdges(moved, dc));
    EXPECT_NEAR(moved.extentStart, 0.198f, 1e-6);

    // Selected sliders are not snap targets. With both neighbours selected nothing is left to snap
    // to, and the call reports false.
    data.sliders[0].isSelected = true;
    data.sliders[2].isSelected = true;
    EXPECT_FALSE(data.snapSliderEdges(moved, dc));
}

TEST(SliderEditing, InsertingPinnedOverwritesTheFirstHiddenRecord)
{
    SliderData data;
    data.setNumSliders(16, false);
    // Lowering the count hides records instead of removing them: 16 remain, of which the first 4
    // are in use.
    data.setNumSliders(4, false);
    data.setDisplayRange(0.0, 4.0, nullptr, false);
    // Marks the first hidden record, so that the last check can tell whether it was overwritten.
    data.sliders[4].frequency = 777.0f;
    // The inserted span -1..5 is wider than the displayed 0..4, so the extent is cut to the full
    // view, 0..1.
    EXPECT_TRUE(data.insertSlider(0, -1.0, 5.0, 330.0f));
    EXPECT_EQ(data.numSliders, 5);
    // The maximum goes up by one although the hidden record was reused and the vector still holds
    // 16.
    EXPECT_EQ(data.maxSliders, 17);
    EXPECT_EQ(data.sliders.size(), 16u);
    // Searched by frequency among the five visible records, so the test does not depend on where
    // the new slider is put.
    const auto inserted = std::find_if(data.sliders.begin(), data.sliders.begin() + 5,
        [](const SliderLine& s) { return s.frequency == 330.0f; });
    ASSERT_NE(inserted, data.sliders.begin() + 5);
    EXPECT_FLOAT_EQ(inserted->extentStart, 0.0f);
    EXPECT_FLOAT_EQ(inserted->extentEnd, 1.0f);
    EXPECT_EQ(std::count_if(data.sliders.begin(), data.sliders.end(),
                  [](const SliderLine& s) { return s.frequency == 777.0f; }),
        0);
}

TEST(SliderEditing, DeletingEverySelectedRecordStopsAtZero)
{
    SliderData data;
    data.setNumSliders(16, false);
    data.setNumSliders(3, false);
    data.selectAll();
    // Sixteen records stand behind a count of 3, and none is left afterwards. Taking one off the
    // count per record would give 3 - 16 = -13, so it has to stop at 0.
    data.deleteSelectedSliders();
    EXPECT_EQ(data.numSliders, 0);
    EXPECT_TRUE(data.sliders.empty());
    EXPECT_TRUE(data.selectedSliders.empty());
}

TEST(SliderEditing, SpacingSpreadsTheSelectionOverItsRange)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 0.5f, 100.0f }, { 1.0f, 1.2f, 200.0f }, { 5.0f, 9.0f, 300.0f } });
    data.selectInRange(0, 0, 0.0, 3.0);
    // Adds the third note, which lies outside 0..3, while the range set by the call before stays
    // in force. Three sliders then share 3 seconds, one second each, whatever their earlier
    // lengths and gaps.
    data.selectAll();
    data.spaceSelectedEvenly();
    const float expected[] = { 0.0f, 1.0f, 2.0f, 3.0f };
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].begin, expected[i]);
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].end, expected[i + 1]);
    }
}

// With an empty range every slider got begin = end and was dropped at the next read.
TEST(SliderEditing, SpacingOverAnEmptyRangeChangesNothing)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 0.5f, 100.0f }, { 1.0f, 1.2f, 200.0f } });
    data.selectInRange(0, 0, 2.0, 2.0);
    data.selectAll();
    data.spaceSelectedEvenly();
    EXPECT_FLOAT_EQ(data.sliders[0].end, 0.5f);
    EXPECT_FLOAT_EQ(data.sliders[1].begin, 1.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].end, 1.2f);
}

TEST(SliderEditing, PitchSortWithoutViewPlacesAtOnce)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 1.0f, 300.0f }, { 1.0f, 3.0f, 200.0f }, { 3.0f, 4.0f, 100.0f } });
    data.selectAll();
    // The time slots stay and the sliders change places: the 100 Hz note moves from 3..4 to 0..1,
    // and whichever note comes second takes over the longer slot 1..3. Without a view there is
    // nothing to animate, so the final state is there on return.
    data.sortSelectedByPitch(nullptr);
    const float frequencies[] = { 100.0f, 200.0f, 300.0f };
    const float begins[] = { 0.0f, 1.0f, 3.0f };
    const float ends[] = { 1.0f, 3.0f, 4.0f };
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].frequency, frequencies[i]);
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].begin, begins[i]);
        EXPECT_FLOAT_EQ(data.sliders[size_t(i)].end, ends[i]);
    }
    EXPECT_FALSE(data.pitchSortRunning());
}

// The glide used to block the main thread for two seconds in a sleeping loop; now it returns at
// once, runs on the event loop and ends in the same state.
TEST(SliderEditing, PitchSortWithViewGlidesOnTheEventLoop)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 1.0f, 300.0f }, { 1.0f, 3.0f, 200.0f }, { 3.0f, 4.0f, 100.0f } });
    data.selectAll();
    CountingView view;
    view.data = &data;
    QElapsedTimer clock;
    clock.start();
    data.sortSelectedByPitch(&view);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_TRUE(data.pitchSortRunning());
    // The data already holds the end state for an undo snapshot.
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 100.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].begin, 0.0f);

    // qWait runs the event loop, which the glide needs to advance. The time limit keeps a glide
    // that does not end from hanging the test.
    while (data.pitchSortRunning() && clock.elapsed() < 6000)
        QTest::qWait(20);
    EXPECT_FALSE(data.pitchSortRunning());
    EXPECT_GE(clock.elapsed(), 2000);
    // The lowest slider glided from its own place (0.3) down to place 0 in steps.
    ASSERT_GE(view.starts.size(), 3u);
    // The view spans ten seconds here, so the 100 Hz note's begin at 3 s was at 0.3. The tolerance
    // allows for a first refresh that is already a small step on.
    EXPECT_NEAR(view.starts.front(), 0.3f, 0.02f);
    // Read backwards the starts must rise, which means that forwards the slider moves down without
    // ever turning back.
    EXPECT_TRUE(std::is_sorted(view.starts.rbegin(), view.starts.rend()));
    // At least one position strictly between the two places rules out a single jump.
    EXPECT_TRUE(std::any_of(view.starts.begin(), view.starts.end(), [](float x) { return x > 0.01f && x < 0.29f; }));
    EXPECT_FLOAT_EQ(data.sliders[0].extentStart, 0.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].extentEnd, 0.1f);
    EXPECT_FLOAT_EQ(data.sliders[2].extentStart, 0.3f);
    EXPECT_FLOAT_EQ(data.sliders[2].frequency, 300.0f);
}

TEST(SliderEditing, EditDuringGlideFinishesItFirst)
{
    SliderData data;
    placeNotes(data, { { 0.0f, 1.0f, 300.0f }, { 1.0f, 3.0f, 100.0f } });
    data.selectAll();
    CountingView view;
    data.sortSelectedByPitch(&view);
    // The records are already in sorted order, so index 1 is the 300 Hz note. The other one must
    // stand at its final place, 0, and not at a point halfway through the glide.
    data.deleteSlider(&data.sliders[1]);
    EXPECT_FALSE(data.pitchSortRunning());
    ASSERT_EQ(data.sliders.size(), 1u);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 100.0f);
    EXPECT_FLOAT_EQ(data.sliders[0].extentStart, 0.0f);
}

TEST(SliderEditing, PinnedFrequenciesFillAtMostSixteenColumns)
{
    SliderData data;
    // Starting from timed notes shows that pinning also switches the temporal mode off.
    placeNotes(data, { { 0.0f, 1.0f, 300.0f } });
    std::vector<float> frequencies;
    for (int i = 0; i < 20; ++i)
        frequencies.push_back(100.0f + 10.0f * float(i));
    // The 0 Hz entry is raised to 1 Hz and keeps its column; the ones around it do not move up.
    frequencies[3] = 0.0f;
    data.setPinnedFrequencies(frequencies);
    EXPECT_FALSE(data.temporal);
    EXPECT_EQ(data.numSliders, 16);
    EXPECT_NEAR(data.sliders[15].extentEnd - data.sliders[15].extentStart, 1.0 / 16.0, 1e-6);
    EXPECT_FLOAT_EQ(data.sliders[2].frequency, 120.0f);
    EXPECT_FLOAT_EQ(data.sliders[3].frequency, 1.0f);
}

TEST(SliderEditing, InvertOfAOneOvertoneSliderOnlyRefreshes)
{
    SliderData data;
    SliderTests::pinSliders(data, { 200.0f });
    data.sliders[0].setNumOvertones(1);
    data.rebuildLines(data.sliders[0]);
    // Cleared after the setup, so that only the inversion can set it again. With one overtone the
    // series stays as it is, but the change is still reported.
    data.changed = false;
    data.invertSeries(&data.sliders[0]);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 200.0f);
    EXPECT_EQ(data.sliders[0].numOvertones, 1);
    EXPECT_TRUE(data.changed);
}
