/*
 * Produces the clock-drift files in up to three steps: a click track, a rendered clock-face video,
 * and a mux of the two. Requests arrive through generate, which checks the parameters, writes the
 * audio first, then drives a QVideoWriter and a ClockFaceRenderer through encodeClockFaceFrames.
 * With audio wanted, the silent video goes to a temp subfolder and the mux creates the final file
 * from it. The listener kept in m_listener receives step texts and progress, and outputPath is set
 * once a run has succeeded.
 */
#include "Video/ClockFace/ClockDriftGenerator.h"

#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/FFmpeg/FFmpegMux.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Video/ClockFace/ClockFacePipeline.h"
#include "Video/ClockFace/ClockFaceRenderer.h"
#include "Video/Writer/QVideoWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sndfile.h>

#include <cmath>
#include <memory>

namespace {

class ClockDriftGeneratorCreator : public ClockDriftGeneratorBase::Creator {
public:
    ClockDriftGeneratorBase* create() override { return new ClockDriftGenerator; }
};

void show(WaveViewLoadListener* listener, const QString& text)
{
    if (listener)
        listener->startLoading(text, false);
}

} // namespace

void registerClockDriftGeneratorCreator()
{
    // Static because setClockDriftGeneratorCreator receives its address, which has to stay valid
    // after this function returns.
    static ClockDriftGeneratorCreator creator;
    setClockDriftGeneratorCreator(&creator);
}

int ClockDriftGenerator::markerLength(int second)
{
    // 24000 / f is half a period in samples; the length is the smallest whole number of half
    // periods reaching 4800 samples, so the tone stops near a zero crossing and does not click.
    // Second 0: 240 samples, 20 of them, 4800. Second 7 (107 Hz): about 224.3 samples, 22 of them,
    // 4935. From second 0 on the result stays within 5040, below the 12000 cap.
    const double f = 100.0 + second;
    const double h = 24000.0 / f;
    return int(std::min(12000L, std::lround(h * std::ceil(4800.0 / h))));
}

void ClockDriftGenerator::fillSecond(std::vector<float>& block, int second)
{
    // Clears what the previous second left in the reused block, since the tones below write just
    // parts of it.
    block.assign(kSampleRate, 0.0f);
    const double f = 100.0 + second;
    const int length = markerLength(second);
    for (int i = 0; i < length; ++i)
        block[size_t(i)] = float(0.9 * std::sin(2.0 * M_PI * f * i / kSampleRate));
    // The marker is at most 12000 samples long, so it ends before the first click. At 4800 Hz a
    // period is 10 samples, so 480 samples are 48 whole periods, or 10 ms.
    for (int start : { 12000, 24000, 36000 })
        for (int k = 0; k < 480; ++k)
            block[size_t(start + k)] = float(0.6 * std::sin(2.0 * M_PI * 4800.0 * k / kSampleRate));
}

QString ClockDriftGenerator::streamSummary(const QString& probeText)
{
    QStringList entries;
    for (const char* key : { "codec_name", "profile", "pix_fmt", "bits_per_raw_sample", "color_range" }) {
        // The multiline option lets ^ and $ match at line ends inside the probe text. A key that
        // is not found captures an empty string and is skipped below like "N/A".
        const QRegularExpression pattern(
            QStringLiteral("^%1=(.*)$").arg(QLatin1String(key)), QRegularExpression::MultilineOption);
        const QString value = pattern.match(probeText).captured(1).trimmed();
        if (!value.isEmpty() && value != QLatin1String("N/A") && value != QLatin1String("unknown"))
            entries << QStringLiteral("%1=%2").arg(QLatin1String(key), value);
    }
    return entries.isEmpty() ? QStringLiteral("<ffprobe unavailable>") : entries.join(QStringLiteral(", "));
}

bool ClockDriftGenerator::writeClickTrack(const QString& path, double seconds, double audioStart, const QString& prefix)
{
    // The track holds whole seconds, so the duration is rounded first. One hour with a 0.5 s start
    // expects 3600 * 48000 + 24000 = 172824000 frames.
    const long long n = std::llround(seconds);
    const long long silence = audioStart > 0.0 ? std::llround(audioStart * kSampleRate) : 0;
    const long long expected = n * kSampleRate + silence;
    const QByteArray file = path.toUtf8();
    {
        SF_INFO info {};
        SNDFILE* existing = sf_open(file.constData(), SFM_READ, &info);
        if (existing) {
            sf_close(existing);
            // Reuse depends on rate, channel count and length, not on the samples. A track whose
            // writing stopped early is shorter and is written again.
            if (info.samplerate == kSampleRate && info.channels == 1 && info.frames == expected) {
                show(m_listener,
                    QStringLiteral("%1 Click track for %2 already complete - reusing it")
                        .arg(prefix, ClockDriftGeneratorBase::durationText(seconds)));
                return true;
            }
        }
    }
    QFile::remove(path);
    show(m_listener,
        QStringLiteral("%1 Writing click track: %2 s, %3 Hz float mono%4")
            .arg(prefix)
            .arg(seconds, 0, 'f', 0)
            .arg(kSampleRate)
            .arg(audioStart > 0.0 ? QStringLiteral(", starting %1 s in").arg(audioStart, 0, 'f', 3) : QString()));
    IO::makeWritableFolder(path, false); // the folder holding the file

    SF_INFO info {};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* out = sf_open(file.constData(), SFM_WRITE, &info);
    bool ok = out != nullptr;
    std::vector<float> block(kSampleRate, 0.0f);
    // The block is still zero here, so it serves as silence; this loop must run before fillSecond
    // first fills it. A start of 1.5 s is written as pieces of 48000 and 24000 samples.
    for (long long left = silence; ok && left > 0;) {
        const sf_count_t piece = std::min<long long>(left, kSampleRate);
        ok = sf_writef_float(out, block.data(), piece) == piece;
        left -= piece;
    }
    for (long long s = 0; ok && s < n; ++s) {
        fillSecond(block, int(s));
        ok = sf_writef_float(out, block.data(), kSampleRate) == kSampleRate;
        // A false result from setProgress ends the loop and makes the whole call fail, which is
        // how a cancel takes effect here.
        if (ok && m_listener)
            ok = m_listener->setProgress(double(s + 1) * 100.0 / n, 100.0);
    }
    // The file is closed on failure too, so a partial track stays on disk with its shorter length.
    if (out)
        sf_close(out);
    if (!ok)
        logErrorText("ClockDriftGenerator: writing the click track failed");
    return ok;
}

bool ClockDriftGenerator::generate(const ClockDriftParameters& parameters)
{
    return generate(parameters, m_folder, m_listener);
}

bool ClockDriftGenerator::generate(
    const ClockDriftParameters& p, const QString& folderArgument, WaveViewLoadListener* listener)
{
    // writeClickTrack reports through the member, so it has to be set before the first step; it
    // replaces a listener given to setListener.
    m_listener = listener;
    const double seconds = p.durationHours * 3600.0;
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (p.height < 1 || !(p.framesPerSecond > 0.0) || !(seconds > 0.0))
        return false;
    if (!p.videoEnabled && !p.audioEnabled) {
        logErrorText("ClockDriftGenerator: asked for neither video nor audio - there is nothing to generate");
        return false;
    }
    if (folderArgument.isEmpty()) {
        // An empty folder would put the files at the top of the file system.
        logErrorText("ClockDriftGenerator: no output folder given");
        return false;
    }
    QString folder = folderArgument;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    const int steps = p.videoEnabled && p.audioEnabled ? 3 : 1;
    int step = 0;
    // Each call advances the step number, so it must be called once per step and in order. The
    // calls below sit in branches of which one runs.
    auto prefix = [&] { return QStringLiteral("[%1/%2]").arg(++step).arg(steps); };

    const QString clickTrack = folder + clickTrackFileName(p);
    if (p.audioEnabled && !writeClickTrack(clickTrack, seconds, p.audioStartSeconds, prefix()))
        return false;
    if (!p.videoEnabled) {
        if (!QFileInfo::exists(clickTrack))
            return false;
        outputPath = clickTrack;
        return true;
    }

    const QString finalPath = folder + videoFileName(p);
    // With audio, the encoder writes to an intermediate name in temp/, and the mux later reads it
    // to create finalPath. Without audio the encoder writes finalPath directly.
    const QString target = p.audioEnabled
        ? folder + QStringLiteral("temp/") + QFileInfo(finalPath).completeBaseName() + QStringLiteral("_silent.mp4")
        : finalPath;
    QFile::remove(target);
    if (p.audioEnabled) {
        // Tested before the render so that a locked output file stops the run at once and not
        // after a long encode.
        QFile::remove(finalPath);
        if (QFileInfo::exists(finalPath)) {
            logErrorQString(QStringLiteral("ClockDriftGenerator: '%1' already exists and cannot be replaced - it is "
                                           "most likely still open in a player (including this application's own). "
                                           "Close it and generate again.")
                                .arg(finalPath));
            return false;
        }
    }
    const QString absoluteTarget = IO::absoluteFilePath(target);
    IO::makeWritableFolder(absoluteTarget, false); // the folder holding the target

    // Integer arithmetic for a 16:9 picture: a height of 1080 gives 1920, and a remainder is
    // dropped.
    const int width = 16 * p.height / 9;
    {
        auto writer = std::make_unique<QVideoWriter>();
        bool opened = false;
        // A standard exception from openFile is logged and then handled like a false result.
        try {
            opened = writer->openFile(target, width, p.height, QMediaRecorder::HighQuality,
                p.codec == 1 ? QMediaFormat::VideoCodec::H265 : QMediaFormat::VideoCodec::H264, false,
                p.framesPerSecond);
        } catch (const std::exception& e) {
            logErrorText(e.what());
        }
        if (!opened) {
            logErrorQString(QStringLiteral("ClockDriftGenerator: cannot open '%1' for writing").arg(target));
            return false;
        }
        const int renderFrames = totalFrames(p);
        const int leadIn = leadInFrames(p);
        // The renderer wants the lead-in in seconds, so the frame count is divided by the rate: 12
        // frames at 24 fps are 0.5 s.
        auto renderer = std::make_unique<ClockFaceRenderer>(
            width, p.height, p.framesPerSecond, seconds, leadIn / p.framesPerSecond);
        show(listener,
            leadIn < 1 ? QStringLiteral("%1 Rendering clock face: %2 frames").arg(prefix()).arg(renderFrames)
                       : QStringLiteral("%1 Rendering clock face: %2 frames, after %3 lead-in frames")
                             .arg(prefix())
                             .arg(renderFrames)
                             .arg(leadIn));
        const bool encoded = encodeClockFaceFrames(*writer, *renderer, leadIn, renderFrames, p.threadCount, listener);
        // No render outlives encodeClockFaceFrames, so the renderer can go now. The writer is
        // destroyed before the probe and the mux open the file it wrote.
        renderer.reset();
        writer.reset();
        if (!encoded) {
            logErrorText("ClockDriftGenerator: the encode failed, stalled or was cancelled");
            return false;
        }
    }

    const QString probe = FFmpegCommandLine::getVideoStreamReport(absoluteTarget);
    logMessageQString(QStringLiteral("ClockDriftGenerator: encoded stream:\n%1").arg(probe));
    show(listener, QStringLiteral("      encoded as: %1").arg(streamSummary(probe)));

    if (p.audioEnabled) {
        show(listener, QStringLiteral("%1 Muxing the click track into the clip (ALAC, lossless)").arg(prefix()));
        // The cast yields null when the listener is null or does not also implement
        // MediaProgressListener.
        if (!FFmpegCommandLine::muxWithCodec(target, clickTrack, finalPath, QStringLiteral("alac"),
                dynamic_cast<MediaProgressListener*>(listener))) {
            logErrorText("ClockDriftGenerator: muxing the click track failed");
            return false;
        }
    }
    // Covers both routes, the muxed file and the directly encoded one; outputPath keeps its former
    // value on failure.
    if (!QFileInfo::exists(finalPath))
        return false;
    outputPath = finalPath;
    return true;
}
