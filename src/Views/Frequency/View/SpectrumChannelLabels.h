#pragma once

#include <cstdint>
#include <vector>

// The channels of a track whose sound a spectrum shows, as the label atlas names them (0 "Left",
// 1 "Right", 2 "Audio", 3 "EGG"): none unless the track has two channels; both sides of a track
// the analysis reads as one signal; the one side it reads alone; the audio channel beside an EGG
// channel. channelFormat is a ChannelFormat of the track's store.
std::vector<int> spectrumChannelLabels(int channelCount, int32_t channelFormat);
