#pragma once

#include "Dialogs/Export/ProfileApply/ExportProfileApplyHost.h"

// The program as the export-profile applier sees it: the language manager and the application
// object's language switch, the appearance, the profile proxies, the main window of the export
// host with its frame and panes, and its document windows, numbered by their window ids.
// Threads: main thread only. Stateless; made where it is needed.
class AppExportProfileApplyHost : public ExportProfileApplyHost {
public:
    // ShotMediaHost. Samples are looked up in the sample library's catalogue and folder.
    std::vector<OpenView> openViews() const override;
    std::optional<QString> sampleLocalPath(const QString& sample) const override;
    QString ensureSampleDownloaded(const QString& sample, QString& fileName) override;
    bool openFile(const QString& path) override;

    bool hasMainWindow() const override;
    QString languageCode() const override;
    void applyLanguage(int number) override;
    bool isDarkAppearance() const override;
    void setDarkAppearance(bool dark) override;
    double uiScaleFactor() const override;
    QString platformName() const override;
    QString applicationName() const override;
    QString applicationVersion() const override;
    void setUpdatesSuspended(bool suspended) override;
    void registerPresentationParts(Profile& profile) override;
    void presentationApplied(bool toolbarsChanged) override;
    LoadableFromXML& auxWindowLayoutPart() override;
    bool isFullScreen() const override;
    bool isMaximized() const override;
    void showFullScreen() override;
    void showMaximized() override;
    void showNormal() override;
    QSize windowFrameSize() const override;
    void setWindowFrameSize(const QSize& size) override;
    double devicePixelRatio() const override;
    void processEvents() override;
    void waitWithEvents(int milliseconds) override;
    bool hasOpenDocument() const override;
    int activeView() const override;
    int openViewCount() const override;
    int newViewOf(int view) override;
    void setPaneLayout(uint32_t tiling, const std::vector<int>& views, int activeIndex) override;
    void activateView(int view) override;
    void requestUpdate(int level) override;
    bool viewExists(int view) const override;
    bool viewLaidOut(int view) const override;
    bool panesBusy() const override;
    double documentLengthSec(int view) const override;
    void applyViewState(int view, const ShotViewState& state) override;
    int spectrogramFramesPerPixel(int view) const override;
    void applyViewOptions(uint32_t visibleMarkerTypes, int activeAnalysisTab) override;
    void updateViews() override;
};
