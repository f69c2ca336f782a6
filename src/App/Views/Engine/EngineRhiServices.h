#pragma once

#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Window/RhiGraphEngine.h"

class AppEngine;

// The engine as the renderer's lock and as the graph window's engine: its update mutex and
// generation, whether a document is active, its file-operation count, its tick and its main option
// set. Nothing in the program suspends rendering, so the render-suspended flag stays clear.
// Threads: updateGeneration, isRenderSuspended and hasActiveSession are read on the render thread
// (the last one while the main thread waits); the rest on the main thread. The engine is not owned
// and outlives rendering.
class EngineRhiServices : public RhiRenderLock, public RhiGraphEngine {
public:
    explicit EngineRhiServices(AppEngine& engine);

    QRecursiveMutex& updateMutex() override;
    uint64_t updateGeneration() const override;
    // None: nothing sets this flag; a pause turns the graph window's rendering off (RhiRenderPause).
    bool isRenderSuspended() const override { return false; }

    bool hasActiveSession() const override;
    void beginFileOperation() override;
    void endFileOperation() override;
    void tick() override;
    const Options::OptionAttributes& mainOptions() override;

private:
    AppEngine& m_engine;
};
