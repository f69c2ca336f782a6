/*
 * Colours come from three squared sines a third of a period apart; a frequency is first moved by
 * octaves to a place on that cycle.
 */
#include "Core/Math/RainbowColors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double channel(double angle)
{
    const double s = std::sin(angle);
    const double v = std::clamp(s * s, 0.0, 1.0);
    return v == 0.0 ? 0.0 : v; // no negative zero
}

constexpr double kLowestLight = 3.8e14;
constexpr double kLightBand = 4e14;

} // namespace

QColor sinebowColor(double t)
{
    constexpr double pi = std::numbers::pi;
    return QColor::fromRgbF(static_cast<float>(channel(pi * (t + 0.5))),
        static_cast<float>(channel(pi * (t + 1.0 / 6.0))), static_cast<float>(channel(pi * (t - 1.0 / 6.0))),
        1.0f);
}

QColor lightColorForFrequency(double frequency)
{
    // Doubling never reaches the band from zero or below.
    if (!(frequency > 0.0) || !std::isfinite(frequency))
        return sinebowColor(0.0);
    // The last doubling lands in [3.8e14, 7.6e14), so t stays below 0.95: 440 doubles 40 times to
    // about 4.84e14, t = 0.26. A higher input is not lowered; its t wraps with the period.
    while (frequency < kLowestLight)
        frequency *= 2.0;
    return sinebowColor((frequency - kLowestLight) / kLightBand);
}
