/*
 * Parses the progress text ffmpeg prints on standard output. Whenever the child has output ready,
 * all of it is read and split into lines, and the time lines are set against the total length. The
 * listener hears of a percentage only when its rounded value passes the highest one so far.
 */
#include "AudioFiles/FFmpeg/FFmpegProcessConverter.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Files/GivenEnvironment.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

FFmpegProcessConverter::FFmpegProcessConverter(MediaProgressListener* listener, double totalSeconds)
    : m_process(new QProcess(this))
    , m_listener(listener)
    , m_totalSeconds(totalSeconds)
{
    GivenEnvironment::applyTo(*m_process);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &FFmpegProcessConverter::onStandardOutput);
}

void FFmpegProcessConverter::onStandardOutput()
{
    handleProgressText(m_process->readAllStandardOutput());
}

void FFmpegProcessConverter::handleProgressText(const QByteArray& chunk)
{
    const QStringList lines = QString::fromUtf8(chunk).split(QStringLiteral("\n"));
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("out_time_ms")))
            continue;
        const QStringList parts = line.split(QStringLiteral("="));
        if (parts.size() != 2)
            continue;
        const double t = parts[1].toDouble();
        // With a total of 0 no percentage can be formed, so the line is dropped and m_lastPercent
        // stays as it was.
        if (m_totalSeconds == 0)
            continue;
        // The time counts in microseconds: 30000000 with a total of 60 seconds gives 50 percent.
        const double percent = t / 1000000.0 / m_totalSeconds * 100.0;
        // Clamped so that a garbage time cannot overflow the conversion.
        const double half = std::clamp(percent < 0 ? percent - 0.5 : percent + 0.5, -2.0e9, 2.0e9);
        const int rounded = static_cast<int>(half);
        if (rounded > m_lastPercent) {
            if (m_listener)
                m_listener->setProgress(percent);
            m_lastPercent = rounded;
        }
    }
}
