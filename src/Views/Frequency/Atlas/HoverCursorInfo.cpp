/*
 * Resets the hover readout and turns finite levels and frequencies into its label texts.
 */
#include "Views/Frequency/Atlas/HoverCursorInfo.h"

#include <cmath>
#include <cstdio>

void HoverCursorInfo::clear(bool alsoTime)
{
    // -1 stands for no value. The extra text and extra value are left alone in both modes.
    frequency = -1.0;
    noteText.clear();
    frequencyText.clear();
    levelText.clear();
    if (alsoTime) {
        time = -1.0;
        timeText.clear();
    }
}

void formatDecibelLabel(HoverCursorInfo& info, double level)
{
    if (!std::isfinite(level)) {
        info.levelText.clear();
        return;
    }
    char buffer[80];
    // A huge level is cut to the buffer's 79 characters rather than overrunning it.
    std::snprintf(buffer, sizeof buffer, "%.1f dB", level);
    info.levelText = QString::fromUtf8(buffer);
}

void formatHertzLabel(HoverCursorInfo& info, int decimals, double frequency)
{
    if (!std::isfinite(frequency)) {
        info.frequencyText.clear();
        return;
    }
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.*f Hz", decimals, frequency);
    info.frequencyText = QString::fromUtf8(buffer);
}
