#pragma once

#include "Engine/Documents/FileSessionFactory.h"
#include "Session/Document/SessionEnvironment.h"

class AppEngine;

// Makes the engine's window handles over shared documents. Installed into the engine at
// start-up. Main thread only.
class SessionFactory : public FileSessionFactory {
public:
    SessionFactory(AppEngine& engine, SessionEnvironment environment);

    // A window on a new document, or a further window on other's document.
    std::unique_ptr<FileSession> createSession(FileSession* other) override;
    void stopSessions() override;

private:
    AppEngine& m_engine;
    SessionEnvironment m_environment;
};
