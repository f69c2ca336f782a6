/*
 * Filters a range into the one-channel cache hop by hop. Each step hands the filter an older and a
 * newer hop and writes at the current position, leaving in the hop behind it a tail that the next
 * step builds on. compute first puts a fitting tail at the front, then walks to the end.
 * attachCache loads the saved range into m_computed, and saveComputedRange must store it back for
 * the next attach to see it.
 */
#include "Audio/Playback/MergedChannelMode.h"

#include "Analysis/Filters/SpectralFilter.h"

#include <algorithm>

namespace StreamFilterCacheChannelModes {

void MergedChannelMode::attachCache(const StreamFilterCache& cache) const
{
    cache.m_cache = cache.m_monoCache.data();
    cache.m_computed = cache.m_savedRange[StreamFilterCache::kMerged];
}

void MergedChannelMode::saveComputedRange(const StreamFilterCache& cache) const
{
    cache.m_savedRange[StreamFilterCache::kMerged] = cache.m_computed;
}

void MergedChannelMode::compute(
    const StreamFilterCache& cache, int32_t start, int32_t end, bool continuing, int32_t shift) const
{
    const int32_t hop = cache.m_hop;
    float* out = cache.m_cache;
    float* halves[2] = { cache.m_input.data(), cache.m_input.data() + hop };
    int older = 0;
    cache.m_source->read(halves[older], start, hop, true, false);
    // The previous run left its tail at shift; moved to the front, it lets the new range join on
    // without a seam.
    if (continuing) {
        std::copy_n(out + shift, hop, out);
    } else if (start > 0) {
        // The frame one hop before start gives the first hop its tail, as one pass would.
        cache.m_source->read(halves[1], start - hop, hop, true, false);
        // Only the second hop of this result is kept, as the tail; the first is overwritten by it.
        cache.m_filter->process(halves[1], halves[0], out);
        std::copy_n(out + hop, hop, out);
    } else {
        std::fill_n(out, hop, 0.0f);
    }
    cache.m_computed = FrameRange(start, start);
    int32_t position = 0;
    // Works in whole hops and may pass end: from 0 to 1000 with a hop of 256 it takes four steps,
    // computes up to 1024 and leaves a tail behind that, so out needs room for five hops.
    while (cache.m_computed.end < end) {
        const int newer = 1 - older;
        // The hop at the computed end is already in the older half, so the read goes one hop
        // further.
        cache.m_source->read(halves[newer], cache.m_computed.end + hop, hop, true, false);
        cache.m_filter->process(halves[older], halves[newer], out + position);
        older = newer;
        cache.m_computed.end += hop;
        position += hop;
    }
}

void MergedChannelMode::applyCrossfade(const StreamFilterCache& cache, float* destination, int32_t destOffset,
    int32_t count, int32_t curveOffset) const
{
    const float* curve = cache.m_curve.data() + curveOffset;
    float* frames = destination + destOffset;
    for (int32_t i = 0; i < count; ++i)
        frames[i] *= curve[i];
}

} // namespace StreamFilterCacheChannelModes
