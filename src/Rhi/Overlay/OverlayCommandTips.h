#pragma once

#include <QString>

// What the overlay models need of the main application window: the tooltip
// of a command, its action's text followed by its shortcut as "%1 (%2)". The
// main window installs it; without one there is no main window and every
// tooltip is empty.
//
// Threads: main thread only.
class OverlayCommandTips {
public:
    virtual ~OverlayCommandTips() = default;
    virtual QString commandToolTip(const QString& commandId) = 0;

    // Null without a main window.
    static OverlayCommandTips* instance();
    // Not owned; nullptr uninstalls.
    static void install(OverlayCommandTips* tips);
};
