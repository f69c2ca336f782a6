/*
 * Gives the layout states their shared lookup of what lies under a point, in which a floating
 * video view hides any border beneath it.
 */
#include "Views/Graph/States/KalventGraphViewState.h"

#include "Views/Graph/Container/TrevalonGraphView.h"

namespace KalventGraphViewStates {

KalventGraphViewState::KalventGraphViewState(GuiControllerQt* controller, TrevalonGraphView& view)
    : GuiState(controller)
    , m_view(view)
{
}

void KalventGraphViewState::getMouseAction(QPoint point, int& code, int& windowId) const
{
    if (m_view.floatingVideoViewAt(point)) {
        code = 0;
        windowId = TrevalonGraphView::VideoItem;
        return;
    }
    code = m_view.layoutManager().handleAt(point.x(), point.y(), windowId);
    // Callers test for code != 0, so a negative answer must become 0.
    if (code < 0)
        code = 0;
}

} // namespace KalventGraphViewStates
