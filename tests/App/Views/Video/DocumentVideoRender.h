#pragma once

// The fixture of the document video views' tests: the program's main window over an engine of
// documents in a temp folder, and an MP4 clip with sound made by ffmpeg whose frames show their
// own numbers; a grab of the graph window reads the number a video view shows.
#include "../../../Video/Decode/NumberedClips.h"
#include "App/Startup/MainWindowFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Video/DocumentWindowsLayout.h"
#include "App/Views/Video/EngineVideoHost.h"
#include "App/Views/Video/ProgramVideoHost.h"
#include "App/Views/Video/WindowVideoSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowVideoHost.h"
#include "Profiles/ActionID.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Overlay/RhiVideoHost.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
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
#include "Views/Video/ProgramVideoWindow.h"
#include "Window/LayoutApp.h"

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

namespace DocumentVideo {

using namespace NumberedClips;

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
        engine.setMainApp(&app);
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
        engine.setMainApp(nullptr);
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
        return ProgramVideoWindow::waitFor(services, done, timeoutMs);
    }

    void start() { ProgramVideoWindow::start(window, services); }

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
    int shownNumber(VideoViewRhi& view) { return shownNumberIn(view.geometry()); }

    // The same for the picture fitted into a rectangle of the graph window (device pixels).
    int shownNumberIn(const QRect& g)
    {
        const QImage image = window->documentPanes()->graphWindow()->grabOpaqueImage();
        const double s = std::min(double(g.width()) / kWidth, double(g.height()) / kHeight);
        const int w = int(kWidth * s);
        const int h = int(kHeight * s);
        const QRect picture(g.x() + (g.width() - w) / 2, g.y() + (g.height() - h) / 2, w, h);
        lastGrab
            = image.copy(picture).scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

    void seekTo(double seconds)
    {
        engine.setCursorPosition(int32_t(std::lround(seconds * kRate)), true, false, true);
    }

    static inline TestSupport::TempDir* s_dir = nullptr;
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    EngineRhiServices services { engine };
    LayoutApp app { engine };
    WindowViewFactory factory;
    BuilderPaneLayout layout;
    EngineVideoHost overlayHost { engine };
    ProgramVideoHost commandHost { factory.videoViews() };
    std::unique_ptr<MainWindow> window;
    TrevalonGraphView* container = nullptr;
    SessionHandle* handle = nullptr;
    QImage lastGrab;
};

} // namespace DocumentVideo
