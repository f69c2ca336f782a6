/*
 * Connects a wave view to its input states: the constructor lets the view fill the controller with
 * states, then puts the controller in front of this object's events as a filter.
 */
#include "Views/Time/WaveView/WaveViewInputHandler.h"

#include "Views/Frequency/Input/GuiState.h"
#include "Views/Time/WaveView/WaveViewBase.h"

WaveViewInputHandler::WaveViewInputHandler(WaveViewBase* view)
    : RhiChildWindowInput(view)
{
    view->createStates(m_controller);
    installEventFilter(&m_controller);
    m_headerTimer.setSingleShot(true);
    m_headerTimer.setInterval(WaveViewBase::kHeaderTimerMs);
    // A timeout that arrives after abort must not reach the view.
    connect(&m_headerTimer, &QTimer::timeout, this, [this] {
        if (isAborted())
            return;
        if (auto* owner = static_cast<WaveViewBase*>(this->owner()))
            owner->onHeaderTimer();
    });
}

WaveViewInputHandler::~WaveViewInputHandler()
{
    m_headerTimer.stop();
    removeEventFilter(&m_controller);
}

void WaveViewInputHandler::abort()
{
    RhiChildWindowInput::abort();
    m_headerTimer.stop();
}

void WaveViewInputHandler::onTimer()
{
    if (GuiState* state = m_controller.currentState())
        state->onTimer(0);
}
