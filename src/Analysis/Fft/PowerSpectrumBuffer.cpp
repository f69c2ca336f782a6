#include "Analysis/Fft/PowerSpectrumBuffer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPowerFloor = 1.1754944e-38f;
}

void PowerSpectrumBuffer::init(int fftSize, double sampleRate, const float* powerValues)
{
    binsPerHz = sampleRate > 0.0 ? fftSize / sampleRate : 0.0;
    binCount = fftSize / 2;
    power = powerValues;
}

double PowerSpectrumBuffer::getHarmonicsWeightSum2(double frequency, int numHarmonics) const
{
    if (numHarmonics < 1)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < numHarmonics; ++i) {
        const double position = std::round(frequency * (i + 1) * binsPerHz);
        double weight = 0.0;
        // A negative or non-finite position lies outside the spectrum as well.
        if (power && position >= 0.0 && position < binCount) {
            const float value = std::max(power[static_cast<int>(position)], kPowerFloor);
            const float level = 10.0f * std::log10(value) + logAddFactor;
            weight = static_cast<float>(std::max(minimumIntensity, static_cast<double>(level))) + 120.0;
        }
        sum += weight * (1.0 - i / 12.0);
    }
    return sum;
}
