#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <string>

// The fields of a marker that edit commands keep and give back; the marker subsystem's markers
// carry them. Main thread only.
struct FileMarker {
    int64_t id = 0;
    int64_t fileId = 0;
    std::string text;
    // The text up to its first tab or line break.
    std::string title;
    // The digits of a numbered take's title.
    std::string numberText;
    FrameRange range;
    uint32_t color = 0;
    uint8_t state = 0;
    uint8_t compareFlag = 0;
    int32_t traceIndex = -1;
    int32_t peakPosition = -1;
    float peakDistance = -1.0f;
    float peakFrequency = 0.0f;
    float peakIntensity = 0.0f;

    // Sets the text and derives the title and number text from it.
    void setText(const std::string& newText);
};
