#pragma once

#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Engine/States/AppEngineState.h"
#include "Engine/States/InputByteQueue.h"

#include <atomic>
#include <vector>

namespace AppEngineStates {

// The idle state: nothing is recorded or played. It keeps the recorder running for the input
// level meter, answers Play and Record by switching state and ticks the time-range animations.
// Threads: onNewBuffer runs on the recorder's audio thread and only queues the bytes into storage
// reserved on the main thread; the levels are computed and told to the level listeners on the
// engine tick and on the main window's meter timer (both main thread), one update per buffer; onInputFailed runs on the
// recorder's stream thread and only sets a flag, on which the tick closes the failed stream.
// getRecordingFormat and every state operation run on the main thread.
class Waiting : public AppEngineState, public RecorderClient {
public:
    explicit Waiting(AppEngineImplementation* engine);

    bool enter() override;
    void leave() override;
    void goToStart() override;
    void onPlayCommand(bool stopIfRecording) override;
    void onRecordCommand() override;
    void onInputSettingsChanged() override;
    // Only the waiting state is idle.
    bool isIdle() const override { return true; }
    void setCursorPosition(int32_t frame, bool restart, bool follow) override;
    void onDeviceChange() override;
    void startLevelMeter() override;
    bool tick(int64_t elapsedNs) override;
    void onViewRangeChanging() override;

    void onNewBuffer(const void* data, unsigned byteCount, double streamTime) override;
    const WaveFormat* getRecordingFormat() override;
    void onInputFailed() override { m_inputFailed.store(true, std::memory_order_release); }

private:
    void takeLevels(int64_t elapsedNs);

    InputByteQueue m_queue;
    std::vector<char> m_taken;
    WaveFormat m_inputFormat;
    std::atomic<bool> m_metering{false};
    // The size of the recorder's newest buffer, set on its audio thread.
    std::atomic<size_t> m_bufferBytes{0};
    std::atomic<bool> m_inputFailed{false};
};

} // namespace AppEngineStates
