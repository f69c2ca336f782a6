#pragma once

// A window's view container as the document reaches it. The graph view container implements it;
// a window without one is told nothing. Main thread only; not owned by the document.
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
};
