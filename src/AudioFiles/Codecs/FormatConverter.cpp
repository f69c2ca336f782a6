/*
 * Copies audio from a data source to a sink in blocks, changing the sample rate and switching
 * between mono and stereo where needed. Each block is read, resampled in the source's channel
 * layout, then mixed or duplicated, and appended as floats. One resampler lives through the whole
 * loop because its filter carries state from block to block, so the blocks must go through in
 * order. Failures and cancels travel as exceptions, which convertFormat logs and turns into false;
 * blocks already appended stay in the sink.
 */
#include "AudioFiles/Codecs/FormatConverter.h"

#include "AudioFiles/Store/AudioDestBase.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Log/Logger.h"
#include "Core/Frames/WaveViewModelDataSource.h"

#include <QCoreApplication>

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Lets the unique_ptr free the resampler on every exit, including the exceptions thrown inside the
// loop.
struct ResamplerDeleter {
    void operator()(SRC_STATE* state) const { src_delete(state); }
};

// Turns a short append into an exception. An empty block is passed over, since the resampler may
// take in input before it gives any output.
void appendAll(AudioDestBase& sink, const float* frames, int32_t count, const char* error)
{
    if (count > 0 && sink.appendFloatFrames(frames, count, false) < count)
        throw std::runtime_error(error);
}

} // namespace

// Room for one resampled block plus a margin for frames the filter held back. From 44100 to 48000
// Hz the ratio is about 1.088 and the margin 2 * 2 = 4 frames; at ratio 0.5 it is also 4, on top
// of a floor of 2048. The ratio must be above zero.
size_t FormatConverter::resampledBlockFrames(double ratio)
{
    auto base = static_cast<size_t>(std::ceil(ratio * kBlockFrames));
    if (ratio < 1.0)
        base = std::max<size_t>(base, 2048);
    return base + 2 * static_cast<size_t>(std::ceil(std::max(ratio, 1.0 / ratio)));
}

void FormatConverter::convert(const WaveViewModelDataSource& source, AudioDestBase& sink, int targetRate,
    int targetChannels, uint32_t targetBitDepth, MediaProgressListener* listener)
{
    if (targetChannels != 1 && targetChannels != 2)
        throw std::runtime_error("Target channels must be 1 (mono) or 2 (stereo)");
    if (listener)
        listener->startProgress(
            QCoreApplication::translate("QObject", "Converting audio format\u2026"), false);

    const int sourceChannels = source.getNumChannels();
    const int sourceRate = source.getSampleRate();
    const int32_t frames = source.getLength();
    // The bit depth is used only for this message; the samples reach the sink as floats.
    Logger::logf(Logger::Message, "FormatConverter: Converting to sampling rate %i Hz, %i channels, %i bits",
        targetRate, targetChannels, bitsPerSample(targetBitDepth));
    // Rates or layouts the converter cannot work with would divide by zero or overrun the blocks.
    if (sourceRate < 1 || targetRate < 1 || (sourceChannels != 1 && sourceChannels != 2))
        throw std::runtime_error("Could not initialize sample rate converter");

    const double ratio = static_cast<double>(targetRate) / sourceRate;
    // Equal rates skip the resampler, and blocks then pass through at their original length.
    const bool resampling = std::fabs(ratio - 1.0) > 1e-6;
    std::unique_ptr<SRC_STATE, ResamplerDeleter> resampler;
    std::vector<float> resampled;
    size_t resampledFrames = 0;
    if (resampling) {
        int error = 0;
        resampler.reset(src_new(SRC_SINC_BEST_QUALITY, sourceChannels, &error));
        // libsamplerate limits how far apart the rates may be, so a valid pair of rates can still
        // be refused here.
        if (!resampler || src_is_valid_ratio(ratio) == 0)
            throw std::runtime_error("Could not initialize sample rate converter");
        resampledFrames = resampledBlockFrames(ratio);
        resampled.resize(resampledFrames * static_cast<size_t>(sourceChannels));
        Logger::logf(Logger::Debug,
            "FormatConverter: Allocated resampling buffer for %zu frames (ratio: %.4f)", resampledFrames,
            ratio);
    }

    std::vector<float> input(static_cast<size_t>(kBlockFrames) * static_cast<size_t>(sourceChannels));
    std::vector<float> mixed(static_cast<size_t>(kBlockFrames) * static_cast<size_t>(targetChannels));
    for (int32_t position = 0; position < frames; position += kBlockFrames) {
        const int32_t count = std::min(kBlockFrames, frames - position);
        source.read(input.data(), position, count, false, false);
        // Reports the share finished before this block, so the first report is 0. An empty source
        // never enters the loop, which also keeps this division from meeting zero.
        if (listener && !listener->setProgress(100.0 * position / frames))
            throw std::runtime_error("Operation cancelled by user");

        const float* block = input.data();
        int32_t blockFrames = count;
        if (resampling) {
            SRC_DATA data {};
            data.data_in = input.data();
            data.input_frames = count;
            data.data_out = resampled.data();
            data.output_frames = static_cast<long>(resampledFrames);
            data.src_ratio = ratio;
            // Set on the last block only; it makes the resampler release the frames its filter
            // still holds, without which the end of the sound would be missing.
            data.end_of_input = position + count >= frames ? 1 : 0;
            const int error = src_process(resampler.get(), &data);
            if (error != 0)
                throw std::runtime_error(std::string("SRC error: ") + src_strerror(error));
            if (data.input_frames_used < count)
                Logger::logf(Logger::Warning,
                    "FormatConverter: Not all input frames were used. Used %ld of %d", data.input_frames_used,
                    count);
            block = resampled.data();
            // The resampler decides how many frames come out, so everything below uses this count
            // and not the input's.
            blockFrames = static_cast<int32_t>(data.output_frames_gen);
        }

        if (sourceChannels == targetChannels) {
            appendAll(sink, block, blockFrames, "Error writing to target file");
            continue;
        }
        // Upsampling can give more than kBlockFrames frames, which the initial size would not
        // hold.
        mixed.resize(
            std::max(mixed.size(), static_cast<size_t>(blockFrames) * static_cast<size_t>(targetChannels)));
        if (sourceChannels == 1) {
            for (int32_t i = 0; i < blockFrames; ++i) {
                mixed[2 * static_cast<size_t>(i)] = block[i];
                mixed[2 * static_cast<size_t>(i) + 1] = block[i];
            }
            appendAll(sink, mixed.data(), blockFrames, "Error writing stereo data to target file");
        } else {
            // Averaging keeps the mix within the channels' range: 0.8 and 0.2 give 0.5, and two
            // full-scale samples of 1.0 stay at 1.0.
            for (int32_t i = 0; i < blockFrames; ++i)
                mixed[static_cast<size_t>(i)] = (block[2 * i] + block[2 * i + 1]) * 0.5f;
            appendAll(sink, mixed.data(), blockFrames, "Error writing mono data to target file");
        }
    }
}

// The form of convert that lets no exception out. A cancel is also a runtime_error, so it is
// logged and returned as false like any other failure.
bool FormatConverter::convertFormat(const WaveViewModelDataSource& source, AudioDestBase& sink,
    int targetRate, int targetChannels, uint32_t targetBitDepth, MediaProgressListener* listener)
{
    try {
        convert(source, sink, targetRate, targetChannels, targetBitDepth, listener);
        return true;
    } catch (const std::runtime_error& error) {
        Logger::logf(Logger::Error, "Format conversion failed: %s", error.what());
    } catch (const std::exception& error) {
        Logger::logf(Logger::Error, "Unexpected error during format conversion:: %s", error.what());
    } catch (...) {
        logErrorText("Unknown error during format conversion");
    }
    return false;
}
