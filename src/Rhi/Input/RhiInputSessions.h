#pragma once

// What the graph window's input dispatch needs of the engine, the document
// windows, the pane layout and the main window. The application installs
// its implementation at start-up; until then a built-in one without
// sessions or main window serves.
//
// Threads: main thread only.

#include <QPoint>
#include <QString>

class RhiInputSession;

class RhiInputSessions {
public:
    virtual ~RhiInputSessions() = default;
    // The engine's active session, or null.
    virtual RhiInputSession* activeSession() = 0;
    // The session of a document window id, or null.
    virtual RhiInputSession* sessionForWindow(int windowId) = 0;
    // The pane layout's window at a device-pixel point: in split mode the
    // current window of the first pane with windows containing it, else the
    // current pane's current window; -1 for none.
    virtual int windowIdAt(QPoint posPx) = 0;
    // Makes the document window with this id the active one.
    virtual void activateWindow(int windowId) = 0;
    // Whether the main application window exists.
    virtual bool hasMainWindow() = 0;
    // Opens a dropped file; position is 1-based among count files.
    virtual bool openFile(const QString& path, int position, int count) = 0;

    static RhiInputSessions& instance();
    // Not owned; nullptr puts the built-in one back.
    static void install(RhiInputSessions* sessions);
};
