/*
 * Runs a border drag on private copies of the layout and its options, so the engine's record is
 * written once, at the end. beginResize must come first with the border's extent and size rule;
 * enterState then copies the current layout, and onMouseMove turns each pointer position into a
 * size that the StateInfo object clamps and stores in a trial record. During the drag the view
 * shows only an outline of the border.
 */
#include "Views/Graph/States/ResizeGeneric.h"

#include "Core/Ui/CDPI.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/States/KGVWaitState.h"
#include "Views/Graph/States/StateInfo.h"

namespace KalventGraphViewStates {

ResizeGeneric::ResizeGeneric(GuiControllerQt* controller, TrevalonGraphView& view)
    : KalventGraphViewState(controller, view)
    , m_layout(TrevalonGraphView::itemCount)
{
}

void ResizeGeneric::beginResize(int code, int item, bool directionAfter, const StateInfo* info)
{
    bool stacked = false;
    QRect range;
    view().layoutManager().handleExtent(code, item, range, stacked);
    m_range = range;
    // Panes stacked one above the other are resized along y, others along x.
    m_vertical = stacked;
    m_directionAfter = directionAfter;
    m_info = info;
}

void ResizeGeneric::enterState()
{
    if (MultiRhiWindow* pane = view().multiWindow(); pane && pane->window())
        pane->window()->setLayoutDragActive(true);
    if (GraphViewHost* host = GraphViewHost::current())
        host->setUICursor(m_vertical ? 4 : 5);
    m_changed = false;
    m_layout = view().layoutManager();
    if (AppEngine* app = AppEngine::current())
        m_record = app->getOptions().windowLayout;
}

bool ResizeGeneric::onMouseMove(int, QPoint point)
{
    // Without a size rule from beginResize the move is consumed and nothing is tried.
    if (!m_info)
        return true;
    const int nearEdge = m_vertical ? m_range.top() : m_range.left();
    // Start plus length gives the edge itself; QRect's bottom() and right() are one pixel less.
    const int farEdge = m_vertical ? m_range.top() + m_range.height() : m_range.left() + m_range.width();
    const int pos = m_vertical ? point.y() : point.x();
    // With edges at 100 and 500 and the pointer at 380, the size is 120 when measured to the far
    // edge and 280 from the near edge.
    const int requested = m_directionAfter ? farEdge - pos : pos - nearEdge;
    const int size = m_info->clampSize(view(), requested);
    // Worked back from the clamped size: if 10 was raised to 18, the border stands at 482, not at
    // the pointer's 490.
    const int border = m_directionAfter ? farEdge - size : nearEdge + size;
    const int d = int(2 * CDPI::uiScaleFactor);
    if (size >= 0) {
        // The trial works on copies, so a refused size leaves the last accepted record and layout
        // as they were.
        Options::WindowLayout trial = m_record;
        m_info->storeRatio(m_layout, trial, size);
        WindowLayoutManager tried = m_layout;
        view().layoutPanes(trial, tried);
        const LayoutRect& primary = tried.itemAtConst(TrevalonGraphView::PrimaryFrequencyItem).rect;
        if (primary.x2 - primary.x1 >= minimumPrimarySize && primary.y2 - primary.y1 >= minimumPrimarySize) {
            m_record = trial;
            m_layout = tried;
            // Stays set when later moves are refused, as the last accepted record is still to be
            // written.
            m_changed = true;
        }
    }
    // The outline follows the clamped size even when the trial was refused. It is centred on the
    // border: a scale of 1.5 gives d = 3 and a strip 6 pixels wide.
    if (m_vertical)
        view().showResizeOutline(m_range.left(), border - d, m_range.width(), 2 * d);
    else
        view().showResizeOutline(border - d, m_range.top(), 2 * d, m_range.height());
    return true;
}

bool ResizeGeneric::onMouseRelease(int, QPoint)
{
    controller().setState(KGVWaitState::number);
    return true;
}

void ResizeGeneric::exitState()
{
    view().showResizeOutline(0, 0, 0, 0);
    if (MultiRhiWindow* pane = view().multiWindow(); pane && pane->window())
        pane->window()->setLayoutDragActive(false);
    // A press without an accepted move leaves the options alone and requests no update.
    if (!m_changed)
        return;
    if (AppEngine* app = AppEngine::current()) {
        app->getOptions().windowLayout = m_record;
        app->requestUpdate(3, false);
    }
}

} // namespace KalventGraphViewStates
