#pragma once

#include <cstdint>

// Readable audio of a document for views, players and analysis threads. A frame is one sample per
// channel; samples are 32-bit floats interleaved by frame. Implementations state their own thread
// rules; the analysis threads read while the main thread appends, so a document's implementation
// takes its own lock in every call.
class WaveViewModelDataSource {
public:
    virtual ~WaveViewModelDataSource() = default;

    virtual int32_t getLength() const = 0;
    // Frames that can be read now.
    virtual int32_t getReadableLength() const { return getLength(); }
    // The first frame a read must begin at for its output at frame to be exact.
    virtual int32_t getReadStart(int32_t frame) const { return frame; }
    // Channels delivered by a read of all channels.
    virtual int getNumChannels() const { return 1; }
    // Channels of the stored audio, as the audio store counts them.
    virtual int getStoredChannelCount() const { return 1; }
    virtual int32_t getChannelFormat() const { return 0; }
    virtual uint64_t getChannelRoles() const { return 0; }
    // Writes count frames from start: one float per frame with singleChannel (the audio channel;
    // with otherChannel the opposite one of an audio-and-EGG file), else getNumChannels floats.
    // Frames before 0 and past the end read as silence.
    virtual void read(
        float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const = 0;
    virtual int getSampleRate() const = 0;
    // Whether the end of the data is still open (a recording in progress).
    virtual bool isEndOpen() const { return false; }
    // Whether any frame can be read at any time.
    virtual bool isRandomAccess() const { return true; }
    // Whether a player may read it as a random-access source.
    virtual bool isRandomAccessForPlayback() const { return isRandomAccess(); }
    // A stored summary of the levels of the source, when there is one.
    virtual bool getLevelSummary(
        int32_t& /*start*/, int32_t& /*end*/, float& /*minimum*/, float& /*maximum*/) const
    {
        return false;
    }
};
