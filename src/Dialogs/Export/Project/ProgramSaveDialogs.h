#pragma once

#include "MainWindow/Documents/DocumentSaveDialogs.h"

// The program's dialogs of saving a document: SaveProjectAsDialog for a project's place, the
// "Saving as a Project" box, and FileProgressDialog (kind SaveFile) under every save.
// Threads: main thread only. One object for the run, installed once.
class ProgramSaveDialogs : public DocumentSaveDialogs {
public:
    static void install();

    bool askProjectPath(
        QWidget* parent, SessionHandle& document, QString& path, bool& includeSourceMedia) override;
    bool askForAnotherName(QWidget* parent) override;
    bool showProjectSaveNudge(QWidget* parent, bool hasVideo) override;
    Result saveAudioFile(QWidget* parent, SessionHandle& document, const QString& path, bool usedDialog,
        QString& reason) override;
    Result saveProject(QWidget* parent, SessionHandle& document, const QString& path, bool copyMedia,
        QString& reason) override;
};
