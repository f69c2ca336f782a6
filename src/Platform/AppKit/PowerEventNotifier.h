#pragma once

#include "Platform/AppKit/PowerEventHandler.h"

#include <QObject>

namespace AppKit {

// The workspace's power notifications. Sleep and wake come from logind's PrepareForSleep signal
// on the system bus; without a system bus (or without logind) the notifier logs once and stays
// silent. Display sleep has no system-wide signal here: the window layer reports it through
// postDisplayEvent.
// Threads: made and used on the main thread; the bus delivers its signal there. The handler is
// not owned and must outlive the notifier.
class PowerEventNotifier : public QObject {
    Q_OBJECT
public:
    explicit PowerEventNotifier(PowerEventHandler* handler, QObject* parent = nullptr);
    ~PowerEventNotifier() override;

    // True when the logind signal is subscribed.
    bool isListening() const { return m_listening; }
    void postDisplayEvent(bool displayOn);

public slots:
    // logind: true before the system sleeps, false after it woke.
    void onPrepareForSleep(bool sleeping);

private:
    PowerEventHandler* m_handler;
    bool m_listening = false;
};

} // namespace AppKit
