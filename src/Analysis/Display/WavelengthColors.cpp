/*
 * Turns a frequency into a colour by doubling it into the range of light and blending red, green
 * and blue piecewise by wavelength.
 */
#include "Analysis/Display/WavelengthColors.h"

#include <algorithm>
#include <cmath>

namespace WavelengthColors {

QColor colorForFrequency(double frequency)
{
    // Zero and negative values would never get out of the doubling loop.
    if (!(frequency > 0.0) || !std::isfinite(frequency))
        return QColor(Qt::black);
    // 440 Hz takes 40 doublings and ends at about 620 nm, an orange. Higher input is not brought
    // down.
    while (frequency < kLowestLightFrequency)
        frequency *= 2.0;
    return wavelengthToColor(kSpeedOfLightNm / frequency, kGamma);
}

QColor wavelengthToColor(double wavelengthNm, double gamma)
{
    const double l = wavelengthNm;
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    if (l <= 440.0) {
        r = (440.0 - l) / 60.0;
        b = 1.0;
    } else if (l <= 490.0) {
        g = (l - 440.0) / 50.0;
        b = 1.0;
    } else if (l <= 510.0) {
        g = 1.0;
        b = (510.0 - l) / 20.0;
    } else if (l <= 580.0) {
        r = (l - 510.0) / 70.0;
        g = 1.0;
    } else if (l <= 645.0) {
        r = 1.0;
        g = (645.0 - l) / 65.0;
    } else if (l <= 780.0) {
        r = 1.0;
    }
    // Brightness fades towards both ends of the visible range, from 1 at 420 and 700 nm to 0.3 at
    // 380 and 780 nm.
    double factor = 1.0;
    if (l > 700.0)
        factor = 0.3 + 0.7 * (780.0 - l) / 80.0;
    else if (l < 420.0)
        factor = 0.3 + 0.7 * (l - 380.0) / 40.0;
    // Outside visible light the formulas leave 0..1; clamped so the power stays a valid channel.
    const auto channel = [&](double value) {
        return static_cast<float>(std::pow(std::clamp(value * factor, 0.0, 1.0), gamma));
    };
    return QColor::fromRgbF(channel(r), channel(g), channel(b), 1.0f);
}

double wavelengthToFrequency(double wavelengthNm)
{
    return kSpeedOfLight / (wavelengthNm * 1e-9);
}

double frequencyToWavelength(double frequency)
{
    return kSpeedOfLightNm / frequency;
}

// The result fits a byte only while channel times intensity is within 0 to 1; 0.5 at full
// intensity gives 146.
int32_t colorChannelToByte(double channel, double intensity)
{
    if (channel == 0.0)
        return 0;
    return static_cast<int32_t>(std::lround(255.0 * std::pow(channel * intensity, kGamma)));
}

} // namespace WavelengthColors
