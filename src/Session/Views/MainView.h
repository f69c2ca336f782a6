#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

class MultiRhiWindow;
class RhiChildWindow;
class VideoViewBase;

// A window's view container as the document, the engine and the main window reach it. The graph
// view container implements it; a window without one is told nothing. The window-level
// operations below the document notifications do nothing, or answer null, false or 0, unless the
// container overrides them. Main thread only; not owned by the document.
class MainView {
public:
    virtual ~MainView() = default;

    // The document turned from clean to modified or back: the title gains or loses " *".
    virtual void onModifiedStateChanged() = 0;
    virtual void refreshTitle() = 0;
    virtual void requestRedraw() = 0;
    // The document's data changed: lengths and caches were brought up to date.
    virtual void onDataChanged() = 0;
    virtual void onVideoGeometryChanged() = 0;
    virtual void onWindowActivated() = 0;
    // Offers to save a modified document before its window closes; true when closing must stop.
    virtual bool saveOrCancel() = 0;

    // The child window under a point of the view rectangle (the floating video first), or null.
    virtual RhiChildWindow* childWindowAt(QPoint) { return nullptr; }
    // The next updateLayout runs in full even when the view size did not change.
    virtual void invalidateLayout() { }
    // The layout pass; false when nothing was laid out.
    virtual bool updateLayout(bool /*force*/) { return false; }
    // The width of the keyboard and ambitus column beside the primary frequency view.
    virtual int sidePanelWidth(bool /*onlyWhenVertical*/) { return 0; }
    // The rectangle that the views chosen by a visibility word cover; returns bit 29 of it.
    virtual bool selectedViewsRect(uint32_t /*visibility*/, QRect& /*out*/, bool /*show*/) { return false; }
    // The outer window size that gives the chosen views the wanted size; false when none does.
    virtual bool solveWindowSizeForSelectedViews(uint32_t /*visibility*/, int /*wantedWidth*/,
        int /*wantedHeight*/, int /*outerWidth*/, int /*outerHeight*/, int& /*outWidth*/, int& /*outHeight*/)
    {
        return false;
    }
    // Brings this document's pane forward in the main window.
    virtual void activateInMainWindow() { }
    // Hands the window to the main window's close path; false when the close was refused or
    // there is no main window.
    virtual bool requestClose() { return false; }
    virtual void requestRepaint() { }
    // The window's pane of the graph window; null before the first layout pass.
    virtual MultiRhiWindow* multiWindow() { return nullptr; }
    virtual void afterLayout() { }
    virtual void updateMainWindowTitle() { }
    virtual bool getFlag() { return false; }
    virtual void setCurrentFrequencyView(RhiChildWindow* /*view*/) { }

    // The frequency views re-read their options and redraw; the main window's actions follow
    // once after a burst of calls.
    virtual void refreshFrequencyViews() { }
    virtual void repaintFrequencyViews() { }
    virtual void repaintFrequencyViewsAgain() { }
    // The frequency axes, or the document's filter bands, changed.
    virtual void updateFrequencyViewScales() { }
    virtual void updateFrequencyViewFilters() { }
    // The document counts as changed; the main window's title follows.
    virtual void onDocumentModified() { }
    // Fonts, colours or the interface scale changed: every guide and scale of the window follows.
    virtual void updateAllViewsForCustomUI() { }
    // The window's video view; null without one.
    virtual VideoViewBase* videoView() { return nullptr; }
    // Offers to save the document; true when it was neither saved nor its changes given up.
    virtual bool saveChangesCancelled() { return false; }
    // Starts the primary frequency view's input timer once that view exists.
    virtual void startFrequencyViewInput() { }
};
