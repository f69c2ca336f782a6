#pragma once

#include <QString>

// Shows a warning to the user. The user-interface layer installs one at
// start-up (a modal box parented to the active main window, after clearing
// any wait cursor); without one, showWarning only logs.
//
// Threads: installed and used on the main thread.
class WarningPresenter {
public:
    virtual ~WarningPresenter();
    virtual void presentWarning(const QString& title, const QString& text) = 0;

    // Not owned; nullptr uninstalls.
    static void install(WarningPresenter* presenter);
    static WarningPresenter* installed();
};
