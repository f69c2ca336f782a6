#pragma once

#include "Core/Time/Tickable.h"
#include "Core/Time/Timer.h"

#include <cstdint>

// Keeps the display awake while a recording runs at once, and while playback runs after it has
// lasted 30 s; the display may sleep again 30 s after playback stops.
// Threads: every operation runs on the main thread (the timer is its). The power assertion is
// created and released on the global thread pool; its id and the last call's result are
// process-wide, and the pool steps are serialised so each sees the other's id.
class SleepBlocker : public Tickable {
public:
    static constexpr int kPlaybackDelayMs = 30000;

    SleepBlocker();
    SleepBlocker(const SleepBlocker&) = delete;
    SleepBlocker& operator=(const SleepBlocker&) = delete;

    void setPlaying();
    void clearPlaying();
    void beginRecording();
    void endRecording();
    bool tick() override;

    bool isHeld() const { return m_held; }
    bool isPlaying() const { return m_playing; }
    int recordings() const { return m_recordings; }
    bool isTimerActive() const { return m_timer.isActive(); }

    // The assertion held on behalf of all blockers (0 when none), and the last call's result.
    static uint32_t assertionId();
    static int32_t lastResult();

private:
    void apply(bool wanted);

    Timer m_timer;
    bool m_playing = false;
    int m_recordings = 0;
    bool m_held = false;
};
