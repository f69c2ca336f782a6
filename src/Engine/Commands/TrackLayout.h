#pragma once

#include "AudioFiles/Store/DataManager.h"

#include <cstdint>
#include <string>

// What a swap of a document's tracks exchanges besides the stores.
struct TrackLayout {
    std::string firstName;
    std::string secondName;
    bool withSecondStore = false;
    int32_t firstOffset = 0;
    int32_t secondOffset = 0;
    bool withVideo = false;
    DataManager::BlockIndexTable videoTable;
    int32_t videoOffset = 0;
};
