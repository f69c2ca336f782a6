#pragma once

#include <QObject>

class QTimer;
class Tickable;

// Ticks one Tickable from a Qt timer until its tick returns false.
//
// Threads: belongs to the thread that created it; start, stop and setInterval run there.
// signalStart may be emitted from any thread: the start then happens on the timer's thread.
// The Tickable is not owned and must outlive the timer's activity.
class Timer : public QObject {
    Q_OBJECT

public:
    // A hint of 0 keeps Qt's timer type; otherwise setTimerTypeFor(intervalHint).
    Timer(Tickable* tickable, int intervalHint, QObject* parent = nullptr);
    ~Timer() override;

    void setInterval(int ms);
    void start();
    void stop();
    bool isActive() const;
    // Coarse for 1000 ms or more, else precise.
    void setTimerTypeFor(int ms);

signals:
    void signalStart();

private:
    void startIfInactive();
    void onTimeout();

    QTimer* m_timer;
    Tickable* m_tickable;
};
