// Move Tab to Other Pane and Duplicate to Second Window of the Window menu.
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <QTabBar>

#include <algorithm>

void MainWindow::onWindowMovetabtootherpane()
{
    AppEngine* e = engine();
    if (!e || !m_panes)
        return;
    MdiPaneTilingManager& tiling = m_panes->tiling();
    DocumentView* active = activeView();
    if (tiling.isSplit()) {
        if (!active)
            return;
        const int windowId = active->session().windowId();
        const int pane = tiling.paneOfWindow(uint32_t(windowId));
        QTabBar* source = m_panes->tabs()->tabBar(pane);
        QTabBar* target = m_panes->tabs()->tabBar(1 - pane);
        if (!source || !target)
            return;
        int index = -1;
        for (int i = 0; i < source->count(); ++i)
            if (source->tabData(i).toInt() == windowId)
                index = i;
        if (index < 0)
            return;
        // A pane is never left empty: moving its last tab ends the split, as dragging it does.
        if (source->count() < 2) {
            onWindowTilingOff();
            return;
        }
        const int added = target->addTab(source->tabText(index));
        target->setTabData(added, windowId);
        target->setTabToolTip(added, source->tabToolTip(index));
        target->setCurrentIndex(added);
        source->removeTab(index);
        tiling.syncFromTabUI();
        tiling.activateWindow(uint32_t(windowId));
        refreshLayout();
        e->requestUpdate(3, false);
        return;
    }
    if (e->getNumSessions() >= 2) {
        onWindowTilevertically();
        return;
    }
    const int rememberedId = active ? active->session().windowId() : -1;
    if (!ensureTwoDocuments() || rememberedId < 0)
        return;
    DocumentView* current = activeView();
    if (!current || current->session().windowId() == rememberedId)
        return;
    tiling.applyTiling(2, { uint32_t(rememberedId), uint32_t(current->session().windowId()) }, 0);
    e->findSession(rememberedId);
    refreshLayout();
    e->requestUpdate(3, false);
}

// Moving a tab is always offered: the update leaves the action as it is.
void MainWindow::onUpdateWindowMovetabtootherpane(QAction*) { }

void MainWindow::onWindowNewwindowofcurrentfile()
{
    DocumentView* view = activeView();
    AppEngine* e = engine();
    if (!view || !e || !m_panes || view->session().endFrame() < 1)
        return;
    SessionHandle& current = view->session();
    FileSessionImplementation& document = current.document();
    logMessageQString(QStringLiteral("Creating second view of file '%1'").arg(current.windowTitle()));
    int other = -1;
    if (document.windows().size() < 2) {
        // The new window opens on what the current one shows (its handle takes over the time line).
        other = createAnotherView(&current);
        if (other < 0)
            return;
    } else {
        // The other windows are brought to the first one's view before the two show side by side.
        document.syncWindowsToFirst();
        for (SessionHandle* window : document.windows()) {
            if (window->windowId() != current.windowId()) {
                other = window->windowId();
                break;
            }
        }
        document.renumberWindows();
        if (other < 0)
            return;
    }
    const uint32_t first = uint32_t(std::min(current.windowId(), other));
    const uint32_t second = uint32_t(std::max(current.windowId(), other));
    m_panes->tiling().applyTiling(1, { first, second }, 0);
    e->findSession(int(first));
    refreshLayout();
    e->requestUpdate(3, false);
}

void MainWindow::onUpdateWindowNewwindowofcurrentfile(QAction* action)
{
    DocumentView* view = activeView();
    action->setEnabled(view && view->session().endFrame() >= 1);
}
