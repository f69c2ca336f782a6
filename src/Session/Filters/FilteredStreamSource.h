#pragma once

#include "Audio/Playback/PlaybackDataSource.h"

#include <vector>

// The frequency-filtered audio of a track laid out as the track's store streams it to the player:
// the filtered source gives one channel, or two for a stereo track, and the stream may carry
// another number of channels; a single filtered channel is sounded on every stream channel.
// Length, format and envelope are the store's.
// Threads: readNext runs on the audio output thread under the engine's file-player mutex, the
// other reads on any thread. Both sources lock themselves; neither is owned and both must outlive
// this object. readNext's scratch is sized at construction, so the output thread allocates
// nothing; the other reads use a scratch of their own, so they never share it with readNext.
class FilteredStreamSource : public PlaybackDataSource {
public:
    FilteredStreamSource(PlaybackDataSource& filtered, PlaybackDataSource& stream);

    int32_t getLength() const override { return m_stream.getLength(); }
    int getNumChannels() const override { return m_stream.getNumChannels(); }
    int getStoredChannelCount() const override { return m_stream.getStoredChannelCount(); }
    int32_t getChannelFormat() const override { return m_stream.getChannelFormat(); }
    int getSampleRate() const override { return m_stream.getSampleRate(); }
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;
    bool readNext(float* destination, int floatCount, int32_t& position) override;

    // Frames that one filtered read handles; longer blocks are read in pieces.
    static constexpr int kPieceFrames = 4096;

private:
    // count frames of the stream's layout (channels each) from start, through the given scratch.
    void readLaidOut(
        float* destination, int32_t start, int32_t count, int channels, std::vector<float>& scratch) const;

    PlaybackDataSource& m_filtered;
    PlaybackDataSource& m_stream;
    std::vector<float> m_scratch;
};
