/*
 * Answers the code under test from fields that a test fills in beforehand and logs what that code
 * asks for. Calls append to vectors or raise counters, so the order of the log is the order of the
 * calls. The session lookups walk one shared list of pointers, and activating a window reuses the
 * lookup by id.
 */
#include "Input/InputDoubles.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace InputTest {

bool RecordingParentView::handlePaneEvent(QEvent* event)
{
    // An event that matches none of the casts below is still recorded, with a null position and
    // angle delta.
    SeenEvent seen { event->type(), QPointF(), QPoint() };
    // In Qt 6 a wheel event is a single-point event as well, so it takes its position here and its
    // deltas further down. A context menu event is not, hence its own cast.
    if (auto* mouse = dynamic_cast<QSinglePointEvent*>(event))
        seen.position = mouse->position();
    if (auto* menu = dynamic_cast<QContextMenuEvent*>(event))
        seen.position = menu->pos();
    if (auto* wheel = dynamic_cast<QWheelEvent*>(event)) {
        seen.angleDelta = wheel->angleDelta();
        seen.source = wheel->source();
    }
    events.push_back(seen);
    return true;
}

int RecordingParentView::count(QEvent::Type type) const
{
    return int(
        std::count_if(events.begin(), events.end(), [type](const SeenEvent& e) { return e.type == type; }));
}

RhiInputSession* FakeInputSessions::sessionForWindow(int windowId)
{
    for (FakeInputSession* session : sessions)
        if (session->id == windowId)
            return session;
    return nullptr;
}

int FakeInputSessions::windowIdAt(QPoint posPx)
{
    // With overlapping rectangles the earlier session in the list wins; -1 means that no window
    // lies under the point.
    for (FakeInputSession* session : sessions)
        if (session->rect.contains(posPx))
            return session->id;
    return -1;
}

void FakeInputSessions::activateWindow(int windowId)
{
    // Logged before the lookup, so an unknown id shows up in the list too while the active session
    // stays as it was.
    activated.push_back(windowId);
    // The downcast holds because the lookup returns either an element of sessions or null.
    if (auto* session = static_cast<FakeInputSession*>(sessionForWindow(windowId)))
        active = session;
}

bool FakeInputSessions::openFile(const QString& path, int position, int count)
{
    opened << QStringLiteral("%1 %2/%3").arg(path).arg(position).arg(count);
    // With failAt 3, positions 1 and 2 succeed and 3 onwards fail. The attempt is logged in either
    // case.
    return failAt == 0 || position < failAt;
}

bool FakeVideoHost::transport(Transport& out)
{
    // The state is copied out even when the result is false.
    out = state;
    return active;
}

bool FakeVideoHost::showVideoMenu(int kind, QPoint posPx, RhiChildWindow*)
{
    menus.emplace_back(kind, posPx);
    return menuShown;
}

void FakeVideoHost::setVideoPlacement(int p)
{
    placement = p;
    ++placementChanges;
}

FakeVideoView::FakeVideoView(MultiRhiWindow* pane, int id)
    : RhiChildWindow(pane, id)
{
    setDrawnByWindow(true);
}

void FakeVideoView::setFloatingResizeState(bool on, int mode)
{
    resizing = on;
    resizeMode = mode;
}

}
