#pragma once

// Forwards every raw window event to one child window, moved into its coordinates, until the
// left or middle button is released, the child is gone or a layout pass replaced the views.
//
// Threads: main thread only. Owned by the state controller.

#include "Views/Graph/States/KalventGraphViewState.h"

#include <QPointer>

#include <cstdint>

class RhiChildWindow;

namespace KalventGraphViewStates {

class DeferToChildView : public KalventGraphViewState {
public:
    using KalventGraphViewState::KalventGraphViewState;
    static constexpr unsigned int number = 2;

    void exitState() override;
    bool handleRawEvent(QEvent* event) override;

    void setTarget(RhiChildWindow* child, QPoint origin, uint64_t generation);
    RhiChildWindow* target() const { return m_target.data(); }

private:
    QPointer<RhiChildWindow> m_target;
    QPoint m_origin;
    uint64_t m_generation = 0;
};

} // namespace KalventGraphViewStates
