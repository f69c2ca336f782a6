#pragma once

#include "Platform/AppKit/PowerEventHandler.h"

class AppEngine;

// Hands the system's power events to the engine: 1 sleep, 2 wake, 3 display off, 4 display on.
// Threads: main thread. The engine is not owned.
class EnginePowerEvents : public AppKit::PowerEventHandler {
public:
    explicit EnginePowerEvents(AppEngine& engine)
        : m_engine(engine)
    {
    }
    void onPowerEvent(AppKit::PowerEvent event) override;

private:
    AppEngine& m_engine;
};
