#pragma once

// The idle layout state: split cursors over pane borders, a left press on a border starts a
// drag, other presses, moves and wheel turns go to the child window under the pointer.
//
// Threads: main thread only. Owned by the state controller.

#include "Views/Graph/States/KalventGraphViewState.h"

#include <QPointer>

class QMouseEvent;
class RhiChildWindow;

namespace KalventGraphViewStates {

class KGVWaitState : public KalventGraphViewState {
public:
    using KalventGraphViewState::KalventGraphViewState;
    static constexpr unsigned int number = 0;

    void enterState() override;
    bool onMousePress(int modifiers, QPoint point) override;
    bool onMiddlePress(int modifiers, QPoint point) override;
    bool onMouseMove(int modifiers, QPoint point) override;
    bool onWheel(int modifiers, int delta, QPoint point) override;
    bool onLeave() override;
    bool handleRawEvent(QEvent* event) override;

    RhiChildWindow* hoveredChild() const { return m_hovered.data(); }

private:
    bool forwardPress(int windowId);

    QPointer<RhiChildWindow> m_hovered;
    // The pointer shows a border's resize cursor.
    bool m_borderCursor = false;
};

// Sends a copy of a mouse event moved by -origin to the child's input object (the child itself
// when it has none); the send's result.
bool forwardMouseEvent(RhiChildWindow* child, QPoint origin, const QMouseEvent& event);

} // namespace KalventGraphViewStates
