#include "Video/ClockFace/ClockFaceProgress.h"

#include "Engine/Documents/WaveViewLoadListener.h"

ClockFaceProgress::ClockFaceProgress(WaveViewLoadListener* listener, int totalFrames)
    : m_listener(listener)
    , m_total(totalFrames)
{
}

void ClockFaceProgress::frameDone(int produced, qint64 elapsedMs)
{
    if (!m_listener)
        return;
    const qint64 sinceReport = elapsedMs - m_lastReportMs;
    if (sinceReport >= 1000) {
        const double rate = double(produced - m_lastReportFrames) * 1000.0 / double(sinceReport);
        m_lastReportMs = elapsedMs;
        m_lastReportFrames = produced;
        m_listener->setDetail(rateText(rate));
    }
    // The serial producer still hands over one frame of an empty clip: no percentage then.
    // Cancellation is read through isCancelled at the next frame, so the result is not needed.
    if (m_total > 0)
        m_listener->setProgress(double(produced) * 100.0 / m_total, 100.0);
}

QString ClockFaceProgress::rateText(double framesPerSecond)
{
    return QStringLiteral("%1 fps").arg(framesPerSecond, 0, 'f', 1);
}
