/*
 * Default behaviour shared by the engine's states: pending analysis runs through the open sessions
 * only while the engine's busy counter is zero, and the other commands are passed back to the
 * engine.
 */
#include "Engine/States/AppEngineState.h"

#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Documents/FileSession.h"

void AppEngineState::updateViews()
{
    if (m_engine->busyCounter() == 0)
        processPendingUpdates();
}

bool AppEngineState::processPendingUpdates()
{
    if (m_engine->sessions().empty())
        return true;
    for (;;) {
        bool workFound = false;
        for (const auto& session : m_engine->sessions()) {
            if (m_engine->busyCounter() != 0)
                return false;
            // updateAnalysis stands first so that it runs for this session even when an earlier
            // one already found work.
            workFound = session->updateAnalysis() || workFound;
        }
        if (!workFound)
            return true;
    }
}

void AppEngineState::goToEnd()
{
    m_engine->moveToEnd(false);
}

void AppEngineState::onCursorMoved()
{
    if (AppEngineState* current = m_engine->currentState())
        current->updateViews();
}

void AppEngineState::onDeviceChange()
{
    m_engine->setDeviceRescanPending(true);
}
