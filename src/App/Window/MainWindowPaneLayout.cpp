/*
 * Answers the documents' layout questions from the main window's current tiling, with fixed
 * answers while there is none. Each query goes through tiling(), which walks from the application
 * to the window to its panes and stops at the first null.
 */
#include "App/Window/MainWindowPaneLayout.h"

#include "App/Application/CKalventGraphApp.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Window/MainWindow.h"

MainWindowPaneLayout& MainWindowPaneLayout::instance()
{
    static MainWindowPaneLayout layout;
    return layout;
}

const PaneLayout* MainWindowPaneLayout::tiling()
{
    // Looked up anew for each query, so no pointer into a destroyed window is kept.
    CKalventGraphApp* app = CKalventGraphApp::instance();
    auto* window = app ? qobject_cast<MainWindow*>(app->mainWindow) : nullptr;
    DocumentPanes* panes = window ? window->documentPanes() : nullptr;
    return panes ? &panes->tiling() : nullptr;
}

int MainWindowPaneLayout::splitMode() const
{
    const PaneLayout* panes = tiling();
    return panes ? panes->splitMode() : 0;
}

int MainWindowPaneLayout::paneCount() const
{
    const PaneLayout* panes = tiling();
    return panes ? panes->paneCount() : 1;
}

int MainWindowPaneLayout::findWindow(int windowId) const
{
    const PaneLayout* panes = tiling();
    return panes ? panes->findWindow(windowId) : -1;
}

int MainWindowPaneLayout::orderedPaneIndex(int mode, int pane, int count) const
{
    const PaneLayout* panes = tiling();
    // Without a tiling the pane keeps its own index.
    return panes ? panes->orderedPaneIndex(mode, pane, count) : pane;
}
