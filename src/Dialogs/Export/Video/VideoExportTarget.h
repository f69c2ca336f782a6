#pragma once

#include "Core/Frames/FrameRange.h"

#include <string>

class MediaProgressListener;
namespace Options {
class VideoExportOptions;
}

// What the video export needs of a document beyond ExportTarget: its video and the export of
// it with the audio. The document handle implements it; main thread only; not owned.
class VideoExportTarget {
public:
    virtual bool hasVideo() const = 0;
    // Frames per second of the source video; 0 or less when unknown.
    virtual double videoFrameRate() const = 0;
    // Writes the video over the range (empty: all) as an MP4 file at path.
    virtual bool exportVideo(const std::string& path, MediaProgressListener* listener,
        const Options::VideoExportOptions& options, FrameRange range)
        = 0;

protected:
    VideoExportTarget() = default;
    VideoExportTarget(const VideoExportTarget&) = default;
    VideoExportTarget& operator=(const VideoExportTarget&) = default;
    ~VideoExportTarget() = default;
};
