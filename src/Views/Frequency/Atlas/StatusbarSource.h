#pragma once

struct HoverCursorInfo;

// A view that supplies the status bar's readout: the readout record of its document window, and
// the operation that fills it for the view's current hover state.
// Threads: main thread.
class StatusbarSource {
public:
    virtual ~StatusbarSource() = default;

    // Null when the view's window keeps no readout.
    virtual HoverCursorInfo* hoverCursorInfo() = 0;
    virtual void fillHoverCursorInfo(HoverCursorInfo& record) = 0;
};

// The main window's status bar as the views reach it, through a process-wide pointer that is null
// while there is no main window.
// Threads: main thread.
class StatusbarHost {
public:
    virtual ~StatusbarHost() = default;

    // Empties the frequency, note and intensity fields; with all the time field too.
    virtual void clearStatus(bool all) = 0;
    // Clears the source's record (the time stays), lets the source fill it and shows it.
    virtual void updateStatus(StatusbarSource& source) = 0;

    static StatusbarHost* current();
    static void install(StatusbarHost* host);
    // The current host, told about source; nothing without one.
    static void showStatusOf(StatusbarSource& source);
};
