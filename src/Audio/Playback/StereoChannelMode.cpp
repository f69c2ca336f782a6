/*
 * Fills and fades the filter cache for interleaved stereo, working on the cache's own buffers and
 * keeping no state here. attachCache points the cache at its stereo storage and restores the range
 * saved for it, and saveComputedRange puts that range back. compute splits the source into left
 * and right, filters each side in overlapping blocks of two hops and interleaves the results.
 */
#include "Audio/Playback/StereoChannelMode.h"

#include "Analysis/Filters/SpectralFilter.h"

#include <algorithm>

namespace StreamFilterCacheChannelModes {

void StereoChannelMode::attachCache(const StreamFilterCache& cache) const
{
    // Must come before data() is taken, as allocating can move the storage.
    cache.allocateStereo();
    cache.m_cache = cache.m_stereoCache.data();
    cache.m_computed = cache.m_savedRange[StreamFilterCache::kStereo];
}

void StereoChannelMode::saveComputedRange(const StreamFilterCache& cache) const
{
    cache.m_savedRange[StreamFilterCache::kStereo] = cache.m_computed;
}

void StereoChannelMode::compute(
    const StreamFilterCache& cache, int32_t start, int32_t end, bool continuing, int32_t /*shift*/) const
{
    const int32_t hop = cache.m_hop;
    float* left = cache.m_overlapLeft.data();
    float* right = cache.m_overlapRight.data();
    float* leftHalves[2] = { cache.m_input.data(), cache.m_input.data() + hop };
    float* rightHalves[2] = { cache.m_inputRight.data(), cache.m_inputRight.data() + hop };
    float* interleaved = cache.m_interleaved.data();
    auto readHalf = [&](int half, int32_t frame) {
        cache.m_source->read(interleaved, frame, hop, false, false);
        for (int32_t i = 0; i < hop; ++i) {
            leftHalves[half][i] = interleaved[2 * i];
            rightHalves[half][i] = interleaved[2 * i + 1];
        }
    };
    // The two halves swap roles after each hop, so each source hop is read once and serves first
    // as the newer, then as the older half.
    int older = 0;
    readHalf(older, start);
    if (!continuing && start > 0) {
        // The frame one hop before start gives the first hop its tails, as one pass would.
        readHalf(1, start - hop);
        cache.m_filter->process(leftHalves[1], leftHalves[0], left);
        cache.m_filter->process(rightHalves[1], rightHalves[0], right);
        // The second half of the filter's output is the tail that overlaps the next hop. It moves
        // to the front, where the next process call finds it; a continuing call relies on the
        // tails left by the call before.
        std::copy_n(left + hop, hop, left);
        std::copy_n(right + hop, hop, right);
    } else if (!continuing) {
        std::fill_n(left, hop, 0.0f);
        std::fill_n(right, hop, 0.0f);
    }
    cache.m_computed = FrameRange(start, start);
    float* out = cache.m_cache;
    int32_t position = 0;
    // Works in whole hops and can pass end: from 1024 to 2000 with a hop of 512 it stops at 2048.
    // Each hop also needs the source one hop further on.
    while (cache.m_computed.end < end) {
        const int newer = 1 - older;
        readHalf(newer, cache.m_computed.end + hop);
        cache.m_filter->process(leftHalves[older], leftHalves[newer], left);
        cache.m_filter->process(rightHalves[older], rightHalves[newer], right);
        float* frames = out + 2 * static_cast<std::ptrdiff_t>(position);
        for (int32_t i = 0; i < hop; ++i) {
            frames[2 * i] = left[i];
            frames[2 * i + 1] = right[i];
        }
        std::copy_n(left + hop, hop, left);
        std::copy_n(right + hop, hop, right);
        older = newer;
        cache.m_computed.end += hop;
        position += hop;
    }
}

void StereoChannelMode::applyCrossfade(const StreamFilterCache& cache, float* destination, int32_t destOffset,
    int32_t count, int32_t curveOffset) const
{
    // Offsets count frames and the curve holds a value per channel, so curveOffset 100 starts at
    // float 200.
    const float* curve = cache.m_stereoCurve.data() + 2 * static_cast<std::ptrdiff_t>(curveOffset);
    float* frames = destination + 2 * static_cast<std::ptrdiff_t>(destOffset);
    for (int32_t i = 0; i < 2 * count; ++i)
        frames[i] *= curve[i];
}

} // namespace StreamFilterCacheChannelModes
