#pragma once

#include "Audio/Playback/PlaybackDataSource.h"

#include <mutex>
#include <vector>

class RecordingDestination;

// Sums several sources (a document's tracks) into one stream, without scaling or clipping. The
// primary answers for length, format and rate; it is summed only when it is also in the list.
// Threads: whole reads are serialised on a mutex because the scratch buffer is shared; the
// player's stream (readNext) has a scratch and a mutex of its own, so that it never waits for a
// view's long read of the mix. The scratches are sized at construction and reads go in pieces of
// them, so a read allocates nothing. Sources are added before first use and are not owned; they
// lock themselves.
class MixedPlaybackDataSource : public PlaybackDataSource {
public:
    explicit MixedPlaybackDataSource(RecordingDestination* primary);

    void addSource(PlaybackDataSource* source) { m_sources.push_back(source); }

    int32_t getLength() const override;
    int getNumChannels() const override;
    int getStoredChannelCount() const override;
    int32_t getChannelFormat() const override;
    uint64_t getChannelRoles() const override;
    int getSampleRate() const override;
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;
    bool readNext(float* destination, int floatCount, int32_t& position) override;
    bool setFilterRange(const FrameRange& range) override;
    // A player reads the mix in order, through readNext.
    bool isRandomAccessForPlayback() const override { return false; }

private:
    void mix(float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel,
        std::vector<float>& scratch) const;

    RecordingDestination* m_primary;
    std::vector<PlaybackDataSource*> m_sources;
    static constexpr int32_t pieceFrames = 4096;
    // Sources of a document carry one or two channels.
    static constexpr size_t maxPieceChannels = 2;
    mutable std::vector<float> m_scratch;
    mutable std::mutex m_mutex;
    std::vector<float> m_streamScratch;
    std::mutex m_streamMutex;
};
