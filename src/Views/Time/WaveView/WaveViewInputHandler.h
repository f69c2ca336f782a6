#pragma once

// The input object of both wave-view kinds: feeds the view's Qt events to its input states through
// a controller, runs the 25 ms tick of the drag states and the one-second timer of the lane header
// controls. (Named apart from the request interface WaveViewInput.)
// Threads: main thread; the timers check the abort flag before they act.
// Ownership: owned by its view; owns the controller and the timer.

#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Views/Frequency/Input/GuiControllerQt.h"

#include <QTimer>

class WaveViewBase;

class WaveViewInputHandler : public RhiChildWindowInput {
    Q_OBJECT

public:
    explicit WaveViewInputHandler(WaveViewBase* view);
    ~WaveViewInputHandler() override;

    void abort() override;
    // The 25 ms tick: the current state's onTimer with id 0.
    void onTimer() override;

    GuiControllerQt& controller() { return m_controller; }
    QTimer& headerTimer() { return m_headerTimer; }

private:
    GuiControllerQt m_controller { false };
    QTimer m_headerTimer;
};
