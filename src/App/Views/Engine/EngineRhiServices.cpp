/*
 * Passes the calls of the renderer and the graph window straight on to the engine and holds no
 * state of its own besides the reference.
 */
#include "App/Views/Engine/EngineRhiServices.h"

#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

EngineRhiServices::EngineRhiServices(AppEngine& engine)
    : m_engine(engine)
{
}

QRecursiveMutex& EngineRhiServices::updateMutex()
{
    return m_engine.getUpdateMutex();
}

uint64_t EngineRhiServices::updateGeneration() const
{
    return m_engine.getUpdateGeneration();
}

bool EngineRhiServices::hasActiveSession() const
{
    return m_engine.hasActiveSession();
}

void EngineRhiServices::beginFileOperation()
{
    m_engine.beginFileOperation();
}

void EngineRhiServices::endFileOperation()
{
    m_engine.endFileOperation();
}

void EngineRhiServices::tick()
{
    // The time comes from the engine itself, so the caller needs no clock of its own.
    m_engine.tick(m_engine.getElapsedNs());
}

const Options::OptionAttributes& EngineRhiServices::mainOptions()
{
    return m_engine.getOptions();
}
