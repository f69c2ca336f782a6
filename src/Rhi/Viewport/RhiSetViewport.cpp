/*
 * Puts the stored rectangle in force through the shared pass state, with the full depth range 0 to
 * 1; the command buffer is not used.
 */
#include "Rhi/Viewport/RhiSetViewport.h"

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiPassState.h"

RhiSetViewport::RhiSetViewport(const QRectF& viewport)
    : m_viewport(viewport)
{
    // There is nothing to create, so the drawable counts as initialized from the start.
    initialized = true;
}

void RhiSetViewport::render(QRhiCommandBuffer*)
{
    RhiPassState::setViewport(QRhiViewport(float(m_viewport.x()), float(m_viewport.y()), float(m_viewport.width()),
        float(m_viewport.height()), 0.0f, 1.0f));
}
