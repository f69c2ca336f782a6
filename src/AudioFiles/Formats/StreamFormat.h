#pragma once

#include <cstdint>
#include <string>

// The format of a player stream: what a playback source delivers to an output player.
struct StreamFormat {
    uint64_t samplesPerSec = 0;
    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;

    void set(int channelCount, int sampleRate, int bits);
    int sampleRate() const { return static_cast<int32_t>(samplesPerSec); }
    std::string toText() const;
    unsigned long portAudioFormat() const;
    unsigned long rtAudioFormat() const;
};
