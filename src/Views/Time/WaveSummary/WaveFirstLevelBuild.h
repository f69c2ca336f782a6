#pragma once

#include "Views/Time/WaveSummary/WaveChannelSummary.h"

#include <vector>

class WaveViewLoadListener;
class WaveViewModelDataSource;

// Level 0 of a summary over its whole source, its blocks summarised on worker threads: the calling
// thread reads the source in runs of kRunBlocks blocks and hands each run to a worker. Each entry
// is the one the serial build stores: the same samples, summed in the same order.
// Threads: the source is read on the calling thread only, so locks held there stay good; the
// workers write disjoint entries of level 0 and have ended when build returns. Nothing else may
// touch the channels during the build.
namespace WaveFirstLevelBuild {

constexpr unsigned kRunBlocks = 256;

// Fills the entries of level 0 (already sized) of every channel; false when the listener
// cancelled, with the entries partly written.
bool build(const WaveViewModelDataSource& source, std::vector<WaveChannelSummary>& channels, int workers,
    WaveViewLoadListener* listener);

} // namespace WaveFirstLevelBuild
