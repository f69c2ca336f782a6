#pragma once

// State 17: drags the filter point of a bound ruler, which shapes the tone generator's filter the
// ruler follows: across the frequency axis the bandwidth narrows (10 to 1000 Hz); with Shift or
// Control the point moves the ruler's frequency and the pointer's distance scales the gain
// (0.01 to 10). One undo command per drag for the ruler.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

namespace FreqViewStates {

class MoveEnvelopeControlPoint : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    // The bandwidth and gain a drag of distance delta (pixels) gives from the values at entry.
    static double bandwidthAfter(double entry, int delta);
    static double gainAfter(double entry, int delta);

private:
    bool m_editing = false;
    double m_entryBandwidth = 0.0;
    double m_entryGain = 1.0;
    double m_bandwidth = 0.0;
    double m_gain = 1.0;
};

}
