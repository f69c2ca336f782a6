#pragma once

// Test overrides of the update check, set from the command line.
//
// Threads: written on the main thread before the main window exists.

#include <QString>

struct UpdateOverrides {
    bool forceUpdate = false;
    QString forceUpdateURL;
    QString forceMinRequiredOS;
    QString forceMinOSDisplay;

    static UpdateOverrides& instance();
};
