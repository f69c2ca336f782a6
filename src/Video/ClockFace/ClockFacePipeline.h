#pragma once

// Feeds the clock-drift clip to an open writer: the lead-in frames, then the frames of the
// reference proper, rendered serially (renderThreads < 1) or on a private pool that keeps at most
// min(2 x threads, 512 MiB of frames) renders in flight ahead of the encoder. A listener sees the
// percentage after every frame and, about once a second, the achieved frame rate as its detail.
//
// Threads: call on the GUI thread (the writer turns the event loop). Pool renders share only the
// const renderer; results are consumed in frame order on the calling thread, and no render
// outlives the call.

class ClockFaceRenderer;
class QVideoWriter;
class WaveViewLoadListener;

// True when the writer took every frame and the run was not cancelled. The listener may be null.
bool encodeClockFaceFrames(QVideoWriter& writer, const ClockFaceRenderer& renderer, int leadInFrames,
    int renderFrames, int renderThreads, WaveViewLoadListener* listener);

// The number of renders kept in flight for the threads and the frame size.
int clockFaceQueueDepth(int renderThreads, int width, int height);
