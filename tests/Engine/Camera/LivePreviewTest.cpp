/*
 * Tests the live camera picture that the engine shows while nothing is recorded. A toggle picks or
 * creates a window, opens the selected camera and makes it the source of that window's view; a
 * second toggle, closing the window or starting a recording takes it away again. The tests read
 * the outcome from the camera double and from a view double attached to the document. A separate
 * request can keep the camera open beyond the preview, and the last test covers how the shown
 * orientation is chosen.
 */
#include "EngineFixture.h"

#include "Camera/CameraDouble.h"
#include "Engine/Camera/LivePreview.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Video/VideoOptions.h"

#include <string>

namespace {

class LivePreviewTest : public EngineTest {
protected:
    // The engine must exist before the camera maker can be set. The video view starts hidden, so
    // the tests can tell whether the preview showed it.
    void SetUp() override
    {
        makeEngine();
        impl().livePreview().setCameraMaker([this] {
            auto made = std::make_unique<CameraDouble>();
            camera = made.get();
            return made;
        });
        Options::VideoOptions& video = engine.getOptions().videoOptions();
        Options::VideoOptions::CaptureDevice device("Test camera");
        device.formats.push_back({ 640, 480, 30.0, 0 });
        video.devices = { device };
        video.current = "Test camera";
        video.rotationAngle = 90.0;
        video.mirrorCameraRecordings = true;
        layout().setVideoViewVisible(false);
    }
    Options::WindowLayout& layout() { return engine.getOptions().windowLayout; }
    bool videoViewVisible() { return (layout().windowVisibility & Options::WindowLayout::VideoViewBit) != 0; }
    // Attach the view before toggling: the preview reaches the view through the document it is
    // shown in.
    DocumentDouble* documentWithView(LiveViewDouble& view)
    {
        DocumentDouble* doc = newDocument();
        doc->liveView = &view;
        return doc;
    }

    // Set when the engine first makes a camera. A null here proves that no camera was touched,
    // which ToggleDoesNothingWhileRecording relies on.
    CameraDouble* camera = nullptr;
};

TEST_F(LivePreviewTest, ToggleShowsTheCameraInTheEmptyActiveWindow)
{
    LiveViewDouble view;
    DocumentDouble* doc = documentWithView(view);
    engine.toggleLivePreview();
    ASSERT_TRUE(engine.isLivePreviewRunning());
    EXPECT_TRUE(videoViewVisible()) << "the hidden video view is shown";
    EXPECT_TRUE(engine.isLivePreviewShownIn(*doc));
    EXPECT_TRUE(engine.isLivePreviewShown());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->deviceId, "Test camera");
    EXPECT_EQ(camera->width, 640);
    EXPECT_EQ(camera->height, 480);
    EXPECT_DOUBLE_EQ(camera->frameRate, 30.0);
    EXPECT_EQ(view.source, camera);
    EXPECT_DOUBLE_EQ(view.rotation, 90.0) << "the live picture takes the default rotation";
    EXPECT_TRUE(view.mirrored);

    engine.toggleLivePreview();
    EXPECT_FALSE(engine.isLivePreviewRunning());
    EXPECT_EQ(view.source, nullptr);
    EXPECT_FALSE(camera->open) << "the camera closes when nobody asked to keep it";
    // The document has no rotation of its own, and without the live source that counts as 0 and no
    // longer as the options' 90.
    EXPECT_DOUBLE_EQ(view.rotation, 0.0) << "recorded video shows the document's own orientation";
}

// The preview uses the active window only while its document is empty. The 480 frames of silence
// are enough to send it to a new window, and the view of the document with audio gets no source.
TEST_F(LivePreviewTest, AnActiveWindowWithAudioGetsANewWindowForThePreview)
{
    LiveViewDouble view;
    DocumentDouble* withAudio = documentWithView(view);
    withAudio->appendSilence(480);
    engine.toggleLivePreview();
    ASSERT_TRUE(engine.isLivePreviewRunning());
    FileSession* active = engine.getActiveSession();
    EXPECT_NE(active, withAudio);
    EXPECT_TRUE(engine.isLivePreviewShownIn(*active));
    EXPECT_EQ(view.source, nullptr);
}

TEST_F(LivePreviewTest, ToggleDoesNothingWhileRecording)
{
    newDocument();
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    EXPECT_FALSE(engine.canToggleLivePreview());
    engine.toggleLivePreview();
    EXPECT_FALSE(engine.isLivePreviewRunning());
    EXPECT_EQ(camera, nullptr);
    engine.stopRecordingAndPlayback(false);
}

// Both the list and the selected name are cleared, so no camera can be chosen from the options.
TEST_F(LivePreviewTest, WithoutACameraThePreviewDoesNotStay)
{
    engine.getOptions().videoOptions().devices.clear();
    engine.getOptions().videoOptions().current.clear();
    LiveViewDouble view;
    documentWithView(view);
    engine.toggleLivePreview();
    EXPECT_FALSE(engine.isLivePreviewRunning());
    EXPECT_EQ(view.source, nullptr);
}

TEST_F(LivePreviewTest, AFailedOpenEndsThePreview)
{
    LiveViewDouble view;
    documentWithView(view);
    // Makes the camera ahead of the toggle, because openResult can be set only on a double that
    // exists.
    impl().livePreview().getCameraRecorder();
    camera->openResult = false;
    engine.toggleLivePreview();
    EXPECT_FALSE(engine.isLivePreviewRunning());
    EXPECT_EQ(view.source, nullptr);
}

// The preview is bound to its window, so closing the session ends it without a toggle.
TEST_F(LivePreviewTest, ClosingThePreviewWindowEndsThePreview)
{
    LiveViewDouble view;
    DocumentDouble* doc = documentWithView(view);
    engine.toggleLivePreview();
    ASSERT_TRUE(engine.isLivePreviewRunning());
    engine.closeSession(doc);
    EXPECT_FALSE(engine.isLivePreviewRunning());
    EXPECT_FALSE(engine.isLivePreviewShown());
}

// The request opens the camera on its own. Switching the preview on and off in between must leave
// it open, and withdrawing the request closes it, since nothing else needs it then.
TEST_F(LivePreviewTest, SharedCameraRequestKeepsTheCameraOpen)
{
    LiveViewDouble view;
    documentWithView(view);
    engine.setSharedCameraRequested(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->open);
    engine.toggleLivePreview();
    engine.toggleLivePreview();
    EXPECT_TRUE(camera->open) << "a requested camera stays open without the preview";
    engine.setSharedCameraRequested(false);
    EXPECT_FALSE(camera->open);
}

// A recording and the preview exclude each other: starting one ends the preview and detaches the
// view's source, just as the toggle is refused during a recording.
TEST_F(LivePreviewTest, StartingARecordingEndsThePreview)
{
    LiveViewDouble view;
    documentWithView(view);
    engine.toggleLivePreview();
    ASSERT_TRUE(engine.isLivePreviewRunning());
    engine.startRecording();
    EXPECT_FALSE(engine.isLivePreviewRunning());
    EXPECT_EQ(view.source, nullptr);
    engine.stopRecordingAndPlayback(false);
}

// The document's own values win if they are valid. If not, live video takes the options' defaults,
// here 90 and mirrored, while recorded video is shown unrotated and unmirrored.
TEST_F(LivePreviewTest, OrientationOfLiveAndRecordedVideo)
{
    DocumentDouble* doc = newDocument();
    const Options::VideoOptions& video = engine.getOptions().videoOptions();
    struct Case {
        double rotation;
        int mirroring;
        bool live;
        double wantRotation;
        bool wantMirrored;
    };
    // 1000 with -1 is unset: live gives 90 and mirrored, recorded gives 0 and not mirrored. The
    // limit itself counts as set, so -360 is kept, while 400 is outside and falls back to 0.
    const Case cases[] = {
        { 1000.0, -1, true, 90.0, true },
        { 180.0, 0, true, 180.0, false },
        { -360.0, 1, true, -360.0, true },
        { 1000.0, -1, false, 0.0, false },
        { 270.0, 1, false, 270.0, true },
        { 400.0, 0, false, 0.0, false },
    };
    for (const Case& c : cases) {
        doc->rotation = c.rotation;
        doc->mirroring = c.mirroring;
        double rotation = 0.0;
        bool mirrored = false;
        doc->videoOrientation(video, c.live, rotation, mirrored);
        EXPECT_DOUBLE_EQ(rotation, c.wantRotation) << c.rotation << (c.live ? " live" : "");
        EXPECT_EQ(mirrored, c.wantMirrored) << c.rotation << (c.live ? " live" : "");
    }
}

} // namespace
