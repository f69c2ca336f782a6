#pragma once

#include <QObject>

class MediaProgressListener;
class QProcess;

// Owns the ffmpeg child of one conversion or join and turns its "-progress -" output into
// percentages for the listener; the child starts with the environment the program was given.
// Lives on the stack of that operation on the calling thread;
// destroying it kills a child that still runs. The listener is not owned.
class FFmpegProcessConverter : public QObject {
public:
    FFmpegProcessConverter(MediaProgressListener* listener, double totalSeconds);
    FFmpegProcessConverter(const FFmpegProcessConverter&) = delete;
    FFmpegProcessConverter& operator=(const FFmpegProcessConverter&) = delete;

    QProcess* process() const { return m_process; }
    int lastPercent() const { return m_lastPercent; }

    void onStandardOutput();
    // Reports the "out_time_ms" lines of one chunk of progress output.
    void handleProgressText(const QByteArray& chunk);

private:
    QProcess* m_process;
    MediaProgressListener* m_listener;
    double m_totalSeconds;
    int m_lastPercent = 0;
};
