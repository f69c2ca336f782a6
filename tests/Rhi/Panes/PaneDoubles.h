/*
 * Stands in for the objects around a pane and supplies children with predictable output. A test
 * writes public fields, runs a frame, and the pane reads them back through the overridden
 * virtuals; counters such as events, paints and layouts record the calls that came in. The
 * children differ in the route their colour takes: a sink of their own, an image, or a background
 * colour handed to the pane. The pane manager passes its layout on by writing the rectangles of
 * its sessions.
 */
#pragma once

// Doubles of the document window, the view container and the pane manager,
// and small child windows that fill their rectangles with one colour.

#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Window/MdiPaneManager.h"

#include <QColor>

#include <array>
#include <functional>
#include <vector>

namespace RhiTest {

class FakeSession : public RhiPaneSession {
public:
    QRect rect;
    bool hasSelection = false;
    double selectionStart = 0;
    double selectionEnd = 0;
    int sliderClears = 0;
    std::vector<RhiPaneRuler> lists[2];
    bool axisHorizontal = false;
    int axisLength = 100;

    QRect paneRect() const override { return rect; }
    // The columns are written even when there is no selection, so the return value alone tells
    // whether they count.
    bool selectionColumns(double& start, double& end) override
    {
        start = selectionStart;
        end = selectionEnd;
        return hasSelection;
    }
    void clearSliderChanges() override { ++sliderClears; }
    // Returned by reference, so the axis coordinates the pane stores in a ruler can be read back
    // from lists; only 0 and 1 are valid.
    std::vector<RhiPaneRuler>& rulers(int list) override { return lists[list]; }
    bool rulerAxis(int, bool& horizontal, int& lengthPx) override
    {
        horizontal = axisHorizontal;
        lengthPx = axisLength;
        return true;
    }
    // One pixel per hertz.
    double frequencyToPixel(int, double frequency) override { return frequency; }
};

class FakeParentView : public MultiRhiWindow::MultiOpenGLParentView {
public:
    QRect container;
    std::array<QRect, 2> panes;
    int events = 0;

    bool handlePaneEvent(QEvent*) override
    {
        ++events;
        return true;
    }
    QRect overlayRect() const override { return container; }
    QRect currentViewOuterRect() const override { return container; }
    // Indices wrap, so 2 reads the first pane again.
    QRect paneRectPx(int index) const override { return panes[size_t(index % 2)]; }
};

// Fills its rectangle with its own drawable.
class SolidRhiChild : public RhiChildWindow {
public:
    SolidRhiChild(MultiRhiWindow* pane, int id, quint32 argb);
    bool drawsWithRhi() override { return true; }
    void initialize(RhiRenderContext& ctx) override;
    void enqueueDrawables(RhiRenderContext& ctx) override;

    quint32 color;
    LineSinkRhi sink { 0 };
    // Runs in initialize, before the sink is built.
    std::function<void()> onInitialize;
};

// Paints its whole picture in one colour.
class SolidBitmapChild : public RhiBitmapChildWindow {
public:
    SolidBitmapChild(MultiRhiWindow* pane, int id, QColor color);
    bool paintBitmap() override;
    QColor color;
    // Goes up only when paintBitmap really paints, not when it finds the image already painted.
    int paints = 0;
};

// Drawn only through its background rectangle.
class BackgroundChild : public RhiChildWindow {
public:
    BackgroundChild(MultiRhiWindow* pane, int id, quint32 argb);
    bool backgroundColour(quint32& argb) override;
    bool isDrawnPlain() override { return false; }
    bool hasSelectionBand() override { return band; }
    std::pair<double, double> selectionSpan() override { return span; }
    int rulerAxisIndex() override { return axis; }
    quint32 color;
    bool band = false;
    // Pixels counted from the child's left edge. For a child at x = 100 that is 50 wide, -5 to 80
    // is drawn from 100 to 150, and 10 to 10 draws no band.
    std::pair<double, double> span { 0, 0 };
    int axis = -1;
};

// Side by side panes split by a border of 1 + 3 + 1 pixels.
class FakePaneManager : public MdiPaneManager {
public:
    // Not owned. A null second pane means no split: paneCount is 1 and the first session receives
    // the whole rectangle.
    std::array<MultiRhiWindow*, 2> panes { nullptr, nullptr };
    std::array<FakeSession*, 2> sessions { nullptr, nullptr };
    std::array<uint32_t, 3> colors { 0xFF804000u, 0xFFC0C0C0u, 0xFF804000u };
    QRect layout { 0, 0, 0, 0 };
    // Makes the next setLayoutRect return true for an unchanged rectangle, and is reset there.
    bool dirty = false;
    int layouts = 0;

    QRect layoutRect() const override { return layout; }
    bool isLayoutDirty() const override { return dirty; }
    bool setLayoutRect(const QRect& rect, double) override;
    int paneCount() const override { return panes[1] ? 2 : 1; }
    bool isSplit() const override { return paneCount() > 1; }
    std::array<QRect, 3> borderRects() const override;
    std::array<uint32_t, 3> borderColors() const override { return colors; }
    bool refreshBorderColors() override { return false; }
    MultiRhiWindow* paneWindow(int index) override { return panes[size_t(index)]; }
    // First column of the five border pixels, placed around the middle. A width of 101 gives 48,
    // which leaves 48 columns on either side of the border; widths below 4 would make it negative.
    int borderX() const { return layout.width() / 2 - 2; }
};
}
