#pragma once

// Joining a video file and an audio file into one output through ffmpeg: the video is copied,
// the audio encoded with the given codec. Blocks the calling thread (the main thread) until ffmpeg
// ends, handing on the application's events at every pass, with progress and cancellation through
// the listener. ffmpeg writes a partial file beside the output that is renamed after success, so
// a failed or cancelled join leaves no half-written output behind.

#include <QString>
#include <QStringList>

#include <cstdint>

class MediaProgressListener;

namespace FFmpegCommandLine {

// bitRateKbps 0 gives ffmpeg's default rate; lengthSeconds 0 asks ffprobe for the video's duration.
bool muxVideoAndAudio(const QString& videoPath, const QString& audioPath, const QString& audioCodec,
    const QString& outputPath, MediaProgressListener* listener, int32_t bitRateKbps, double lengthSeconds);
bool muxWithAac(const QString& videoPath, const QString& audioPath, const QString& outputPath,
    MediaProgressListener* listener, int32_t bitRateKbps, double lengthSeconds);
bool muxWithCodec(const QString& videoPath, const QString& audioPath, const QString& outputPath,
    const QString& audioCodec, MediaProgressListener* listener);

// The argument list of a join that writes to outputPath.
QStringList muxArguments(const QString& videoPath, const QString& audioPath, const QString& audioCodec,
    const QString& outputPath, int32_t bitRateKbps);
// The time of the last "-debug_ts" frame line of a piece of ffmpeg's standard error; false without one.
bool lastFrameTime(const QString& text, double& seconds);

} // namespace FFmpegCommandLine
