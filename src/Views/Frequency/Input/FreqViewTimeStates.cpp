/*
 * Tracing keeps no state of its own; the view handles the hover.
 */
#include "Views/Frequency/Input/FreqViewTimeStates.h"

#include "Views/Frequency/View/FrequencyView.h"

namespace FreqViewStates {

bool TraceSpectrum::onMouseMove(int, QPoint p)
{
    view().hoverAt(p, true, true);
    return true;
}

}
