#pragma once

// The video player of one document and the master clock its video view
// follows: a time extrapolated from an anchor that the engine resets every
// tick to the audio playback position (the playback cursor's time while
// stopped). It opens the document's video in the shared decoder manager and
// binds the view when the window becomes active, lets an inactive window's
// view show a still frame, and while stopped moves the view to the playback
// cursor (or the analysis cursor), with fast seeks while it moves and an
// exact seek 150 ms after it settles.
//
// Threads: main thread, except currentTime and isActive (any thread). The
// clock fields are guarded by the clock mutex, which setClock takes inside the
// engine's player mutex, never the other way round.

#include "Analysis/Updates/PlaybackCursorListener.h"
#include "Video/Player/IMasterClock.h"
#include "Video/Player/VideoPlayerBase.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QTimer>

class VideoPlayerDocument;
class VideoViewBase;

class VideoPlayerRhi : public VideoPlayerBase, public PlaybackCursorListener, public IMasterClock {
public:
    static constexpr int kSettleMs = 150;

    explicit VideoPlayerRhi(VideoPlayerDocument& document);
    ~VideoPlayerRhi() override;

    // PlayerBase
    void start(bool lock) override;
    void stop(bool abort) override;
    bool isPlaying(bool) override { return m_playing; }

    // VideoPlayerBase
    void openFile(const std::string& path, uint64_t streamValue) override;
    void resyncToCursor() override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    // The decoder manager opens the file on activation: there is nothing to prepare ahead.
    void prepare() override { }
    bool stepBackward() override;
    bool stepForward() override;
    // The clock's time: while playing from the anchor, else the playback cursor's.
    double position() override { return currentTime(); }
    void onSessionActivated() override;
    void onSessionDeactivated() override;
    void onVideoViewCreated() override;
    void setClock(double seconds, double rate) override;
    double clockTime() override { return currentTime(); }

    // IMasterClock
    double currentTime() override;
    bool isActive() override { return m_playing; }

    // PlaybackCursorListener
    void playbackCursorChanged() override { syncViewToCursor(); }
    void analysisCursorChanged(int32_t frame) override;

    void syncViewToCursor();
    // The time the stopped view shows: the analysis cursor's while one is set.
    double displayTime();
    bool isSettleTimerActive() const { return m_settleTimer.isActive(); }
    const QString& path() const { return m_path; }

private:
    VideoViewBase* view();
    double cursorTime() const;
    void primeView(VideoViewBase& view, bool force);
    void onSettled();

    VideoPlayerDocument& m_document;
    QMutex m_playerMutex;
    QString m_path;
    uint64_t m_streamValue = ~uint64_t(0);
    bool m_enabled = true;
    bool m_playing = false;
    int32_t m_analysisFrame = -1;
    QMutex m_clockMutex;
    QElapsedTimer m_elapsed;
    double m_anchorTime = 0.0;
    int64_t m_anchorElapsed = 0;
    double m_rate = 1.0;
    QTimer m_settleTimer;
};
