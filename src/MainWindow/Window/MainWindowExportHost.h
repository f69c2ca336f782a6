#pragma once

#include <QString>

class QWidget;

// What the main window's image and video export commands need of the export dialogs above it:
// the dialogs, the stored image export choices, the capture of a window into an image file and
// the view video export. The program implements it and installs it at start-up; tests install
// doubles. Without a host the export commands do nothing.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowExportHost {
public:
    virtual ~MainWindowExportHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowExportHost* host);
    static MainWindowExportHost* installed();

    virtual void showAudioExportDialog() = 0;
    virtual void showVideoExportDialog() = 0;
    // The one image export dialog, in its view-video mode when videoMode is set.
    virtual void showImageExportDialog(bool videoMode) = 0;

    // The image (or, with video, the view video) file names are complete for the active
    // document and their folder exists and is writable.
    virtual bool outputReady(bool video) = 0;
    // The stored captureCursor choice.
    virtual bool captureCursor() const = 0;
    // Captures target (the main window, or a dialog) into an image file named from the image
    // choices; the mouse pointer is drawn in when allowCursor is set and the choices ask for it.
    // report gets the written path. False when nothing was written; reason then gets the
    // system's reason when the image could not be written.
    virtual bool captureImage(QWidget* target, bool allowCursor, QString& report, QString& reason) = 0;

    // The view video's path: the video names' path with the suffix "mp4"; empty without a document.
    virtual QString videoOutputPath() = 0;
    // The video names never overwrite a file.
    virtual bool videoNamesUnique() const = 0;
    // Records the active document's views into path under a progress dialog; cancelled is set
    // when the user cancelled it, and reason to the system's reason when a write failed.
    virtual bool runViewVideoExport(const QString& path, bool& cancelled, QString& reason) = 0;
    // The export profile beside an exported file, when the option asks for one.
    virtual void writeExportProfileFor(const QString& exportedFile) = 0;

    // Opens a screenshot profile (".tqshot") as File > Open does: its media, then the whole
    // profile applied; false when it could not be read.
    virtual bool openScreenshotProfile(const QString& path) = 0;
};
