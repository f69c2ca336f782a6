#pragma once

// The progress display of one clock-face encode: a percentage after every frame and, once at
// least a second has passed since the last rate report, the frame rate achieved since then as
// the listener's detail text ("%1 fps", one decimal).
//
// Threads: the encode's calling thread only. The listener is not owned and may be null.

#include <QString>
#include <QtGlobal>

class WaveViewLoadListener;

class ClockFaceProgress {
public:
    ClockFaceProgress(WaveViewLoadListener* listener, int totalFrames);

    // After a frame was handed over: the frames produced so far and the milliseconds since
    // encoding started.
    void frameDone(int produced, qint64 elapsedMs);

    static QString rateText(double framesPerSecond);

private:
    WaveViewLoadListener* m_listener;
    int m_total;
    qint64 m_lastReportMs = 0;
    int m_lastReportFrames = 0;
};
