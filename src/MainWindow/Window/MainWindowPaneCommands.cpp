// Move Tab to Other Pane of the Window menu.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/SessionHandle.h"

#include <QTabBar>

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
