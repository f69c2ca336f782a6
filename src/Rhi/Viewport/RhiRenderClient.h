#pragma once

// What the renderer asks of the window it draws: fill the frame's draw list.
// The graph window implements it; the renderer finds it by casting its
// window. A window that emits continuousUpdateChanged(bool) has it followed
// by the viewport item's continuous updates.
//
// Threads: called on the render thread during synchronisation, while the
// main thread is blocked.

struct RhiRenderContext;

class RhiRenderClient {
public:
    virtual ~RhiRenderClient();
    virtual void synchronizeRenderThread(RhiRenderContext& ctx) = 0;
};
