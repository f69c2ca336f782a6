#pragma once

#include <cstdint>

class VideoFileManager;

// A document time mapped onto the document's video timeline: the block that
// holds it (document seconds), the file and the position in it.
struct VideoSegment {
    bool found = false;
    // The block holds no video file of the document (or is the lead-in).
    bool gap = false;
    int32_t fileNumber = -1;
    double fileTime = 0.0;
    // File time minus document time.
    double offset = 0.0;
    double start = 0.0;
    double end = 0.0;

    // The segment of time t (seconds) on the files' timeline: lead-in, then
    // the blocks of the store's edit list; a time past the end maps onto the
    // last frame.
    static VideoSegment map(VideoFileManager& files, double t);
};
