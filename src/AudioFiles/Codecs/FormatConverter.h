#pragma once

// Copies a readable source into a float sink while changing the sample rate (best-quality sinc)
// and the channel count (mono or stereo). Runs on the calling thread and takes no lock; the
// source's read does its own locking. The buffers and the resampler belong to one call.

#include <cstddef>
#include <cstdint>

class AudioDestBase;
class MediaProgressListener;
class WaveViewModelDataSource;

class FormatConverter {
public:
    // Throws std::runtime_error with the reason on any failure, a cancel included.
    static void convert(const WaveViewModelDataSource& source, AudioDestBase& sink, int targetRate,
        int targetChannels, uint32_t targetBitDepth, MediaProgressListener* listener);
    // convert with every exception logged and turned into false.
    static bool convertFormat(const WaveViewModelDataSource& source, AudioDestBase& sink, int targetRate,
        int targetChannels, uint32_t targetBitDepth, MediaProgressListener* listener);
    // Frames of the resampled block for one block of source frames at that ratio.
    static size_t resampledBlockFrames(double ratio);

    static constexpr int kBlockFrames = 4096;
};
