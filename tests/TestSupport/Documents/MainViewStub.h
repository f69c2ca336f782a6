#pragma once

#include "Session/Views/MainView.h"

// A window's view container that hears the document's notifications and does nothing; the
// tests' own containers derive from it for the operations they watch.
struct MainViewStub : MainView {
    void onModifiedStateChanged() override { }
    void refreshTitle() override { }
    void requestRedraw() override { }
    void onDataChanged() override { }
    void onVideoGeometryChanged() override { }
    void onWindowActivated() override { }
    bool saveOrCancel() override { return false; }
};
