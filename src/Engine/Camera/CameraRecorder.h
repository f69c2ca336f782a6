#pragma once

#include <string>

// The shared camera: it shows the live preview and records the takes. The video layer implements
// it over Qt Multimedia. Threads: main thread; the camera runs on a thread of its own and its
// take-running answer is atomic.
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
};
