#pragma once

#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"

// The dialogs of the commands that make new documents and the progress of edits, over the
// program's combine, convert and file progress dialogs. Threads: main thread only. One object for
// the run, installed once.
class AppNewDocumentDialogs : public MainWindowNewDocumentDialogs {
public:
    static void install();

    bool chooseMonoPair(QWidget* window, int& leftWindowId, int& rightWindowId) override;
    bool chooseFormat(
        QWidget* window, SessionHandle& document, int& rate, int& channels, int& bitDepth) override;
    std::unique_ptr<Progress> createFileProgress(QWidget* window, const QString& operation) override;
    WaveViewLoadListener* createEditProgress(QWidget* window, const QString& title) override;
};
