#pragma once

// Turns SIGTERM, SIGINT and SIGHUP (a session logout, Ctrl+C in a terminal)
// into the signal received on the main thread, so that the run ends in order
// and saves the settings instead of the process ending on the spot.
//
// Threads: install on the main thread; the handler only writes one byte to a
// pipe, which the main thread's event loop reads.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};
