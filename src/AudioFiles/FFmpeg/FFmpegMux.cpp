/*
 * Joins a copied video stream with a newly encoded audio track by running ffmpeg and waiting for
 * it in a polling loop. muxVideoAndAudio does the work, and the two shorter entry points only fill
 * in its codec, rate or length. ffmpeg writes to a partial file, which takes the output's place
 * only after a clean exit; the other ways out after the start remove it. While ffmpeg runs, its
 * standard error is read piece by piece, and lastFrameTime turns each piece into a position for
 * the progress display.
 */
#include "AudioFiles/FFmpeg/FFmpegMux.h"

#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/FFmpeg/FFmpegProcessConverter.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/PartialFile.h"
#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace FFmpegCommandLine {

namespace {

// Longest wait for a killed ffmpeg to end before its partial file is removed.
constexpr int kKillWaitMs = 3000;
// Length of one wait in the polling loop, and so roughly how often progress and cancellation are
// looked at.
constexpr int kPassWaitMs = 10;

// "/v/out.mp4" gives "/v/.part-out.mp4". Staying in the same folder also keeps the final move
// within one volume.
QString partialPath(const QString& outputPath)
{
    // Same folder and suffix: ffmpeg chooses the container from the suffix.
    const QFileInfo info(outputPath);
    return info.absolutePath() + QStringLiteral("/.part-") + info.fileName();
}

} // namespace

// The codec options stand after both inputs and before the output, so they apply to the output.
// The list holds no overwrite option, so ffmpeg would ask about an existing file; the caller has
// to remove it first. A rate below 1 leaves out "-b:a".
QStringList muxArguments(const QString& videoPath, const QString& audioPath, const QString& audioCodec,
    const QString& outputPath, int32_t bitRateKbps)
{
    QStringList arguments { QStringLiteral("-i"), safeMediaPath(videoPath), QStringLiteral("-i"),
        safeMediaPath(audioPath), QStringLiteral("-vcodec"), QStringLiteral("copy"),
        QStringLiteral("-acodec"), audioCodec };
    if (bitRateKbps >= 1)
        arguments += { QStringLiteral("-b:a"), QStringLiteral("%1k").arg(bitRateKbps) };
    arguments += { safeMediaPath(outputPath), QStringLiteral("-debug_ts"), QStringLiteral("-hide_banner") };
    return arguments;
}

// A piece with "frame_pts_time:12.48 time_base:1/25" gives 12.48. Frames without a numeric time do
// not match, and seconds keeps its old value when false is returned.
bool lastFrameTime(const QString& text, double& seconds)
{
    static const QRegularExpression pattern(QStringLiteral("frame_pts_time:(\\d+\\.\\d+)\\stime_base:"));
    QRegularExpressionMatch last;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        last = it.next();
    if (!last.hasMatch())
        return false;
    seconds = last.captured(1).toDouble();
    return true;
}

bool muxVideoAndAudio(const QString& videoPath, const QString& audioPath, const QString& audioCodec,
    const QString& outputPath, MediaProgressListener* listener, int32_t bitRateKbps, double lengthSeconds)
{
    const QString program = getExecutablePath(false);
    if (program.isEmpty())
        return false;
    // Returns false so that both places that use it, before the start and after a failed
    // replacement, can log and leave in one statement.
    const auto cannotReplace = [&] {
        logErrorQString(
            QStringLiteral("ffmpeg mux: cannot replace the existing output file '%1'. It is most "
                           "likely still open - in this application's video player, or in another "
                           "program - so it can be neither deleted nor overwritten.")
                .arg(outputPath));
        return false;
    };
    // A folder at the output path can never be replaced by the joined file: nothing is started.
    if (QFileInfo(outputPath).isDir())
        return cannotReplace();
    const QString partPath = partialPath(outputPath);
    // A partial file left by an earlier run would make ffmpeg ask before overwriting it.
    IO::removeFile(partPath);
    const QStringList arguments = muxArguments(videoPath, audioPath, audioCodec, partPath, bitRateKbps);
    logMessageQString(QStringLiteral("ffmpeg mux: %1 %2").arg(program, arguments.join(QLatin1Char(' '))));

    double length = lengthSeconds;
    // Only an exact 0 asks for the duration. If the probe fails, length stays 0 and the join runs
    // without percentages.
    if (length == 0) {
        bool hasVideo = false;
        int width = 0;
        int height = 0;
        double duration = 0;
        if (probeVideo(videoPath, duration, hasVideo, width, height))
            length = duration;
    }

    const FrameNumberFormatter formatter(false, false, length);
    QElapsedTimer timer;
    timer.start();
    if (listener)
        listener->startProgress(QCoreApplication::translate("QObject", "Adding audio track"), true);

    // Length 0: progress comes from the "-debug_ts" lines of standard error, not "-progress".
    FFmpegProcessConverter converter(listener, 0);
    QProcess* process = converter.process();
    process->start(program, arguments, QIODevice::ReadWrite);
    // When the start fails, the loop below is skipped and control falls through to the error
    // report at the end.
    const bool started = process->waitForStarted();
    int previousRounded = 0;
    // Reads what has arrived since the last pass and reports when the rounded percentage is above
    // the previous one. With a length of 120 seconds, a frame at 30 gives 25 percent; adding 0.5
    // and cutting off gives 25.
    auto takeProgress = [&] {
        const QString text = QString::fromUtf8(process->readAllStandardError());
        double t = 0;
        // Without a known length there is no percentage to show.
        if (length <= 0 || !lastFrameTime(text, t))
            return;
        const double percent = t / length * 100.0;
        // The clamp keeps the value inside the int range, because converting a larger double to
        // int is undefined.
        const double half = std::clamp(percent < 0 ? percent - 0.5 : percent + 0.5, -2.0e9, 2.0e9);
        const int rounded = static_cast<int>(half);
        if (listener && rounded > previousRounded)
            listener->setProgress(percent);
        previousRounded = rounded;
    };
    while (started && process->state() != QProcess::NotRunning) {
        // Lets the application handle its events, so a cancel request from the user interface can
        // reach the listener.
        QCoreApplication::processEvents();
        process->waitForFinished(kPassWaitMs);
        takeProgress();
        if (listener && listener->isCancelled()) {
            process->kill();
            // The process must have ended before the removal, since some systems refuse to delete
            // a file that is still open.
            process->waitForFinished(kKillWaitMs);
            IO::removeFile(partPath);
            Logger::logf(Logger::Error, "ffmpeg mux cancelled by user after %.2f seconds.",
                static_cast<double>(timer.elapsed()) / 1000.0);
            return false;
        }
    }
    takeProgress();
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    // The exit code means something only after a normal exit, so a crash is ruled out separately.
    const bool succeeded = started && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // The old output stays until the joined file is whole; then it is replaced in one step.
    if (succeeded
        && PartialFile::moveOver(QFile::encodeName(partPath).toStdString(), QFile::encodeName(outputPath).toStdString())) {
        Logger::logf(Logger::Message, "ffmpeg mux completed after %.2f seconds (%s).", seconds,
            formatter.formatStdString(2, true, seconds).c_str());
        flushLog();
        return true;
    }
    IO::removeFile(partPath);
    // ffmpeg did its part here and only the move failed, so the message is about the output file
    // and not about ffmpeg.
    if (succeeded)
        return cannotReplace();
    Logger::logf(Logger::Error, "ffmpeg mux returned error %i (%s) after %.2f seconds (exit code %i).",
        static_cast<int>(process->error()), process->errorString().toUtf8().constData(), seconds,
        started ? process->exitCode() : -1);
    return false;
}

// Fixes the codec to "aac" and leaves rate and length to the caller.
bool muxWithAac(const QString& videoPath, const QString& audioPath, const QString& outputPath,
    MediaProgressListener* listener, int32_t bitRateKbps, double lengthSeconds)
{
    return muxVideoAndAudio(
        videoPath, audioPath, QStringLiteral("aac"), outputPath, listener, bitRateKbps, lengthSeconds);
}

// Passing 0 for rate and length selects ffmpeg's default rate and a probe of the video for its
// duration.
bool muxWithCodec(const QString& videoPath, const QString& audioPath, const QString& outputPath,
    const QString& audioCodec, MediaProgressListener* listener)
{
    return muxVideoAndAudio(videoPath, audioPath, audioCodec, outputPath, listener, 0, 0);
}

} // namespace FFmpegCommandLine
