#pragma once

// Running the ffmpeg and ffprobe tools: locating them, converting files, probing media. The tools
// are started with an argument list, never through a shell. Every operation blocks its calling
// thread (the main thread in practice); convertFile hands on the application's events while it
// waits, the probes do not. Nothing is kept between calls except the suffix set.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <set>

class MediaProgressListener;

namespace FFmpegCommandLine {

constexpr int kFfprobeTimeoutMs = 30000;

// The folder of the running executable, forward slashes; set once by the application object.
void setExecutableFolder(const QString& folder);
QString executableFolder();

// The tool in the Resources folder beside the executable's folder; where the program carries
// no tools there, the one found on PATH. Empty when neither exists.
QString getExecutablePath(bool probe);
QString getFfmpegVersionText();
// Runs the program, waits at most timeoutMs, hands out its whole standard output.
bool runFfprobe(const QString& program, const QStringList& arguments, QByteArray& output,
    int timeoutMs = kFfprobeTimeoutMs);

std::set<QString> getSupportedExtensions();
// Runs ffmpeg from input to output (container from the output's suffix); true when ffmpeg
// exited with code 0. The output is removed first and again after a failure or cancel.
bool convertFile(const QString& inputPath, const QString& outputPath, MediaProgressListener* listener,
    const QStringList& extraArguments, double lengthSeconds);
// The argument list of that run.
QStringList conversionArguments(
    const QString& inputPath, const QString& outputPath, const QStringList& extraArguments);
// A path that ffmpeg and ffprobe cannot take for an option or a protocol: relative paths get
// "./" in front.
QString safeMediaPath(const QString& path);

// stillPicture, when given, tells whether the first video stream is a still (a cover picture)
// rather than pictures on a time line.
bool probeVideo(const QString& path, double& duration, bool& hasVideo, int& width, int& height,
    bool* stillPicture = nullptr);
bool probeAudioFormat(const QString& path, int& sampleRate, int& channels, int& bitsPerSample);
QString getVideoStreamReport(const QString& path);
QString getMediaInfoText(const QString& path, bool includeVideo);
bool getVideoRotation(const QString& path, double& degrees);

// Parts of the probes that work on ffprobe's answer alone.
QString mediaInfoTextFromJson(const QByteArray& json, bool includeVideo);
bool rotationFromJson(const QByteArray& json, double& degrees);
double normaliseRotation(double angle);
QString frameRateText(const QString& averageFrameRate);

} // namespace FFmpegCommandLine

QString formatFileSize(double bytes);
QString formatBitRate(double bitsPerSecond);
