// The video view of a document window in the program's main window: an MP4 clip with sound, made
// by ffmpeg, whose frames show their own numbers, opens through the main window; its window shows
// the frame at the playback cursor, follows seeks and plays in step with the engine's playback on
// the test daemon's null sink. Run on OpenGL and (as App.Vulkan.*) on Vulkan.
#include "../../../Video/Decode/NumberedClips.h"
#include "App/Startup/MainWindowFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Video/EngineVideoHost.h"
#include "App/Views/Video/ProgramVideoHost.h"
#include "App/Views/Video/WindowVideoSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "EngineDoubles.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowVideoHost.h"
#include "Profiles/ActionID.h"
#include "Rhi/Overlay/RhiVideoHost.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/TempDir.h"
#include "Video/Player/VideoPlayerRhi.h"
#include "Video/View/VideoViewRhi.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace NumberedClips;

namespace {

constexpr int kFps = 30;
constexpr int kClipFrames = 120;
constexpr int kRate = 48000;

class DocumentVideoRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.frames = kClipFrames;
        options.fps = kFps;
        ASSERT_TRUE(makeClip(s_dir->file("numbered.mp4"), options));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    DocumentVideoRender()
    {
        TestSupport::createDocumentEngine(
            engine, environment, cacheFolder, temp, std::make_unique<FakeAudioFactory>(true));
        RhiRenderLock::install(&services);
        RhiGraphEngine::install(&services);
        GraphViewFactory::install(&factory);
        GraphPaneLayout::install(&layout);
        RhiVideoHost::install(&overlayHost);
        MainWindowVideoHost::install(&commandHost);
        Options::KalventGraphOptions& options = engine.getOptions();
        // The time ruler, the wave view and the video view in the right column.
        options.windowLayout.windowVisibility = (1u << 6) | (1u << 7) | (1u << 11);
        options.windowLayout.videoPlacement = 1;
        options.loopSelection = false;
    }
    ~DocumentVideoRender() override
    {
        if (window)
            engine.stopRecordingAndPlayback(false);
        window.reset();
        MainWindowVideoHost::install(nullptr);
        RhiVideoHost::install(nullptr);
        GraphPaneLayout::install(nullptr);
        GraphViewFactory::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    // Runs the event loop, ticking the engine as the render window does while it plays.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            services.tick();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return true;
    }

    void start()
    {
        std::unique_ptr<QWidget> made = MainWindowFactory::defaultFactory().createMainWindow();
        window.reset(static_cast<MainWindow*>(made.release()));
        window->showNormal();
        window->resize(900, 640);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitFor([this] { return window->isStartupFinished(); }));
    }

    // Opens the clip and waits for its window's video view; null when none came.
    VideoViewRhi* openClip()
    {
        if (!window->openFile(q(s_dir->file("numbered.mp4")), 0, 0))
            return nullptr;
        auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
        if (!document)
            return nullptr;
        container = &document->container();
        handle = dynamic_cast<SessionHandle*>(engine.getActiveSession());
        VideoViewRhi* view = nullptr;
        waitFor([&] {
            view = dynamic_cast<VideoViewRhi*>(container->view(TrevalonGraphView::VideoItem));
            return view && view->geometry().width() > 40 && view->isBound();
        });
        return view;
    }

    // The frame number the video view shows on screen: its fitted picture read from a grab of the
    // graph window; -1 when unreadable.
    int shownNumber(VideoViewRhi& view)
    {
        const QImage image = window->documentPanes()->graphWindow()->grabOpaqueImage();
        const QRect g = view.geometry();
        const double s = std::min(double(g.width()) / kWidth, double(g.height()) / kHeight);
        const int w = int(kWidth * s);
        const int h = int(kHeight * s);
        const QRect picture(g.x() + (g.width() - w) / 2, g.y() + (g.height() - h) / 2, w, h);
        lastGrab = image.copy(picture).scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return readImageNumber(lastGrab);
    }

    // The number on ffmpeg's own still at seconds.
    static int ffmpegNumberAt(double seconds)
    {
        const auto still = s_dir->file("still.png");
        if (!runTool({ "-nostdin", "-loglevel", "error", "-y", "-ss", QString::number(seconds), "-i",
                q(s_dir->file("numbered.mp4")), "-frames:v", "1", q(still) }))
            return -2;
        return readImageNumber(QImage(q(still)).convertToFormat(QImage::Format_RGB32));
    }

    void seekTo(double seconds) { engine.setCursorPosition(int32_t(std::lround(seconds * kRate)), true, false, true); }

    static TestSupport::TempDir* s_dir;
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    EngineRhiServices services { engine };
    WindowViewFactory factory;
    BuilderPaneLayout layout;
    EngineVideoHost overlayHost { engine };
    ProgramVideoHost commandHost { factory.videoViews() };
    std::unique_ptr<MainWindow> window;
    TrevalonGraphView* container = nullptr;
    SessionHandle* handle = nullptr;
    QImage lastGrab;
};

TestSupport::TempDir* DocumentVideoRender::s_dir = nullptr;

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

    // While the cursor runs through the first two seconds, the picture keeps up with it.
    std::vector<std::pair<int, int>> samples;
    waitFor([&] {
        const int32_t cursor = handle->playbackCursor();
        const int shown = shownNumber(*view);
        if (cursor > kRate / 4)
            samples.emplace_back(int(cursor * double(kFps) / kRate), shown);
        return cursor > 2 * kRate;
    }, 15000);
    std::string trace;
    int worst = 0;
    int last = 0;
    for (const auto& [expected, shown] : samples) {
        trace += std::to_string(expected) + ":" + std::to_string(shown) + " ";
        worst = std::max(worst, std::abs(shown - expected));
        last = std::max(last, shown);
    }
    EXPECT_GE(samples.size(), 5u);
    EXPECT_GT(last, 30) << "the picture moved on during playback";
    EXPECT_LE(worst, 2) << "frames behind or ahead of the cursor (cursor frame:shown) " << trace;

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
