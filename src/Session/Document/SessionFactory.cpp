#include "Session/Document/SessionFactory.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Operations/FileSessionOperations.h"

#include <utility>

SessionFactory::SessionFactory(AppEngine& engine, SessionEnvironment environment)
    : m_engine(engine)
    , m_environment(std::move(environment))
{
}

std::unique_ptr<FileSession> SessionFactory::createSession(FileSession* other)
{
    // The engine's folders and database exist only once its implementation does, after this
    // factory was made: an environment without a cache folder takes the engine's.
    SessionEnvironment environment = m_environment;
    if (!environment.cacheFolder) {
        environment.cacheFolder = &m_engine.getCacheFiles();
        if (!environment.cacheDatabase)
            environment.cacheDatabase = m_engine.getCacheDatabase();
        if (environment.tempFolder.empty())
            environment.tempFolder = m_engine.getTempFolder();
    }
    return std::make_unique<SessionHandle>(m_engine, environment, dynamic_cast<SessionHandle*>(other));
}

void SessionFactory::stopSessions()
{
    FileSessionOperations::StopAllThreads stop;
    m_engine.applyToAllSessions(stop);
    FileSessionOperations::SaveCacheFiles save;
    m_engine.applyToAllSessions(save);
}
