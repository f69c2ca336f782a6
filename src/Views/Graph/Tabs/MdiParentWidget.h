#pragma once

// The document-tab area of the main window: one or two tab bars whose tabs are the open document
// windows (the window id is each tab's data), and between them the placeholder over which the
// graph window is placed. It mirrors the pane model and turns clicks, closes, reorders and drags of
// tabs into model changes and into signals for the main window.
//
// Threads: GUI thread only. The pane model, the window registry and the window layout record are
// not owned and outlive the widget; the bars, the placeholder and the bar row are members.

#include "Views/Graph/Tabs/MdiChildWidget.h"
#include "Views/Graph/Tabs/MyTabBar.h"
#include "Views/Graph/Tabs/PaneTabBarRow.h"
#include "Views/Time/Layout/TiledWindow.h"

#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <functional>

class MdiPaneTilingManager;
class QMenu;
namespace Options {
class WindowLayout;
}

class MdiParentWidget : public QWidget, public PaneTabUI {
    Q_OBJECT

public:
    static constexpr int maxTitleWidth = 250;

    MdiParentWidget(MdiPaneTilingManager* panes, TiledWindowRegistry* windows,
        Options::WindowLayout* layoutOptions, QWidget* parent = nullptr);
    ~MdiParentWidget() override;

    // Rebuilds both bars from the model; without force nothing happens while a tab click is handled.
    void rebuildTabs(bool force);
    void tileStacked() { setTilingMode(1); }
    void tileSideBySide() { setTilingMode(2); }
    void tilingOff() { setTilingMode(0); }
    void setTilingMode(int mode);
    void setTabBarsHidden(bool hide);
    // The main window's tab context menu; the widget runs and deletes what it returns.
    void setContextMenuFactory(std::function<QMenu*()> factory) { m_menuFactory = std::move(factory); }

    MdiChildWidget& content() { return m_content; }
    QTabBar* tabBar(int pane) const { return pane == 0 || pane == 1 ? m_tabBars[size_t(pane)] : nullptr; }

    // PaneTabUI.
    int tabCount(int pane) const override;
    int64_t tabWindowId(int pane, int index) const override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void activateFileSession(int fileSessionId);
    void requestFileSessionClose(int fileSessionId);
    void tabOrderChanged();

private:
    void onTabClicked(int index);
    void onTabCloseRequested(int index);
    void onTabMoved();
    void onTabContextMenu(QPoint pos);
    int paneOfBar(QObject* bar) const;
    void applyLayout();
    // The pane whose bar or content lies under a global position, for a tab dragged from
    // sourceBar; false when none takes the drop.
    bool dropTargetAt(QTabBar* sourceBar, QPoint globalPos, int& pane) const;
    void moveDraggedTab();
    void clearDrag();
    void repaintBars();

    MdiPaneTilingManager* m_panes;
    TiledWindowRegistry* m_windows;
    Options::WindowLayout* m_layoutOptions;
    int m_dragWindowId = -1;
    QTabBar* m_dragBar = nullptr;
    bool m_clickGuard = false;
    bool m_barsHidden = false;
    MyTabBar m_tabBar0;
    MyTabBar m_tabBar1;
    std::array<QTabBar*, 2> m_tabBars { &m_tabBar0, &m_tabBar1 };
    MdiChildWidget m_content;
    QVBoxLayout m_layout;
    PaneTabBarRow m_paneBars;
    std::function<QMenu*()> m_menuFactory;
};
