/*
 * Looks up a window's rendering objects through its QSGRendererInterface, where each missing link
 * of the chain (window, interface, resource) ends in null. The frame's command buffer and render
 * target are sought in the redirected resources first and in the swap chain second.
 */
#include "Rhi/Base/RhiWindowAccess.h"

#include "Rhi/Base/RhiIncludes.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

QRhi* windowRhi(QQuickWindow* window)
{
    QSGRendererInterface* ri = window ? window->rendererInterface() : nullptr;
    // getResource() returns an untyped pointer, so the cast must name the type that belongs to the
    // requested resource.
    return ri ? static_cast<QRhi*>(ri->getResource(window, QSGRendererInterface::RhiResource)) : nullptr;
}

QRhiSwapChain* windowSwapChain(QQuickWindow* window)
{
    QSGRendererInterface* ri = window ? window->rendererInterface() : nullptr;
    return ri ? static_cast<QRhiSwapChain*>(ri->getResource(window, QSGRendererInterface::RhiSwapchainResource))
              : nullptr;
}

QRhiCommandBuffer* windowCommandBuffer(QQuickWindow* window)
{
    QSGRendererInterface* ri = window ? window->rendererInterface() : nullptr;
    if (!ri)
        return nullptr;
    if (auto* redirected = static_cast<QRhiCommandBuffer*>(
            ri->getResource(window, QSGRendererInterface::RhiRedirectCommandBuffer)))
        return redirected;
    QRhiSwapChain* swapChain = windowSwapChain(window);
    return swapChain ? swapChain->currentFrameCommandBuffer() : nullptr;
}

QRhiRenderTarget* windowRenderTarget(QQuickWindow* window)
{
    QSGRendererInterface* ri = window ? window->rendererInterface() : nullptr;
    if (!ri)
        return nullptr;
    // Must keep the same order as windowCommandBuffer(), or commands would be recorded into one
    // buffer against the other's target.
    if (auto* redirected = static_cast<QRhiRenderTarget*>(
            ri->getResource(window, QSGRendererInterface::RhiRedirectRenderTarget)))
        return redirected;
    QRhiSwapChain* swapChain = windowSwapChain(window);
    return swapChain ? swapChain->currentFrameRenderTarget() : nullptr;
}
