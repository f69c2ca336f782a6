// The video view in a real window on OpenGL and Vulkan, over clips whose
// frames show their own numbers.
#include "Video/View/VideoViewRhi.h"

#include "../Decode/NumberedClips.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Support/RhiTestWindow.h"
#include "Video/Decode/VideoDecoder.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Stills/StandalonePrime.h"
#include "ViewDoubles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>


using namespace NumberedClips;
using namespace RhiTest;

namespace {
constexpr int kFps = 30;
// 90 frames at 30 per second last three seconds, the 3 * 48000 that the tests give the timeline.
// Frame n starts at n / 30 s, so a number read from a grab tells which time was shown.
constexpr int kClipFrames = 90;

// Puts a view over a document double, a real decoder manager and a clock that tests set by hand. A
// grab of the window runs the hook, which synchronises the view, so nothing is drawn between
// grabs. The clips are made once and shared by the tests of this fixture. The view is declared
// last because it refers to the document, the manager and the clock.
class VideoViewRhiRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.frames = kClipFrames;
        options.fps = kFps;
        options.withAudio = false;
        // Has to exist before short.mkv, which copies its video from this clip.
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options));
        // One second of video under three of sound: the container promises
        // video frames that never come.
        ASSERT_TRUE(runTool({ "-nostdin", "-loglevel", "error", "-y", "-i", clip(), "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=48000:duration=3", "-map", "0:v", "-map", "1:a", "-frames:v", "30",
            "-c:v", "copy", "-c:a", "mp2", q(s_dir->file("short.mkv")) }));
        // Ten seconds from one keyframe: its last frame takes a while to decode.
        options.frames = 300;
        // The options are reused, so the frame rate and the missing audio carry over from the
        // first clip.
        options.gop = 300;
        ASSERT_TRUE(makeClip(s_dir->file("long.mp4"), options));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip(const char* name = "clip.mp4") { return q(s_dir->file(name)); }

    void SetUp() override
    {
        // What the document double returns from engineDecoderManager(); it is null until set here.
        doc.manager = &manager;
        // The tests refer to the clip as file 0, so the index matters.
        ASSERT_EQ(doc.files.addFile(clip()), 0);
        doc.useFile(0, 3 * 48000);
        view = std::make_unique<VideoViewRhi>(doc, nullptr, 1);
        view->setGeometry(QRect(0, 0, kWidth, kHeight));
        window->onSync = [this](RhiRenderContext& ctx) { view->synchronizeRenderThread(ctx); };
    }
    void TearDown() override
    {
        // The hook uses the view, and the window outlives this function, so the hook goes before
        // the view does.
        window->onSync = nullptr;
        view.reset();
    }

    // Renders until done holds (events handled in between); the last grab.
    QImage renderUntil(const std::function<bool()>& done, int ms = 10000)
    {
        // Running out of time is not reported as a failure here; the caller has to check the state
        // or the picture afterwards.
        QElapsedTimer timer;
        timer.start();
        QImage image = window->grab();
        while (!done() && timer.elapsed() < ms) {
            // Lets queued events reach the view, which a bare loop of grabs would hold back.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QTest::qWait(5);
            image = window->grab();
        }
        // The condition may have become true after the last picture was drawn. One more grab makes
        // the image match the state the caller waited for.
        return window->grab();
    }
    void bindAt(double seconds)
    {
        // The clock is set and the file opened first, because binding requests the frame at the
        // clock's time straight away.
        clock.time = seconds;
        manager.openFile(clip());
        view->bindDecoder(&manager, &clock);
    }

    static TestSupport::TempDir* s_dir;
    ViewDocumentDouble doc;
    VideoDecoderManager manager;
    ClockDouble clock;
    std::unique_ptr<RhiTestWindow> window = showWindow(kWidth, kHeight);
    std::unique_ptr<VideoViewRhi> view;
};

TestSupport::TempDir* VideoViewRhiRender::s_dir = nullptr;
}

TEST_F(VideoViewRhiRender, EmptyViewShowsTheHintAndAFloatingFrameDoesNot)
{
    // Makes videoFiles() return null, so the view has nothing to show.
    doc.withFiles = false;
    window->grab();
    // Compared with 0 and not with 1, since one grab may synchronise more than once.
    EXPECT_GT(view->hintCount(), 0);
    const int count = view->hintCount();
    view->setDrawnByWindow(true);
    window->grab();
    // An unchanged count means that the grab after setDrawnByWindow(true) drew no hint.
    EXPECT_EQ(view->hintCount(), count);
    EXPECT_TRUE(view->hintText().startsWith("Video View\n\n"));
}

TEST_F(VideoViewRhiRender, BoundPausedViewShowsTheClockFrameAndSeeksLand)
{
    bindAt(1.0);
    // Binding alone starts a seek; the test has not asked for one.
    EXPECT_TRUE(view->isSeekPending());
    QImage image = renderUntil([&] { return !view->isSeekPending(); });
    saveGrab(image, "video-view-seek");
    EXPECT_EQ(readImageNumber(image), 30);
    EXPECT_EQ(view->currentFrame(), 30);
    EXPECT_EQ(view->hintCount(), 0);

    // The order tries the next frame, a jump ahead, a jump back and the last frame of the clip.
    for (int frame : { 31, 75, 4, 89 }) {
        // The extra millisecond moves the target inside the frame. Exactly on the boundary,
        // rounding of 31 / 30.0 could select frame 30.
        view->seekExact(frame / double(kFps) + 0.001);
        image = renderUntil([&] { return !view->isSeekPending() && view->currentFrame() == frame; });
        EXPECT_EQ(readImageNumber(image), frame);
    }
    // Past the end of the timeline: the last frame the timeline holds.
    view->seekExact(10.0);
    image = renderUntil([&] { return !view->isSeekPending(); });
    // The timeline is three seconds long and holds frames 0 to 89.
    EXPECT_EQ(readImageNumber(image), 89);
}

TEST_F(VideoViewRhiRender, SeekToTheShownFrameOnlyRepaints)
{
    bindAt(0.5);
    renderUntil([&] { return !view->isSeekPending(); });
    // A new seek would raise the epoch. An equal epoch afterwards shows that the decoder was not
    // asked again for frame 15, which is already on screen.
    const uint64_t epoch = view->seekEpoch();
    view->seekExact(0.5);
    EXPECT_FALSE(view->isSeekPending());
    EXPECT_EQ(view->seekEpoch(), epoch);
}

TEST_F(VideoViewRhiRender, PlaybackShowsTheLatestFrameAtOrBeforeTheClock)
{
    bindAt(0.0);
    renderUntil([&] { return !view->isSeekPending(); });
    view->setPlaying(true);
    clock.active = true;
    view->onPlaybackStarted();
    // The clock double does not advance by itself, so each time stands still while the view
    // catches up.
    for (double t : { 0.4, 1.0, 1.7 }) {
        clock.time = t;
        // The small addition keeps a product just under a whole number from being cut to the frame
        // before. The three times give 12, 30 and 51.
        const int due = int(t * kFps + 1e-6);
        // One frame behind is accepted, as decoding runs alongside the grabs. A frame ahead of the
        // clock is not.
        const QImage image = renderUntil([&] { return view->currentFrame() >= due - 1; });
        const int shown = readImageNumber(image);
        EXPECT_LE(shown, due) << t;
        EXPECT_GE(shown, due - 1) << t;
    }
    // A jump back re-seeks.
    view->onClockJump(0.2);
    clock.time = 0.2;
    // The picture from about 1.7 s cannot meet this condition, so the wait ends on a frame decoded
    // after the jump. 0.2 s is frame 6.
    const QImage image = renderUntil([&] { return view->shownTime() <= 0.25; });
    EXPECT_NEAR(readImageNumber(image), 6, 1);
}

TEST_F(VideoViewRhiRender, LeadInIsAGapThatKeepsThePicture)
{
    doc.useFile(0, 3 * 48000, 48000); // one second without video first
    bindAt(1.5);
    QImage image = renderUntil([&] { return !view->isSeekPending(); });
    // 1.5 s on the timeline less one second of lead-in is 0.5 s in the file, which is frame 15.
    EXPECT_EQ(readImageNumber(image), 15);
    view->seekExact(0.5);
    // A position in the gap has no frame to wait for, so no seek may be left open.
    EXPECT_FALSE(view->isSeekPending());
    image = window->grab();
    EXPECT_EQ(readImageNumber(image), 15) << "the last picture stays";
    EXPECT_EQ(view->hintCount(), 0);
}

TEST_F(VideoViewRhiRender, UnansweredSeekGivesUpOnceAfter600Frames)
{
    bindAt(0.0);
    renderUntil([&] { return !view->isSeekPending(); });
    VideoDecoder* decoder = manager.currentDecoder();
    // With its thread stopped the decoder cannot answer, so the next seek stays open. The wait
    // makes sure it has ended before that seek is made.
    decoder->requestStop();
    decoder->wait(5000);
    view->seekExact(2.0);
    ASSERT_TRUE(view->isSeekPending());
    LogCapture log;
    // Synchronises many times within one grab instead of drawing some 600 pictures. The five
    // rounds past the limit show that the message is not repeated.
    window->onSync = [this](RhiRenderContext& ctx) {
        for (int i = 0; i < VideoViewRhi::kSeekGiveUpFrames + 5; ++i)
            view->synchronizeRenderThread(ctx);
    };
    window->grab();
    const std::string lines = log.added();
    EXPECT_EQ(LogCapture::countOf(lines, "giving up on the repaint request"), 1) << lines;
    EXPECT_NE(lines.find(QStringLiteral("no frame for seek epoch %1 after 600").arg(view->seekEpoch()).toStdString()),
        std::string::npos);
}

TEST_F(VideoViewRhiRender, InactiveViewPrimesTheCursorFrameFromTheFile)
{
    doc.active = false;
    // An inactive document is primed at its own cursor: 96000 / 48000 = 2.0 s, which is frame 60.
    // The clock plays no part here, as bindAt() is not called.
    doc.cursor = 48000 * 2; // 2.0 s
    LogCapture log;
    view->primeFromFile(clip(), false);
    EXPECT_TRUE(view->isVideoAttached());
    // Waits for the end of the prime as well as for its frame, so the checks below do not meet one
    // still at work.
    const QImage image = renderUntil([&] { return view->hasStandaloneFrame() && !view->isPrimeRunning(); });
    EXPECT_EQ(readImageNumber(image), 60) << log.added();
    EXPECT_FALSE(view->isPrimeRequested());
    // Without force a view that shows a frame is not primed again.
    view->primeFromFile(clip(), false);
    EXPECT_FALSE(view->isPrimeRequested());
}

TEST_F(VideoViewRhiRender, StandalonePrimeThatGetsNoFrameInTimeStops)
{
    doc.active = false;
    doc.files.setFilePath(0, clip("long.mp4"));
    doc.useFile(0, 10 * 48000);
    doc.cursor = int32_t(48000 * 9.9);
    // The cursor at 9.9 s needs nearly 300 frames decoded from a single keyframe, far more than
    // one millisecond allows.
    view->setStandaloneTimeoutMs(1);
    LogCapture log;
    view->primeFromFile(clip("long.mp4"), false);
    // Gives the prime a chance to start. The result is not checked, since it may start and stop
    // between two looks; the next wait requires both flags to be down.
    renderUntil([&] { return view->isPrimeRunning(); }, 3000);
    renderUntil([&] { return !view->isPrimeRequested() && !view->isPrimeRunning(); }, 8000);
    EXPECT_FALSE(view->isPrimeRunning());
    EXPECT_FALSE(view->isPrimeRequested());
    EXPECT_FALSE(view->hasStandaloneFrame());
    const std::string lines = log.added();
    EXPECT_NE(lines.find("Standalone prime: no frame from"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(time-out) - stopped"), std::string::npos);

    // The window primes again.
    view->setStandaloneTimeoutMs(StandalonePrime::kTimeoutMs);
    doc.files.setFilePath(0, clip());
    doc.useFile(0, 3 * 48000);
    doc.cursor = int32_t(48000 * 2.5);
    view->primeFromFile(clip(), false);
    const QImage image = renderUntil([&] { return view->hasStandaloneFrame() && !view->isPrimeRunning(); });
    EXPECT_EQ(readImageNumber(image), 75);
}

TEST_F(VideoViewRhiRender, StandalonePrimeBeyondTheVideosEndShowsItsLastFrameOnce)
{
    doc.active = false;
    doc.files.setFilePath(0, clip("short.mkv"));
    // 2.5 s is inside the sound but past the 30 video frames, so the last of them, frame 29, has
    // to stand in.
    doc.cursor = int32_t(48000 * 2.5);
    LogCapture log;
    view->primeFromFile(clip("short.mkv"), false);
    QImage image = renderUntil([&] { return view->hasStandaloneFrame() && !view->isPrimeRunning(); });
    // Let a second prime start, if one were to follow.
    QElapsedTimer settle;
    settle.start();
    // Events are handled and pictures drawn for 300 ms, because a repeated prime would need both
    // to get going. The log count below would then be 2.
    while (settle.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        image = window->grab();
    }
    EXPECT_EQ(readImageNumber(image), 29);
    EXPECT_FALSE(view->isPrimeRunning());
    EXPECT_EQ(LogCapture::countOf(log.added(), "Standalone prime: decoding"), 1);
}

TEST_F(VideoViewRhiRender, StaticPrimeFallsBackOrShowsNothingInAGap)
{
    LogCapture log;
    // False tells the caller that the view has no still and another way is needed.
    EXPECT_FALSE(view->showStaticFrame(&manager, 1.0)) << "no decoder yet";
    manager.openFile(clip());
    ASSERT_TRUE(manager.currentDecoder());
    // The decoder exists now, but nothing has been decoded into its cache yet.
    EXPECT_FALSE(view->showStaticFrame(&manager, 1.0)) << "not cached";
    doc.useFile(0, 3 * 48000, 48000);
    // True although no still is ready: in the lead-in, showing nothing is the right answer and
    // calls for no fallback.
    EXPECT_TRUE(view->showStaticFrame(&manager, 0.5)) << "a gap";
    EXPECT_FALSE(view->isStillFrameReady());
    // Activating without a primed still is logged with the document's window id, the 7 of the
    // double.
    view->markActive();
    EXPECT_FALSE(view->showStaticFrame(&manager, 1.5));
    const std::string lines = log.added();
    EXPECT_NE(lines.find("no open decoder yet - falling back"), std::string::npos);
    EXPECT_NE(lines.find("frame 30 (1.000s, 30.000 fps) not cached"), std::string::npos) << lines;
    EXPECT_NE(lines.find("position 0.500s falls in a gap"), std::string::npos);
    EXPECT_NE(lines.find("nothing primed for session 7"), std::string::npos);
}

TEST_F(VideoViewRhiRender, GrabbedFrameIsTheShownFrameDecodedFromItsFile)
{
    bindAt(1.0);
    renderUntil([&] { return !view->isSeekPending(); });
    const QImage whole = view->grabFrame(false);
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(readImageNumber(whole), 30);
    // The same picture as ffmpeg's own still at that time.
    const std::filesystem::path still = s_dir->file("still-30.png");
    ASSERT_TRUE(runTool({ "-nostdin", "-loglevel", "error", "-y", "-ss", "1.0", "-i", clip(), "-frames:v", "1",
        q(still) }));
    // Both pictures are brought to the same format so that their pixels can be compared directly.
    const QImage reference = QImage(q(still)).convertToFormat(QImage::Format_RGB32);
    // Must hold before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(reference.size(), whole.size());
    // Largest difference in grey value over the whole picture. Up to 6 of 255 is allowed, as the
    // two conversions to RGB may round differently.
    int worst = 0;
    const QImage grabbed = whole.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            worst = std::max(worst, std::abs(qGray(reference.pixel(x, y)) - qGray(grabbed.pixel(x, y))));
    EXPECT_LE(worst, 6);
    // Zoomed to 2 and centred: the middle half on each axis.
    view->setViewState({ 2.0, 0.5, 0.5 });
    // At zoom 2 half the width and half the height are visible, and the grab has that size in
    // source pixels.
    const QImage part = view->grabFrame(true);
    EXPECT_EQ(part.size(), QSize(kWidth / 2, kHeight / 2));
    // Two seconds of lead-in put the clock's 1.0 s into a gap, so there is no frame to grab.
    doc.useFile(0, 3 * 48000, 48000 * 2);
    EXPECT_TRUE(view->grabFrame(false).isNull()) << "a gap";
}

TEST_F(VideoViewRhiRender, FrameStepsMoveTheCursorOnlyOfTheActiveDocument)
{
    bindAt(0.0);
    doc.cursor = 48000; // frame 30
    view->stepFrameForward();
    ASSERT_EQ(doc.cursorSeeks.size(), 1u);
    // The tolerance is one step of the cursor, which counts whole units of 1 / 48000 s.
    EXPECT_NEAR(doc.cursorSeeks[0], 31.0 / kFps, 1.0 / 48000);
    view->stepFrameBackward();
    // The double records the request without moving its cursor, so this step starts from frame 30
    // again and asks for 29, not 30.
    EXPECT_NEAR(doc.cursorSeeks.back(), 29.0 / kFps, 1.0 / 48000);
    doc.active = false;
    view->stepFrameForward();
    // Still two requests: the step in the inactive document added none.
    EXPECT_EQ(doc.cursorSeeks.size(), 2u);
}

TEST_F(VideoViewRhiRender, CameraFramesReplaceTheVideoUntilThePreviewStops)
{
    QVideoSink sink;
    view->startCameraPreview(&sink);
    EXPECT_TRUE(view->showsExternalContent());

    // An NV12 frame goes straight through (BT.601 red: the camera names no
    // colour space and the picture is small); a BGRA one through a picture.
    QVideoFrame nv12(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_NV12));
    ASSERT_TRUE(nv12.map(QVideoFrame::WriteOnly));
    // Rows are addressed through bytesPerLine, which may be larger than the 64 pixels written.
    for (int y = 0; y < 48; ++y)
        std::memset(nv12.bits(0) + y * nv12.bytesPerLine(0), 81, 64);
    // Chroma has half the size on both axes, 32 by 24 pairs, with Cb stored before Cr.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            nv12.bits(1)[y * nv12.bytesPerLine(1) + 2 * x] = 90;
            nv12.bits(1)[y * nv12.bytesPerLine(1) + 2 * x + 1] = 240;
        }
    nv12.unmap();
    LogCapture log;
    sink.setVideoFrame(nv12);
    QImage image = window->grab();
    EXPECT_TRUE(near(image.pixelColor(kWidth / 2, kHeight / 2), QColor(255, 0, 0), 16))
        << image.pixelColor(kWidth / 2, kHeight / 2).name().toStdString();
    // The geometry has taken over the camera's size in place of the clip's.
    EXPECT_EQ(view->geometryState().videoWidth, 64);

    QVideoFrame bgra(QVideoFrameFormat(QSize(32, 32), QVideoFrameFormat::Format_BGRA8888));
    ASSERT_TRUE(bgra.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uchar* p = bgra.bits(0) + y * bgra.bytesPerLine(0) + 4 * x;
            p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255; // blue
        }
    bgra.unmap();
    // Delivered on a thread of its own, as a camera does.
    std::unique_ptr<QThread> delivery(QThread::create([&] { sink.setVideoFrame(bgra); }));
    delivery->start();
    // The thread uses sink and bgra by reference, so it must end before they go. Waiting also
    // ensures that the frame has been delivered before the grab.
    ASSERT_TRUE(delivery->wait(10000));
    image = window->grab();
    EXPECT_TRUE(near(image.pixelColor(kWidth / 2, kHeight / 2), QColor(0, 0, 255), 24))
        << image.pixelColor(kWidth / 2, kHeight / 2).name().toStdString();
    EXPECT_EQ(view->cameraFramesSeen(), 2u);
    EXPECT_EQ(view->hintCount(), 0);

    view->stopCameraPreview();
    sink.setVideoFrame(nv12);
    // The stop sets the count back to 0 and the late frame does not raise it, while the log line
    // below still reports the 2 frames of the run.
    EXPECT_EQ(view->cameraFramesSeen(), 0u) << "frames after the stop are ignored";
    const std::string lines = log.added();
    EXPECT_NE(lines.find("camera preview ended - 2 frames seen, 0 dropped"), std::string::npos) << lines;
    EXPECT_EQ(LogCapture::countOf(lines, "Camera preview: 64x48"), 1) << "one format line per run";
}
