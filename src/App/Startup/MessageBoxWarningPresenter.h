#pragma once

// Shows warnings in a message box that does not block: start-up goes on while
// the box is open, and a program run unattended is never held up by one.
//
// Threads: main thread only.

#include "Core/Log/WarningPresenter.h"

class MessageBoxWarningPresenter : public WarningPresenter {
public:
    void presentWarning(const QString& title, const QString& text) override;
};
