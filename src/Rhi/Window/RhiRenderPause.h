#pragma once

// Scope guard for long or modal main-thread work: switches the graph
// window's rendering off (when it was on) and counts a running file
// operation in the engine; undoes both when it ends. Guards nest: only the
// outermost one that switched rendering off switches it back on.
//
// Threads: main thread.

class RhiRenderPause {
public:
    RhiRenderPause();
    ~RhiRenderPause();
    RhiRenderPause(const RhiRenderPause&) = delete;
    RhiRenderPause& operator=(const RhiRenderPause&) = delete;
    RhiRenderPause(RhiRenderPause&&) = delete;
    RhiRenderPause& operator=(RhiRenderPause&&) = delete;

    bool pausedRendering() const { return m_pausedRendering; }

private:
    bool m_pausedRendering;
};
