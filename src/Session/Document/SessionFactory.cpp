#include "Session/Document/SessionFactory.h"

#include "Session/Document/SessionHandle.h"

#include <utility>

SessionFactory::SessionFactory(AppEngine& engine, SessionEnvironment environment)
    : m_engine(engine)
    , m_environment(std::move(environment))
{
}

std::unique_ptr<FileSession> SessionFactory::createSession(FileSession* other)
{
    return std::make_unique<SessionHandle>(m_engine, m_environment, dynamic_cast<SessionHandle*>(other));
}
