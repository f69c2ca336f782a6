#include "Settings/Options/ModifierTree.h"

#include <cmath>

namespace Options {

namespace {

using E = ModifierTreeEntry;
constexpr int R = E::kRootParent;
constexpr int N = E::kNoTarget;

constexpr ModifierTreeEntry kTree[E::kCount] = {
    { R, 0, E::PitchRoot, N },
    { 0, 1, E::Noise, 0 },
    { 0, 2, E::SineWithChildren, 0 },
    { 2, 3, E::FrequencyGroup, N },
    { 3, 4, E::Gradient, 2 },
    { 3, 5, E::Noise, 2 },
    { 3, 6, E::Sine, 2 },
    { 2, 7, E::AmplitudeGroup, N },
    { 7, 8, E::Gradient, 3 },
    { 7, 9, E::Noise, 3 },
    { 7, 10, E::Sine, 3 },
    { R, 11, E::VolumeRoot, N },
    { 11, 12, E::Gradient, 1 },
    { 11, 13, E::Noise, 1 },
    { 11, 14, E::SineWithChildren, 1 },
    { 14, 15, E::FrequencyGroup, N },
    { 15, 16, E::Gradient, 4 },
    { 15, 17, E::Noise, 4 },
    { 15, 18, E::Sine, 4 },
    { 14, 19, E::AmplitudeGroup, N },
    { 19, 20, E::Gradient, 5 },
    { 19, 21, E::Noise, 5 },
    { 19, 22, E::Sine, 5 },
};

constexpr double kCentsPerDb = 199.31568569324173; // 1200 log2(10) / 20
constexpr double kSilentDb = -150.0;
constexpr double kSilentCents = -2400.0;

bool knownUnit(int unit)
{
    return unit >= PercentUnit && unit <= CentsUnit;
}

double percentToDb(double x)
{
    return x > 0.0 ? 20.0 * std::log10(x / 100.0) : kSilentDb;
}

double dbToPercent(double x)
{
    return x > kSilentDb ? 100.0 * std::pow(10.0, x / 20.0) : 0.0;
}

} // namespace

const ModifierTreeEntry& ModifierTreeEntry::at(int index)
{
    return kTree[isValidIndex(index) ? index : 0];
}

bool isPrimaryTarget(int target)
{
    return target == PitchTarget || target == VolumeTarget;
}

bool isFrequencyTarget(int target)
{
    return target == 0 || target == 2 || target == 4;
}

int unitOfTarget(int target)
{
    return isFrequencyTarget(target) ? CentsUnit : PercentUnit;
}

int sineUnitOfTarget(int target)
{
    switch (target) {
    case 0:
    case 2:
    case 4:
        return CentsUnit;
    case 1:
        return DecibelUnit;
    default:
        return PercentUnit;
    }
}

double convertUnit(int fromUnit, int toUnit, double value)
{
    if (fromUnit == toUnit || !knownUnit(fromUnit) || !knownUnit(toUnit))
        return value;
    switch (fromUnit) {
    case PercentUnit:
        if (toUnit == DecibelUnit)
            return percentToDb(value);
        return value > 0.0 ? 1200.0 * std::log2(value / 100.0) : kSilentCents;
    case DecibelUnit:
        if (toUnit == PercentUnit)
            return dbToPercent(value);
        return value > kSilentDb ? 1200.0 * std::log2(std::pow(10.0, value / 20.0)) : kSilentCents;
    default: {
        const double percent = 100.0 * std::exp2(value / 1200.0);
        if (toUnit == PercentUnit)
            return percent;
        return percent > 0.0 ? percentToDb(percent) : kSilentDb;
    }
    }
}

double toFactor(int unit, double value)
{
    switch (unit) {
    case DecibelUnit:
        return value <= kSilentDb ? 0.0 : std::pow(10.0, value / 20.0);
    case CentsUnit:
        return std::exp2(value / 1200.0);
    default:
        return value / 100.0;
    }
}

double toCents(int unit, double value)
{
    switch (unit) {
    case PercentUnit:
        return 1200.0 * std::log2(1.0 + value / 100.0);
    case DecibelUnit:
        return value * kCentsPerDb;
    default:
        return value;
    }
}

double fromCents(int unit, double value)
{
    switch (unit) {
    case PercentUnit:
        return 100.0 * (std::exp2(value / 1200.0) - 1.0);
    case DecibelUnit:
        return value / kCentsPerDb;
    default:
        return value;
    }
}

} // namespace Options
