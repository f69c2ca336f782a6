#pragma once

// A session bus of the test's own with the accessibility bus launched on it, as a desktop with a
// screen reader has: a program started with its address and QT_LINUX_ACCESSIBILITY_ALWAYS_ON
// builds its accessibility tree and answers on the accessibility bus.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // The accessibility bus is registered on the session bus.
    bool isRunning() const { return m_running; }
    // Puts the session bus and the accessibility switch into a program's environment.
    void applyTo(QProcessEnvironment& environment) const;

private:
    QProcess m_sessionBus;
    QProcess m_launcher;
    QString m_address;
    bool m_running = false;
};
