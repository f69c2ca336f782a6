/*
 * Turns the window setting into a length in samples. Whatever unit the user enters,
 * updatesPerSecond is the stored value: milliseconds are converted on the way in and again on the
 * way out. The setters clamp the rate, but the field is public, so getWindowSize still checks it.
 */
#include "Settings/Analyzer/WindowSizeCalculator.h"

#include "Settings/Analyzer/AnalyzerData.h"

#include <algorithm>
#include <cmath>

namespace Options {

double WindowSizeCalculator::clampUpdatesPerSecond(double value)
{
    return std::clamp(value, kMinUpdatesPerSecond, kMaxUpdatesPerSecond);
}

void WindowSizeCalculator::setWindowSizeType(int type)
{
    windowSizeType = type;
}

void WindowSizeCalculator::trySetWindowSizeType(int type)
{
    if (isValidType(type))
        windowSizeType = type;
}

void WindowSizeCalculator::resetForAnalyzer()
{
    windowSizeType = Analyzer;
    updatesPerSecond = kDefaultUpdatesPerSecond;
    fundamentalPeriodFactor = kDefaultFundamentalPeriodFactor;
}

void WindowSizeCalculator::assignFrom(const AnalyzerData& data)
{
    // AnalyzerData is itself a WindowSizeCalculator; the reference reaches these three fields
    // without touching the rest.
    const WindowSizeCalculator& window = data;
    windowSizeType = window.windowSizeType;
    updatesPerSecond = window.updatesPerSecond;
    fundamentalPeriodFactor = window.fundamentalPeriodFactor;
}

bool WindowSizeCalculator::sameWindow(const WindowSizeCalculator& other) const
{
    return windowSizeType == other.windowSizeType
        && std::fabs(updatesPerSecond - other.updatesPerSecond) < 1e-11
        && std::fabs(fundamentalPeriodFactor - other.fundamentalPeriodFactor) < 1e-11;
}

int WindowSizeCalculator::getWindowSize(double sampleRate, int maxSize) const
{
    if (windowSizeType == MaximumResolution)
        return maxSize;
    // A rate of 0 or less means an endless window, so the whole transform.
    if (!(updatesPerSecond > 0.0))
        return maxSize;
    // Half the length is rounded and then doubled, which makes the result even: 44100 / 11.984 / 2
    // is about 1839.95, so 1840 and a window of 3680.
    const double half = std::round(sampleRate / updatesPerSecond / 2.0);
    // Written as a negation so that NaN also ends here, before the cast to int.
    if (!(half * 2.0 < maxSize))
        return maxSize;
    return static_cast<int>(half) * 2;
}

void WindowSizeCalculator::setUpdatesPerSecond(double value)
{
    updatesPerSecond = clampUpdatesPerSecond(value);
}

void WindowSizeCalculator::setWindowDurationMs(double ms)
{
    // 20 ms gives 50 updates per second; zero or a negative duration keeps the old rate.
    if (ms > 0.0)
        updatesPerSecond = clampUpdatesPerSecond(1000.0 / ms);
}

// The value is read in the unit of the current type, so the type must be set first. Under the
// other types it is ignored.
void WindowSizeCalculator::setWindowValue(double value)
{
    if (windowSizeType == UpdatesPerSecond)
        updatesPerSecond = clampUpdatesPerSecond(value);
    else if (windowSizeType == Milliseconds)
        setWindowDurationMs(value);
}

double WindowSizeCalculator::getWindowValue() const
{
    if (windowSizeType == Milliseconds)
        return 1000.0 / updatesPerSecond;
    return updatesPerSecond;
}

} // namespace Options
