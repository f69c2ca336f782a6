/*
 * Connects a scale window's events to its input states: the window registers them first, then the
 * initial one is selected, and only then does the controller start to filter events.
 */
#include "Views/Time/Scales/ScaleWindowInput.h"

#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Input/GuiState.h"
#include "Views/Time/Scales/ScaleWindow.h"

ScaleWindowInput::ScaleWindowInput(ScaleWindow* window)
    : RhiChildWindowInput(window)
    , m_controller(std::make_unique<GuiControllerQt>(false))
{
    window->createStates(*m_controller);
    m_controller->setState(unsigned(window->initialStateNumber()));
    installEventFilter(m_controller.get());
}

ScaleWindowInput::~ScaleWindowInput()
{
    // Detached while the controller still exists.
    removeEventFilter(m_controller.get());
    m_controller.reset();
}

void ScaleWindowInput::onTimer()
{
    if (GuiState* state = m_controller->currentState())
        state->onTimer(0);
}
