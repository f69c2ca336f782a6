#include "Views/Frequency/View/SpectrumChannelLabels.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The atlas's channel labels.
constexpr int left = 0;
constexpr int right = 1;
constexpr int audio = 2;

struct Layout {
    int channels;
    int32_t format;
    std::vector<int> labels;
};

TEST(SpectrumChannelLabels, NameTheChannelsTheAnalysisReads)
{
    const Layout layouts[] = {
        { 1, Mono, {} },
        { 2, Stereo, { left, right } },
        { 2, StereoLeft, { left } },
        { 2, StereoRight, { right } },
        // The spectrum is the audio channel's, never the EGG's.
        { 2, AudioLeftEggRight, { audio } },
        { 2, AudioRightEggLeft, { audio } },
        // Sides name two channels only.
        { 4, Stereo, {} },
    };
    for (const Layout& layout : layouts)
        EXPECT_EQ(spectrumChannelLabels(layout.channels, layout.format), layout.labels)
            << layout.channels << " channels in format " << layout.format;
}

} // namespace
