#pragma once

#include <QString>

class AnalyzerSpectrumModel;

namespace Options {
class AnalyzerDisplayType;
}

// The readout of the spectrum under the frequency view's pointer. The view fills in
// the pointer (position, pixel, frequency) and its mappings, the display mode's
// probeHover and refreshHover write the result back. Main thread; the record does
// not own the model or the display type.
struct AnalyzerHoverRecord {
    const AnalyzerSpectrumModel* model = nullptr;
    // pixel = (amplitude - amplitudeOffset) * amplitudeScale + pixelOffset
    double amplitudeOffset = 0.0;
    double amplitudeScale = 1.0;
    double pixelOffset = 0.0;
    bool interpolate = false;
    const Options::AnalyzerDisplayType* displayType = nullptr;

    double position = 0.0;
    double pixel = 0.0;
    double frequency = 0.0;
    double amplitude = 0.0;
    bool active = false;
    bool hasValue = false;
    bool spectrumHover = false; // set only by the spectrum mode
    int curveKind = 0;
    double output1 = 0.0;
    double output2 = 0.0;
    QString caption;

    double amplitudeToPixel(double value) const
    {
        return (value - amplitudeOffset) * amplitudeScale + pixelOffset;
    }
};
