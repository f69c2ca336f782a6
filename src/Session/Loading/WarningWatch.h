#pragma once

#include "Session/Loading/WarningPresenterScope.h"

// Notes whether a warning was shown while it lives, passing every warning on to the presenter
// installed before it (or to the log without one). Main thread only; scopes nest.
class WarningWatch : public WarningPresenterScope {
public:
    void presentWarning(const QString& title, const QString& text) override;
    bool anyShown() const { return m_shown > 0; }

private:
    int m_shown = 0;
};
