#pragma once

// A session bus of the test's own with the accessibility bus launched on it, as a desktop with a
// screen reader has: a program started with its address and QT_LINUX_ACCESSIBILITY_ALWAYS_ON
// builds its accessibility tree and answers on the accessibility bus. The buses run in a runtime
// folder of their own and away from the display: the launcher names its socket after the display and
// publishes it on the display's root window, where the runs of tests beside this one (which share the
// display) would find it, and lose it when this one ends.

#include "TestSupport/TempDir.h"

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
    TestSupport::TempDir m_runtime;
    QProcess m_sessionBus;
    QProcess m_launcher;
    QString m_address;
    bool m_running = false;
};
