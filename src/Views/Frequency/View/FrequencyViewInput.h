#pragma once

// The input object of a frequency view: its GuiControllerQt with the frequency-view states and the
// view's timers (slider highlight 1 s, tone release 2 s, a short 200 ms timer).
// Threads: main thread. Owned by its view (see RhiChildWindowInput).

#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Views/Frequency/Input/GuiControllerQt.h"

#include <QTimer>

class FrequencyView;

class FrequencyViewInput : public RhiChildWindowInput {
    Q_OBJECT

public:
    explicit FrequencyViewInput(FrequencyView* view);
    ~FrequencyViewInput() override;

    void abort() override;
    // The 25 ms auto-scroll tick: timer id 0 of the current state.
    void onTimer() override;

    GuiControllerQt& controller() { return m_controller; }
    QTimer& sliderHighlightTimer() { return m_sliderHighlightTimer; }
    QTimer& toneReleaseTimer() { return m_toneReleaseTimer; }
    QTimer& shortTimer() { return m_shortTimer; }

private:
    GuiControllerQt m_controller { false };
    QTimer m_sliderHighlightTimer;
    QTimer m_toneReleaseTimer;
    QTimer m_shortTimer;
};
