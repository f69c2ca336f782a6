#pragma once

#include "Remote/Window/RemoteDocumentWindow.h"

class MainWindow;
class SessionHandle;

// The main window's document handling as the remote control's window methods see it: opens
// through the window's own open path, saves the active document without dialogs and adds its
// second track. With no active document the saves and the add answer false.
// Threads: GUI thread only. The window outlives this object. The view-restore override is
// process-wide: the documents' environment reads it through restoreOverride().
class AppRemoteDocumentWindow : public RemoteDocumentWindow {
public:
    explicit AppRemoteDocumentWindow(MainWindow& window);

    bool openFile(const QString& path) override;
    int viewRestoreOverride() const override;
    void setViewRestoreOverride(int mode) override;
    bool saveAsProject(const QString& path, bool collectMedia) override;
    bool saveInPlace() override;
    bool addSecondTrack(const QString& path, bool align) override;

    // 0 as the settings say, 1 the whole remembered view, 2 none of it.
    static int restoreOverride();

private:
    SessionHandle* activeSession() const;
    void refreshActive();

    MainWindow& m_window;
};
