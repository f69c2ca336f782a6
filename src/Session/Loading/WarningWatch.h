#pragma once

#include "Core/Log/WarningPresenter.h"

// Notes whether a warning was shown while it lives, passing every warning on to the presenter
// installed before it (or to the log without one). Main thread only; scopes nest.
class WarningWatch : public WarningPresenter {
public:
    WarningWatch();
    ~WarningWatch() override;
    WarningWatch(const WarningWatch&) = delete;
    WarningWatch& operator=(const WarningWatch&) = delete;

    void presentWarning(const QString& title, const QString& text) override;
    bool anyShown() const { return m_shown > 0; }

private:
    WarningPresenter* m_previous;
    int m_shown = 0;
};
