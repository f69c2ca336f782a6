#pragma once

// A child window that draws one axis (line, ticks, labels, title) with
// QPainter into the bitmap images of the RHI framework, mirrors the hover
// cursor of its document window's other views as a line across the axis and
// offers the virtual operations through which its input states scroll, zoom
// and drag it. Each axis kind derives from it.
//
// Threads: paintBitmap runs on the render thread in the synchronisation step
// while the main thread is blocked; every other operation runs on the main
// thread. Ownership: the pane owns the window; the window owns its tick
// painter and input object; the session, converter and formatter are not
// owned and outlive it.

#include "Core/Listeners/CustomUIListener.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"
#include "Session/Views/UICursorListener.h"
#include "Settings/Guides/RulerData.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"
#include "Views/Time/Scales/ScaleWindowBase.h"

#include <QPen>
#include <QPoint>
#include <QRect>

#include <cstdint>

class FrameNumberFormatter;
class LinLogConverter;
class QPainter;
class ScaleSession;
class ScaleWindowInput;
class GuiControllerQt;
struct HoverCursorInfo;

class ScaleWindow : public RhiBitmapChildWindow,
                    public UICursorListener,
                    public StatusbarSource,
                    public ScaleWindowBase,
                    public CustomUIListener {
public:
    ScaleWindow(ScaleSession* session, const LinLogConverter* frequencyConverter,
        const FrameNumberFormatter* timeFormatter, int initialState, MultiRhiWindow* pane, int windowId);
    ~ScaleWindow() override;

    // RhiChildWindow.
    bool paintBitmap() override;
    void update() override;
    RhiChildWindowInput* createInput() override;
    void onResize(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A scale keeps its ruler lines in slot 0 of the rulers' coordinates unless it shows a
    // frequency axis of another index.
    int rulerAxisIndex() override { return 0; }

    // ScaleWindowBase.
    void setHorizontal(bool horizontal) override { this->horizontal = horizontal; }
    int requiredThickness(bool compact) override;
    int requiredLabelExtent(bool compact) override;

    // Follows the scale font, the scale options and the cursor colours.
    // Registers the window's input states on the controller.
    virtual void createStates(GuiControllerQt& controller);
    void customUIChanged() override;
    // The pixel across the axis of the hover line (x or y); below 1 draws none.
    virtual void setHoverPosition(QPoint position);
    virtual void clearHoverPosition() { setHoverPosition(QPoint(-1, -1)); }
    virtual bool acceptsDrag(int modifiers, QPoint position);
    virtual bool hoverNeedsHoverCursorOption() { return false; }
    virtual bool offsetsByLeadingInset(int modifiers, QPoint position);
    virtual bool allowsAutoScroll(int modifiers, QPoint position);
    HoverCursorInfo* hoverCursorInfo() override;
    // A scale adds nothing to the status bar's readout unless its axis kind does.
    void fillHoverCursorInfo(HoverCursorInfo& record) override { (void)record; }
    virtual void setHoverValueAt(QPoint position) { (void)position; }
    virtual void updateRange(int length) { (void)length; }
    virtual void beginDrag() { }
    virtual void endDrag() { }
    virtual void dragTo(int modifiers, int position, double anchor);
    virtual void autoScroll(int distance) { (void)distance; }
    virtual void wheelZoom(int modifiers, int delta, int position);
    virtual double dragAnchorValue() { return 0.0; }
    virtual void afterHover() { }
    virtual int contextMenuId() { return 5; }
    virtual void clearUICursor() { }
    virtual void broadcastUICursor() { }
    // A mirrored cursor message of another view (flags as the views use them).
    virtual void onUICursor(int flags, int row, double value, double level);
    virtual void paint(QPainter& painter);
    virtual bool paintBackground(QPainter& painter);

    // UICursorListener: a is the flags, b the row, x the value, y the level.
    void uiCursorChanged(int a, double x, int b, double y) override { onUICursor(a, b, x, y); }

    bool isHorizontal() const { return horizontal; }
    bool isInsideAxis(QPoint position) const;
    // The span along the axis that drags and the wheel use: horizontal from the leading inset to
    // the end before the trailing inset, vertical from the top to the axis length.
    void axisSpan(int& start, int& end) const;
    // The coordinate of a position along the axis.
    int axisCoordinate(QPoint position) const { return horizontal ? position.x() : position.y(); }
    void startAutoScrollTimer();
    void stopAutoScrollTimer();
    void setUnitOnlyTitle(bool forced);
    // The controller of the window's input object (created on first use).
    GuiControllerQt& inputController();
    // Where the current drag was pressed (or re-anchored), as the controller keeps it.
    QPoint pressPosition();
    // The pointer's shape over the scale by cursor id (6 and 7 open hand, 8 and 9 closed hand,
    // 1 and 2 resize, 5 split), through the session; the last one asked for.
    void setPointerShape(int id);
    int pointerShape() const { return shownPointerShape; }

    ScaleSession* scaleSession() const { return session; }
    const ScaleTickPainter& painterOfTicks() const { return tickPainter; }
    int initialStateNumber() const { return initialState; }
    int hoverLinePosition() const { return hoverPosition; }
    const AxisMapping& mapping() const { return axisMapping; }
    double minimumValue() const { return valueMin; }
    double maximumValue() const { return valueMax; }

    // Placement from the layout item.
    int32_t leadingInset = 0;
    int32_t trailingInset = 0;
    int32_t axisLength = 0;
    int32_t axisLengthOverride = 0;
    bool dragging = false;
    // The ruler a ruler state drags; null when none.
    RulerData::Ruler* grabbedRuler = nullptr;

protected:
    // The window's height as the layout last gave it.
    int windowHeight() const { return geometry().height(); }
    int windowWidth() const { return geometry().width(); }
    // The next paintBitmap repaints; nothing is asked of the window yet.
    void invalidateBitmap() { m_bitmapValid = false; }

    int32_t initialState;
    ScaleSession* session;
    QRect paintRect;
    double valueMin = 0.0;
    double valueMax = 1.0;
    AxisMapping axisMapping;
    ScaleTickPainter tickPainter;
    int32_t fontHeight = 0;
    bool logarithmic = false;
    bool halfAxis = false;
    bool horizontal = true;
    bool directVertical = false;
    bool verticalText = true;
    bool unitOnlyForced = false;
    QPen hoverPen;
    QPen selectionPen;
    int32_t hoverPosition = 0;

private:
    // Takes the customisation again when the UI scale factor changed since it was last taken.
    void followScale();

    bool m_bitmapValid = false;
    int shownPointerShape = 0;
};
