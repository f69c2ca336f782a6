#pragma once

// The application object's share that the document windows need in tests: an invalidated view
// layout lays the document windows out again, as the program's does (a document whose tracks
// change asks for that, and only then shows the lanes of an added take), and the graph window's
// frames drive the engine's tick while the engine asks for them (a view's time-range animation).

#include "App/Views/Video/DocumentWindowsLayout.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

class LayoutApp : public MainApp {
public:
    explicit LayoutApp(AppEngine& engine)
        : m_engine(engine)
    {
    }
    void setContinuousUpdates(bool on) override
    {
        if (RhiMdiParentWindow* graph = RhiMdiParentWindow::instance())
            graph->enableContinuousUpdates(on);
    }
    void invalidateViewLayout(const char*, const char*, int) override { relayoutDocumentWindows(m_engine); }
    void newDocumentWindow() override { }
    double refreshRate() const override { return 60.0; }
    void startLevelMeterTimer() override { }
    void stopLevelMeterTimer() override { }
    void clearStatusReadouts(bool) override { }
    // The program pops up the main window's numbered menu; this remembers what was asked.
    void popupContextMenu(int menuId, QPoint, QObject* source, int) override
    {
        lastMenu = menuId;
        lastMenuSource = source;
    }

    int lastMenu = -1;
    QObject* lastMenuSource = nullptr;

private:
    AppEngine& m_engine;
};
