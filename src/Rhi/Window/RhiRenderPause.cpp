/*
 * Remembers in m_pausedRendering whether this guard itself switched the rendering off, so that its
 * end restores no state it did not change.
 */
#include "Rhi/Window/RhiRenderPause.h"

#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

RhiRenderPause::RhiRenderPause()
{
    RhiMdiParentWindow* window = RhiMdiParentWindow::instance();
    m_pausedRendering = window && window->isRenderingEnabled();
    RhiGraphEngine::instance().beginFileOperation();
    if (m_pausedRendering)
        window->setRenderingEnabled(false);
}

RhiRenderPause::~RhiRenderPause()
{
    if (m_pausedRendering) {
        // Looked up again, as the window may be gone by now.
        if (RhiMdiParentWindow* window = RhiMdiParentWindow::instance()) {
            window->setRenderingEnabled(true);
            window->requestUpdate();
        }
    }
    RhiGraphEngine::instance().endFileOperation();
}
