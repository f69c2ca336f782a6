#pragma once

#include <QString>

class QWidget;
class SessionHandle;

// The dialogs of saving a document that live above the main window: the save-project dialog,
// the one-time explanation of project saves, and the progress window under which a save runs
// (with rendering paused and the wait cursor shown). The program installs them at start-up; tests
// install doubles. Without them a document that needs a new project folder is not saved, and
// saves run without a progress window.
//
// Threads: main thread only. The installed object is not owned and outlives the windows.
class DocumentSaveDialogs {
public:
    enum class Result { Saved, Failed, Cancelled };

    virtual ~DocumentSaveDialogs() = default;

    // Not owned; nullptr uninstalls.
    static void install(DocumentSaveDialogs* dialogs);
    static DocumentSaveDialogs* installed();

    // The save-project dialog for document, modal over parent: the project folder's path and
    // whether the project copies its source media; false when the user cancelled.
    virtual bool askProjectPath(
        QWidget* parent, SessionHandle& document, QString& path, bool& includeSourceMedia)
        = 0;
    // The chosen file is read-only: OK (true) asks for another name, Cancel (false) ends the save.
    virtual bool askForAnotherName(QWidget* parent) = 0;
    // "Saving as a Project", with a "Don't show this again" box; true when that box was checked.
    virtual bool showProjectSaveNudge(QWidget* parent, bool hasVideo) = 0;
    // Writes the document's audio to path; usedDialog tells whether the user chose the path. A
    // save that failed sets reason to the system's reason when its writer said one.
    virtual Result saveAudioFile(
        QWidget* parent, SessionHandle& document, const QString& path, bool usedDialog, QString& reason)
        = 0;
    // Writes the document as a project folder at path; reason as for saveAudioFile.
    virtual Result saveProject(
        QWidget* parent, SessionHandle& document, const QString& path, bool copyMedia, QString& reason)
        = 0;
};
