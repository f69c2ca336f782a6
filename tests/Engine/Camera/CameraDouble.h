/*
 * Stands in for the camera and the video view by keeping plain public state that a test sets
 * beforehand and reads afterwards. openResult, startResult and startError decide how the camera's
 * calls turn out, while the counters and last arguments show what was asked of it. A take moves
 * from startRecording to stopRecording, and in between no preview counts as open.
 */
#pragma once

// The shared camera as the engine drives it, without a device: the preview opens when asked, and
// a take "writes" its file through writeTake (nothing by default) when it stops. And a window's
// video view that remembers what it was told.

#include "Engine/Camera/CameraRecorder.h"
#include "Engine/Camera/LiveVideoView.h"

#include <functional>
#include <string>

struct CameraDouble : CameraRecorder {
    bool openPreview(const std::string& id, int w, int h, double fps) override
    {
        // Counted and recorded even when the call fails, as it does during a take.
        ++opens;
        deviceId = id;
        width = w;
        height = h;
        frameRate = fps;
        open = openResult && !takeRunning;
        return open;
    }
    void closeCamera() override
    {
        // A close during a take is counted but leaves the camera open.
        ++closes;
        if (!takeRunning)
            open = false;
    }
    bool isPreviewOpen() const override { return open && !takeRunning; }
    bool isTakeRunning() const override { return takeRunning; }
    bool startRecording(const std::string& path, const std::string& id, int w, int h, const std::string&,
        double fps) override
    {
        ++takesStarted;
        deviceId = id;
        width = w;
        height = h;
        frameRate = fps;
        // A refused start leaves takePath and the open and running flags as they were.
        if (!startResult) {
            error = startError;
            return false;
        }
        error.clear();
        takePath = path;
        takeRunning = true;
        open = true;
        return true;
    }
    std::string stopRecording(bool keepCamera) override
    {
        // A stop without a take returns an empty path and does not call writeTake.
        if (!takeRunning)
            return {};
        // The state changes before writeTake runs, so the callback already sees the take as ended.
        takeRunning = false;
        keptCamera = keepCamera;
        open = keepCamera;
        if (writeTake)
            writeTake(takePath);
        return takePath;
    }
    std::string lastError() const override { return error; }
    QVideoSink* videoSink() override { return nullptr; }
    bool openDevice(std::string& id, std::string& name) const override
    {
        if (!open)
            return false;
        id = "/dev/video-double";
        name = deviceId;
        return true;
    }

    bool openResult = true;
    bool startResult = true;
    std::string startError;
    std::function<void(const std::string& path)> writeTake;
    bool open = false;
    bool takeRunning = false;
    bool keptCamera = false;
    int opens = 0;
    int closes = 0;
    int takesStarted = 0;
    std::string deviceId;
    std::string takePath;
    std::string error;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
};

struct LiveViewDouble : LiveVideoView {
    void setLiveSource(CameraRecorder* camera) override { source = camera; }
    void removeLiveSource() override { source = nullptr; }
    bool isLive() const override { return source != nullptr; }
    void setRotation(double degrees) override { rotation = degrees; }
    void setMirrored(bool on) override { mirrored = on; }
    CameraRecorder* source = nullptr;
    // Stays -1 until setRotation is called, which tells a rotation of 0 from none set.
    double rotation = -1.0;
    bool mirrored = false;
};
