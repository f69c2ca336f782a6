/*
 * Keeps the process-wide engine pointer; while it is null, instance() serves a built-in engine
 * created on first use.
 */
#include "Rhi/Window/RhiGraphEngine.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
std::atomic<RhiGraphEngine*> g_engine { nullptr };
const InstallationPoint installationPoint("RhiGraphEngine", [] { return g_engine.load() != nullptr; });

RhiLocalGraphEngine& builtIn()
{
    static RhiLocalGraphEngine engine;
    return engine;
}
}

RhiGraphEngine& RhiGraphEngine::instance()
{
    // Pairs with the release store in install, so the engine's construction is visible too.
    RhiGraphEngine* engine = g_engine.load(std::memory_order_acquire);
    return engine ? *engine : builtIn();
}

void RhiGraphEngine::install(RhiGraphEngine* engine)
{
    g_engine.store(engine, std::memory_order_release);
}
