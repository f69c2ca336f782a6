#pragma once

#include "Core/Log/WarningPresenter.h"

#include <QString>

#include <vector>

// Keeps the warnings raised while the application object is made, before any window or
// translation exists (the marker database opens then), so that they can be shown once the main
// window is up. Each was logged when it was raised. A text of the string table that was raised
// before the table was there is its English source: it is shown in the language chosen since.
//
// Threads: main thread only.
class HeldWarnings : public WarningPresenter {
public:
    void presentWarning(const QString& title, const QString& text) override;
    // Hands what it holds to the presenter, in the order raised, and holds nothing more.
    void release(WarningPresenter& presenter);

private:
    struct Warning {
        QString title;
        QString text;
    };
    std::vector<Warning> m_held;
};
