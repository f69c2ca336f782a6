/*
 * Runs a range through a spectral filter built from the settings taken at construction. Each run
 * of process sets up its own filter, playback source and cache over the first store, reads
 * filtered chunks in order and hands them to writeFloat. When the cache yields another channel
 * count than the store, the filtered samples are first merged into the store's own frames.
 */
#include "Engine/Commands/AudioFileSpectralFilterCommand.h"

#include "Analysis/Filters/SpectralFilter.h"
#include "Audio/Playback/StreamFilterCache.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/TransformDocument.h"
#include "Engine/States/StorePlaybackSource.h"

#include <algorithm>
#include <vector>

namespace FileManagerCommands {

AudioFileSpectralFilterCommand::AudioFileSpectralFilterCommand(
    TransformDocument& document, int32_t start, int32_t end)
    : AudioFileTransformCommand(document, 29, start, end)
    , m_filter(document.frequencyFilter())
{
    // m_filter already holds its copy here; disabling the document's filter any earlier would
    // leave this command nothing to apply.
    document.frequencyFilter().disableAll();
    document.notifyFilterChanged();
}

bool AudioFileSpectralFilterCommand::process()
{
    const int c = channels();
    SpectralFilter spectralFilter(static_cast<int32_t>(store().getSampleRate()), kFftSize);
    spectralFilter.setFrequencyFilter(m_filter);
    StorePlaybackSource source;
    source.setStore(&store());
    const StreamFilterCache cache(&source, &spectralFilter, kChunkFrames, true);
    const int filteredChannels = cache.getNumChannels();

    // A two-channel file that is not plain stereo (audio beside EGG, one used channel) is filtered
    // as its audio channel; the other channel keeps its samples.
    int mask = c == 2 ? audioChannelMask(store().getFileChannelFormat()) : 1;
    // With no channel marked as audio, both bits are set and both channels take the filtered
    // samples.
    if (mask == 0)
        mask = 3;
    const auto samples = static_cast<size_t>(kChunkFrames) * static_cast<size_t>(c);
    std::vector<float> filtered(samples);
    std::vector<float> frames(filteredChannels == c ? 0 : samples);
    for (int32_t done = 0; done < m_range.length();) {
        const int32_t n = std::min(kChunkFrames, m_range.length() - done);
        cache.read(filtered.data(), m_range.start + done, n, c == 1, false);
        if (filteredChannels != c) {
            store().readFrames(frames.data(), m_range.start + done, n, false, false);
            // filtered is read as one sample per frame here: with two channels and mask 1, frame 5
            // puts filtered[5] into frames[10] and leaves frames[11] as it was read.
            for (int32_t i = 0; i < n; ++i) {
                for (int ch = 0; ch < c; ++ch) {
                    if ((mask >> ch) & 1)
                        frames[static_cast<size_t>(i * c + ch)] = filtered[static_cast<size_t>(i)];
                }
            }
        }
        if (!writeFloat(filteredChannels != c ? frames.data() : filtered.data(), n))
            return false;
        done += n;
    }
    return true;
}

} // namespace FileManagerCommands
