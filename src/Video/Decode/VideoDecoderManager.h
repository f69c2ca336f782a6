#pragma once

// Keeps the one long-lived decoder of the video that the active document's
// video view shows: opens it for the file the view asks for, replaces it when
// the file or the hardware setting changes, frees it on power transitions and
// when a document closes, and drives its browse cache (browse mode while the
// engine waits and the user browses; released after a minute without browsing
// or on memory pressure).
//
// Threads: GUI thread only. The decoder's own thread is reached only through
// setCacheMode, open before start and stop. Memory-pressure events arrive from
// a monitor on this thread as queued calls of onMemoryPressure.

#include "Engine/Devices/VideoDecoderControl.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

class MemoryPressureMonitor;
class VideoDecoder;

class VideoDecoderManager : public QObject, public VideoDecoderControl {
    Q_OBJECT
public:
    static constexpr int kIdleMs = 60000;
    static constexpr int kStopTimeoutMs = 5000;
    static constexpr int kSuspendStopTimeoutMs = 1500;

    explicit VideoDecoderManager(QObject* parent = nullptr);
    ~VideoDecoderManager() override;

    void openFile(const QString& path);
    VideoDecoder* currentDecoder() const { return m_decoder; }
    const QString& openFileName() const { return m_openFile; }
    const QString& pendingFileName() const { return m_pendingFile; }
    // Counts the decoders made so far: a new value means a new decoder.
    uint64_t decoderGeneration() const { return m_generation; }
    bool hasDecoderFor(const QString& path) const { return m_decoder && m_openFile == path; }
    // The video view shows a frame while paused: browsing goes on.
    void touch() { noteBrowsing(); }
    // Playback streams; browsing ends while it runs.
    void setPlaying(bool playing) { setBrowseBlocked(playing); }

    void setHardwareDecoding(bool enabled);
    void setBrowseCacheEnabled(bool enabled);
    void noteBrowsing();
    void setBrowseBlocked(bool blocked);
    // A view video export runs: the decoder streams (cache mode 0) and neither the idle timer nor
    // memory pressure changes that until the export ends; then the browse state applies again.
    void setExportMode(bool on);
    // How long browsing lasts after the last note (kIdleMs unless a test shortens it).
    void setIdleTimeoutMs(int ms) { m_idleTimer.setInterval(ms); }
    // The pressure stall file to watch while browsing; empty (the default) watches the system's.
    void setMemoryPressureFile(const QString& path) { m_memoryPressureFile = path; }
    bool isBrowsing() const { return m_browsing; }
    bool isWatchingMemoryPressure() const { return m_memoryPressure != nullptr; }

    void suspend() override;
    void resume() override;
    void close();
    void releaseForSession(const QString& path);

    static QString ffmpegVersionReport();
    static QString ffmpegDecoderReport();

public slots:
    void tryOpen();
    void onMemoryPressure();

private:
    void applyCacheMode();
    void onIdleTimeout();
    void destroyDecoder(int timeoutMs);

    bool m_browseEnabled = false;
    bool m_browsing = false;
    bool m_browseBlocked = false;
    bool m_exporting = false;
    QTimer m_idleTimer;
    QString m_memoryPressureFile;
    std::unique_ptr<MemoryPressureMonitor> m_memoryPressure;
    VideoDecoder* m_decoder = nullptr;
    QString m_openFile;
    QString m_pendingFile;
    bool m_hardwareEnabled = true;
    bool m_suspended = false;
    uint64_t m_generation = 0;
};
