#pragma once

// The small value types of the filmstrips: which thumbnail a tile holds, what one strip frame
// shows, and how the strip's host maps audio frames to pixels.

#include <cstdint>
#include <tuple>

// A thumbnail: a frame of one video file of the document's store; file -1 is no video.
struct FilmstripFrameKey {
    int32_t file = -1;
    int32_t frame = -1;

    bool hasFile() const { return file >= 0; }
    friend bool operator==(const FilmstripFrameKey&, const FilmstripFrameKey&) = default;
    friend bool operator<(const FilmstripFrameKey& a, const FilmstripFrameKey& b)
    {
        return std::tie(a.file, a.frame) < std::tie(b.file, b.frame);
    }
};

// One thumbnail slot of a strip frame: a video frame of the document (per-frame mode) or a
// column (column mode), the atlas tile it uses (index mod 256) and its thumbnail.
struct FilmstripItem {
    int32_t tile = 0;
    int32_t index = 0;
    FilmstripFrameKey key;
};

// Audio frames to pixels of the host's time axis: x = (a - startFrame) * pixelsPerFrame +
// pixelOffset, and back. scale must be positive for a usable mapping.
struct TimeAxisMapping {
    double scale = 0.0;
    double startFrame = 0.0;
    double pixelsPerFrame = 0.0;
    double framesPerPixel = 0.0;
    double pixelOffset = 0.0;

    double pixelOf(double audioFrame) const { return (audioFrame - startFrame) * pixelsPerFrame + pixelOffset; }
    double frameAt(double pixel) const { return (pixel - pixelOffset) * framesPerPixel + startFrame; }
};
