// The engine's camera in the program's main window, with a camera double installed where the
// program installs its camera: a recording with video on leaves the document with the camera's
// take (an ffmpeg clip whose frames show their numbers) and its window shows it; the video page
// of the Settings window shows the picture of the engine's camera.
#include "../../Engine/Camera/CameraDouble.h"
#include "../../Video/Decode/NumberedClips.h"
#include "App/Camera/ProgramCamera.h"
#include "App/Startup/MainWindowFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Video/EngineVideoHost.h"
#include "App/Views/Video/ProgramVideoHost.h"
#include "App/Views/Video/WindowVideoSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Core/Log/WarningPresenter.h"
#include "Dialogs/Options/Camera/CameraPreviewWidget.h"
#include "Dialogs/Options/Video/EngineVideoPageHost.h"
#include "Dialogs/Options/Video/VideoSettingsPage.h"
#include "EngineDoubles.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowVideoHost.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Overlay/RhiVideoHost.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoInputSource.h"
#include "Settings/Video/VideoOptions.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/TempDir.h"
#include "Video/View/VideoViewRhi.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"
#include "Views/Video/ProgramVideoWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace NumberedClips;

namespace {

// Serves as the device's sampling rate and as the expected length of a take: one second is 48000
// frames.
constexpr int kRate = 48000;

// The double with a real sink, as the views and the video page connect to it.
struct SinkCamera : CameraDouble {
    QVideoSink* videoSink() override { return &sink; }
    QVideoSink sink;
};

// Installs itself as the program's warning presenter, so warnings are collected as text for the
// test to check instead of being shown. The destructor uninstalls it, so the presenter does not
// outlive the object.
struct Warnings : WarningPresenter {
    Warnings() { install(this); }
    ~Warnings() override { install(nullptr); }
    void presentWarning(const QString&, const QString& text) override { texts.push_back(text.toStdString()); }
    std::vector<std::string> texts;
};

// Makes a video frame of one colour. RGB32 pixels lie in memory as blue, green, red and a spare
// byte on a little-endian machine, which is the order of BGRX8888, so rows can be copied without
// conversion.
QVideoFrame filledFrame(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRX8888));
    frame.map(QVideoFrame::WriteOnly);
    // Copied row by row, because the frame's lines may be padded beyond width times 4 bytes.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(size.width()) * 4);
    // Unmapped before it is handed on, which ends the write access.
    frame.unmap();
    return frame;
}

// The engine's own host of the video page, over one listed camera: this machine has none.
class OneCameraPageHost : public EngineVideoPageHost {
public:
    OneCameraPageHost() { install(this); }
    ~OneCameraPageHost() override { install(nullptr); }
    const Options::VideoInputSource& cameraList() override { return m_cameras; }

private:
    struct Cameras : Options::VideoInputSource {
        bool cameraPermissionGranted() const override { return true; }
        std::vector<Options::VideoInput> videoInputs() const override
        {
            // One camera with one format. The name matches the current camera that the fixture
            // puts in the options.
            return { { "Test camera", { { kWidth, kHeight, 30.0, 0 } } } };
        }
    } m_cameras;
};

// Puts the program together around an AppEngine with fake audio devices and a camera double. The
// constructor installs the program's services as global hooks and sets the options, start() makes
// the main window, and the destructor takes things down in the order they depend on each other. A
// test that needs no main window leaves out start().
class CameraProgram : public ::testing::Test {
protected:
    // The clip is made once and shared by the suite; each take gets a copy of it.
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        // As long as the audio the tests record: one second.
        ClipOptions options;
        // Thirty frames at 30 fps are one second, the length that recordASecond pushes.
        options.frames = 30;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("camera.mp4"), options));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    CameraProgram()
    {
        environment.showVideoStream = &WindowVideoViews::showInProgramViews;
        environment.makeVideoStore = &AppVideoStoreFactory::makeStore;
        // Ownership moves to the engine below. The raw pointer is kept so that recordASecond can
        // reach the fake recorder.
        auto made = std::make_unique<FakeAudioFactory>(false);
        audio = made.get();
        TestSupport::createDocumentEngine(engine, environment, cacheFolder, temp, std::move(made));
        // These hooks point at members of this fixture. They have to be in place before a window
        // is made and must be cleared before the members go.
        RhiRenderLock::install(&services);
        RhiGraphEngine::install(&services);
        GraphViewFactory::install(&factory);
        GraphPaneLayout::install(&layout);
        RhiVideoHost::install(&overlayHost);
        MainWindowVideoHost::install(&commandHost);
        // The camera is made when this callback runs, not here. Until then the camera pointer is
        // null, which is why the tests check it before use.
        ProgramCamera::install(engine, factory.videoViews(), [this] {
            auto made = std::make_unique<SinkCamera>();
            // The double is returned to the caller, which owns it from then on; this pointer only
            // watches it.
            camera = made.get();
            // The camera "writes" its take: the clip made for the suite.
            camera->writeTake = [](const std::string& path) {
                // Without copy options copy_file fails when the target exists, so a take must be
                // given a path that is not in use yet.
                std::filesystem::copy_file(s_dir->file("camera.mp4"), path);
            };
            return made;
        });
        DeviceOptionsManager& devices = engine.getDeviceOptions();
        // Rate, depth and channels must agree with the tone that recordASecond pushes: 48000 Hz,
        // 16 bits, mono.
        devices.inputSamplingRate2 = kRate;
        devices.inputBitDepthType = Bits16;
        devices.inputChannelFormat3 = Mono;
        Options::KalventGraphOptions& options = engine.getOptions();
        // The time ruler and the wave view; the video view docked on the right once it is shown.
        options.windowLayout.windowVisibility = (1u << 6) | (1u << 7);
        options.windowLayout.videoPlacement = 1;
        // Lets the start of a take show the video view, which windowVisibility leaves out at
        // first. The tests see this as bit 11 being set.
        options.autoShowVideoOnRecord = true;
        // Nothing is added after a take, so the document ends at exactly 48000 frames.
        options.insertSilenceAfterTake = 0.0;
        Options::VideoOptions& video = options.videoOptions();
        Options::VideoOptions::CaptureDevice device("Test camera");
        device.formats = { { kWidth, kHeight, 30.0, 0 } };
        // The current camera is chosen by name, so a device of that name has to be in the list.
        video.devices = { device };
        video.current = "Test camera";
        // New takes show mirrored, as a singer watches herself; the file keeps the true picture.
        video.rotationAngle = 0.0;
        video.mirrorCameraRecordings = true;
    }
    ~CameraProgram() override
    {
        // The video page test makes no window and records nothing, so there is nothing to stop.
        // The other tests may leave a take running when an assertion fails, and it is ended here
        // while the window still exists.
        if (window)
            engine.stopRecordingAndPlayback(false);
        // The window goes before the hooks are cleared, since it was made with them and may still
        // use them while closing. Leaving it to the member destructors would be too late: they run
        // after this body.
        window.reset();
        MainWindowVideoHost::install(nullptr);
        RhiVideoHost::install(nullptr);
        GraphPaneLayout::install(nullptr);
        GraphViewFactory::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        return ProgramVideoWindow::waitFor(services, done, timeoutMs);
    }

    void start() { ProgramVideoWindow::start(window, services); }

    // A second of tone recorded into the active document, in ticks as the graph window gives them.
    void recordASecond()
    {
        const std::vector<char> tone = deviceToneBytes(Bits16, 1, kRate, kRate);
        // One second of 16-bit mono is 96000 bytes, so each half is 48000 bytes or 24000 whole
        // samples.
        const size_t half = tone.size() / 2;
        for (int part = 0; part < 2; ++part) {
            audio->recorder->pushFromAudioThread(
                std::vector<char>(tone.begin() + std::ptrdiff_t(part * half), tone.begin() + std::ptrdiff_t((part + 1) * half)),
                960);
            // The clock moves on after each push by the time that the push lasted: to 500000000 ns
            // after the first half and 1000000000 ns after the second.
            engine.tick((part + 1) * 500'000'000LL);
        }
    }

    // The number the window's video view shows on screen, read through a mirror when the picture
    // is mirrored; -1 when unreadable.
    int shownNumber(VideoViewRhi& view, bool mirrored)
    {
        const QImage image = window->documentPanes()->graphWindow()->grabOpaqueImage();
        const QRect g = view.geometry();
        // The picture keeps its proportions inside the view, so the smaller of the two scales
        // applies and the rest is bars on two sides. A 320 by 240 clip in an 800 by 480 view, for
        // example, would get a scale of 2 and a 640 by 480 picture starting 80 pixels in.
        const double s = std::min(double(g.width()) / kWidth, double(g.height()) / kHeight);
        const int w = int(kWidth * s);
        const int h = int(kHeight * s);
        const QRect picture(g.x() + (g.width() - w) / 2, g.y() + (g.height() - h) / 2, w, h);
        // Cut out without the bars and brought back to the clip's own size, which the number
        // reader works on. Flipping a mirrored picture once more makes its number readable. The
        // result stays in lastGrab so that a failing test can save it.
        lastGrab = image.copy(picture)
                       .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .mirrored(mirrored, false);
        return readImageNumber(lastGrab);
    }

    // Static because the clip in it outlives the single test; temp below is a new folder for each
    // test.
    static TestSupport::TempDir* s_dir;
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    // Declared before the services and the video host that hold a reference to it, so it is
    // constructed first and destroyed after them.
    AppEngine engine { false, true };
    EngineRhiServices services { engine };
    WindowViewFactory factory;
    BuilderPaneLayout layout;
    EngineVideoHost overlayHost { engine };
    ProgramVideoHost commandHost { factory.videoViews() };
    // This and the camera pointer below own nothing and must not be deleted here.
    FakeAudioFactory* audio = nullptr;
    SinkCamera* camera = nullptr;
    Warnings warnings;
    std::unique_ptr<MainWindow> window;
    QImage lastGrab;
};

TestSupport::TempDir* CameraProgram::s_dir = nullptr;

TEST_F(CameraProgram, ARecordingWithVideoLeavesAVideoTakeThatTheWindowShows)
{
    engine.getOptions().useVideo = true;
    start();
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    // The handle is fetched while the take runs and is used after it ends, to check that audio and
    // video landed in this same document.
    auto* handle = dynamic_cast<SessionHandle*>(engine.getActiveSession());
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->takeRunning) << "the camera records beside the audio";
    // Copied now, because the take's path is compared with the document's video after the take has
    // ended.
    const std::string takePath = camera->takePath;
    EXPECT_EQ(std::filesystem::path(takePath).filename(), "videoTake_1.mp4");
    recordASecond();
    // The same command that starts a recording ends a running one, and the engine must then be
    // idle.
    engine.onRecordCommand();
    ASSERT_TRUE(engine.isIdle());

    // GoogleTest evaluates the streamed text only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.texts.empty()) << warnings.texts.front();
    EXPECT_EQ(handle->endFrame(), kRate) << "the audio take";
    EXPECT_TRUE(handle->hasVideo()) << "the camera's file is the document's video";
    EXPECT_NE(engine.getOptions().windowLayout.windowVisibility & (1u << 11), 0u) << "the video view was shown";

    auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    VideoViewRhi* view = nullptr;
    // The view is made and laid out while events are handled, so the pointer is looked up again on
    // each poll. A width above 40 rules out a view that has not got its place yet.
    ASSERT_TRUE(waitFor([&] {
        view = dynamic_cast<VideoViewRhi*>(document->container().view(TrevalonGraphView::VideoItem));
        return view && view->geometry().width() > 40 && view->isBound();
    })) << "the document window makes its video view and binds the take";
    WindowVideoSession* video = factory.videoViews().existingSession(*handle);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(std::filesystem::path(video->videoPath().toStdString()), std::filesystem::path(takePath));
    EXPECT_EQ(handle->videoMirroring(), 1) << "the take's document shows the camera mirrored by default";
    // Half a second into the take: the camera's frame 15 at 30 fps, shown mirrored.
    engine.setCursorPosition(kRate / 2, true, false, true);
    int shown = -1;
    // Seeking and drawing take a while, so the screen is read again until the number is 15. The
    // last number read is kept in shown for the failure message.
    const bool landed = waitFor([&] { return (shown = shownNumber(*view, true)) == 15; }, 10000);
    if (!landed)
        lastGrab.save("/tmp/app-camera-take.png");
    EXPECT_TRUE(landed) << "the take's frame at the cursor, not " << shown << " (grab in /tmp/app-camera-take.png)";
}

TEST_F(CameraProgram, AVideoViewShownForTheTakeShowsTheCamerasLivePicture)
{
    engine.getOptions().useVideo = true;
    start();
    // Makes sure that the view found below was brought up by the take and was not there from the
    // start.
    ASSERT_EQ(engine.getOptions().windowLayout.windowVisibility & (1u << 11), 0u) << "hidden when the take starts";
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->takeRunning);

    auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
    ASSERT_NE(document, nullptr);
    VideoViewRhi* view = nullptr;
    ASSERT_TRUE(waitFor([&] {
        view = dynamic_cast<VideoViewRhi*>(document->container().view(TrevalonGraphView::VideoItem));
        return view && view->geometry().width() > 40 && view->isCameraPreviewActive();
    })) << "the view made for the take shows the camera";
    // The double delivers no pictures of its own, so the test puts a frame into the sink that the
    // view is connected to.
    camera->sink.setVideoFrame(filledFrame(QSize(kWidth, kHeight), QColor(20, 200, 40)));
    // Reads the middle of the view, which belongs to the picture whatever bars surround it.
    const auto centre = [&] {
        const QImage image = window->documentPanes()->graphWindow()->grabOpaqueImage();
        return image.pixelColor(view->geometry().center());
    };
    EXPECT_TRUE(waitFor([&] {
        const QColor c = centre();
        // Limits instead of exact values, since the colour (20, 200, 40) may shift a little on its
        // way through video conversion and drawing. A black or grey view still fails.
        return c.green() > 150 && c.red() < 80 && c.blue() < 90;
    }, 5000)) << "the camera's frame during the take, not " << centre().name().toStdString();

    recordASecond();
    engine.onRecordCommand();
    ASSERT_TRUE(engine.isIdle());
    EXPECT_FALSE(view->isCameraPreviewActive()) << "the take's end lets the camera go";
}

TEST_F(CameraProgram, TheVideoPageShowsThePictureOfTheEnginesCamera)
{
    // Installed before the page is made, so that the page finds a camera to list on a machine that
    // has none.
    OneCameraPageHost host;
    VideoSettingsPage page;
    page.resize(600, 600);
    page.show();
    // The preview can be grabbed only once the page is on screen, and showing it is also what
    // opens the camera.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_NE(camera, nullptr) << "showing the page opens the engine's camera";
    EXPECT_TRUE(camera->open);
    // Comparing addresses shows that the preview is connected to the engine's camera itself and
    // not to a second one opened for the page.
    ASSERT_EQ(page.preview()->sink(), &camera->sink);

    camera->sink.setVideoFrame(filledFrame(QSize(kWidth, kHeight), QColor(20, 200, 40)));
    CameraPreviewWidget& preview = *page.preview();
    const auto centre = [&] {
        const QImage shot = preview.grab().toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    };
    EXPECT_TRUE(waitFor([&] {
        const QColor c = centre();
        return c.green() > 150 && c.red() < 80 && c.blue() < 90;
    }, 5000)) << "the preview shows the camera's frame, not " << centre().name().toStdString();

    page.hide();
    // Hiding closes the camera but does not destroy it, so the double can still be asked.
    EXPECT_FALSE(camera->open) << "hiding the page lets the camera go";
}

} // namespace
