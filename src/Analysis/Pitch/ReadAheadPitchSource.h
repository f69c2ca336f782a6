#pragma once

#include "Analysis/Pitch/PitchAudioSource.h"

#include <vector>

// A cached reader of a pitch source for one worker: it reads the source a block of frames at a time
// and serves the windows inside the block from it, so that the overlapping windows of successive
// slices read each frame from the source about once instead of windowSize / hop times.
// Threads: used by one thread at a time (its worker's); the source guards itself, is not owned
// and outlives the reader. What the source changes after a block was read shows after
// invalidateCache.
class ReadAheadPitchSource final : public PitchAudioSource {
public:
    // Frames read from the source at once, at the least.
    static constexpr int32_t kBlockFrames = 1 << 16;

    explicit ReadAheadPitchSource(const PitchAudioSource& source);

    int32_t getLength() const override { return m_source.getLength(); }
    int getSampleRate() const override { return m_source.getSampleRate(); }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override;
    void invalidateCache() override;

private:
    const PitchAudioSource& m_source;
    // The frames [m_blockStart, m_blockStart + m_block.size()) as the source gave them.
    mutable std::vector<float> m_block;
    mutable int64_t m_blockStart = 0;
};
