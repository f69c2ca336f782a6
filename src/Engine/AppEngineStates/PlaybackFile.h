#pragma once

#include "Audio/Fades/FadeController.h"
#include "Audio/Playback/AudioThreadMailbox.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Core/Frames/FrameRange.h"
#include "Core/Math/RunningLineFit.h"
#include "Engine/States/AppEngineState.h"
#include "Engine/States/PlaybackCompanion.h"
#include "Engine/States/StorePlaybackSource.h"

#include <atomic>
#include <cstdint>
#include <memory>

class FileManager;
class FileSession;
class PlayerBase;
class PlaybackRateProxy;

namespace AppEngineStates {

class PlaybackFileRateStage;

// The state that plays the active document: a fade controller over the document's audio store
// feeds the engine's file player; the tick turns the reported position into a smooth,
// monotonic playback cursor.
// Threads: the fade controller and the listener operations run on the audio output thread under
// the engine's file-player mutex; they only set members of this state, and a player that ended is
// handed to the main thread through a lock-free mailbox (nothing is allocated or posted on the
// audio side). Every state operation runs on the main thread and takes the file-player mutex where
// it touches what the output thread reads, and only for that: document and store calls, and the
// allocation of fade curves, happen before the mutex is taken or after it is released, so the
// output callback never waits on them. The player is never started, stopped or asked whether it
// plays while that mutex is held (the player takes it).
// At a speed other than 1 a rate stage sits between the controller and the player; its producer
// thread renders the controller under the same mutex, and the loop-wrap notice then comes from
// that thread. The stage is made under the mutex (its producer waits for the mutex) but always
// destroyed after the mutex is released, since destroying it joins the producer.
class PlaybackFile : public AppEngineState, public PlaybackControllerListener {
public:
    explicit PlaybackFile(AppEngineImplementation* engine);
    ~PlaybackFile() override;

    bool enter() override;
    void leave() override;
    // While playing, the views follow the tick: a request to update them or to work off pending
    // analysis does nothing here.
    void updateViews() override { }
    bool processPendingUpdates() override { return false; }
    void goToStart() override;
    void onPlayCommand(bool stopIfRecording) override;
    void onRecordCommand() override;
    void prepareStop() override;
    void setPlaybackPosition(int32_t frame, bool restart) override;
    void onCursorMoved() override;
    void setCursorPosition(int32_t frame, bool restart, bool follow) override;
    void onPlayerThreadEnded(int code) override;
    void restart() override;
    void onOutputVolumeChanged() override;
    bool tick(int64_t elapsedNs) override;
    void onPlaybackSettingsChanged() override;
    void onPlaybackSourceChanging(const FileManager& store) override;
    void onPlaybackSourceChanged(const FileManager& store) override;

    // A speed this close to 1 plays without a rate stage.
    static bool isNormalSpeed(double speed);

    void setPlayRange(const FrameRange& range);
    void applyLoopSetting();
    FileSession* session() const { return m_session; }
    int32_t position();
    // Main thread, while this state plays.
    bool rateMode() const { return m_rateMode; }
    PlaybackRateProxy* rateProxy() const;

    void stopPlayback() override;
    // The end of a fade-out asks nothing of this state: a stop waits for the player instead.
    void onFadedOut() override { }
    void onPlaybackWrapped() override;
    void onPlaybackEnded(int reason) override;
    bool onSourceSwitch(const StreamFormat& format) override;

private:
    // What configuring the fades needs of the document, read without the file-player mutex.
    struct FadeSetup {
        int windowId = -1;
        FileManager* store = nullptr;
        // What the document streams instead of its store; null: the store.
        PlaybackDataSource* source = nullptr;
        StreamFormat format;
        int latencyMs = 0;
        int32_t streamLength = 0;
        int32_t cursor = 0;
        float gain = 1.0f;
        bool loop = false;
        FadeController::Curves curves;
    };

    FadeSetup prepareFades(FileSession& session);
    // Under the file-player mutex; the setup keeps the old curves, to be freed after it.
    void applyFades(FadeSetup& setup, bool seekToCursor);
    void onPlayerEndedMessage(int64_t message);
    // Output thread: hands a player end to the main thread.
    void postPlayerEnd(int reason);
    float gain() const;
    bool waitForPlayerToStop(int limitMs);
    // Under the file-player mutex. At speed 1 the controller becomes the player's source;
    // otherwise a new rate stage, based at m_proxyBasePosition, does. A stage taken out goes to
    // retired, to be destroyed after the mutex is released.
    void setUpRateStage(std::unique_ptr<PlaybackFileRateStage>& retired);
    // Under the file-player mutex: the stage restarts its position map at frame after a seek.
    void rebaseRateStage(int32_t frame);

    bool m_jumped = false;
    bool m_stopped = false;
    bool m_started = false;
    int32_t m_endFrame = 0;
    FadeController m_fades;
    // The playing document's store as the fade controller reads it.
    StorePlaybackSource m_source;
    int m_windowId = -1;
    StreamFormat m_streamFormat;
    FrameRange m_playRange;
    FileSession* m_session = nullptr;
    PlayerBase* m_filePlayer = nullptr;
    bool m_stopRequested = false;
    bool m_playing = false;
    // The loop setting given to the controller.
    bool m_loop = false;
    bool m_rateMode = false;
    // The frame the current pass started from (start, seek, loop wrap): the heard cursor does not
    // go before it while the device still plays what came before.
    int32_t m_heardFrom = 0;
    int32_t m_proxyBasePosition = 0;
    int32_t m_lastProxyPosition = 0;
    double m_proxyRate = 1.0;
    std::unique_ptr<PlaybackFileRateStage> m_rateStage;
    // What sounds along with this playback (main thread only); null: nothing.
    std::unique_ptr<PlaybackCompanion> m_companion;
    // Least-squares line through (tick time in seconds, player position) pairs: the cursor follows
    // it, so that it moves evenly although players report positions per buffer.
    RunningLineFit m_fit;
    // Counts starts, so that an end reported by an earlier playback is ignored.
    std::atomic<uint64_t> m_generation { 0 };
    // Player ends from the audio thread: generation and reason.
    AudioThreadMailbox m_playerEnds;
};

} // namespace AppEngineStates
