#include "Views/Frequency/View/SpectrumChannelLabels.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

namespace {
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kAudio = 2;
}

std::vector<int> spectrumChannelLabels(int channelCount, int32_t channelFormat)
{
    // More channels than the two sides have no names of the atlas.
    if (channelCount != 2)
        return {};
    switch (channelFormat) {
    case StereoLeft:
        return { kLeft };
    case StereoRight:
        return { kRight };
    case AudioLeftEggRight:
    case AudioRightEggLeft:
        return { kAudio };
    default:
        return { kLeft, kRight };
    }
}
