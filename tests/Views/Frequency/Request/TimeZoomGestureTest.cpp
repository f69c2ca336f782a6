#include "Views/Frequency/Request/TimeZoomGesture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A view of 1000 columns over a document of 480,000 frames, as a window shows it and as the
// gesture's steps leave it.
struct Window {
    TimeZoomGesture gesture;
    FrameRange frames { 0, 480000 };
    int32_t documentFrames = 480000;

    TimeZoomGesture::View view() const
    {
        TimeZoomGesture::View v;
        v.frames = frames;
        v.columns = 1000;
        v.framesPerColumn = std::max(1, frames.length() / v.columns);
        v.documentFrames = documentFrames;
        return v;
    }

    // A notch at the pointer position over the frame; the window clamps to the document.
    bool notch(int delta, double position = 300.0, int32_t anchor = 144000)
    {
        FrameRange next;
        if (!gesture.step(view(), position, anchor, delta, next))
            return false;
        const int32_t length = std::min(next.length(), documentFrames);
        const int32_t start = std::clamp(next.start, 0, documentFrames - length);
        frames = FrameRange(start, start + length);
        gesture.shown(frames);
        return true;
    }
};

TEST(TimeZoomGesture, FramesPerColumnStepByATenthPerNotch)
{
    struct Case {
        int32_t start;
        double accumulated;
        int32_t expected;
    };
    const Case cases[] = {
        { 480, 0.0, 480 },
        { 480, 120.0, 436 }, // 480 / 1.1 rounded
        { 480, 240.0, 396 },
        { 480, -120.0, 528 },
        { 480, 60.0, 458 }, // half way to the first step
        { 10, 120.0, 9 },
        { 2, 120.0 * 5, 1 }, // never below one frame
        { 1, 120.0, 1 },
        { 5, -120.0, 6 }, // each step out at least one frame
        { 90'000'000, -120.0 * 3, 100'000'000 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeZoomGesture::framesPerColumnAfter(c.start, c.accumulated), c.expected)
            << c.start << " by " << c.accumulated;
}

TEST(TimeZoomGesture, ANotchNarrowsOneStepAroundThePointerAndARunInAndOutComesBack)
{
    Window window;
    ASSERT_TRUE(window.notch(120));
    // 480 frames per column become 436; the anchor keeps its place in the view.
    EXPECT_EQ(window.frames, FrameRange(13200, 13200 + 436000));
    for (int delta : { 120, 120, -120, -120 })
        ASSERT_TRUE(window.notch(delta));
    EXPECT_EQ(window.frames, FrameRange(13200, 13200 + 436000));
    ASSERT_TRUE(window.notch(-120));
    EXPECT_EQ(window.frames, FrameRange(0, 480000)) << "back to the start exactly";
}

TEST(TimeZoomGesture, ARangeNotAWholeNumberOfColumnsComesBackToItself)
{
    Window window;
    window.frames = FrameRange(1000, 1000 + 400999);
    for (int delta : { 120, 120, 120, -120, -120, -120 })
        ASSERT_TRUE(window.notch(delta, 10.0, 2000));
    EXPECT_EQ(window.frames, FrameRange(1000, 1000 + 400999));
}

TEST(TimeZoomGesture, AMovedPointerOrViewStartsANewGestureFromWhatIsShown)
{
    // In a longer document: the gesture's own way back would show frames 0 to 480,000.
    Window window;
    window.documentFrames = 960000;
    ASSERT_TRUE(window.notch(120));
    ASSERT_EQ(window.frames, FrameRange(13200, 13200 + 436000));
    // Elsewhere on the axis: a new gesture from the range now shown, around the frame there.
    ASSERT_TRUE(window.notch(-120, 900.0, 13200 + 100000));
    EXPECT_EQ(window.frames, FrameRange(3108, 3108 + 480000));

    Window moved;
    moved.documentFrames = 960000;
    ASSERT_TRUE(moved.notch(120));
    moved.frames = FrameRange(20000, 20000 + 436000); // scrolled meanwhile
    ASSERT_TRUE(moved.notch(-120, 300.0, 164000));
    EXPECT_EQ(moved.frames, FrameRange(5468, 5468 + 480000));
}

TEST(TimeZoomGesture, LimitsRefuseAStepWithoutCountingIt)
{
    // The whole document in view: notches out do nothing, and the first notch in zooms at once.
    Window whole;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(whole.notch(-120));
    ASSERT_TRUE(whole.notch(120));
    EXPECT_EQ(whole.frames.length(), 436000);

    // One frame per column: notches in do nothing, and the first notch out zooms at once.
    Window narrow;
    narrow.frames = FrameRange(0, 1000);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(narrow.notch(120, 300.0, 300));
    ASSERT_TRUE(narrow.notch(-120, 300.0, 300));
    EXPECT_EQ(narrow.frames.length(), 2000);
}

TEST(TimeZoomGesture, SmallStepsAddUpToOne)
{
    // A trackpad's small deltas: each tenth of a notch is kept until the frames per column move.
    Window window;
    int zoomed = 0;
    for (int i = 0; i < 10; ++i)
        zoomed += window.notch(12) ? 1 : 0;
    EXPECT_GT(zoomed, 0);
    EXPECT_EQ(window.frames.length(), 436000);
}

} // namespace
