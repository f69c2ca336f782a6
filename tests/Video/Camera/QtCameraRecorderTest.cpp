/*
 * Checks how a camera format is chosen, how cameras are compared and frames are stamped, and how
 * QtCameraRecorder behaves when no camera can be opened. A fake camera system supplies the
 * permission and the list of inputs, so no real camera is needed. An open passes through the
 * thread check, the permission, the search by name and then the start of the device; the tests
 * stop it at each of these points. They compare the error kept for the user with the captured log,
 * and check that no preview or recording is left behind.
 */
#include "Video/Camera/QtCameraRecorder.h"

#include "Video/Camera/CameraFormatChoice.h"
#include "Video/Camera/CameraSystem.h"
#include "Writer/WriterTestSupport.h"

#include <QCoreApplication>
#include <QThread>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <future>

using namespace WriterTest;
using AVFoundation::AuthorizationStatus;

namespace {

// The public fields are the test's controls: status and inputs are returned as they stand, and
// requests counts how often permission was asked for. A request does not change the status.
class FakeCameraSystem : public CameraSystem {
public:
    explicit FakeCameraSystem(AuthorizationStatus status)
        : status(status)
    {
    }
    AuthorizationStatus cameraPermission() const override { return status; }
    void requestCameraPermission() override { ++requests; }
    QList<CameraInput> videoInputs() const override { return inputs; }

    AuthorizationStatus status;
    QList<CameraInput> inputs;
    int requests = 0;
};

std::shared_ptr<FakeCameraSystem> cameras(AuthorizationStatus status = AuthorizationStatus::Authorized)
{
    return std::make_shared<FakeCameraSystem>(status);
}

using F = QVideoFrameFormat;

} // namespace

TEST(CameraFormatChoice, HighestRateOfTheSizeThenADirectPathFormat)
{
    struct Case {
        const char* name;
        QList<CameraFormatInfo> formats;
        int width, height;
        int expected;
    };
    const QSize hd(1280, 720), vga(640, 480);
    // The expected number is an index into the formats, or -1 if none fits. In the row where the
    // higher rate wins, the 60 of entry 1 has the wrong size, so entry 2 with 30 beats entry 0
    // with 15. The pixel format matters only between equal rates: YUYV then beats an earlier Jpeg,
    // but NV12 at 15 does not beat Jpeg at 30.
    const Case cases[] = {
        { "only another size", { { vga, 30, F::Format_NV12 } }, 1280, 720, -1 },
        { "size 0 asks for none", { { hd, 30, F::Format_NV12 } }, 0, 720, -1 },
        { "higher rate wins", { { hd, 15, F::Format_NV12 }, { vga, 60, F::Format_NV12 }, { hd, 30, F::Format_Jpeg } },
            1280, 720, 2 },
        { "equal rate keeps the first", { { hd, 30, F::Format_NV12 }, { hd, 30, F::Format_YUYV } }, 1280, 720, 0 },
        { "equal rate prefers a readable format", { { hd, 30, F::Format_Jpeg }, { hd, 30, F::Format_YUYV } }, 1280,
            720, 1 },
        { "a lower rate never wins", { { hd, 30, F::Format_Jpeg }, { hd, 15, F::Format_NV12 } }, 1280, 720, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseCameraFormat(c.formats, c.width, c.height), c.expected) << c.name;
}

TEST(CameraFormatChoice, IdentityComparesRatesFuzzily)
{
    EXPECT_TRUE(sameCameraIdentity({ "Cam", 640, 480, 0 }, { "Cam", 640, 480, 0 }));
    // A difference of 1e-13 is rounding noise and still the same camera setting, while 30 and
    // 29.97 are different rates. The name is compared with regard to case.
    EXPECT_TRUE(sameCameraIdentity({ "Cam", 640, 480, 29.97 }, { "Cam", 640, 480, 29.97 + 1e-13 }));
    EXPECT_FALSE(sameCameraIdentity({ "Cam", 640, 480, 30 }, { "Cam", 640, 480, 29.97 }));
    EXPECT_FALSE(sameCameraIdentity({ "Cam", 640, 480, 30 }, { "cam", 640, 480, 30 }));
    EXPECT_FALSE(sameCameraIdentity({ "Cam", 640, 480, 30 }, { "Cam", 640, 360, 30 }));
}

TEST(CameraFormatChoice, FrameStampsStartAtTheFirstFrame)
{
    // The variable holds the start of the first stamped frame and is updated by the calls, with -1
    // for not yet known. The frame at 5000000 sets it and gets 0, and 5033333 - 5000000 gives
    // 33333. An earlier frame at 4000000 gets 0 instead of a negative stamp.
    int64_t first = -1;
    EXPECT_EQ(directFrameTimestamp(-1, first), -1);
    EXPECT_EQ(first, -1) << "a frame without a start time sets nothing";
    EXPECT_EQ(directFrameTimestamp(5000000, first), 0);
    EXPECT_EQ(directFrameTimestamp(5033333, first), 33333);
    EXPECT_EQ(directFrameTimestamp(4000000, first), 0) << "a frame before the first one";
}

TEST(QtCameraRecorder, OpenFailsWithTheReasonForTheUser)
{
    struct Case {
        AuthorizationStatus status;
        QString camera;
        QString lastError;
        const char* logged;
    };
    // No camera is present in any row. The first two still report the permission, which shows that
    // it is checked before the camera is looked up by name.
    const Case cases[] = {
        { AuthorizationStatus::NotDetermined, "Cam", "camera permission has not been granted yet",
            "(Warning) CameraRecorder: camera permission not yet granted; camera not started" },
        { AuthorizationStatus::Denied, "Cam", "camera access is denied for this application",
            "(Error)   CameraRecorder: camera permission denied; camera not started" },
        { AuthorizationStatus::Authorized, "Studio Cam", "the selected camera 'Studio Cam' is not connected",
            "CameraRecorder: the selected camera 'Studio Cam' is not connected (no video input device is present)" },
        { AuthorizationStatus::Authorized, "", "no camera is selected",
            "CameraRecorder: no camera is selected (no video input device is present)" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto system = cameras(c.status);
        QtCameraRecorder recorder(nullptr, system);
        QCameraDevice device;
        EXPECT_FALSE(recorder.openCamera(c.camera, 640, 480, &device, 30));
        EXPECT_EQ(recorder.lastError(), c.lastError);
        EXPECT_TRUE(log.has(c.logged)) << log.text();
        EXPECT_FALSE(log.has("QtCameraRecorder")) << "the recorder's lines name it CameraRecorder";
        EXPECT_TRUE(device.isNull());
        EXPECT_FALSE(recorder.isPreviewing());
        EXPECT_TRUE(recorder.cameraDevice().isNull());
        // Permission is requested once when the user has not decided yet. After a denial, or with
        // permission granted, no request is made.
        EXPECT_EQ(system->requests, c.status == AuthorizationStatus::NotDetermined ? 1 : 0);
    }
}

TEST(QtCameraRecorder, TakeWithoutCameraDoesNotStart)
{
    TestSupport::TempDir dir;
    QtCameraRecorder recorder(nullptr, cameras());
    // Starting a take opens the camera itself, so it fails with the same reason as an open would.
    EXPECT_FALSE(recorder.startRecording(q(dir.file("take.mp4")), "Cam", 1280, 720, "Mic", 30));
    EXPECT_EQ(recorder.lastError(), QStringLiteral("the selected camera 'Cam' is not connected"));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(recorder.ensureCameraOpen("Cam", 1280, 720, 30));
    EXPECT_TRUE(recorder.stopRecording(false).isEmpty()) << "no take, no path";
    // The sink exists without an open camera, so a view can be connected to it beforehand.
    EXPECT_NE(recorder.videoSink(), nullptr);
}

TEST(QtCameraRecorder, OpenFromAnotherThreadIsRefused)
{
    LogCapture log;
    auto system = cameras();
    QtCameraRecorder recorder(nullptr, system);
    // Starts as true, so the false checked below must come from the call. The join makes it safe
    // to read here.
    bool opened = true;
    std::thread([&] { opened = recorder.openCamera("Cam", 640, 480, nullptr, 30); }).join();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.has("but this recorder lives on the GUI thread - the camera and recorder cannot be parented "
                        "across threads"));
    // The camera list is empty, so an open that got past the thread check would have logged this
    // text.
    EXPECT_FALSE(log.has("is not connected")) << "the open went no further";
    EXPECT_EQ(recorder.lastError(), QStringLiteral("the camera can only be opened on the thread the recorder lives on"));
}

TEST(QtCameraRecorder, MadeOnAWorkerItMovesToTheGuiThread)
{
    // The recorder is built on the worker thread, and get() waits for it and hands over ownership.
    // The recorder and its sink must both end up on the GUI thread, since opening from a thread
    // other than the recorder's own is refused.
    auto made = std::async(std::launch::async, [] { return new QtCameraRecorder(nullptr, cameras()); });
    std::unique_ptr<QtCameraRecorder> recorder(made.get());
    EXPECT_EQ(recorder->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(recorder->videoSink()->thread(), QCoreApplication::instance()->thread());
}

TEST(QtCameraRecorder, ListsThePresentCamerasWhenTheNamedOneIsMissing)
{
    LogCapture log;
    auto system = cameras();
    system->inputs = { { "Front Cam", {}, {} }, { "Back Cam", {}, {} } };
    QtCameraRecorder recorder(nullptr, system);
    EXPECT_FALSE(recorder.openCamera("Side Cam", 640, 480, nullptr, 30));
    EXPECT_TRUE(log.has("CameraRecorder: the selected camera 'Side Cam' is not connected (present: Front Cam, Back Cam)"));
}

// A listed camera whose device cannot run (here: a device Qt cannot find).
TEST(QtCameraRecorder, CameraThatDoesNotStartLeavesNothingOpen)
{
    struct Case {
        int width, height;
        bool formatWarning;
    };
    // The camera offers 640x480 only. Asking for 1280x720 therefore logs the fallback to the
    // default format, 640x480 finds its match, and 0x0 asks for no particular size and must not be
    // reported as missing.
    const Case cases[] = { { 1280, 720, true }, { 0, 0, false }, { 640, 480, false } };
    for (const Case& c : cases) {
        LogCapture log;
        auto system = cameras();
        // The last field is an empty camera device: the name is found in the list, so the open
        // gets as far as starting the camera and fails there.
        system->inputs = { { "Null Cam", { { QSize(640, 480), 30, F::Format_YUYV } }, {} } };
        QtCameraRecorder recorder(nullptr, system);
        EXPECT_FALSE(recorder.openCamera("Null Cam", c.width, c.height, nullptr, 30));
        EXPECT_TRUE(recorder.lastError().startsWith(QStringLiteral("the camera 'Null Cam' could not be started: ")))
            << recorder.lastError().toStdString();
        EXPECT_TRUE(log.has("- it is probably in use by another application, or was disconnected after it was listed"));
        EXPECT_EQ(log.has("CameraRecorder: camera 'Null Cam' offers no 1280x720 format; it runs in its default format"),
            c.formatWarning);
        EXPECT_FALSE(log.has("offers no 0x0 format"));
        EXPECT_FALSE(recorder.isPreviewing());
        EXPECT_TRUE(recorder.cameraDevice().isNull());

        TestSupport::TempDir dir;
        // The take tries to open the camera again and fails before an output file is created, so
        // no empty file stays behind.
        EXPECT_FALSE(recorder.startRecording(q(dir.file("take.mp4")), "Null Cam", c.width, c.height, "Mic", 30));
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_FALSE(std::filesystem::exists(dir.file("take.mp4")));
    }
}
