#pragma once

class SessionHandle;

// What the view commands of a document window need above the graph views: the main window's
// action-update pass, its view layout request and the dialogs of the editing commands. The
// program installs one while its main window exists; without one the commands do without (no
// action refresh, the container lays itself out, the dialogs do not open).
// Threads: main thread only. Not owned by the containers.
class ViewCommandsHost {
public:
    virtual ~ViewCommandsHost() = default;

    static ViewCommandsHost* current();
    // Null uninstalls.
    static void install(ViewCommandsHost* host);

    // Runs the main window's action-update pass.
    virtual void refreshActions() = 0;
    // Lays out every document window again; reason is for the log.
    virtual void requestViewLayoutUpdate(const char* reason) = 0;
    // The modal dialogs of the window's commands, for its session.
    virtual void runInsertSilenceDialog(SessionHandle& session) = 0;
    virtual void runProjectMediaDialog(SessionHandle& session) = 0;
};
