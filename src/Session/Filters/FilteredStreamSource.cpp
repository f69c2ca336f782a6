/*
 * Spreads filtered audio over the channel layout of the stream. Both multi-channel paths meet in
 * readLaidOut, which reads directly when the channel counts agree and otherwise copies one
 * filtered channel to all stream channels, piece by piece. They differ in the scratch they hand
 * it: read passes a local one, readNext the member.
 */
#include "Session/Filters/FilteredStreamSource.h"

#include <algorithm>

FilteredStreamSource::FilteredStreamSource(PlaybackDataSource& filtered, PlaybackDataSource& stream)
    : m_filtered(filtered)
    , m_stream(stream)
    // The filtered source gives at most two channels.
    , m_scratch(2 * static_cast<size_t>(kPieceFrames))
{
}

void FilteredStreamSource::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    if (singleChannel) {
        m_filtered.read(destination, start, count, true, otherChannel);
        return;
    }
    // Reads on other threads than the output thread's readNext take a scratch of their own.
    std::vector<float> scratch;
    readLaidOut(destination, start, count, std::max(1, m_stream.getNumChannels()), scratch);
}

void FilteredStreamSource::readLaidOut(
    float* destination, int32_t start, int32_t count, int channels, std::vector<float>& scratch) const
{
    // Two filtered channels are used only for a two-channel stream; any other layout is fed from
    // one.
    const int filteredChannels = m_filtered.getNumChannels() == 2 && channels == 2 ? 2 : 1;
    if (filteredChannels == channels) {
        m_filtered.read(destination, start, count, channels == 1, false);
        return;
    }
    // One filtered channel on every stream channel.
    scratch.resize(std::max<size_t>(scratch.size(), static_cast<size_t>(kPieceFrames)));
    // 10000 frames are read as pieces of 4096, 4096 and 1808, so the scratch need not grow with
    // the request.
    for (int32_t done = 0; done < count;) {
        const int32_t piece = std::min<int32_t>(count - done, kPieceFrames);
        m_filtered.read(scratch.data(), start + done, piece, true, false);
        float* out = destination + static_cast<size_t>(done) * static_cast<size_t>(channels);
        for (int32_t i = 0; i < piece; ++i)
            std::fill_n(out + static_cast<size_t>(i) * static_cast<size_t>(channels), channels, scratch[i]);
        done += piece;
    }
}

bool FilteredStreamSource::readNext(float* destination, int floatCount, int32_t& position)
{
    const int channels = std::max(1, m_stream.getNumChannels());
    const int32_t length = getLength();
    const int32_t frames = std::max(0, floatCount / channels);
    // With length 1000, position 900 and 512 floats in stereo, 256 frames are wanted and 100
    // sound: 200 floats are read and 312 zeroed. Position becomes 1156 and the result is false.
    const int32_t sounding = std::clamp<int32_t>(length - position, 0, frames);
    if (sounding > 0)
        readLaidOut(destination, position, sounding, channels, m_scratch);
    const size_t written = static_cast<size_t>(sounding) * static_cast<size_t>(channels);
    if (written < static_cast<size_t>(std::max(floatCount, 0)))
        std::fill(destination + written, destination + floatCount, 0.0f);
    // Advances by the whole block, silence included, so position can pass the end; the clamp above
    // then yields no sounding frames.
    position += frames;
    return position < length;
}
