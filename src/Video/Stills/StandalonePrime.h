#pragma once

// One still frame decoded by a private decoder: opens the file, asks for the
// frame of a document position and hands the frame of its own seek epoch to
// the owner, then stops. The run has a deadline and ends early when the
// decoder's thread finishes or the decoder idles (end of file, decode errors)
// without that frame, so a decoder that never delivers cannot keep its thread and
// file, and the owner can prime again.
//
// Threads: main thread. The decoder's signals arrive queued; each run tags its
// connections, so signals of an earlier run are ignored.
// Ownership: owns its decoder; a decoder whose thread overruns the stop is
// abandoned (it deletes itself when its thread ends).

#include "Video/Frames/DecodedFrame.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class VideoDecoder;

class StandalonePrime : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 8000;
    static constexpr int kStopTimeoutMs = 5000;
    static constexpr int kWatchMs = 50;

    explicit StandalonePrime(QObject* parent = nullptr);
    ~StandalonePrime() override;

    // Opens path and asks for the frame; false (nothing runs) when the file
    // does not open. frameAtCursor gives the document frame for a frame rate;
    // offset is file time minus document time.
    bool start(const QString& path, double offset, double cursorTime, const std::function<int(double)>& frameAtCursor);
    void stop();
    bool isRunning() const { return m_decoder != nullptr; }
    void setTimeoutMs(int ms) { m_timeout.setInterval(ms); }

    // Of the last start: the document frame asked for and the decoder's figures.
    int primeFrame() const { return m_primeFrame; }
    // The cursor's frame when the run started, before the limit of the duration.
    int cursorFrame() const { return m_cursorFrame; }
    double frameRate() const { return m_frameRate; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const QString& path() const { return m_path; }
    // The frame that came; empty before frameReady.
    DecodedFrame takeFrame() { return std::move(m_frame); }

signals:
    // The frame of the run's epoch came; the decoder is stopped.
    void frameReady();
    // The run ended without its frame (time-out, decoder error or end); the
    // decoder is stopped. reason is for the log.
    void gaveUp(const QString& reason);

private:
    void onFrameQueued(uint64_t run);
    void onDecoderEnded(uint64_t run, const QString& reason);
    bool takeEpochFrame();
    void finish(bool delivered, const QString& reason);

    VideoDecoder* m_decoder = nullptr;
    QTimer m_timeout;
    QTimer m_watch;
    uint64_t m_run = 0;
    uint64_t m_epoch = 0;
    int m_primeFrame = 0;
    int m_cursorFrame = 0;
    double m_frameRate = 0.0;
    int m_width = 0;
    int m_height = 0;
    QString m_path;
    DecodedFrame m_frame;
};
