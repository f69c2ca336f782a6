#pragma once

#include "Audio/Playback/StreamFilterCache.h"

// A layout of a StreamFilterCache's output. Stateless: it exists once, reached through
// Singleton<StreamFilterCacheChannelModes::MergedChannelMode>::getInstance(), and works on the cache it is
// given under that cache's mutex.
namespace StreamFilterCacheChannelModes {

// One channel; the output cache doubles as the overlap buffer.
class MergedChannelMode : public StreamFilterCache::ChannelMode {
public:
    void attachCache(const StreamFilterCache& cache) const override;
    void saveComputedRange(const StreamFilterCache& cache) const override;
    void compute(const StreamFilterCache& cache, int32_t start, int32_t end, bool continuing,
        int32_t shift) const override;
    void applyCrossfade(const StreamFilterCache& cache, float* destination, int32_t destOffset, int32_t count,
        int32_t curveOffset) const override;
};

} // namespace StreamFilterCacheChannelModes
