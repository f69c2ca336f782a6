#pragma once

#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Engine/States/AppEngineState.h"
#include "Engine/States/InputByteQueue.h"

#include <QString>

#include <atomic>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class FileSession;

namespace AppEngineStates {

// The state of a running take. Entering it picks the document, opens its recording file, starts
// a camera take beside the audio when video is recorded and starts the recorder; the engine tick
// moves what arrived into the document, feeds the level meter and moves the recording cursor
// smoothly; leaving it ends the camera take and commits the take, with the camera's file as its
// video, as an undoable command. A take starts at the document's end, where the cursor shows it:
// behind a first track that ends earlier (a longer track ends the document) it follows frames of
// nothing, which its undo removes with it. A recording file that cannot grow (a full disk) stops the take
// at once, keeping what reached the file; so does an input stream that fails or whose sound
// server goes away, keeping every block that arrived; either way the user is told why.
// Threads: onNewBuffer runs on the recorder's audio thread and only copies the bytes into storage
// reserved on the main thread (no allocation, conversion, file access or notification there);
// onInputFailed runs on the recorder's stream thread and only sets a flag the tick reads.
// Everything else runs on the main thread; storage grows on the tick.
class Recording : public AppEngineState, public RecorderClient {
public:
    // The longest take, in frames: frame numbers are signed 32-bit.
    static constexpr int32_t maxFrames = std::numeric_limits<int32_t>::max();

    explicit Recording(AppEngineImplementation* engine);

    bool enter() override;
    void leave() override;
    // While recording, the views follow the tick: a request to update them or to work off pending
    // analysis does nothing here.
    void updateViews() override { }
    bool processPendingUpdates() override { return false; }
    void goToStart() override;
    void goToEnd() override;
    void onPlayCommand(bool stopIfRecording) override;
    void onRecordCommand() override;
    // The cursor follows the take; the user cannot move it while recording.
    bool canMoveCursor() const override { return false; }
    // The take's window, when it is the active one, follows the take while the cursor lies within
    // its view range and keeps a range the user moved away from it.
    void onCursorMoved() override;
    void stopRecording() override;
    void restart() override;
    void clearTake() override;
    bool tick(int64_t elapsedNs) override;

    void onNewBuffer(const void* data, unsigned byteCount, double streamTime) override;
    const WaveFormat* getRecordingFormat() override;
    void onInputFailed() override { m_inputFailed.store(true, std::memory_order_release); }

    FileSession* session() const { return m_session; }
    bool isRecording() const { return m_recording; }
    bool isCameraTakeRunning() const { return m_cameraStarted; }
    // Input bytes dropped because a tick came too late; reset at every enter.
    uint64_t droppedBytes() const { return m_droppedBytes; }

private:
    void appendTaken(int64_t elapsedNs, int32_t& endFrame, bool& full);
    void stopAtFrameLimit();
    // Shown once the stop has run its course, so that the views behind the box show the whole take.
    static void warnAfterStop(const char* text);
    void startCameraTake();
    // The camera's file; empty without a camera take.
    std::string stopCameraTake();
    void warnAboutVideo(bool committed, const std::string& cameraFile);

    InputByteQueue m_queue;
    std::vector<char> m_taken;
    WaveFormat m_inputFormat;
    FileSession* m_session = nullptr;
    int32_t m_startFrame = 0;
    // Frames of nothing the store put between the first track's end and the start frame, where
    // the track ended before the document: they belong to the take.
    int32_t m_gap = 0;
    int64_t m_lastSyncTime = 0;
    double m_frameRate = 60.0;
    double m_samplesPerDisplayFrame = 0.0;
    int32_t m_anchorFrame = 0;
    double m_anchorTime = -1.0;
    int32_t m_clearLength = 0;
    uint64_t m_droppedBytes = 0;
    bool m_cameraStarted = false;
    // This take showed the hidden video view.
    bool m_videoViewShown = false;
    // Why the camera take did not start; empty when it did or was not asked for.
    QString m_cameraError;
    bool m_recording = false;
    // The recording file took less than it was given: the take ends with what reached it.
    bool m_writeFailed = false;
    // The recorder's stream ended by itself: the take ends with what arrived before.
    std::atomic<bool> m_inputFailed { false };
};

} // namespace AppEngineStates
