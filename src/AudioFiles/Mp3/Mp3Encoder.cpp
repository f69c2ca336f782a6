/*
 * Turns a reader's frames into an MP3 file through Mp3Writer. Both path-taking entry points log
 * the settings, make sure LAME is loaded, check the reader and build a writer; they differ only in
 * whether a preset or a quality configures it. The shared path then runs the frame loop, which
 * rewinds the reader and passes blocks of floats, converted to 16-bit samples, to the writer. The
 * writer is finished only after every frame went through, so a failed or cancelled run never
 * replaces the target.
 */
#include "AudioFiles/Mp3/Mp3Encoder.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Mp3/Mp3Writer.h"
#include "AudioFiles/Store/FileManagerReader.h"
#include "AudioFiles/Store/StoreTexts.h"
#include "Core/Log/Logger.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <cmath>
#include <vector>

namespace {

// A full stereo block is 327680 samples, or 655360 bytes for the writer, which keeps its counts
// well inside an int.
constexpr int32_t kMp3BlockFrames = 163840;

// Full scale 1.0 becomes 32767 and 0.5 becomes 16384. Louder input is clipped, so -1.5 gives
// -32768; the clamp must come before the cast, because casting a float outside the range of
// int16_t is undefined.
int16_t toShort(float value)
{
    const float scaled = std::round(value * 32767.0f);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

bool checkReader(FileManagerReader& reader, int64_t frames)
{
    if (frames < 1) {
        logErrorText("Invalid number of frames specified for MP3 encoding");
        return false;
    }
    if (reader.sampleRate() < 1) {
        logErrorText("Invalid sample rate for MP3 encoding");
        return false;
    }
    // The writer treats any count other than 2 as mono, so more channels would be encoded as one
    // stream of mixed-up samples.
    if (reader.channelCount() != 1 && reader.channelCount() != 2) {
        logErrorQString(QStringLiteral("Unsupported number of channels for MP3 encoding: %1").arg(reader.channelCount()));
        return false;
    }
    return true;
}

// Expects a writer fresh from one of its factories. Failures inside the loop are logged there,
// those of the setup and of finish() here.
bool encodeWith(Mp3Writer& writer, FileManagerReader& reader, int64_t frames, MediaProgressListener* listener)
{
    bool encoded = false;
    if (!writer.isReady()) {
        logErrorQString(QStringLiteral("Failed to initialize MP3 encoder: %1")
                            .arg(writer.errorText().isEmpty() ? QStringLiteral("Unknown error") : writer.errorText()));
    } else if (encodeMp3Frames(writer, reader, frames, listener)) {
        // This is the step that renames the partial file over the target, so it must not run after
        // an incomplete loop.
        encoded = writer.finish();
        if (!encoded)
            logErrorQString(QStringLiteral("MP3 encoding failed: %1").arg(writer.errorText()));
    }
    // Runs after a cancellation or a short read too; the reason is then empty, because no
    // operation on the output file failed.
    if (!encoded)
        MediaProgressListener::report(listener, writer.systemReason());
    return encoded;
}

} // namespace

bool encodeMp3WithPreset(const std::string& path, FileManagerReader& reader, int64_t frames, uint32_t presetIndex,
    MediaProgressListener* listener)
{
    const QString target = QString::fromStdString(path);
    logMessageQString(QStringLiteral("Starting mp3 encoding of file %1").arg(target));
    logMessageQString(QStringLiteral("Mp3 Preset: %1  SampleRate: %2  NumChannels: %3")
                          .arg(presetIndex)
                          .arg(reader.sampleRate())
                          .arg(reader.channelCount()));
    // Both checks come before the writer exists, so a refusal here reserves no partial file.
    if (!Mp3Writer::ensureLoaded() || !checkReader(reader, frames))
        return false;
    // The factory returns a writer even when its setup failed, so the dereference holds. The
    // temporary lives until the whole return expression is done, and its destructor then removes
    // an unfinished file.
    return encodeWith(
        *Mp3Writer::withPreset(target, presetIndex, reader.sampleRate(), reader.channelCount()), reader, frames, listener);
}

bool encodeMp3WithQuality(const std::string& path, FileManagerReader& reader, int64_t frames, int quality,
    MediaProgressListener* listener)
{
    const QString target = QString::fromStdString(path);
    logMessageQString(QStringLiteral("Starting mp3 encoding of file %1").arg(target));
    logMessageQString(QStringLiteral("Mp3 Quality: %1  SampleRate: %2  NumChannels: %3")
                          .arg(quality)
                          .arg(reader.sampleRate())
                          .arg(reader.channelCount()));
    if (!Mp3Writer::ensureLoaded() || !checkReader(reader, frames))
        return false;
    return encodeWith(
        *Mp3Writer::withQuality(target, quality, reader.sampleRate(), reader.channelCount()), reader, frames, listener);
}

// Leaves the writer unfinished: the caller still has to call finish() after a true result.
bool encodeMp3Frames(Mp3Writer& writer, FileManagerReader& reader, int64_t frames, MediaProgressListener* listener)
{
    QElapsedTimer timer;
    timer.start();
    const int channels = reader.channelCount();
    std::vector<float> floats(static_cast<size_t>(kMp3BlockFrames) * static_cast<size_t>(channels));
    std::vector<int16_t> shorts(floats.size());
    if (listener != nullptr)
        listener->startProgress(StoreTexts::text(66), true);
    reader.rewind();
    int64_t remaining = frames;
    while (remaining > 0) {
        // The last block may be shorter: 400000 frames go through as 163840, 163840 and 72320.
        const int32_t k = static_cast<int32_t>(std::min<int64_t>(remaining, kMp3BlockFrames));
        // A short read fails the whole encoding instead of producing an MP3 that ends early.
        if (reader.readFloatFrames(floats.data(), k) != k) {
            logErrorText("Failed to read expected number of frames from input file");
            return false;
        }
        const size_t samples = static_cast<size_t>(k) * static_cast<size_t>(channels);
        std::transform(floats.begin(), floats.begin() + static_cast<std::ptrdiff_t>(samples), shorts.begin(), toShort);
        if (!writer.write(shorts.data(), static_cast<int64_t>(samples) * 2)) {
            logErrorQString(QStringLiteral("MP3 encoding failed: %1").arg(writer.errorText()));
            return false;
        }
        remaining -= k;
        // With 400000 frames the first block reports 40.96 percent. The listener is also asked
        // after the last block, so a cancellation at 100 percent still discards the file.
        if (listener != nullptr && !listener->setProgress(double(frames - remaining) * 100.0 / double(frames))) {
            Logger::logf(3, "Mp3 encoding cancelled by user.");
            return false;
        }
    }
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    const FrameNumberFormatter formatter(false, false, seconds);
    Logger::logf(3, "Mp3 encoding completed after %.2f seconds (%s).", seconds,
        formatter.formatStdString(2, true, seconds).c_str());
    return true;
}
