/*
 * Keeps exactly one record responsible for freeing an AVFrame: both moves null the source's
 * pointer, while pts and epoch are only copied, so an emptied record still shows its old time.
 */
#include "Video/Frames/DecodedFrame.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <utility>

DecodedFrame::DecodedFrame(AVFrame* f, double p, uint64_t e)
    : frame(f)
    , pts(p)
    , epoch(e)
{
}

DecodedFrame::~DecodedFrame()
{
    reset();
}

DecodedFrame::DecodedFrame(DecodedFrame&& other) noexcept
    : frame(std::exchange(other.frame, nullptr))
    , pts(other.pts)
    , epoch(other.epoch)
{
}

DecodedFrame& DecodedFrame::operator=(DecodedFrame&& other) noexcept
{
    // Without this test a self-move would free the very frame it is meant to keep.
    if (this != &other) {
        reset();
        frame = std::exchange(other.frame, nullptr);
        pts = other.pts;
        epoch = other.epoch;
    }
    return *this;
}

void DecodedFrame::reset()
{
    if (frame)
        av_frame_free(&frame);
    frame = nullptr;
}

AVFrame* DecodedFrame::release()
{
    return std::exchange(frame, nullptr);
}
