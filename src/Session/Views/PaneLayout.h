#pragma once

// The engine's pane layout of the main window as documents read it when they capture their
// view. The window layer implements it; without one a document captures no panes.
// Main thread only; not owned by the documents.
class PaneLayout {
public:
    virtual ~PaneLayout() = default;

    // 0: a single pane; else the split mode (1 horizontal, 2 vertical).
    virtual int splitMode() const = 0;
    virtual int paneCount() const = 0;
    // The pane that shows the window; -1 when none does.
    virtual int findWindow(int windowId) const = 0;
    // The display position of a pane under the split mode.
    virtual int orderedPaneIndex(int mode, int pane, int count) const = 0;
};
