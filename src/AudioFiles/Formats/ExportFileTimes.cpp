/*
 * Writes a time for a file name through a FrameNumberFormatter whose style follows the largest
 * time.
 */
#include "AudioFiles/Formats/ExportFileTimes.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"

std::string ExportFileTimes::format(double seconds, double largestSeconds, int decimals) const
{
    FrameNumberFormatter formatter(true, false, largestSeconds);
    // Keeps the decimal separator a point, whatever the system locale.
    formatter.setLocale(QLocale::c());
    char text[30];
    formatter.format(text, sizeof text, decimals, false, seconds);
    return text;
}

const ExportFileTimes& ExportFileTimes::instance()
{
    static const ExportFileTimes times;
    return times;
}
