/*
 * Stands in for documents in the export tests by writing files and following a preset outcome.
 * Each call is recorded first, then a file is written in full or in part, and a cancel or a
 * failure is passed to the progress listener. Only the Write outcome can return true, so callers
 * can be tested on the partial files the others leave. For audio, a reader returns the facts of a
 * finished file for comparison.
 */
#include "ExportDoubles.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"

#include <sndfile.h>

#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

bool TargetDouble::write(const std::string& file, MediaProgressListener* listener,
    const Options::AudioExportOptions& options, FrameRange range, bool asHeard)
{
    // Recorded before the file is opened, so an attempt that fails counts as a call too.
    calls.push_back({ file, asHeard, range, options.format, options.bitDepth });
    const QString ext = QFileInfo(QString::fromStdString(file)).suffix().toLower();
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = 1;
    if (ext == QLatin1String("flac"))
        info.format = SF_FORMAT_FLAC | (options.bitDepth == 16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_24);
    else if (ext == QLatin1String("ogg"))
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    else if (ext == QLatin1String("opus"))
        info.format = SF_FORMAT_OGG | SF_FORMAT_OPUS;
    else
        info.format = SF_FORMAT_WAV | (options.bitDepth == 16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_24);
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out)
        return false;
    // An empty range stands for the whole length: 48000 frames by default, while 1500 to 2500
    // gives 1000.
    const int32_t frames = range.isEmpty() ? length : range.end - range.start;
    std::vector<float> samples(static_cast<size_t>(frames));
    // The two levels let a test tell from the peak which kind of export was made, about 0.25 or
    // 0.5.
    const float level = asHeard ? 0.25f : 0.5f;
    for (int32_t i = 0; i < frames; ++i)
        samples[size_t(i)] = level * std::sin(2.0f * float(M_PI) * 440.0f * float(i) / float(rate));
    // The second part is computed as the remainder, so an odd count loses nothing: 1001 frames are
    // written as 500 and 501.
    const sf_count_t half = frames / 2;
    // Cleared so that the reason reported below is not left over from an earlier call.
    errno = 0;
    bool ok = sf_writef_float(out, samples.data(), half) == half;
    if (ok && outcome == Outcome::CancelMidway)
        if (auto* dialog = dynamic_cast<QProgressDialog*>(listener))
            emit dialog->canceled(); // what its Cancel button sends
    if (ok && outcome == Outcome::Write)
        ok = sf_writef_float(out, samples.data() + half, frames - half) == frames - half;
    // Writers tell the progress display why they failed, in the system's words.
    if (!ok)
        MediaProgressListener::report(listener, QString::fromLocal8Bit(std::strerror(errno)));
    else if (outcome == Outcome::FailMidway)
        MediaProgressListener::report(listener, QStringLiteral("No space left on device"));
    // sf_close() stands first so that the file is closed even when a write has failed.
    ok = sf_close(out) == 0 && ok;
    return ok && outcome == Outcome::Write;
}

// A file that cannot be opened gives the default facts, with readable false and all counts zero.
SoundFacts soundFactsOf(const std::string& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    SoundFacts facts;
    if (!file)
        return facts;
    facts.readable = true;
    facts.format = info.format;
    facts.channels = info.channels;
    facts.frames = info.frames;
    // Samples are interleaved, so the buffer holds frames times channels.
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    for (float s : samples)
        facts.peak = std::max(facts.peak, double(std::fabs(s)));
    sf_close(file);
    return facts;
}

bool VideoTargetDouble::exportVideo(const std::string& path, MediaProgressListener* listener,
    const Options::VideoExportOptions& options, FrameRange range)
{
    calls.push_back({ path, range, options });
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Written for every outcome, so a failed or cancelled export leaves a file behind.
    std::fputs("part", file);
    std::fclose(file);
    if (outcome == TargetDouble::Outcome::CancelMidway)
        if (auto* dialog = dynamic_cast<QProgressDialog*>(listener))
            emit dialog->canceled();
    if (outcome == TargetDouble::Outcome::FailMidway)
        MediaProgressListener::report(listener, QStringLiteral("No space left on device"));
    return outcome == TargetDouble::Outcome::Write;
}
