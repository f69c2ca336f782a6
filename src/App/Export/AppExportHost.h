#pragma once

#include "Dialogs/Export/Base/ExportHost.h"
#include "Dialogs/Export/Capture/CaptureHost.h"
#include "Dialogs/Export/Image/ImageExportHost.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "MainWindow/Window/MainWindowExportHost.h"
#include "Settings/Export/AudioExportOptions.h"
#include "Settings/Export/ExportDataOptions.h"
#include "Settings/Export/ProjectArchiveExportOptions.h"
#include "Settings/Export/VideoExportOptions.h"

#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class AppExportProfileSource;
class LoadableFromXML;
class AppRemoteCapture;
class MainWindow;
class Profile;
class SessionExportTarget;
class SessionHandle;

// The program's side of the export dialogs and of the main window's export commands: the
// export choices (image, data, audio, video, project; stored with the user settings), the active document's
// export view, the main window's frame, its graph window's export area, the vowel chart mark, the window and
// view capture and the view video export under a progress dialog, and the screenshot hotkey.
// It also installs the export-profile source and owns the remote capture.
//
// Threads: main thread only. One object for the run, installed once the main window exists;
// the export targets it hands out live as long as it does.
class AppExportHost : public MainWindowExportHost,
                      public ExportHost,
                      public ImageExportHost,
                      public CaptureHost {
public:
    AppExportHost();
    ~AppExportHost() override;

    // Installs the program's export hosts over window (again for a new window).
    static AppExportHost& installFor(MainWindow& window);
    // The export choices as parts of a settings document, in the order image, data, audio,
    // video, project; they live as long as the program's host.
    static std::vector<LoadableFromXML*> settingsParts();
    // Registers the export choices as parts of the user settings document, so that they are read
    // at start and written with the settings.
    static void registerSettingsParts(Profile& document);
    // The choices of the Save Project As dialog and of the data export, kept for the run.
    static Options::ProjectArchiveExportOptions& projectArchiveExportOptions();
    static Options::ExportDataOptions& dataExportOptions();
    // The installed host, or null.
    static AppExportHost* current();

    MainWindow* window() const;
    // The active document window's handle, when it has a view; else null.
    SessionHandle* activeSession() const;
    // With the selected views as the source, marks their area in the render window (without
    // showing the overlay), so that a capture outside the dialog finds it.
    void prepareExportArea();
    // The remote capture over this host.
    AppRemoteCapture& remoteCapture() { return *m_remoteCapture; }

    // MainWindowExportHost.
    void showAudioExportDialog() override;
    void showVideoExportDialog() override;
    void showImageExportDialog(bool videoMode) override;
    bool outputReady(bool video) override;
    bool captureCursor() const override { return m_image.captureCursor; }
    bool captureImage(QWidget* target, bool allowCursor, QString& report, QString& reason) override;
    QString videoOutputPath() override;
    bool videoNamesUnique() const override { return m_image.videoOutput.makeNamesUnique; }
    bool runViewVideoExport(const QString& path, bool& cancelled, QString& reason) override;
    void writeExportProfileFor(const QString& exportedFile) override;
    bool openScreenshotProfile(const QString& path) override;

    // ExportHost.
    ExportTarget* activeTarget() override;
    ExportTarget* targetFor(FileSession* session) override;
    bool isShuttingDown() const override;
    QWidget* mainWindow() override;
    VideoExportTarget* videoTargetFor(ExportTarget* target) override;
    double playbackSpeed() const override;
    Options::AudioExportOptions audioExportOptions() const override { return m_audio; }
    void setAudioExportOptions(const Options::AudioExportOptions& options) override { m_audio = options; }
    Options::VideoExportOptions videoExportOptions() const override { return m_video; }
    void setVideoExportOptions(const Options::VideoExportOptions& options) override { m_video = options; }
    void setShowExportedFilesInExplorer(bool show) override;
    void revealFile(const QString& path) override;

    // ImageExportHost.
    Options::ImageExportOptions& imageOptions() override { return m_image; }
    QSize windowFrameSize(bool includeMenu) const override;
    double devicePixelRatio() const override;
    void setWindowFrameSize(const QSize& size, bool includeMenu) override;
    QSize mainWindowSize() const override;
    void resizeMainWindow(const QSize& size) override;
    bool hasViews() const override;
    QRect exportArea(uint32_t views, bool showOverlay) override;
    bool solveWindowSizeForViews(
        uint32_t views, const QSize& target, const QSize& window, QSize& out) override;
    void clearExportArea() override;
    void hideExportOverlay() override;
    void setVowelChartHighlight(bool on) override;
    void refreshActionStates() override;
    QList<QAction*> viewActions(int viewId) const override;
    QString viewName(int viewId) const override;
    void watchAreaChanges(QObject* receiver, const std::function<void()>& changed) override;
    void exportImage(bool allowCursor) override;
    void exportViewVideo() override;

    // CaptureHost.
    QWidget* mainWindow() const override;
    ExportDocument* activeDocument() const override;
    RhiMdiParentWindow* renderWindow() const override;
    QWidget* vowelChartPanel() const override;
    QImage videoViewFrame() const override;
    void activateMainWindow() override;
    bool showExportedFilesInExplorer() const override;

private:
    // The one host of the run.
    static AppExportHost& programHost();
    SessionExportTarget* targetOf(SessionHandle* session) const;

    QPointer<MainWindow> m_window;
    Options::AudioExportOptions m_audio;
    Options::VideoExportOptions m_video;
    Options::ImageExportOptions m_image;
    Options::ExportDataOptions m_data;
    Options::ProjectArchiveExportOptions m_project;
    // One export view per document window handle, kept for the run.
    mutable std::map<SessionHandle*, std::unique_ptr<SessionExportTarget>> m_targets;
    std::unique_ptr<AppExportProfileSource> m_profileSource;
    std::unique_ptr<AppRemoteCapture> m_remoteCapture;
    std::unique_ptr<QObject> m_hotkeyFilter;
};
