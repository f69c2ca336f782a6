#pragma once

// One-time reports of the graphics device and the window's swap chain,
// written at the Message level on the first frame of the run.
//
// Threads: render thread (both read the window's QRhi and swap chain).

class QQuickWindow;
class QRhi;
class QString;

namespace SystemInfo {
// The QRhi report; with a null rhi an error line. Qt 6.4 knows 35 features
// and 14 resource limits and has no allocation statistics; the report lists
// what it has.
void logRhiInfo(QRhi* rhi);
QString rhiInfoText(QRhi* rhi);
}

// The framebuffer and swap-chain report; a null window writes nothing.
void logFramebufferAndSwapchainInfo(QQuickWindow* window);
QString framebufferAndSwapchainText(QQuickWindow* window);
// "SDR (8-bit UNORM)" ... for swap chain formats 0 to 3, else "Unknown Format".
QString swapchainFormatName(int format);
