#pragma once

#include <QColor>

// The colour of a pitch transposed by octaves into visible light. The
// analysis layer implements it and installs its object at start-up.
//
// Threads: installed and used on the main thread.
class SpectralColorSource {
public:
    virtual ~SpectralColorSource();
    virtual QColor colorForFrequency(double frequency) const = 0;

    // Not owned; nullptr uninstalls.
    static void install(const SpectralColorSource* source);
    static const SpectralColorSource* installed();
    // Through the installed source; black while none is installed.
    static QColor color(double frequency);
};
