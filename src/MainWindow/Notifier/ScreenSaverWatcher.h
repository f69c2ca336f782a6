#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

// Display sleep and wake as the desktop reports them: the freedesktop ScreenSaver's ActiveChanged
// signal on the session bus (the screen saver or a blanked screen counts as the display being
// off). Only changes are reported: true when the display went off, false when it came back.
// Without a bus, or when the signal cannot be subscribed, it logs once and stays silent.
//
// Threads: made, used and destroyed on the main thread; the bus delivers its signal there.
class ScreenSaverWatcher : public QObject {
    Q_OBJECT
public:
    ScreenSaverWatcher(
        const QDBusConnection& bus, std::function<void(bool displayOff)> report, QObject* parent = nullptr);
    ~ScreenSaverWatcher() override;

    bool isListening() const { return m_listening; }

public slots:
    void onActiveChanged(bool active);

private:
    QDBusConnection m_bus;
    std::function<void(bool)> m_report;
    bool m_listening = false;
    bool m_active = false;
};
