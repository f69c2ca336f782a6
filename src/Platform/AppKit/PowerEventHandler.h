#pragma once

namespace AppKit {

// The system's power events, as the program's windows receive them.
enum PowerEvent : int {
    SystemWillSleep = 1,
    SystemDidWake = 2,
    DisplayDidSleep = 3,
    DisplayDidWake = 4,
};

// Receives power events on the main thread.
class PowerEventHandler {
public:
    virtual ~PowerEventHandler() = default;
    virtual void onPowerEvent(PowerEvent event) = 0;
};

} // namespace AppKit
