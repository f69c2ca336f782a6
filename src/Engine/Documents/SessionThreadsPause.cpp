#include "Engine/Documents/SessionThreadsPause.h"

#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"

SessionThreadsPause::SessionThreadsPause(AppEngine& engine)
    : m_engine(engine)
{
    m_engine.forEachSession([](FileSession& window) { window.stopAllThreads(); }, true);
}

SessionThreadsPause::~SessionThreadsPause()
{
    // The operation may have closed windows: only those open now are visited.
    m_engine.forEachSession([](FileSession& window) { window.resumeAllThreads(); }, true);
}
