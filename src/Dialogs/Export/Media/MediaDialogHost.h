#pragma once

#include "Settings/Export/ProjectArchiveExportOptions.h"

#include <QString>

class QWidget;
class SessionHandle;

// What the project and media dialogs need of the main window and the engine beyond the document
// they are given: the engine's stored choices of the project export, the reveal of a file, the
// main window and the video side of a document.
// The main window implements it and installs it at start-up; tests install doubles. Without one
// the dialogs start from default records and keep nothing. Main thread only; not owned.
class MediaDialogHost {
public:
    virtual ~MediaDialogHost() = default;

    virtual Options::ProjectArchiveExportOptions projectArchiveExportOptions() const = 0;
    virtual void setProjectArchiveExportOptions(const Options::ProjectArchiveExportOptions& options) = 0;
    // Shows the file in the file manager.
    virtual void revealFile(const QString& path) = 0;
    // The parent of the modeless dialogs; may be null.
    virtual QWidget* mainWindow() = 0;
    // Frames per second of the document's video; 0 without video.
    virtual double videoFrameRate(SessionHandle& document) const = 0;

    // Null uninstalls.
    static void install(MediaDialogHost* host);
    static MediaDialogHost* installed();
};
