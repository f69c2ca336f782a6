/*
 * Rounds a time to a frame of the edit list, looks up the block there and converts the block's
 * frame figures back to seconds.
 */
#include "Video/View/VideoSegment.h"

#include "Video/Player/VideoBlockLookup.h"
#include "Video/Store/VideoFileManager.h"

#include <algorithm>
#include <cmath>

VideoSegment VideoSegment::map(VideoFileManager& files, double t)
{
    VideoSegment segment;
    const double rate = files.sampleRate();
    const DataManager& list = files.editList();
    const int64_t total = int64_t(list.table().endFrame) + list.leadIn();
    // Written as a negation so that a NaN rate is rejected too; the result then keeps found false.
    if (!(rate > 0.0) || total < 1)
        return segment;
    const double scaled = std::max(t, 0.0) * rate;
    // With a rate of 100 and 80 frames, t = 1 gives frame 100, clamped to 79.
    const int64_t frame = std::clamp<int64_t>(int64_t(scaled + 0.5), 0, total - 1);
    BlockSegment here;
    BlockSegment next;
    if (!VideoBlockLookup::lookup(list.table(), list.leadIn(), int32_t(frame), here, next))
        return segment;
    segment.found = true;
    segment.gap = !files.hasFile(here.filen);
    segment.fileNumber = here.filen;
    segment.fileTime = (double(here.offst) + double(frame)) / rate;
    segment.offset = double(here.offst) / rate;
    segment.start = here.start / rate;
    segment.end = here.end / rate;
    return segment;
}
