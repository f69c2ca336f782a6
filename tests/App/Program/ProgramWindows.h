#pragma once

// The top-level windows that a program shows on the test's X display, read from the X server
// itself: each mapped child of the root window whose _NET_WM_PID is the program's. Dialogs and
// message boxes are transient (WM_TRANSIENT_FOR), the main window is not.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    bool isConnected() const;
    // The titles of the process's mapped top-level windows, in stacking order: its transient
    // windows (dialogs and boxes), or the others (the main window).
    QStringList titles(int64_t pid, bool transient) const;
    // Asks the window of the process with the title to close, as a window manager's close
    // button does (WM_DELETE_WINDOW); false when there is no such window.
    bool requestClose(int64_t pid, const QString& title) const;

private:
    struct Connection;
    uint32_t windowTitled(int64_t pid, const QString& title) const;
    std::unique_ptr<Connection> m_x;
};
