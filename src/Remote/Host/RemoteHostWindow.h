#pragma once

class QWidget;

// What the remote control needs of the main window. The main window
// implements it; tests use a double.
// Threads: GUI thread only.
class RemoteHostWindow {
public:
    virtual ~RemoteHostWindow() = default;
    // The main window: parent of the host and of its questions.
    virtual QWidget* hostWidget() = 0;
    // Its deferred start-up work has finished.
    virtual bool isStartupFinished() const = 0;
    // A file is being opened.
    virtual bool isOpeningFile() const = 0;
    // The nesting depth of the wait cursor; above 0 the application is busy.
    virtual int waitCursorDepth() const = 0;
    // The window is closing: it asks its questions, and the program ends unless one is refused.
    virtual bool isClosing() const { return false; }
    // The window has closed: its documents and the engine are shut down, and the program ends.
    virtual bool hasClosed() const { return false; }
    // Brings the command states (enabled, checked) up to date now where a refresh of them waits,
    // so that the next request finds them following what the last one changed.
    virtual void settleCommandStates() { }
};
