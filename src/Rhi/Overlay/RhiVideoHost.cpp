#include "Rhi/Overlay/RhiVideoHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

// Serves until the engine installs its host (the start-up check sees it replaced): no session,
// no transport, no menus; the placement is kept in memory.
class NoVideoHost : public RhiVideoHost {
public:
    bool transport(Transport&) override { return false; }
    bool isCurrentSession(RhiPaneSession*) override { return false; }
    void setCursorFrame(int64_t, bool) override { }
    void togglePlay() override { }
    void togglePreview() override { }
    bool showVideoMenu(int, QPoint, RhiChildWindow*) override { return false; }
    int videoPlacement() override { return m_placement; }
    void setVideoPlacement(int placement) override { m_placement = placement; }
    QSizeF storedFloatingVideoSize() override { return QSizeF(0, 0); }
    void storeFloatingVideoSize(QSizeF) override { }
    bool useVideo() override { return false; }
    bool cursorInfoOn() override { return false; }

private:
    int m_placement = 0;
};

NoVideoHost g_none;
RhiVideoHost* g_host = &g_none;
const InstallationPoint installationPoint("RhiVideoHost", [] { return g_host != &g_none; });

} // namespace

RhiVideoHost& RhiVideoHost::instance()
{
    return *g_host;
}

void RhiVideoHost::install(RhiVideoHost* host)
{
    g_host = host ? host : &g_none;
}
