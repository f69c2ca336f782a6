#pragma once

// Hears when recording starts and ends. Registers with the installed engine registry on
// construction and unregisters on destruction.
// Threads: main thread only.
class RecordingStatusListener {
public:
    RecordingStatusListener();
    virtual ~RecordingStatusListener();
    RecordingStatusListener(const RecordingStatusListener&) = delete;
    RecordingStatusListener& operator=(const RecordingStatusListener&) = delete;

    virtual void recordingStatusChanged(bool recording) = 0;
};
