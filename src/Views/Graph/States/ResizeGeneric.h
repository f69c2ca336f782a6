#pragma once

// A drag of a pane border: each move tries the ratio of the new size on a copy of the layout and
// keeps it while the primary frequency view stays at least 36 by 36 pixels; leaving the state
// writes the last accepted ratio into the engine's window layout.
//
// Threads: main thread only. Owned by the state controller.

#include "Settings/Layout/WindowLayout.h"
#include "Views/Graph/States/KalventGraphViewState.h"
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <QRect>

namespace KalventGraphViewStates {

class ResizeGeneric : public KalventGraphViewState {
public:
    static constexpr unsigned int number = 1;

    ResizeGeneric(GuiControllerQt* controller, TrevalonGraphView& view);

    void enterState() override;
    void exitState() override;
    bool onMouseRelease(int modifiers, QPoint point) override;
    bool onMouseMove(int modifiers, QPoint point) override;
    void beginResize(int code, int item, bool directionAfter, const StateInfo* info) override;

    bool isVertical() const { return m_vertical; }
    QRect range() const { return m_range; }
    bool changed() const { return m_changed; }
    const Options::WindowLayout& record() const { return m_record; }

    static constexpr int minimumPrimarySize = 36;

private:
    bool m_vertical = false;
    bool m_directionAfter = false;
    QRect m_range;
    bool m_changed = false;
    const StateInfo* m_info = nullptr;
    WindowLayoutManager m_layout;
    Options::WindowLayout m_record;
};

} // namespace KalventGraphViewStates
