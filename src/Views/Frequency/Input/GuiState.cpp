/*
 * Gives every optional handler the answer false, which the controller returns from its event
 * filter, so an event that the state does not override goes on to the watched object. Only
 * entering and leaving have no default and must be written by each concrete state.
 */
#include "Views/Frequency/Input/GuiState.h"

// The base consumes nothing: each state answers the events it takes.
bool GuiState::onMousePress(int, QPoint)
{
    return false;
}
bool GuiState::onMouseRelease(int, QPoint)
{
    return false;
}
bool GuiState::onMouseDoubleClick(int, QPoint)
{
    return false;
}
bool GuiState::onRightPress(int, QPoint)
{
    return false;
}
bool GuiState::onRightRelease(int, QPoint)
{
    return false;
}
bool GuiState::onRightDoubleClick(int, QPoint)
{
    return false;
}
bool GuiState::onMiddlePress(int, QPoint)
{
    return false;
}
bool GuiState::onMiddleRelease(int, QPoint)
{
    return false;
}
bool GuiState::onMiddleDoubleClick(int, QPoint)
{
    return false;
}
bool GuiState::onMouseMove(int, QPoint)
{
    return false;
}
bool GuiState::onWheel(int, int, QPoint)
{
    return false;
}
bool GuiState::onKey(int, int, int)
{
    return false;
}
bool GuiState::onKeyUp(int, int, int)
{
    return false;
}
bool GuiState::onFocusIn(QWidget*)
{
    return false;
}
bool GuiState::onFocusOut(QWidget*)
{
    return false;
}
bool GuiState::onLeave()
{
    return false;
}
bool GuiState::onTimer(int)
{
    return false;
}
// With false the controller delivers raw pointer positions, and Shift is just another modifier
// bit.
bool GuiState::filterMouseEvent()
{
    return false;
}
