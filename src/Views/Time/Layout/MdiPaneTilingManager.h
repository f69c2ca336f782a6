#pragma once

// The tiling of the main window's document windows into one pane or two
// (stacked, pane 1 on top, or side by side), each pane with its ordered tabs
// and its current window: which pane is active, the rectangles of the panes
// and of the splitter between them, each window's rectangle and visibility,
// and the document windows in display order. Saved in and restored from the
// window layout record. It owns no windows; the registry resolves ids.
//
// It is the graph window's pane manager and the documents' pane layout.
//
// Threads: main thread only (the graph window reads it during the render
// thread's synchronisation, while the main thread is blocked). Ownership:
// the registry and the tab UI are not owned and outlive the manager.

#include "Rhi/Window/MdiPaneManager.h"
#include "Session/Views/PaneLayout.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class FileSession;
class PaneTabUI;
class TiledWindowRegistry;

namespace Options {
class WindowLayout;
}

class MdiPaneTilingManager : public MdiPaneManager, public PaneLayout {
public:
    struct Pane {
        QRect rect;
        int32_t current = 0;
        std::vector<uint32_t> windowIds;
    };

    explicit MdiPaneTilingManager(TiledWindowRegistry* registry);

    void setTabUI(PaneTabUI* tabs) { tabUI = tabs; }
    // From the application palette; true when a colour changed.
    bool updatePaletteColours();

    // Queries.
    bool findWindow(uint32_t id, int& pane, int& position) const;
    int paneOfWindow(uint32_t id) const;
    int64_t windowAt(QPoint point, int* pane) const;
    // The current window of the pane, -1 when it has none.
    int64_t currentWindowOf(int pane) const;
    static int orderedIndex(int mode, int index, int count) { return mode == 1 ? count - 1 - index : index; }
    bool sideBySideGeometry(
        int logicalWidth, double ratio, double* firstWidth, double* secondX, double* secondWidth);

    // Active window and pane.
    bool activateWindow(uint32_t id);
    bool activatePane(int pane, int position);
    // A press at the point (device pixels): while the area is split and the point lies outside the
    // active pane, the pane under it becomes the active one when it holds a window; true then.
    bool activatePaneAt(QPoint point);
    void activateNextWindow();
    void activatePreviousWindow();
    void markChanged() { layoutDirty = true; }

    // Contents.
    void addWindowToActivePane(uint32_t id);
    void removeClosedWindows();
    int64_t resetToSinglePane();
    void syncFromTabUI();
    bool setTilingMode(int mode);
    void applyTiling(int mode, const std::vector<uint32_t>& order, int activeIndex);

    // Persistence.
    void saveToWindowLayout(Options::WindowLayout& layout) const;
    void restoreFromLayout(
        const Options::WindowLayout& layout, bool spectrogramShown, const std::vector<uint32_t>& order);
    void setSharedScaleFromLayout(const Options::WindowLayout& layout, bool spectrogramShown);

    // Geometry: false when the area is unchanged and nothing changed since.
    bool setArea(const QRect& area, double devicePixelRatio);

    int mode() const { return tilingMode; }
    int activePaneIndex() const { return activePane; }
    const Pane& pane(int index) const { return panes[size_t(index)]; }
    const std::array<QRect, 3>& splitterRects() const { return separatorRects; }
    // The splitter thickness in pixels.
    static int splitterThickness();

    // MdiPaneManager.
    QRect layoutRect() const override { return area; }
    bool isLayoutDirty() const override { return layoutDirty; }
    bool setLayoutRect(const QRect& rect, double devicePixelRatio) override
    {
        return setArea(rect, devicePixelRatio);
    }
    int paneCount() const override { return tilingMode == 0 ? 1 : 2; }
    bool isSplit() const override { return tilingMode != 0; }
    std::array<QRect, 3> borderRects() const override { return separatorRects; }
    std::array<uint32_t, 3> borderColors() const override;
    bool refreshBorderColors() override { return updatePaletteColours(); }
    MultiRhiWindow* paneWindow(int index) override;

    // PaneLayout.
    int splitMode() const override { return tilingMode; }
    int findWindow(int windowId) const override { return paneOfWindow(uint32_t(windowId)); }
    int orderedPaneIndex(int mode, int pane, int count) const override
    {
        return orderedIndex(mode, pane, count);
    }

private:
    void restoreInvariants();
    void rebuildOrderedSessions();
    void computeSideBySide(int width, double ratio);
    void applyLayout();
    int sharedThickness(bool sideBySide, bool shared) const;
    static bool appendUnique(Pane& pane, uint32_t id);
    static int indexIn(const Pane& pane, uint32_t id);

    TiledWindowRegistry* registry;
    PaneTabUI* tabUI = nullptr;
    int32_t activePane = 0;
    int32_t tilingMode = 0;
    QRect area;
    bool layoutDirty = false;
    std::array<QRect, 3> separatorRects;
    uint32_t separatorLineColour = 0;
    uint32_t separatorFillColour = 0;
    uint32_t separatorLineColour2 = 0;
    bool sharedScaleSideBySide = true;
    bool sharedScaleStacked = true;
    int32_t sideBySideWidth = 0;
    double sideBySideScale = 1.0;
    int32_t firstPaneWidth = 0;
    int32_t secondPaneX = 0;
    int32_t secondPaneWidth = 0;
    std::vector<Pane> panes;
    std::vector<FileSession*> orderedSessions;
};
