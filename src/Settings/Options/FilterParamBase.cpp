#include "Settings/Options/FilterParamBase.h"

namespace Options {

double FilterParamBase::defaultBandwidth(double hz)
{
    return hz / 61.0 + 42.0 + hz * hz / 240000.0;
}

void FilterParamBase::setFrequency(double hz)
{
    frequency = hz;
    bandwidth = defaultBandwidth(hz);
}

} // namespace Options
