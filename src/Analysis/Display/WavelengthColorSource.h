#pragma once

#include "Settings/Analyzer/SpectralColorSource.h"

// The settings layer's pitch colours, given by the wavelength colour map.
// Threads: installed and used on the main thread; the installed object is a process-wide static.
class WavelengthColorSource : public SpectralColorSource {
public:
    QColor colorForFrequency(double frequency) const override;

    // Installs the process-wide instance as the settings layer's colour source.
    static void installInstance();
};
