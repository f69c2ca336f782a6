/*
 * Decides what lies under the pointer, a border or a child window, and routes the input there.
 * getMouseAction yields a border code and a window id: a left press on a border leads to
 * ResizeGeneric, and a press in a child goes through forwardPress to DeferToChildView, which
 * receives the rest of the drag. Moves keep m_hovered current, so that a child the pointer has
 * left is told so. Positions are moved into the child's coordinates before an event is sent to it.
 */
#include "Views/Graph/States/KGVWaitState.h"

#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/States/DeferToChildView.h"
#include "Views/Graph/States/ResizeGeneric.h"
#include "Views/Graph/States/StateInfo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace KalventGraphViewStates {

namespace {

// What the drag of one border needs: its cursor, the layout item whose extent is measured, the
// direction of the size, and the rule that limits and stores it.
struct BorderDrag {
    int cursor;
    int item;
    // True when the size runs from the pointer to the far edge, false when it runs from the near
    // edge to the pointer.
    bool directionAfter;
    // A function rather than a reference, so the table can be built without creating the StateInfo
    // objects; they are made on first use.
    const StateInfo& (*info)();
};

// Gives each instance() the same return type. A pointer to a function returning the derived type
// would not convert to the type of the table's field.
template <typename Info> const StateInfo& infoOf()
{
    return Info::instance();
}

// Rows for the border codes 4 to 16; the direction of code 8 depends on the time-ruler placement.
const BorderDrag borderDrags[13] = {
    { 4, 1, true, &infoOf<ResizeAmbitusViewHeightInfo> },
    { 5, 1, false, &infoOf<ResizeAmbitusViewWidthInfo> },
    { 4, 21, false, &infoOf<ResizeWaveViewHeightXTimeYFreqInfo> },
    { 4, 21, false, &infoOf<ResizeWaveViewHeightStackedInfo> },
    { 4, 18, true, &infoOf<ResizeTimeRulerHeightInfo> },
    { 5, 13, true, &infoOf<ResizeSecondarySpectrumWidthInfo> },
    { 5, 39, false, &infoOf<ResizeSecondarySpectrumWidthHorzInfo> },
    { 4, 13, false, &infoOf<ResizeSecondarySpectrumHeightInfo> },
    { 4, 39, false, &infoOf<ResizeSecondarySpectrumHeightHorzStackedInfo> },
    { 5, 20, true, &infoOf<ResizeAuxPanelWidthInfo> },
    { 4, 19, false, &infoOf<ResizeVideoHeightInfo> },
    { 4, 95, false, &infoOf<ResizeVideoHeightInfo> },
    { 5, 97, true, &infoOf<ResizeAuxPanelWidthInfo> },
};

bool isBorderCode(int code)
{
    // Matches the table's thirteen rows, so that code - 4 is a valid index: 4 gives row 0 and 16
    // gives row 12.
    return code >= 4 && code <= 16;
}

void setCursor(int id)
{
    if (GraphViewHost* host = GraphViewHost::current())
        host->setUICursor(id);
}

QObject* inputOf(RhiChildWindow* child)
{
    if (RhiChildWindowInput* input = child->input())
        return input;
    return child;
}

QPoint rounded(QPointF p)
{
    // Halves go away from zero: 10.5 becomes 11 and -0.5 becomes -1.
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

bool isMouseEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void sendLeave(RhiChildWindow* child)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(inputOf(child), &leave);
}

// The send's result, and in accepted whether the child accepted the copy.
bool sendTranslated(RhiChildWindow* child, QPoint origin, const QMouseEvent& event, bool& accepted)
{
    // With the child's origin at (200, 40), a window position of (250, 90) becomes (50, 50).
    const QPoint local = rounded(event.position()) - origin;
    QMouseEvent copy(event.type(), QPointF(local), event.globalPosition(), event.button(), event.buttons(),
        event.modifiers(), QPointingDevice::primaryPointingDevice());
    // A new event counts as accepted, so the flag is cleared first; if it is set afterwards, the
    // delivery set it.
    copy.setAccepted(false);
    const bool result = QCoreApplication::sendEvent(inputOf(child), &copy);
    accepted = copy.isAccepted();
    return result;
}

} // namespace

bool forwardMouseEvent(RhiChildWindow* child, QPoint origin, const QMouseEvent& event)
{
    bool accepted = false;
    const bool result = sendTranslated(child, origin, event, accepted);
    // Both are needed: the receiver reported the event as handled and the copy ended up accepted.
    return result && accepted;
}

void KGVWaitState::enterState()
{
    // Hover starts afresh and the next move finds the child again; no leave is sent for the old
    // one.
    m_hovered.clear();
    m_borderCursor = false;
}

bool KGVWaitState::onMouseMove(int, QPoint point)
{
    int code = 0;
    int windowId = -1;
    getMouseAction(point, code, windowId);
    // Codes 1 to 3 take the move without setting a cursor here; 4 to 16 show the border's.
    if (code > 0 && code < 17) {
        if (isBorderCode(code)) {
            setCursor(borderDrags[code - 4].cursor);
            m_borderCursor = true;
        }
        return true;
    }
    // The views share the window's pointer: off a border, or in another view, the normal cursor
    // comes back, and the view under the pointer sets its own shape, if any.
    if (m_borderCursor) {
        m_borderCursor = false;
        setCursor(0);
    }
    if (windowId < 0)
        return false;
    RhiChildWindow* child = view().multiWindow() ? view().multiWindow()->childWindowById(windowId) : nullptr;
    // The old child gets its leave before the new one gets the move. A child destroyed in the
    // meantime reads as null and gets none.
    if (m_hovered && m_hovered.data() != child) {
        sendLeave(m_hovered.data());
        setCursor(0);
    }
    m_hovered = child;
    if (!child)
        return false;
    // The raw event is used because it also carries the buttons, the modifiers and the global
    // position, which the point lacks.
    QEvent* event = controller().currentEvent();
    if (event && isMouseEvent(event)) {
        // A child's input states take a move by consuming it, and set the pointer's shape.
        bool accepted = false;
        // The normal cursor returns only when the child neither handled nor accepted the move;
        // otherwise the shape it set stays.
        if (!sendTranslated(child, view().windowOrigin(windowId), *static_cast<QMouseEvent*>(event), accepted)
            && !accepted)
            setCursor(0);
    }
    return false;
}

bool KGVWaitState::onMousePress(int, QPoint point)
{
    // Done before the press is sorted, so a press on a border and one in a child both end a
    // widget's keyboard focus.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    int code = 0;
    int windowId = -1;
    getMouseAction(point, code, windowId);
    // Null when the controller has no such state; a press on a border then goes on to
    // forwardPress.
    auto* resize = dynamic_cast<ResizeGeneric*>(controller().stateAt(ResizeGeneric::number));
    if (resize && code != 0) {
        if (isBorderCode(code)) {
            const BorderDrag& row = borderDrags[code - 4];
            bool after = row.directionAfter;
            // The direction of the time-ruler border is not fixed: placement 1 measures from the
            // near edge, 2 to the far edge, and other values follow the option. A ruler on top
            // then gives false; one not on top, or no engine, gives true.
            if (code == 8) {
                const int placement = view().timeRulerPlacement();
                AppEngine* app = AppEngine::current();
                after = placement == 1 ? false
                    : placement == 2   ? true
                                       : !(app && app->getOptions().windowLayout.timeRulerOnTop);
            }
            // Must come before the state change, since ResizeGeneric::enterState picks its cursor
            // from the direction found here.
            resize->beginResize(code, row.item, after, &row.info());
            controller().setState(ResizeGeneric::number);
        } else if (controller().stateAt(unsigned(code))) {
            // Codes outside 4 to 16 serve as state numbers themselves. The press counts as handled
            // even when the controller has no such state.
            controller().setState(unsigned(code));
        }
        return true;
    }
    return forwardPress(windowId);
}

// Starts a drag in a child window. It needs a window id, the pane, a raw mouse event and a child
// with that id; when one is missing it returns false and the state stays as it was.
bool KGVWaitState::forwardPress(int windowId)
{
    MultiRhiWindow* pane = view().multiWindow();
    QEvent* event = controller().currentEvent();
    if (windowId < 0 || !pane || !event || !isMouseEvent(event))
        return false;
    RhiChildWindow* child = pane->childWindowById(windowId);
    if (!child)
        return false;
    const QPoint origin = view().windowOrigin(windowId);
    controller().setState(DeferToChildView::number);
    if (auto* defer = dynamic_cast<DeferToChildView*>(controller().stateAt(DeferToChildView::number))) {
        AppEngine* app = AppEngine::current();
        // Set before the press is sent, so that an event arriving while the child handles it finds
        // its target. The generation noted here lets a later layout pass show up as a difference;
        // 0 stands for no engine, as in DeferToChildView.
        defer->setTarget(child, origin, app ? app->getUpdateGeneration() : 0);
    }
    // The pane takes the capture, not the child, so later events still pass through
    // DeferToChildView, whose exitState releases it.
    if (RhiMdiParentWindow* window = pane->window())
        window->setMouseCapture(pane);
    return forwardMouseEvent(child, origin, *static_cast<QMouseEvent*>(event));
}

bool KGVWaitState::onMiddlePress(int, QPoint point)
{
    int code = 0;
    int windowId = -1;
    getMouseAction(point, code, windowId);
    // A middle press on a border starts no resize and is left unhandled.
    if (code != 0)
        return false;
    return forwardPress(windowId);
}

bool KGVWaitState::onWheel(int, int, QPoint point)
{
    QEvent* current = controller().currentEvent();
    // The copy is built from the raw event, since the parameters lack the pixel delta, the phase
    // and the source.
    if (!current || current->type() != QEvent::Wheel)
        return false;
    auto* event = static_cast<QWheelEvent*>(current);
    RhiChildWindow* child = view().childWindowAt(point);
    if (!child)
        return false;
    const QPoint local = point - view().windowOrigin(child->id());
    QWheelEvent copy(QPointF(local), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
        event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source(),
        QPointingDevice::primaryPointingDevice());
    return QCoreApplication::sendEvent(inputOf(child), &copy);
}

bool KGVWaitState::onLeave()
{
    if (m_hovered)
        sendLeave(m_hovered.data());
    return false;
}

bool KGVWaitState::handleRawEvent(QEvent* event)
{
    // Of the presses only the right one is taken here, and becomes a menu event for the child; the
    // others go on to the controller.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        const QPoint point = rounded(mouse->position());
        RhiChildWindow* child = view().childWindowAt(point);
        if (!child)
            return false;
        // The views read the menu's position in their own coordinates, as their mouse events.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, point - view().windowOrigin(child->id()),
            mouse->globalPosition().toPoint(), mouse->modifiers());
        // Calling event() directly, not through sendEvent, keeps the made-up event from
        // application-wide filters.
        return inputOf(child)->event(&menu);
    }
    // A menu event that arrives as such keeps its reason and global position; only the local
    // position is moved.
    if (event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        RhiChildWindow* child = view().childWindowAt(menu->pos());
        if (!child)
            return false;
        QContextMenuEvent local(menu->reason(), menu->pos() - view().windowOrigin(child->id()),
            menu->globalPos(), menu->modifiers());
        return inputOf(child)->event(&local);
    }
    return false;
}

} // namespace KalventGraphViewStates
