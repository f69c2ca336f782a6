#pragma once

#include <cmath>

namespace SoundGeneratorPolicies {

// 1 dB in cents: 1200 / (20 log10 2).
constexpr double centsPerDecibel = 199.31568569324173;
// A level that stands for silence.
constexpr double silentCents = -120000.0;

// 2^(cents / 1200).
inline double centsToFactor(double cents)
{
    return std::exp(cents * 0.0005776226504666211);
}

// A change of p percent in cents: 1200 log2(1 + p / 100).
inline double percentToCents(double percent)
{
    const double factor = 1.0 + percent / 100.0;
    return factor > 0.0 ? 1200.0 * std::log2(factor) : silentCents;
}

// The distance from f1 to f2 in cents; 120000 when either is not positive.
inline double centsBetween(double f1, double f2)
{
    if (!(f1 > 0.0) || !(f2 > 0.0))
        return 120000.0;
    return 1200.0 / std::log(2.0) * std::log(f2 / f1);
}

} // namespace SoundGeneratorPolicies
