/*
 * Derives a marker file's frame duration and time format: rate 10 and 40000 frames give 4000
 * seconds, type 2; without rate, type 1.
 */
#include "Markers/Lists/MarkerFileInfo.h"

MarkerFileInfo MarkerFileInfo::make(const std::string& fullPath, const std::string& fileName, int32_t samplingRate,
    int32_t numFrames)
{
    MarkerFileInfo info;
    info.fullPath = fullPath;
    info.fileName = fileName;
    info.secondsPerFrame = samplingRate > 0 ? 1.0 / samplingRate : 0.0;
    info.numFrames = numFrames;
    info.timeFormatType = info.secondsPerFrame * numFrames >= 3600.0 ? 2 : 1;
    return info;
}
