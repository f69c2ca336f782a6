/*
 * Builds a Null device with a 64 x 32 colour target and hands out contexts that point to them,
 * each with its own update batch.
 */
#include "Support/NullRhi.h"

#include <QtGui/private/qrhinull_p.h>

namespace RhiTest {

NullRhi::NullRhi()
{
    QRhiNullInitParams params;
    m_rhi.reset(QRhi::create(QRhi::Null, &params));
    m_texture.reset(m_rhi->newTexture(QRhiTexture::RGBA8, QSize(64, 32), 1, QRhiTexture::RenderTarget));
    m_texture->create();
    m_target.reset(m_rhi->newTextureRenderTarget({ m_texture.get() }));
    m_pass.reset(m_target->newCompatibleRenderPassDescriptor());
    // The target needs its pass descriptor before create().
    m_target->setRenderPassDescriptor(m_pass.get());
    m_target->create();
}

NullRhi::~NullRhi()
{
    destroy();
}

RhiRenderContext NullRhi::context()
{
    RhiRenderContext ctx;
    ctx.rhi = m_rhi.get();
    ctx.renderTarget = m_target.get();
    // After destroy() there is no device, so the context carries null pointers.
    ctx.resourceUpdates = m_rhi ? m_rhi->nextResourceUpdateBatch() : nullptr;
    return ctx;
}

void NullRhi::destroy()
{
    // Resources go before the device that made them.
    m_target.reset();
    m_pass.reset();
    m_texture.reset();
    m_rhi.reset();
}
}
