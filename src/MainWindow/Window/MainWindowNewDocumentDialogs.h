#pragma once

#include "AudioFiles/FFmpeg/MediaProgressListener.h"

#include <QString>

#include <memory>

class QWidget;
class SessionHandle;
class WaveViewLoadListener;

// The dialogs of the commands that make new documents (combine to stereo, convert format), and the
// progress windows of edits, which live above the main window. The program implements it and
// installs it at start-up; tests install doubles. Without a host those commands do nothing and
// edits show no progress.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowNewDocumentDialogs {
public:
    // The progress of one conversion; finish closes it, as accepted on success.
    class Progress : public MediaProgressListener {
    public:
        virtual void finish(bool success) = 0;
    };

    virtual ~MainWindowNewDocumentDialogs() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowNewDocumentDialogs* host);
    static MainWindowNewDocumentDialogs* installed();

    // The combine dialog, modal over window: the window ids of the left and the right mono
    // document; false when cancelled.
    virtual bool chooseMonoPair(QWidget* window, int& leftWindowId, int& rightWindowId) = 0;
    // The convert dialog for document, modal over window: the new rate, channel count and
    // bit-depth type (0 16-bit, 1 24-bit, 2 32-bit float); false when cancelled or nothing changed.
    virtual bool chooseFormat(
        QWidget* window, SessionHandle& document, int& rate, int& channels, int& bitDepth)
        = 0;
    // A progress window titled "Edit file" over window showing operation; null when none.
    virtual std::unique_ptr<Progress> createFileProgress(QWidget* window, const QString& operation) = 0;
    // A progress window over window titled title ("Edit file" when empty), as a document's edit
    // reports to it; null when none. Its finish closes it and lets it go; until then window owns
    // it. A window the user closes counts as cancelled.
    virtual WaveViewLoadListener* createEditProgress(QWidget* window, const QString& title) = 0;
};
