#pragma once

#include "Session/Views/PaneLayout.h"

// The main window's tiling of its document windows as the documents read it when they capture
// their view, given to the documents before the main window exists: until it does, and after it
// is gone, there is one pane that shows no window.
// Threads: main thread only. One object for the run.
class MainWindowPaneLayout : public PaneLayout {
public:
    static MainWindowPaneLayout& instance();

    int splitMode() const override;
    int paneCount() const override;
    int findWindow(int windowId) const override;
    int orderedPaneIndex(int mode, int pane, int count) const override;

private:
    // The tiling of the application's main window; null without one.
    static const PaneLayout* tiling();
};
