#pragma once

#include <string>

class QVideoSink;

// The shared camera: it shows the live preview and records the takes. The program implements it
// over the video layer's Qt Multimedia camera. Devices are named by their description, which the
// video options keep as the device's name.
// Threads: main thread; the camera runs on a thread of its own and its take-running answer is
// atomic.
class CameraRecorder {
public:
    virtual ~CameraRecorder() = default;

    // True at once when the camera is open with that device, size and frame rate; false while a
    // take runs or when the camera cannot be opened.
    virtual bool openPreview(const std::string& deviceId, int width, int height, double frameRate) = 0;
    // Does nothing while a take runs.
    virtual void closeCamera() = 0;
    virtual bool isPreviewOpen() const = 0;
    virtual bool isTakeRunning() const = 0;

    // Starts a video-only take into path (an MPEG-4 file), taking over a camera the preview has
    // open. A width or height below 1 and a frame rate of 0 leave them to the camera. The audio
    // input is named for the log only. False, with lastError saying why, when no take runs.
    virtual bool startRecording(const std::string& path, const std::string& deviceId, int width, int height,
        const std::string& audioInput, double frameRate)
        = 0;
    // Ends the take and returns the written file (empty when no take ran). keepCamera leaves the
    // camera open for the preview.
    virtual std::string stopRecording(bool keepCamera) = 0;
    // The last failure, worded for the user; empty when there was none.
    virtual std::string lastError() const = 0;

    // Every frame of the open camera arrives here (null when this camera has no sink); the views
    // that show the camera connect to it.
    virtual QVideoSink* videoSink() = 0;
    // The identifier and description of the open camera; false when none is open.
    virtual bool openDevice(std::string& id, std::string& name) const = 0;
};
