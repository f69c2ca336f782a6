#pragma once

#include <cstdint>
#include <string>

// The file of a marker in a search result. Main thread only.
struct MarkerFileInfo {
    std::string fullPath;
    std::string fileName;
    double secondsPerFrame = 0.0; // 0 when the sampling rate is 0
    int32_t numFrames = 0;
    // The frame-number formatter type for the file's duration: 2 (hours) from an hour on,
    // else 1 (minutes).
    int32_t timeFormatType = 0;
    int64_t reserved = 0;

    static MarkerFileInfo make(const std::string& fullPath, const std::string& fileName, int32_t samplingRate,
        int32_t numFrames);
};
