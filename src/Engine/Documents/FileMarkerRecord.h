#pragma once

#include "Core/Frames/FrameRange.h"
#include "Engine/Commands/Command.h"

#include <cstdint>
#include <string>

class FileMarker;

// A marker as a value, the form in which commands keep markers.
struct FileMarkerRecord {
    // Negative while the marker is temporary.
    int64_t id = 0;
    int64_t fileId = 0;
    std::string text;
    FrameRange range;
    uint32_t color = 0;
    uint8_t state = 0;
    uint8_t compareFlag = 0;
    int32_t traceIndex = -1;
    int32_t peakPosition = -1;
    float peakDistance = -1.0f;
    float peakFrequency = 0.0f;
    float peakIntensity = 0.0f;

    static FileMarkerRecord fromMarker(const FileMarker& marker);
    void toMarker(FileMarker& marker) const;
    // Takes the file id; a temporary id found in the map becomes its permanent one.
    void remapId(const Command::MarkerIdMap& ids, int64_t newFileId);
    bool matches(const std::string& otherText, uint32_t rgb, int kind) const;
};
