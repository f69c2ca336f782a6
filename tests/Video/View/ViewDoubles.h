/*
 * Stands in for the document and the clock around a video view, so that tests can set the inputs
 * as plain fields and read back what the view asked for. The file store inside is the real one,
 * and useFile() writes a one-block timeline into it. Time and cursor change when a test changes
 * them.
 */
#pragma once

// Doubles of what the video view needs of its document and of the master
// clock, over a real video file store.

#include "Video/Player/IMasterClock.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/View/VideoViewDocument.h"

#include <atomic>
#include <vector>

// Time stands still until a test writes it. The fields are atomic so that another thread can read
// them meanwhile.
class ClockDouble : public IMasterClock {
public:
    double currentTime() override { return time.load(); }
    bool isActive() override { return active.load(); }
    std::atomic<double> time { 0.0 };
    std::atomic<bool> active { false };
};

class ViewDocumentDouble : public VideoViewDocument {
public:
    int windowId() const override { return 7; }
    // The cursor counts 48000 units per second, so 96000 is 2.0 s.
    double secondsPerFrame() const override { return 1.0 / 48000; }
    int32_t playbackCursor() const override { return cursor; }
    bool isEmpty() const override { return empty; }
    bool isActiveSession() const override { return active; }
    VideoFileManager* videoFiles() override { return withFiles ? &files : nullptr; }
    double videoRotation() const override { return 0.0; }
    bool isVideoMirrored() const override { return false; }
    VideoViewState videoViewState() const override { return state; }
    void setVideoViewState(const VideoViewState& s) override
    {
        state = s;
        ++stateWrites;
    }
    // Records the request and leaves the cursor where it is, so repeated steps start from the same
    // place.
    void seekPlaybackCursor(double seconds) override { cursorSeeks.push_back(seconds); }
    void showContextMenu(QPoint, VideoViewRhi*) override { ++menus; }
    void restoreCursor() override { }
    VideoDecoderManager* engineDecoderManager() override { return manager; }

    // One block of file 0 from the start, after leadIn frames.
    void useFile(int number, int32_t frames, int32_t leadIn = 0)
    {
        // Replaces the blocks already there. With a lead-in of 48000, 1.5 s on the timeline is 0.5
        // s in the file.
        DataManager& list = files.editList();
        list.table().blocks = { Block { 0, number, 0 } };
        list.table().endFrame = frames;
        list.setLeadIn(leadIn);
    }

    VideoFileManager files { 48000 };
    bool withFiles = true;
    int32_t cursor = 0;
    bool empty = false;
    bool active = true;
    VideoViewState state;
    int stateWrites = 0;
    int menus = 0;
    std::vector<double> cursorSeeks;
    // Not owned; it must outlive its use by the view.
    VideoDecoderManager* manager = nullptr;
};
