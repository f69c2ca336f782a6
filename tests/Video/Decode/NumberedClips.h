#pragma once

// Video clips made at test time with the ffmpeg tool: every frame shows its
// own number as a pattern of 12 black or white blocks, which survives
// compression and reads back from the decoded luma plane.

#include "TestSupport/TempDir.h"

#include <QImage>
#include <QStringList>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

struct AVFrame;

namespace NumberedClips {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct ClipOptions {
    int frames = 75;
    int fps = 30;
    int gop = 30; // keyframe interval
    bool withAudio = true;
    std::string extension = "mp4";
    std::string codec = "libx264";
};

// Writes the clip; false when ffmpeg failed (the reason goes to stderr).
bool makeClip(const std::filesystem::path& file, const ClipOptions& options = {});
// Runs the ffmpeg tool with the arguments; whether it ended with status 0.
bool runTool(const QStringList& arguments);
// A WAV file with a sine and no video.
bool makeAudioOnly(const std::filesystem::path& file);

// The frame number a decoded picture shows; -1 when unreadable.
int readFrameNumber(const AVFrame* frame);
int readImageNumber(const QImage& image);

QString q(const std::filesystem::path& path);

// Lines the process log got since the last call of added (opens the log at
// Debug level in a file of its own).
class LogCapture {
public:
    LogCapture();
    std::string added();
    static int countOf(const std::string& text, const std::string& part);

private:
    TestSupport::TempDir m_dir;
    std::filesystem::path m_file;
    size_t m_read = 0;
};

} // namespace NumberedClips
