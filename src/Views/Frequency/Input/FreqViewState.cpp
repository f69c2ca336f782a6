/*
 * Gives the time-axis templates their pixel, frame and session hooks by asking the view each time,
 * so a change of orientation or mapping takes effect at once. It also supplies the default release
 * and double click, both of which hand over to the idle state.
 */
#include "Views/Frequency/Input/FreqViewState.h"

#include "Views/Frequency/Input/FreqViewWaitState.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

namespace FreqViewStates {

FreqViewState::FreqViewState(GuiControllerQt* controller, FrequencyView* view)
    : GuiState(controller)
    , m_view(view)
{
}

bool FreqViewState::onMouseRelease(int modifiers, QPoint p)
{
    GuiControllerQt& owner = controller();
    owner.setState(0);
    // The cast must follow setState(0), since only then can the current state be the idle one.
    if (auto* idle = dynamic_cast<FreqViewWaitState*>(owner.currentState()))
        idle->classify(modifiers, p);
    return true;
}

bool FreqViewState::onMouseDoubleClick(int modifiers, QPoint p)
{
    auto* idle = dynamic_cast<FreqViewWaitState*>(controller().stateAt(0));
    // The comparison with this keeps the idle state from calling itself without end; without
    // another idle state the click is consumed.
    return idle && idle != this ? idle->onMouseDoubleClick(modifiers, p) : true;
}

int FreqViewState::timeCoordinate(QPoint p)
{
    return m_view->isTimeAxisHorizontal() ? p.x() : p.y();
}

RangedViewBase& FreqViewState::rangedView()
{
    return *m_view;
}

RangedViewSession& FreqViewState::timeSession()
{
    return *m_view->frequencySession();
}

FrequencyViewSession& FreqViewState::session()
{
    return *m_view->frequencySession();
}

int FreqViewState::timeAxisLength()
{
    return m_view->isTimeAxisHorizontal() ? m_view->viewWidth() : m_view->viewHeight();
}

double FreqViewState::pixelToFrame(double t)
{
    return m_view->frameMapping().pixelToValue(t);
}

double FreqViewState::frameToPixel(double frame)
{
    return m_view->frameMapping().valueToPixel(frame);
}

}
