#pragma once

#include "Analysis/Pitch/CacheGeneratorBase.h"
#include "Core/Frames/FrameRange.h"
#include "Views/Time/WaveSummary/WaveBlockReader.h"
#include "Views/Time/WaveSummary/WaveChannelSummary.h"
#include "Views/Time/WaveSummary/WaveColumn.h"

#include <cstdint>
#include <vector>

class WaveViewLoadListener;
class WaveViewModelDataSource;

// The multi-resolution wave summary of one audio store: per summarised channel five levels of
// block extremes, RMS and energy, kept in step with edits and recordings, stored in the peak cache
// file. Wave view outputs read screen columns from it.
// Threads: no lock of its own; building, edit notifications and column reads happen one call at a
// time (column reads run on the render thread while the main thread is blocked). With more than one
// build thread, a build of the whole first level summarises its blocks on worker threads that end
// before the call returns; the source is still read on the calling thread only. The source is not
// owned and must outlive the summary.
class WaveViewData : public CacheGeneratorBase {
public:
    static constexpr int kCacheKind = 1;
    static constexpr int kMaxChannels = 4;
    static constexpr int32_t kCacheMagic = -23;
    static constexpr int32_t kCacheVersion = 3;
    // The text "Loading peak data".
    static constexpr int kLoadingTextId = 72;

    explicit WaveViewData(const WaveViewModelDataSource* source);

    void setChannelCount(int count);
    // The threads that summarise the blocks of a whole build (1, the default: the calling thread
    // alone); the result is the same with any number.
    void setBuildThreads(int count);
    int channelCount() const { return static_cast<int>(m_channels.size()); }
    void clear();
    // False only when the listener cancelled level 0.
    bool initialize(WaveViewLoadListener* listener);

    void appendFrames(int32_t count);
    // The frames of range were inserted at its start (the document forwards its store's edits).
    void framesInserted(const FrameRange& range, int32_t newFrameCount);
    void framesRemoved(const FrameRange& range, int32_t newFrameCount);
    void cropTo(const FrameRange& range, int32_t newFrameCount);
    void framesChanged(const FrameRange& range);
    void rangeReplaced(const FrameRange& range, int32_t newLength, int32_t newFrameCount);

    // Fills the ring slots of the columns [columns.start, columns.end) of a view whose first column
    // is viewStartColumn.
    void computeColumns(int framesPerColumn, const FrameRange& columns, int viewStartColumn,
        std::vector<WaveColumn>& ring, int ringSize, int ringStart, int channel);
    void readChannelSamples(const FrameRange& range, std::vector<float>& out, int channel);
    // Per-channel peaks of a one- or two-channel source; the larger is returned.
    float channelPeaks(const FrameRange& range, float& left, float& right) const;

    uint32_t frameCount() const { return m_frameCount; }
    float peak() const { return m_peak; }
    bool isPeakKnown() const { return m_peakKnown; }
    const WaveChannelSummary& channel(int index) const { return m_channels[static_cast<std::size_t>(index)]; }
    const WaveViewModelDataSource* source() const { return m_source; }

    // CacheGeneratorBase.
    int cacheKind() const override { return kCacheKind; }
    bool generate(bool* deferred, WaveViewLoadListener* listener) override;
    // Takes the summary only from a complete file of the peak cache layout whose channels, frame
    // count, level sizes and sampled blocks match the source.
    bool readCacheFile(const char* path) override;
    void writeCacheFile(const char* path) override;
    QString cacheFilePath(const CacheFileEntryBase& entry) const override;
    bool isCacheValid(const CacheFileEntryBase& entry) const override;
    void setCacheValid(CacheFileEntryBase& entry, bool valid) override;

private:
    void readBlockFrames(int32_t first, int32_t count);
    bool buildFirstLevel(WaveViewLoadListener* listener);
    bool buildFirstLevelHere(WaveViewLoadListener* listener);
    void buildUpperLevels();
    void rebuildTails();
    void appendToTail(int channel, const float* samples, int32_t count);
    void closeTail(int channel, int level);
    bool recomputeRange(const FrameRange& range, WaveViewLoadListener* listener);
    void storeBlock(int channel, unsigned block, int32_t count);
    void resizeFirstLevel(unsigned count);
    void removeFirstLevelEntries(unsigned first, unsigned last);
    bool readCacheStream(const char* path);
    bool matchesSource() const;

    const WaveViewModelDataSource* m_source;
    uint32_t m_frameCount = 0;
    float m_peak = 0.0f;
    bool m_peakKnown = false;
    std::vector<float> m_columnSamples;
    std::vector<float> m_interleavedColumn;
    std::vector<WaveChannelSummary> m_channels;
    int m_buildThreads = 1;
    WaveBlockReader m_blockReader;
};
