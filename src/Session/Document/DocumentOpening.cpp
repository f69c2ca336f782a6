/*
 * Creates the session first and loads the file into it, so a failed load has a session to close;
 * activation comes last, on success alone.
 */
#include "Session/Document/DocumentOpening.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"

SessionHandle* openFileInNewWindow(AppEngine& engine, const std::string& path, WaveViewLoadListener* listener)
{
    FileSession* session = engine.createSession(false, nullptr, nullptr);
    auto* window = dynamic_cast<SessionHandle*>(session);
    if (!window || !window->openFile(path, listener)) {
        if (session)
            engine.closeSession(session);
        return nullptr;
    }
    engine.activateSession(window, true);
    return window;
}
