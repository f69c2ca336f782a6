#pragma once

#include <cstdint>

// The format of an input device setting, as the device options and the recorders fill it.
struct AudioInputFormat {
    uint32_t sampleRate = 0;
    uint32_t channelFormat = 0;
    uint32_t bitDepth = 0;
};
