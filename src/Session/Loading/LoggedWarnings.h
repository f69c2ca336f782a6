#pragma once

#include "Session/Loading/WarningPresenterScope.h"

// While it lives, warnings are written to the log as the title, ": " and the text (message
// level) instead of reaching the presenter installed before it, so that no box waits for
// someone who is not there (remote control). Main thread only; scopes nest.
class LoggedWarnings : public WarningPresenterScope {
public:
    void presentWarning(const QString& title, const QString& text) override;
};
