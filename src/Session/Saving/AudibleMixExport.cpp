// What the user hears, rendered offline and written out: the analysis source (the mix of the
// tracks, the filtered source or the first track) at the playback speed of the options.
#include "Session/Document/FileSessionImplementation.h"

#include "Audio/Render/SpeedAudioRenderer.h"
#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Saving/RenderedBufferReader.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Upper bound for one read from the source: a range of 150000 frames is read as 65536, 65536 and
// 18928.
constexpr int32_t chunkFrames = 65536;

// Gives 0 when the store cannot report a source format, so a caller never sees a half-filled
// answer.
int storeBitDepth(const FileManager& store)
{
    uint32_t rate = 0;
    int channels = 0;
    int bits = 0;
    return store.getSourceFormat(rate, channels, &bits, nullptr) ? bits : 0;
}

} // namespace

// Returns the number of frames left in samples after the speed change, or 0 with samples empty on
// failure or cancellation. The rate handed back stays the store's own: a different speed shows up
// as more or fewer frames, so callers must use the returned count and not the length of the range.
int32_t FileSessionImplementation::renderAudibleMix(const FrameRange& range, std::vector<float>& samples,
    int& channels, int& rate, MediaProgressListener* listener)
{
    samples.clear();
    m_engine.stopRecordingAndPlayback(true);
    PlaybackDataSource& source = analysisSource();
    // The source interleaves as many channels as it plays (a store narrowed to its audio channel
    // plays one).
    channels = source.getNumChannels() > 0 ? source.getNumChannels() : m_primary->getChannelCount();
    rate = int(m_primary->getSampleRate());
    const int32_t start = std::max(range.start, 0);
    // Clips the range to the document: -100 to 5000 in a document of 3000 frames gives start 0 and
    // 3000 frames. A range wholly outside gives a count below 1 and ends just below.
    const int32_t frames = std::min(m_primary->getEndFrame(), range.end) - start;
    if (channels < 1 || rate < 1 || frames < 1)
        return 0;
    // Both factors are widened first, because frames times channels can exceed 32 bits although
    // each fits.
    samples.assign(size_t(frames) * size_t(channels), 0.0f);
    for (int32_t done = 0; done < frames;) {
        const int32_t count = std::min(chunkFrames, frames - done);
        source.read(samples.data() + size_t(done) * size_t(channels), start + done, count, false, false);
        done += count;
    }
    if (listener && listener->isCancelled()) {
        samples.clear();
        return 0;
    }
    const Options::KalventGraphOptions& options = m_engine.getOptions();
    // The buffer is both input and output here, so its size afterwards follows the rendered count,
    // not frames.
    const int rendered = SpeedAudioRenderer::render(
        samples, frames, channels, rate, options.useTimeStretchPlayback, samples, options.playbackSpeed);
    if (rendered < 1) {
        samples.clear();
        return 0;
    }
    return rendered;
}

// frames and rate stay 0 unless the whole file was written and closed without an error, so they
// can be read together with the result.
bool FileSessionImplementation::renderWhatYouHearWav(
    const FrameRange& range, const std::string& path, int& frames, int& rate, MediaProgressListener* listener)
{
    frames = 0;
    rate = 0;
    std::vector<float> samples;
    int channels = 0;
    int sourceRate = 0;
    const int32_t rendered = renderAudibleMix(range, samples, channels, sourceRate, listener);
    if (rendered < 1)
        return false;
    SoundFile file;
    // libsndfile needs rate, channels and format filled in before a file is opened for writing.
    file.info().samplerate = sourceRate;
    file.info().channels = channels;
    file.info().format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    std::string reason;
    if (file.open(path.c_str(), SFM_WRITE)) {
        // The header is written and its answer read before closing, which reports only close(2).
        const bool whole = file.writef_float(samples.data(), rendered) == rendered;
        if (whole)
            file.command(SFC_UPDATE_HEADER_NOW, nullptr, 0);
        if (!whole || file.error() != SF_ERR_NO_ERROR)
            reason = file.errorText();
        if (file.close() != 0 && reason.empty())
            reason = std::strerror(errno);
    } else {
        reason = file.lastOpenError();
    }
    // An empty reason is the mark of success; the first failure found is the one logged and
    // reported.
    if (!reason.empty()) {
        logErrorWithReason("Could not write", path.c_str(), reason.c_str());
        MediaProgressListener::report(listener, QString::fromStdString(reason));
        return false;
    }
    frames = rendered;
    rate = sourceRate;
    return true;
}

bool FileSessionImplementation::exportAudio(const std::string& path, MediaProgressListener* listener,
    const Options::AudioExportOptions* options, FrameRange range)
{
    // Checked before rendering, so the file the document is kept in is not replaced by its
    // rendered mix.
    if (isSameExistingFile(m_primary->getDocumentPath(), path))
        return false;
    const int32_t length = m_primary->getEndFrame();
    if (length < 1)
        return false;
    // An empty range stands for the whole document.
    if (range.isEmpty())
        range = FrameRange(0, length);
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
    const int32_t frames = renderAudibleMix(range, samples, channels, rate, listener);
    if (frames < 1 || channels < 1 || (listener && listener->isCancelled()))
        return false;
    // The reader takes over the buffer, so samples must not be used after this. The depth passed
    // along is that of the store's source, although the data is float.
    RenderedBufferReader reader(std::move(samples), frames, channels, rate, storeBitDepth(*m_primary));
    return writeAudioByExtension(reader, path, frames, listener, options);
}
