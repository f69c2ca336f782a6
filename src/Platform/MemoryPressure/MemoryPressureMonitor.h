#pragma once

// Memory-pressure events from the kernel's pressure stall information. On the
// real /proc/pressure/memory a trigger (150 ms of stall within 2 s) wakes a
// socket notifier; where triggers cannot be made, and for any other file, the
// file's 10-second averages are read once per poll interval. Without the file
// the monitor logs one warning and stays silent.
//
// Threads: lives on the thread that makes it (needs its event loop); pressure
// is emitted there.

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
class QTimer;

class MemoryPressureMonitor : public QObject {
    Q_OBJECT
public:
    enum Level { Warning = 1, Critical = 2 };

    static QString defaultPath();

    explicit MemoryPressureMonitor(QObject* parent = nullptr);
    MemoryPressureMonitor(const QString& path, int pollIntervalMs, QObject* parent = nullptr);
    ~MemoryPressureMonitor() override;

    // Starts watching; false when the file cannot be read.
    bool start();
    void stop();
    bool isTriggerBased() const { return m_triggerFd >= 0; }

    // Averages at or above these percentages count as pressure.
    static constexpr double kWarningSomePercent = 10.0;
    static constexpr double kCriticalFullPercent = 10.0;

signals:
    void pressure(int level);

private:
    void onTrigger();
    void poll();
    int levelOfCurrentAverages() const;

    QString m_path;
    int m_pollIntervalMs;
    int m_triggerFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_timer;
    bool m_inPressure = false;
};
