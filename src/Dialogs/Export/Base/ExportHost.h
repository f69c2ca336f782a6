#pragma once

#include <QString>

class ExportTarget;
class FileSession;
class VideoExportTarget;
class QWidget;
namespace Options {
class AudioExportOptions;
class VideoExportOptions;
}

// What the export dialogs need of the main window and the engine: the active document, the
// stored export choices and the reveal of a written file. The main window implements it and
// installs it at start-up; tests install doubles. Main thread only; not owned.
class ExportHost {
public:
    virtual ~ExportHost() = default;

    // Null when no document is active.
    virtual ExportTarget* activeTarget() = 0;
    // The target of a document named by an engine notification; null when unknown.
    virtual ExportTarget* targetFor(FileSession* session) = 0;
    virtual bool isShuttingDown() const = 0;
    virtual QWidget* mainWindow() = 0;

    // The video side of a document; null when it has none to offer.
    virtual VideoExportTarget* videoTargetFor(ExportTarget* target) = 0;
    // The engine's playback speed (what an export "as heard" plays at).
    virtual double playbackSpeed() const = 0;

    virtual Options::AudioExportOptions audioExportOptions() const = 0;
    virtual void setAudioExportOptions(const Options::AudioExportOptions& options) = 0;
    virtual Options::VideoExportOptions videoExportOptions() const = 0;
    virtual void setVideoExportOptions(const Options::VideoExportOptions& options) = 0;
    // The program-wide option showExportedFilesInExplorer.
    virtual void setShowExportedFilesInExplorer(bool show) = 0;
    // Shows the written file in the file manager.
    virtual void revealFile(const QString& path) = 0;

    // Null uninstalls.
    static void install(ExportHost* host);
    static ExportHost* installed();
};
