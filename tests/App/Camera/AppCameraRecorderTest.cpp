// The program's camera over Qt Multimedia: what the engine asks of it on this machine's cameras.
// A machine without a camera runs only the case without one.
#include "App/Camera/AppCameraRecorder.h"

#include <QCameraDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The error_code overload turns a missing or unreadable /dev into an empty listing instead of an
// exception. The rfind from position 0 is a prefix test: video0 matches, while a name with video
// further on does not.
bool hasVideoDevice()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error))
        if (entry.path().filename().string().rfind("video", 0) == 0)
            return true;
    return false;
}

TEST(AppCameraRecorder, AMissingCameraIsNamedInTheError)
{
    AppCameraRecorder camera;
    EXPECT_FALSE(camera.openPreview("No such camera", 640, 480, 30.0));
    EXPECT_FALSE(camera.isPreviewOpen());
    EXPECT_FALSE(camera.isTakeRunning());
    EXPECT_EQ(camera.lastError(), "the selected camera 'No such camera' is not connected");
    EXPECT_FALSE(camera.startRecording("/nonexistent/take.mp4", "No such camera", 640, 480, "", 30.0));
    // The failed start above left no take, so stopping gives an empty path and not the one that
    // was asked for.
    EXPECT_EQ(camera.stopRecording(false), "") << "no take ran";
    std::string id;
    std::string name;
    EXPECT_FALSE(camera.openDevice(id, name));
    // The sink exists even with no camera open, so a view can connect to it beforehand.
    EXPECT_NE(camera.videoSink(), nullptr);
}

TEST(AppCameraRecorder, OpensThisMachinesCameraForThePreview)
{
    // Both checks are needed: a device node may exist without Qt listing a camera, and front()
    // below needs a list that is not empty.
    if (!hasVideoDevice() || QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has no camera (no /dev/video* device)";
    const QCameraDevice device = QMediaDevices::videoInputs().front();
    AppCameraRecorder camera;
    ASSERT_TRUE(camera.openPreview(device.description().toStdString(), 0, 0, 0.0)) << camera.lastError();
    EXPECT_TRUE(camera.isPreviewOpen());
    std::string id;
    std::string name;
    ASSERT_TRUE(camera.openDevice(id, name));
    EXPECT_EQ(name, device.description().toStdString());
    // Uses the name that openDevice reported, so that name must be accepted for opening as well.
    EXPECT_TRUE(camera.openPreview(name, 0, 0, 0.0)) << "the same camera is already open";
    camera.closeCamera();
    EXPECT_FALSE(camera.isPreviewOpen());
}

} // namespace
