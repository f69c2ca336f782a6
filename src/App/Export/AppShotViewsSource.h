#pragma once

#include "Dialogs/Export/ProfileApply/ShotViews.h"

class MainWindow;

// The main window's panes, windows and frequency views as an export profile's Views record
// captures them, with the hover cursor of each window's views, the marker filter and the
// analysis tab of the engine's options.
// Threads: main thread only. Made for one capture; the window outlives it.
class AppShotViewsSource : public Views::Source {
public:
    explicit AppShotViewsSource(MainWindow& window);

    int tilingMode() const override;
    int paneCount() const override;
    int activePaneIndex() const override;
    int orderedPaneIndex(int mode, int position, int count) const override;
    int64_t currentWindow(int pane) const override;
    int windowCount(int pane) const override;
    int paneOfWindow(int windowId) const override;
    SessionHandle* sessionForWindow(int64_t windowId) const override;
    SessionHandle* activeSession() const override;
    void describeFrequencyView(const SessionHandle& window, ShotViewState& view) const override;
    uint32_t visibleMarkerTypes() const override;
    int activeAnalysisTab() const override;
    QString sampleIdForFile(const QString& path) const override;

private:
    MainWindow& m_window;
};
