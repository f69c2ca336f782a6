#pragma once

#include "Rhi/Input/RhiInputSessions.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"
#include "Views/Time/Layout/TiledWindow.h"

#include <QPointer>

#include <memory>
#include <vector>

class GraphDocumentView;
class MainWindow;
class RhiMdiParentWindow;

// The main window's document area: the tiling of the document windows into one or two panes, the
// tab widget over it (the main window's central widget) and the graph window, a child window of the
// main window placed over the tab widget's placeholder, that draws the current window of each pane.
// It is the tiling's window registry, the document windows' host and what the graph window's input
// asks for the document windows under the pointer.
// Threads: main thread only (the graph window reads the tiling on its render thread while the main
// thread waits). Ownership: the tiling and the graph window are members; the tab widget belongs to
// the main window, but goes first when the area goes, since it reads the tiling; the document views
// belong to the main window.
class DocumentPanes : public TiledWindowRegistry, public GraphViewHost, public RhiInputSessions {
public:
    explicit DocumentPanes(MainWindow& window);
    ~DocumentPanes() override;
    DocumentPanes(const DocumentPanes&) = delete;
    DocumentPanes& operator=(const DocumentPanes&) = delete;

    MdiParentWidget* tabs() const { return m_tabs; }
    MdiPaneTilingManager& tiling() { return m_tiling; }
    // Lays the windows into the panes as the layout record says, in the given order, and shows the
    // panes' tabs again.
    void restoreTiling(const Options::WindowLayout& layout, bool spectrogramShown, const std::vector<uint32_t>& order);

    // A new window goes into the active pane; its tab appears.
    void addWindow(int windowId);
    // Drops the windows the main window no longer has.
    void removeClosedWindows();
    // Shows the window's tab in its pane; false when it has none.
    bool showWindow(int windowId);
    void rebuildTabs(bool force);
    // The window ids in tab order, pane 0 first.
    std::vector<int> windowIds() const;
    // The window's position among the tabs of its pane, -1 without one.
    int tabPosition(int windowId) const;
    void moveTab(int windowId, int position);

    // TiledWindowRegistry.
    bool activateWindowById(uint32_t id) override;
    int windowCount() const override;
    TiledWindow* windowById(uint32_t id) const override;
    TiledWindow* windowAt(int index) const override;
    bool hasActiveWindow() const override { return activeWindow() != nullptr; }
    TiledWindow* activeWindow() const override;

    // GraphViewHost.
    RhiMdiParentWindow* graphWindow() override;
    void activateDocumentWindow(int windowId) override;
    bool activatePaneAt(QPointF point) override;
    bool closeDocumentWindow(TrevalonGraphView* view) override;
    void setUICursor(int id) override;
    bool saveBeforeClosing(TrevalonGraphView& view) override;
    // The vowel chart beside the views while its dock shows it, in device pixels.
    QRect sideRect() override;
    double documentAreaDevicePixelRatio() override;
    void beginBusy() override;
    void endBusy() override;
    SaveResult writeAudioFile(TrevalonGraphView& view, const QString& path) override;
    SaveResult writeProject(TrevalonGraphView& view, const QString& path) override;
    void updateWindowTitle() override;
    bool saveDocument(TrevalonGraphView& view, bool saveAs, bool askFirst) override;

    // RhiInputSessions.
    RhiInputSession* activeSession() override;
    RhiInputSession* sessionForWindow(int windowId) override;
    int windowIdAt(QPoint posPx) override;
    void activateWindow(int windowId) override { activateDocumentWindow(windowId); }
    // The panes exist only inside the main window.
    bool hasMainWindow() override { return true; }
    bool openFile(const QString& path, int position, int count) override;

private:
    GraphDocumentView* documentOf(const TrevalonGraphView& view) const;
    std::vector<GraphDocumentView*> documents() const;

    MainWindow& m_window;
    MdiPaneTilingManager m_tiling { this };
    std::unique_ptr<RhiMdiParentWindow> m_graphWindow;
    QPointer<MdiParentWidget> m_tabs;
};
