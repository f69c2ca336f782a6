#pragma once

// The QRhi and swap chain of a Qt Quick window (Qt 6.4 has no direct
// accessors; they come from the scene graph's renderer interface). Null
// before the scene graph is initialised.

class QQuickWindow;
class QRhi;
class QRhiCommandBuffer;
class QRhiRenderTarget;
class QRhiSwapChain;

QRhi* windowRhi(QQuickWindow* window);
QRhiSwapChain* windowSwapChain(QQuickWindow* window);
// The command buffer and render target the window records into this frame:
// the redirected ones while the window renders offscreen (a grab), else the
// swap chain's. Null without a frame.
QRhiCommandBuffer* windowCommandBuffer(QQuickWindow* window);
QRhiRenderTarget* windowRenderTarget(QQuickWindow* window);
