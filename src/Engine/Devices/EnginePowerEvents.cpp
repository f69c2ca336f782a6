/*
 * Turns each of the four power events into one direct call on the engine, made before onPowerEvent
 * returns; any other value does nothing.
 */
#include "Engine/Devices/EnginePowerEvents.h"

#include "Engine/Facade/AppEngine.h"

void EnginePowerEvents::onPowerEvent(AppKit::PowerEvent event)
{
    switch (event) {
    case AppKit::SystemWillSleep:
        m_engine.onSystemSuspend();
        break;
    case AppKit::SystemDidWake:
        m_engine.onSystemResume();
        break;
    case AppKit::DisplayDidSleep:
        m_engine.onDisplayOff();
        break;
    case AppKit::DisplayDidWake:
        m_engine.onDisplayOn();
        break;
    }
}
