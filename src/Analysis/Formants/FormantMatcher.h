#pragma once

#include "Settings/Options/FilterParamBase.h"

#include <vector>

// Fits the widths and amplitudes of formants at fixed centre frequencies to a
// measured curve, modelled as a sum of Lorentzian peaks, by bounded
// non-linear least squares. Runs on the calling thread and keeps no state.
class FormantMatcher {
public:
    static constexpr double kMinWidth = 10.0;
    static constexpr double kMaxWidth = 500.0;
    static constexpr double kMinAmplitude = 1e-5;
    static constexpr double kMaxAmplitude = 50.0;

    // Each formant's bandwidth and gain are the starting point and receive the
    // solution, whatever the solver's outcome; frequency stays. frequencies and
    // values are the measured points in the model's linear unit, of equal
    // length (the longer one is cut to the shorter).
    static void optimizeParameters(std::vector<Options::FilterParamBase>& formants,
        const std::vector<float>& frequencies, const std::vector<float>& values);
};
