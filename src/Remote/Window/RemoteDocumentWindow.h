#pragma once

#include <QString>

// What the window methods need of the main window's document handling: the File menu's open,
// save and save-as-project and the Edit menu's second track, without their file dialogs. While
// remote control is on, their warnings go to the log. The main window implements it; tests use
// doubles. Paths are absolute, with native separators.
// Threads: GUI thread only.
class RemoteDocumentWindow {
public:
    virtual ~RemoteDocumentWindow() = default;
    // Opens a media file or project folder as File > Open does (an open file is activated).
    virtual bool openFile(const QString& path) = 0;
    // How the next opens restore a file's remembered view: 0 as the settings say, 1 all of it,
    // 2 nothing.
    virtual int viewRestoreOverride() const = 0;
    virtual void setViewRestoreOverride(int mode) = 0;
    // Saves the active session as a project folder; collectMedia copies outside sources in.
    virtual bool saveAsProject(const QString& path, bool collectMedia) = 0;
    // Saves the active session in place; false when it fails or would need a Save As.
    virtual bool saveInPlace() = 0;
    // Adds the file as the active session's second track, aligned when align is set.
    virtual bool addSecondTrack(const QString& path, bool align) = 0;
};
