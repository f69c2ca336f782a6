#pragma once

#include <cstdint>

class AppEngineImplementation;
class FileManager;

// One state of the engine (waiting, recording, file playback). The engine owns one object of each
// kind for its whole life and hands every state-dependent command to the current one.
// Threads: every operation runs on the main thread; the recorder and player callbacks of the
// concrete states say their own thread.
class AppEngineState {
public:
    explicit AppEngineState(AppEngineImplementation* engine)
        : m_engine(engine)
    {
    }
    virtual ~AppEngineState() = default;
    AppEngineState(const AppEngineState&) = delete;
    AppEngineState& operator=(const AppEngineState&) = delete;

    // False refuses the state; the engine then enters the previous one again.
    virtual bool enter() = 0;
    virtual void updateViews();
    virtual bool processPendingUpdates();
    virtual void leave() { }
    virtual void goToStart() { }
    virtual void goToEnd();
    virtual void onPlayCommand(bool /*stopIfRecording*/) { }
    virtual void onRecordCommand() { }
    virtual void onStopCommand() { }
    virtual void onInputSettingsChanged() { }
    virtual void prepareStop() { }
    virtual bool isIdle() const { return false; }
    virtual bool canMoveCursor() const { return true; }
    virtual void setPlaybackPosition(int32_t /*frame*/, bool /*restart*/) { }
    virtual void onCursorMoved();
    virtual void setCursorPosition(int32_t /*frame*/, bool /*restart*/, bool /*follow*/) { }
    virtual void onPlayerThreadEnded(int /*code*/) { }
    virtual void stopRecording() { }
    virtual void restart() { }
    virtual void clearTake() { }
    virtual void onDeviceChange();
    virtual void startLevelMeter() { }
    virtual void onOutputVolumeChanged() { }
    // elapsedNs: the engine's run time; true while more frames are wanted.
    virtual bool tick(int64_t elapsedNs) = 0;
    virtual void onViewRangeChanging() { }
    virtual void onPlaybackSettingsChanged() { }
    // The document of this store is about to change what its source reads in place; the change
    // ends with onPlaybackSourceChanged.
    virtual void onPlaybackSourceChanging(const FileManager& /*store*/) { }
    // The document of this store reads what is heard through another source now, or its source
    // changed in place; an old source stays readable until this returns.
    virtual void onPlaybackSourceChanged(const FileManager& /*store*/) { }

protected:
    AppEngineImplementation* m_engine;
};
