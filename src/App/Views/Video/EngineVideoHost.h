#pragma once

#include "Rhi/Overlay/RhiVideoHost.h"

class AppEngine;

// The graph window's video overlays over the engine: the active document window's transport, the
// placement and the floating size in the window layout of the main option set, the video menus of
// the application.
// Threads: the reads run on the render thread while the main thread waits, and on the main thread;
// the actions on the main thread only. The engine is not owned and outlives the host.
class EngineVideoHost : public RhiVideoHost {
public:
    explicit EngineVideoHost(AppEngine& engine);

    bool transport(Transport& out) override;
    bool isCurrentSession(RhiPaneSession* session) override;
    void setCursorFrame(int64_t frame, bool interactive) override;
    void togglePlay() override;
    void togglePreview() override;
    bool showVideoMenu(int kind, QPoint posPx, RhiChildWindow* videoView) override;
    int videoPlacement() override;
    void setVideoPlacement(int placement) override;
    QSizeF storedFloatingVideoSize() override;
    void storeFloatingVideoSize(QSizeF size) override;
    bool useVideo() override;
    bool cursorInfoOn() override;

private:
    AppEngine& m_engine;
};
