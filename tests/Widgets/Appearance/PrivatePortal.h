#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A private D-Bus daemon with the fake settings portal on it; started by the
// constructor, stopped by the destructor. available() is false where the
// daemon or Python's D-Bus module is missing.
class PrivatePortal {
public:
    // The portal answers a read after answerDelayMs.
    explicit PrivatePortal(unsigned colorScheme, int answerDelayMs = 0);
    ~PrivatePortal();
    PrivatePortal(const PrivatePortal&) = delete;
    PrivatePortal& operator=(const PrivatePortal&) = delete;

    bool available() const { return m_available; }
    QDBusConnection connection() const;
    // Changes the portal's value; it emits SettingChanged.
    void setColorScheme(unsigned colorScheme);

private:
    QProcess m_daemon;
    QProcess m_portal;
    QString m_address;
    QString m_connectionName;
    bool m_available = false;
};
