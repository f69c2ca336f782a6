/*
 * Passes colour requests to the wavelength map and installs a function-local static, which
 * outlives the call.
 */
#include "Analysis/Display/WavelengthColorSource.h"

#include "Analysis/Display/WavelengthColors.h"

QColor WavelengthColorSource::colorForFrequency(double frequency) const
{
    return WavelengthColors::colorForFrequency(frequency);
}

void WavelengthColorSource::installInstance()
{
    static const WavelengthColorSource instance;
    SpectralColorSource::install(&instance);
}
