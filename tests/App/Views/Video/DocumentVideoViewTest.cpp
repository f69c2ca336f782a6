// The video view of a document window in the program's main window: an MP4 clip with sound, made
// by ffmpeg, whose frames show their own numbers, opens through the main window; its window shows
// the frame at the playback cursor, follows seeks and plays in step with the engine's playback on
// the test daemon's null sink. Run on OpenGL and (as App.Vulkan.*) on Vulkan.
#include "DocumentVideoRender.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/View/VideoViewRhi.h"
#include "Views/Graph/Container/TrevalonGraphView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace DocumentVideo;

TEST_F(DocumentVideoRender, OpenedVideoShowsTheCursorFrameAndFollowsSeeks)
{
    start();
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr) << "the layout shows the video view and the player binds it";
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->sampleRate(), kRate);
    WindowVideoSession* video = factory.videoViews().existingSession(*handle);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->videoPath(), q(s_dir->file("numbered.mp4")));

    EXPECT_TRUE(waitFor([&] { return shownNumber(*view) == 0; })) << "the frame at the cursor, frame 0";

    // Seeks of the playback cursor land on the frame that ffmpeg shows at that time.
    for (double seconds : { 1.5, 0.5, 3.2 }) {
        const int expected = ffmpegNumberAt(seconds);
        ASSERT_GE(expected, 0);
        EXPECT_EQ(expected, int(std::floor(seconds * kFps + 1e-6)));
        seekTo(seconds);
        const bool landed = waitFor([&] { return shownNumber(*view) == expected; }, 10000);
        if (!landed)
            lastGrab.save("/tmp/app-video-seek.png");
        EXPECT_TRUE(landed) << "at " << seconds << " s the view shows " << shownNumber(*view) << ", not "
                            << expected << " (grab in /tmp/app-video-seek.png)";
    }
}

TEST_F(DocumentVideoRender, PlaybackMovesTheFrameWithTheCursor)
{
    ASSERT_TRUE(selectPulseOutput(engine.getDeviceOptions(), kRate));
    start();
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return shownNumber(*view) == 0; }));
    WindowVideoSession* video = factory.videoViews().existingSession(*handle);
    ASSERT_NE(video, nullptr);

    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    ASSERT_TRUE(waitFor([&] { return video->player().isPlaying(false); }, 5000)) << "the player starts";
    EXPECT_TRUE(view->isPlaying());

    // While the cursor runs through the first two seconds and until the picture is in step with
    // the player's clock, which the engine anchors at the cursor every tick and which runs on
    // between ticks: the cursor itself only moves at a tick, however late a loaded machine makes
    // it. A picture may leave the clock for a while on a loaded machine (the decoder reads only a
    // few frames ahead, so a stall leaves it behind; a stalled sound steps the clock back behind
    // the frame shown) but it comes back in step while the clip plays on.
    struct Sample {
        int cursor; // frame at the cursor before the grab
        int dueBefore; // frames due by the player's clock when the grab began and ended
        int dueAfter;
        int shown;
    };
    const auto due = [&] { return int(std::floor(video->player().clockTime() * kFps + 1e-6)); };
    const auto inStep = [](const Sample& s) { return s.shown >= s.dueBefore - 2 && s.shown <= s.dueAfter + 2; };
    std::vector<Sample> samples;
    bool caughtUp = false;
    waitFor([&] {
        const int32_t cursor = handle->playbackCursor();
        const int before = due();
        const int shown = shownNumber(*view);
        const bool playing = video->player().isPlaying(false);
        if (cursor > kRate / 4 && playing) {
            samples.push_back({ int(cursor * double(kFps) / kRate), before, due(), shown });
            caughtUp = cursor > 2 * kRate && inStep(samples.back());
        }
        return caughtUp || !playing;
    }, 15000);
    std::string trace;
    int last = 0;
    int clockBehind = 0;
    for (const Sample& s : samples) {
        trace += std::to_string(s.dueBefore) + ".." + std::to_string(s.dueAfter) + ":" + std::to_string(s.shown) + " ";
        last = std::max(last, s.shown);
        clockBehind = std::max(clockBehind, s.cursor - s.dueBefore);
    }
    EXPECT_GE(samples.size(), 5u);
    EXPECT_GT(last, 30) << "the picture moved on during playback";
    EXPECT_TRUE(caughtUp) << "after two seconds of playback the picture is in step with the clock (due while "
                             "grabbing:shown) "
                          << trace;
    EXPECT_LE(clockBehind, 1) << "the player's clock runs from the cursor, never behind it";

    engine.stopRecordingAndPlayback(true);
    ASSERT_TRUE(waitFor([&] { return engine.isIdle() && !video->player().isPlaying(false); }, 5000));
    EXPECT_FALSE(view->isPlaying());
    // Stopped, the view settles on the frame at the cursor.
    const int expected = int(std::floor(handle->playbackCursor() * double(kFps) / kRate + 1e-6));
    EXPECT_TRUE(waitFor([&] { return shownNumber(*view) == expected; }, 10000))
        << "shows " << shownNumber(*view) << ", not " << expected;
}

TEST_F(DocumentVideoRender, VideoCommandsTurnTheWindowsPictureAndMaximizeIt)
{
    start();
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitFor([&] { return shownNumber(*view) == 0; }));
    window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_ROTATERIGHT)->trigger();
    EXPECT_DOUBLE_EQ(view->rotation(), 90.0);
    EXPECT_DOUBLE_EQ(handle->document().videoRotationValue(), 90.0);
    window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_RESETORIENTATION)->trigger();
    EXPECT_DOUBLE_EQ(view->rotation(), 0.0);

    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.videoPlacement = 2;
    window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED)->trigger();
    EXPECT_EQ(layout.videoPlacement, 5);
    window->updateActions();
    EXPECT_TRUE(window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED)->isChecked());
    window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED)->trigger();
    EXPECT_EQ(layout.videoPlacement, 2);

    // Ten seconds forward from 1 s lands at the end of the 4-second clip's document.
    seekTo(1.0);
    window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_SKIPFORWARD)->trigger();
    EXPECT_EQ(handle->playbackCursor(), handle->endFrame() - 1);
    window->getAction(ActionID::ID_VIDEOVIEWCONTEXT_SKIPBACKWARD)->trigger();
    EXPECT_EQ(handle->playbackCursor(), 0);
}

TEST_F(DocumentVideoRender, EmptyWindowShowsTheHintAndHasNoVideo)
{
    start();
    ASSERT_NE(window->newView(true, QString(), nullptr), nullptr);
    auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    VideoViewRhi* view = nullptr;
    const bool hinted = waitFor([&] {
        view = dynamic_cast<VideoViewRhi*>(document->container().view(TrevalonGraphView::VideoItem));
        return view && view->hintCount() > 0;
    });
    ASSERT_NE(view, nullptr) << "an empty window shows the video view";
    EXPECT_TRUE(hinted) << "without video the view draws its hint";
    EXPECT_FALSE(view->isVideoAttached());
    WindowVideoSession* video = factory.videoViews().existingSession(*engine.getActiveSession());
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->videoPath().isEmpty());
    EXPECT_EQ(video->videoFiles(), nullptr);
}

} // namespace
