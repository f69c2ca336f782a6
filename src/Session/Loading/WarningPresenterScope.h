#pragma once

#include "Core/Log/WarningPresenter.h"

// A presenter installed for its lifetime; the one installed before it comes back at its end.
// Main thread only; scopes nest.
class WarningPresenterScope : public WarningPresenter {
public:
    WarningPresenterScope(const WarningPresenterScope&) = delete;
    WarningPresenterScope& operator=(const WarningPresenterScope&) = delete;

protected:
    WarningPresenterScope();
    ~WarningPresenterScope() override;
    // The presenter installed before this one; null when there was none.
    WarningPresenter* previous() const { return m_previous; }

private:
    WarningPresenter* m_previous;
};
