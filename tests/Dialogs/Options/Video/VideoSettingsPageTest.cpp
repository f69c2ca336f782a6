/*
 * Runs the video options page against a fake host and a fake camera list, so the tests need no
 * real camera. Controls are operated as a user would, then the tests compare the stored video
 * options, the preview widget and the log of calls the page made to its host. The permission tests
 * hold back the host's answer and deliver it by hand. Others sample pixels of the placement
 * pictures, look for a sound server client of this process, and time the delayed refresh of the
 * camera list.
 */
#include "Dialogs/Options/Video/VideoSettingsPage.h"
#include "Dialogs/Options/Base/LivePageTest.h"

#include "Core/Log/WarningPresenter.h"
#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Camera/AspectRatioBox.h"
#include "Dialogs/Options/Camera/CameraPreviewWidget.h"
#include "Dialogs/Options/Video/VideoPageHost.h"
#include "Dialogs/Options/Video/VideoPlacementItems.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Video/VideoInputSource.h"
#include "Settings/Video/VideoOptions.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Controls/IconComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The list is copied out on each request, so a test can change inputs after the page is built and
// the next query sees the change.
class FakeCameras : public Options::VideoInputSource {
public:
    bool cameraPermissionGranted() const override { return true; }
    std::vector<Options::VideoInput> videoInputs() const override { return inputs; }
    std::vector<Options::VideoInput> inputs;
};

// Records what the page asks of the engine and the camera, in order.
class FakeHost : public VideoPageHost {
public:
    // The engine is held by reference and has to outlive the host.
    explicit FakeHost(AppEngine& engine)
        : m_engine(engine)
    {
    }

    Options::KalventGraphOptions& options() override { return m_engine.getOptions(); }
    const Options::VideoInputSource& cameraList() override { return cameras; }
    void applyVideoOptions() override { calls.push_back("apply"); }
    void onCameraSettingsChanged() override { calls.push_back("cameraChanged"); }
    // Keeps both the latest state and a log entry, so a test can check either the outcome or the
    // order of calls.
    void setLivePreviewActive(bool active) override
    {
        calls.push_back(active ? "preview on" : "preview off");
        previewActive = active;
    }
    void requestUpdate(int level, bool defer) override
    {
        // The level becomes part of the entry: level 3 without deferral is logged as "update 3",
        // with it as "update 3 deferred".
        calls.push_back("update " + std::to_string(level) + (defer ? " deferred" : ""));
    }
    // The callback is stored and not run, and the current permission is returned at once. A test
    // thus decides when the answer arrives, or whether it arrives after the page is gone. A later
    // request replaces the stored callback.
    CameraPermission requestCameraPermission(std::function<void()> answered) override
    {
        ++permissionRequests;
        pendingAnswer = std::move(answered);
        return permission;
    }
    QVideoSink* cameraSink() override { return &sink; }
    bool cameraDevice(QByteArray& id, QString& name) override
    {
        // An empty id means that no device is open; id and name are then left untouched.
        if (deviceId.isEmpty())
            return false;
        id = deviceId;
        name = deviceName;
        return true;
    }
    bool runCameraSettings(const QByteArray& id, const QString& name, QWidget*) override
    {
        // Name and id are joined by a bar, so one comparison covers both and an empty id shows as
        // a trailing bar.
        settingsAsked.push_back(name + QLatin1Char('|') + QString::fromLatin1(id));
        return hasSettings;
    }

    FakeCameras cameras;
    std::vector<std::string> calls;
    bool previewActive = false;
    CameraPermission permission = CameraPermission::Granted;
    int permissionRequests = 0;
    std::function<void()> pendingAnswer;
    QVideoSink sink;
    QByteArray deviceId;
    QString deviceName;
    bool hasSettings = true;
    std::vector<QString> settingsAsked;

private:
    AppEngine& m_engine;
};

// Catches warnings as text for the length of a test. The constructor installs the object as the
// presenter and the destructor clears it again, so no pointer to a dead object stays behind. Only
// one should exist at a time, because destroying either would uninstall whichever is current.
class RecordingWarnings : public WarningPresenter {
public:
    RecordingWarnings() { install(this); }
    ~RecordingWarnings() override { install(nullptr); }
    void presentWarning(const QString&, const QString& text) override { texts.push_back(text); }
    std::vector<QString> texts;
};

// The clients of the test's sound server, as pactl lists them.
std::string soundServerClients()
{
    // If the pipe cannot be opened the result is empty, and the command's error output is
    // discarded; the caller has to tell an empty listing from one that lacks a client.
    std::string listing;
    if (FILE* pipe = popen("pactl list clients 2>/dev/null", "r")) {
        char buffer[4096];
        size_t count = 0;
        // The output may exceed the buffer, so pieces are appended until a read yields nothing.
        // Passing the count matters, as fread adds no terminating zero.
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            listing.append(buffer, count);
        pclose(pipe);
    }
    return listing;
}

Options::VideoInput camera(const char* name, std::vector<Options::VideoInputFormat> formats)
{
    return { name, std::move(formats) };
}

// Gives every test the same two cameras, set before any page is built. Front Camera has three
// formats with 1920 x 1080 last, and USB Camera has two with 1280 x 720 last; the expected row
// numbers below rest on this order.
class VideoSettingsPageTest : public LivePageTest<VideoSettingsPage> {
protected:
    VideoSettingsPageTest()
    {
        host.cameras.inputs = {
            camera("Front Camera", { { 640, 480, 30.0, 0 }, { 1280, 720, 30.0, 0 }, { 1920, 1080, 29.97, 0 } }),
            camera("USB Camera", { { 640, 480, 15.0, 0 }, { 1280, 720, 60.0, 0 } }),
        };
    }

    // Builds a page from the options as they stand, so a test must set its options first. The
    // assignment destroys an earlier page after the new one is constructed, and the log is cleared
    // last, so entries from building, or from that earlier page's end, do not reach the test.
    VideoSettingsPage& make()
    {
        page = std::make_unique<VideoSettingsPage>(nullptr, &host);
        page->setLiveApply(true);
        host.calls.clear();
        return *page;
    }
    Options::VideoOptions& video() { return options().videoOptions(); }

    FakeHost host { engine };
};

// The saved 1280 x 720 matches row 1 of USB Camera's list. That row carries the HD-720 label, has
// its rate as secondary text with two decimals, and sets the preview's shape. Selecting the stored
// entries must not mark the page as modified.
TEST_F(VideoSettingsPageTest, ListsTheCamerasAndTheFormatsOfTheCurrentOne)
{
    video().current = "USB Camera";
    video().savedFormats["USB Camera"] = Options::VideoOptions::CaptureDeviceBase("USB Camera");
    video().savedFormats["USB Camera"].width = 1280;
    video().savedFormats["USB Camera"].height = 720;
    VideoSettingsPage& p = make();

    ASSERT_EQ(p.m_videoInputDeviceControl->count(), 2);
    EXPECT_EQ(p.m_videoInputDeviceControl->itemText(0), "Front Camera");
    EXPECT_EQ(p.m_videoInputDeviceControl->currentIndex(), 1);
    ASSERT_EQ(p.m_videoResolutionControl->count(), 2);
    EXPECT_EQ(p.m_videoResolutionControl->itemText(0), "640 x 480");
    EXPECT_EQ(p.m_videoResolutionControl->itemText(1), "1280 x 720   HD-720");
    EXPECT_EQ(p.m_videoResolutionControl->itemData(1, ComboSecondaryTextRole).toString(), "60.00 fps");
    EXPECT_EQ(p.m_videoResolutionControl->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(p.previewBox()->ratio(), 1280.0 / 720.0);
    EXPECT_FALSE(p.isModified());
}

TEST_F(VideoSettingsPageTest, WithoutCamerasTheListsStayEmptyAndThePreviewIsWide)
{
    host.cameras.inputs.clear();
    VideoSettingsPage& p = make();
    EXPECT_EQ(p.m_videoInputDeviceControl->count(), 0);
    EXPECT_EQ(p.m_videoResolutionControl->count(), 0);
    // Without a format to take a shape from, the preview uses 16:9.
    EXPECT_DOUBLE_EQ(p.previewBox()->ratio(), 16.0 / 9.0);
}

// Whole turns are taken off for display only: 270 - 360 shows as -90 and 540 - 360 as 180, while
// -180 lies on the edge of the range and stays. The stored angle is compared again because loading
// the page must not write the shown value back.
TEST_F(VideoSettingsPageTest, ShowsTheRotationWithinHalfATurnWithoutChangingIt)
{
    const struct {
        double stored;
        double shown;
    } cases[] = { { 270, -90 }, { -270, 90 }, { 540, 180 }, { 45.5, 45.5 }, { -180, -180 } };
    for (const auto& c : cases) {
        video().rotationAngle = c.stored;
        VideoSettingsPage& p = make();
        EXPECT_DOUBLE_EQ(OptionsForm::valueOf(p.m_videoRotationControl), c.shown) << c.stored;
        EXPECT_DOUBLE_EQ(video().rotationAngle, c.stored);
        EXPECT_DOUBLE_EQ(p.preview()->rotation(), c.shown);
        EXPECT_FALSE(p.isModified());
    }
}

// With no format chosen by the test, Front Camera starts at 1920 x 1080. A quarter turn either way
// swaps the sides, giving 1080 / 1920 = 0.5625, and a half turn keeps 16:9.
TEST_F(VideoSettingsPageTest, ThePreviewShapeFollowsFormatAndRotation)
{
    video().current = "Front Camera";
    VideoSettingsPage& p = make();
    ASSERT_EQ(p.m_videoResolutionControl->currentText(), "1920 x 1080   HD-1080");
    EXPECT_EQ(p.m_videoResolutionControl->itemData(2, ComboSecondaryTextRole).toString(), "29.97 fps");

    // Each angle differs from the one before it, so every pass is a real edit, and the last
    // returns to 0.
    const struct {
        double degrees;
        double ratio;
    } cases[] = { { 90, 0.5625 }, { 180, 16.0 / 9.0 }, { -90, 0.5625 }, { 0, 16.0 / 9.0 } };
    for (const auto& c : cases) {
        typeInto(p.m_videoRotationControl, QString::number(c.degrees));
        EXPECT_NEAR(p.previewBox()->ratio(), c.ratio, 1e-9) << c.degrees;
        EXPECT_DOUBLE_EQ(video().rotationAngle, c.degrees);
    }
    EXPECT_TRUE(p.isModified());
    EXPECT_TRUE(p.optionsChanged());
    // The log was emptied in make, so its first entry comes from the first edit.
    EXPECT_EQ(host.calls.front(), "apply");
}

TEST_F(VideoSettingsPageTest, ChoosingACameraChangesOnlyTheCurrentName)
{
    video().current = "Front Camera";
    VideoSettingsPage& p = make();
    const auto savedBefore = video().savedFormats.size();
    // Setting the index from code emits the combo box's change signal as a user's choice would, so
    // the page's handler runs.
    p.m_videoInputDeviceControl->setCurrentIndex(1);

    EXPECT_EQ(video().current, "USB Camera");
    // The listing picks a format for the new camera by itself, and that pick must not be saved as
    // if the user had made it.
    EXPECT_EQ(video().savedFormats.size(), savedBefore);
    ASSERT_EQ(p.m_videoResolutionControl->count(), 2);
    EXPECT_EQ(p.m_videoResolutionControl->currentIndex(), 1); // its own 1280 x 720, chosen by the listing
    // The options are applied before the camera is told, so the order of the two entries matters.
    EXPECT_EQ(host.calls, (std::vector<std::string> { "apply", "cameraChanged" }));
    EXPECT_TRUE(p.isModified());
}

TEST_F(VideoSettingsPageTest, ChoosingAFormatSavesItForThatCamera)
{
    video().current = "Front Camera";
    VideoSettingsPage& p = make();
    p.m_videoResolutionControl->setCurrentIndex(0);

    // The count is checked first because operator[] on the next line would insert a missing entry.
    ASSERT_TRUE(video().savedFormats.count("Front Camera"));
    EXPECT_EQ(video().savedFormats["Front Camera"].width, 640);
    // The choice is kept in two places: the size saved under the camera's name and the row index
    // in the device list.
    EXPECT_EQ(video().devices[0].selectedFormat, 0);
    EXPECT_DOUBLE_EQ(p.previewBox()->ratio(), 640.0 / 480.0);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "apply", "cameraChanged" }));
}

TEST_F(VideoSettingsPageTest, RecordVideoAndPlacementActAsTheirOwn)
{
    options().windowLayout.videoPlacement = 4;
    VideoSettingsPage& p = make();
    EXPECT_EQ(p.m_videoPlacementControl->currentIndex(), 4);
    ASSERT_EQ(p.m_videoPlacementControl->count(), 6);
    EXPECT_EQ(p.m_videoPlacementControl->itemText(5), "Maximized (video only)");
    EXPECT_EQ(p.m_videoPlacementControl->iconSize(), QSize(104, 64));

    p.m_recordVideoButton->click();
    EXPECT_TRUE(options().getUseVideo());
    EXPECT_TRUE(p.isModified());
    // The record box changes its option without calling the host, unlike the mirror box, which
    // applies.
    EXPECT_TRUE(host.calls.empty());

    p.m_videoPlacementControl->setCurrentIndex(2);
    EXPECT_EQ(options().windowLayout.videoPlacement, 2);
    // Placement belongs to the window layout, so it asks for an update at level 3 and neither
    // applies the video options nor reports a camera change.
    EXPECT_EQ(host.calls, (std::vector<std::string> { "update 3" }));
}

TEST_F(VideoSettingsPageTest, ThePlacementFieldShowsThePictureOfTheChosenPlacement)
{
    options().windowLayout.videoPlacement = 4;
    VideoSettingsPage& p = make();
    IconComboBox* field = p.m_videoPlacementControl;
    field->resize(field->sizeHint());
    // Sizing the field to its hint gives the sampling below a known geometry; a field lower than
    // the pictures would cut them off.
    ASSERT_GE(field->height(), 64 + 12) << "room around the 64-pixel pictures";
    const QRgb video = p.palette().color(QPalette::Highlight).rgb();
    const QRgb views = p.palette().color(QPalette::Mid).rgb();
    // A point of the current placement's picture, which the field draws from x 8, centred.
    const auto shown = [&](int x, int y) {
        const QImage shot = field->grab().toImage();
        const double ratio = shot.devicePixelRatio();
        const int top = (field->height() - 64) / 2;
        // Adding 0.5 aims at the middle of a logical pixel before scaling to device pixels. At
        // ratio 2, x = 85 gives (8 + 85.5) * 2 = 187.
        return shot.pixel(int((8 + x + 0.5) * ratio), int((top + y + 0.5) * ratio));
    };
    EXPECT_EQ(shown(85, 57), video) << "the video beside the time line";
    EXPECT_EQ(shown(40, 30), views);
    field->setCurrentIndex(5);
    // The same closure grabs the field again, so this also shows that it repaints for the new
    // index.
    EXPECT_EQ(shown(50, 30), video) << "the video alone";
}

TEST_F(VideoSettingsPageTest, MirrorWritesTheOptionAndTurnsThePreview)
{
    video().mirrorCameraRecordings = false;
    VideoSettingsPage& p = make();
    EXPECT_FALSE(p.preview()->mirrored());
    p.m_mirrorCameraControl->click();
    EXPECT_TRUE(video().mirrorCameraRecordings);
    EXPECT_TRUE(p.preview()->mirrored());
    // Mirroring needs only an apply; a camera change report here would be an extra call.
    EXPECT_EQ(host.calls, (std::vector<std::string> { "apply" }));
}

TEST_F(VideoSettingsPageTest, CancelAppliesOnlyAfterAChange)
{
    VideoSettingsPage& p = make();
    p.OnCancel();
    EXPECT_TRUE(host.calls.empty());
    p.m_mirrorCameraControl->click();
    // The click logs an apply of its own, so the log is emptied to leave just what OnCancel does.
    host.calls.clear();
    p.OnCancel();
    EXPECT_EQ(host.calls, (std::vector<std::string> { "apply" }));
}

// The preview and its sink follow the page's visibility, and showing it a second time must attach
// the sink again. The final reset destroys the page while it is shown, which has to stop the
// preview as hiding does.
TEST_F(VideoSettingsPageTest, ShowingRunsThePreviewAndHidingStopsIt)
{
    VideoSettingsPage& p = make();
    p.show();
    EXPECT_TRUE(host.previewActive);
    EXPECT_EQ(p.preview()->sink(), &host.sink);
    p.hide();
    EXPECT_FALSE(host.previewActive);
    EXPECT_EQ(p.preview()->sink(), nullptr);
    p.show();
    EXPECT_TRUE(host.previewActive);
    EXPECT_EQ(p.preview()->sink(), &host.sink);
    page.reset();
    EXPECT_FALSE(host.previewActive);
}

TEST_F(VideoSettingsPageTest, APendingPermissionStartsThePreviewWhenAnswered)
{
    host.permission = VideoPageHost::CameraPermission::Undetermined;
    VideoSettingsPage& p = make();
    p.show();
    EXPECT_FALSE(host.previewActive);
    ASSERT_TRUE(host.pendingAnswer);
    // The callback carries no result, so the new permission must be in place before it runs.
    host.permission = VideoPageHost::CameraPermission::Granted;
    // A further permission request would replace pendingAnswer, so a copy is called to keep the
    // running function alive.
    std::function<void()> answer = host.pendingAnswer;
    answer();
    EXPECT_TRUE(host.previewActive);

    // An answer that comes after the page is gone does nothing.
    host.permission = VideoPageHost::CameraPermission::Undetermined;
    // Hiding and showing makes the page ask again, which leaves a fresh callback to outlive it.
    p.hide();
    p.show();
    answer = host.pendingAnswer;
    page.reset();
    host.calls.clear();
    answer();
    // The host still exists, so a late answer that reached it would appear in the log. The log was
    // cleared after the reset to drop what destruction itself recorded.
    EXPECT_TRUE(host.calls.empty());
}

// Each pass builds a new page and shows it, yet one warning is expected, so the record of having
// warned has to outlast a page.
TEST_F(VideoSettingsPageTest, ADenialIsExplainedOnceARun)
{
    RecordingWarnings warnings;
    host.permission = VideoPageHost::CameraPermission::Denied;
    for (int i = 0; i < 2; ++i) {
        make().show();
        page->hide();
    }
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_TRUE(warnings.texts[0].startsWith("Access to the camera was denied."));
    EXPECT_EQ(page->preview()->sink(), nullptr);
}

// With no open device the page passes on the current camera's name and an empty id. Once the host
// reports a device, that device's own name and id are used, even where the name differs from the
// option. A false result from the host becomes a warning.
TEST_F(VideoSettingsPageTest, TheSettingsButtonNamesTheCamera)
{
    RecordingWarnings warnings;
    video().current = "USB Camera";
    VideoSettingsPage& p = make();

    p.m_webcamSettingsButton->click();
    ASSERT_EQ(host.settingsAsked.size(), 1u);
    EXPECT_EQ(host.settingsAsked[0], "USB Camera|");

    host.deviceId = "/dev/video2";
    host.deviceName = "Open Camera";
    host.hasSettings = false;
    p.m_webcamSettingsButton->click();
    ASSERT_EQ(host.settingsAsked.size(), 2u);
    EXPECT_EQ(host.settingsAsked[1], "Open Camera|/dev/video2");
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], "The selected camera does not expose any adjustable settings through the system.");
}

TEST_F(VideoSettingsPageTest, TheSettingsButtonWithoutACameraSaysSo)
{
    RecordingWarnings warnings;
    host.cameras.inputs.clear();
    make().m_webcamSettingsButton->click();
    // The request must stop at the page: the host is not asked at all when there is no camera.
    EXPECT_TRUE(host.settingsAsked.empty());
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], "No camera is selected.");
}

// Qt Multimedia's PulseAudio client, once started, is torn down among the library's statics at
// exit without its main loop's lock, and the process can abort as it ends: watching the cameras
// must not start it.
TEST_F(VideoSettingsPageTest, WatchingTheCamerasStartsNoSoundServerClientOfTheToolkit)
{
    make().show();
    const std::string clients = soundServerClients();
    // The listing command is itself a client, so finding it proves that the server answered.
    // Without this check, an empty listing would let the next line pass.
    ASSERT_NE(clients.find("\"pactl\""), std::string::npos) << "the sound server listed no clients";
    // The process id in the name limits the search to this process, so a client of another program
    // does not fail the test.
    EXPECT_EQ(clients.find("\"QtPulseAudio:" + std::to_string(getpid()) + "\""), std::string::npos);
}

TEST_F(VideoSettingsPageTest, ABurstOfInputChangesRefreshesOnceAfterTheLast)
{
    video().current = "USB Camera";
    VideoSettingsPage& p = make();
    p.show();
    host.calls.clear();
    // The camera in use goes away.
    host.cameras.inputs.erase(host.cameras.inputs.begin() + 1);
    // Each start restarts the running timer. The last one comes about 200 ms in, so the count is
    // read about 100 ms after it and must still be 2; after 500 ms more the refresh must have
    // happened. The timer's interval therefore has to stay above 100 ms and below about 600 ms.
    for (int i = 0; i < 3; ++i) {
        p.devicesTimer().start();
        QTest::qWait(100);
    }
    EXPECT_EQ(p.m_videoInputDeviceControl->count(), 2);
    QTest::qWait(500);
    EXPECT_EQ(p.m_videoInputDeviceControl->count(), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string> { "cameraChanged" }));

    host.calls.clear();
    host.cameras.inputs.clear();
    // Called directly, without the timer. With no camera left, the page turns the preview off and
    // detaches its sink instead of reporting a camera change.
    p.refreshDevices();
    EXPECT_EQ(host.calls, (std::vector<std::string> { "preview off" }));
    EXPECT_EQ(p.preview()->sink(), nullptr);
}

// Index 1 is the right column, and indexes outside the known placements, such as 9, 7 and -1, get
// its name or picture.
TEST(VideoPlacementItemsTest, NamesAndIconsFallBackToTheRightColumn)
{
    EXPECT_EQ(VideoPlacementItems::videoPlacementName(0), "Floating overlay (top-right)");
    EXPECT_EQ(VideoPlacementItems::videoPlacementName(9), "Right column");

    QPalette palette;
    // Three distinct colours tell the parts apart in the samples: Mid for the views, Highlight for
    // the video and WindowText for the frame.
    palette.setColor(QPalette::Mid, QColor(100, 100, 100));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    const auto image = [&](int index) {
        return VideoPlacementItems::videoPlacementIcon(index, palette).pixmap(QSize(104, 64), 2.0).toImage();
    };
    const QImage right = image(1);
    // 104 x 64 logical points at ratio 2 make 208 x 128 pixels; the sampling below depends on this
    // size.
    ASSERT_EQ(right.size(), QSize(208, 128));
    // Logical points, sampled at device pixel ratio 2.
    const auto at = [](const QImage& shot, int x, int y) { return shot.pixelColor(2 * x + 1, 2 * y + 1); };
    EXPECT_EQ(at(right, 88, 16), QColor(0, 0, 255));    // the video column
    EXPECT_EQ(at(right, 40, 30), QColor(100, 100, 100)); // the views
    EXPECT_EQ(at(right, 3, 30), QColor(255, 0, 0));      // the frame
    EXPECT_EQ(at(right, 1, 1).alpha(), 0);               // transparent outside
    EXPECT_EQ(at(image(5), 50, 30), QColor(0, 0, 255));  // video only
    EXPECT_EQ(at(image(4), 85, 57), QColor(0, 0, 255));  // beside the time line
    EXPECT_EQ(image(7), right);
    EXPECT_EQ(image(-1), right);
}

} // namespace
