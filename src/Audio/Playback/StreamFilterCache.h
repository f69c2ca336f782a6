#pragma once

#include "Audio/Playback/PlaybackDataSource.h"
#include "Core/Frames/FrameRange.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class FrequencyFilterData;
class SpectralFilter;

namespace StreamFilterCacheChannelModes {
class MergedChannelMode;
class StereoChannelMode;
}

// The audio of another source seen through a SpectralFilter, computed block by block on demand
// and kept for the last stretch of at most C frames. With a filter range only that range is
// filtered; at each of its borders the sound dips to silence over 2L frames so that the switch
// does not click. The output has one channel (merged mode) or, for a stereo source read with all
// channels, two (stereo mode); each mode keeps its own computed stretch.
//
// Threads: every read, setter and invalidation runs under one mutex, held while a read, or a piece
// of it, is filtered with its source reads, so the output thread, views and pitch workers take
// turns. The reads of others than players (PlayerReadScope) go piece by piece and let a player's
// read that waits for the mutex go before each piece, so that the output thread never waits for
// more than one piece of filtering. The source and the filter are not owned and must outlive the
// cache; the filter is used only under the mutex.
class StreamFilterCache : public PlaybackDataSource {
public:
    // The layout strategy of one read; stateless, one shared instance per mode.
    class ChannelMode {
    public:
        virtual ~ChannelMode() = default;
        virtual int getNumChannels() const { return 1; }
        // Points the cache at this mode's output buffer and restores the range saved for it.
        virtual void attachCache(const StreamFilterCache& cache) const = 0;
        virtual void saveComputedRange(const StreamFilterCache& cache) const = 0;
        // Filters [start, end) (start on the hop grid) into the output buffer; continuing carries the
        // overlap tail over from position shift of the previous chunk, otherwise the frame one hop
        // before start gives it. Every computed frame then equals one pass over the stream, whatever
        // the order of the reads.
        virtual void compute(const StreamFilterCache& cache, int32_t start, int32_t end, bool continuing,
            int32_t shift) const = 0;
        // Multiplies count frames of destination from frame destOffset by the crossfade curve
        // from curveOffset.
        virtual void applyCrossfade(const StreamFilterCache& cache, float* destination, int32_t destOffset,
            int32_t count, int32_t curveOffset) const = 0;
    };

    // allocateNow also sizes the buffers of the stereo mode (otherwise made on its first read).
    StreamFilterCache(
        PlaybackDataSource* source, SpectralFilter* filter, int32_t cacheFrames, bool allocateNow);

    // Gives the filter the bands, sets the filter range and forgets everything computed.
    void setFilter(const FrequencyFilterData& filters, const FrameRange& range);
    bool setFilterRange(const FrameRange& range) override;
    void setCrossfadeLength(int32_t halfLength);
    void invalidate();
    // As invalidate, for a caller that holds no lock the cache needs (the cache's own mutex is not taken).
    void invalidateWithoutLock();

    int32_t getLength() const override;
    int32_t getReadableLength() const override;
    int getNumChannels() const override;
    int getSampleRate() const override;
    // The filter's overlap carries over from block to block: a player reads it in order.
    bool isRandomAccessForPlayback() const override { return false; }
    void applyEnvelope(float* buffer, int count, int offset, const float* curve) const override;
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;
    bool readNext(float* destination, int floatCount, int32_t& position) override;

    const FrameRange& filterRange() const { return m_filterRange; }

    // Frames filtered under the mutex at a time for others than players.
    static constexpr int32_t kPieceFrames = 4096;

private:
    friend class StreamFilterCacheChannelModes::MergedChannelMode;
    friend class StreamFilterCacheChannelModes::StereoChannelMode;
    enum ModeIndex { kMerged = 0, kStereo = 1 };

    bool isStereoSource() const;
    const ChannelMode& modeFor(bool singleChannel) const;
    void forgetComputed() const;
    void allocateStereo() const;
    void readPiece(const ChannelMode& mode, float* destination, int32_t start, int32_t count, bool forPlayer) const;
    void readFiltered(const ChannelMode& mode, float* destination, int32_t start, int32_t end) const;
    void readUnfiltered(float* destination, int32_t start, int32_t count, int channels) const;

    PlaybackDataSource* m_source;
    SpectralFilter* m_filter;
    int32_t m_fftSize;
    int32_t m_hop;
    int32_t m_cacheFrames;

    mutable std::mutex m_mutex;
    // Players' reads that wait for the mutex.
    mutable std::atomic<int> m_waitingPlayerReads { 0 };
    // Everything below is guarded by m_mutex; read() is const to its callers but fills the caches.
    mutable std::vector<float> m_input; // 2 hops of the left (or only) channel
    mutable std::vector<float> m_inputRight; // 2 hops of the right channel
    mutable std::vector<float> m_interleaved;
    mutable std::vector<float> m_overlapLeft;
    mutable std::vector<float> m_overlapRight;
    mutable std::vector<float> m_monoCache;
    mutable std::vector<float> m_stereoCache;
    mutable FrameRange m_savedRange[2];
    FrameRange m_filterRange;
    int32_t m_crossfadeLength = 0;
    std::vector<float> m_curve; // 2L values
    std::vector<float> m_stereoCurve; // the same values twice each

    // Working state of one read.
    mutable float* m_cache = nullptr;
    mutable FrameRange m_computed;
};
