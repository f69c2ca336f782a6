#include "Rhi/Input/RhiInputSessions.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

// The fallback until the main window's documents install their sessions (and again after they
// go): no sessions, no window under the pointer, no main window, and no file opened.
class NoInputSessions : public RhiInputSessions {
public:
    RhiInputSession* activeSession() override { return nullptr; }
    RhiInputSession* sessionForWindow(int) override { return nullptr; }
    int windowIdAt(QPoint) override { return -1; }
    void activateWindow(int) override { }
    bool hasMainWindow() override { return false; }
    bool openFile(const QString&, int, int) override { return false; }
};

NoInputSessions g_none;
RhiInputSessions* g_sessions = &g_none;
const InstallationPoint installationPoint("RhiInputSessions", [] { return g_sessions != &g_none; });

} // namespace

RhiInputSessions& RhiInputSessions::instance()
{
    return *g_sessions;
}

void RhiInputSessions::install(RhiInputSessions* sessions)
{
    g_sessions = sessions ? sessions : &g_none;
}
