/*
 * Builds two plain-text reports, one on a QRhi device and one on a window's framebuffer and swap
 * chain, and writes them to the log. Both follow the same pattern: a text function gathers lines
 * in a QStringList and joins them with newlines, and a log function checks its pointer before
 * calling it. The text functions dereference their argument straight away, so a direct caller must
 * pass a non-null one. Nothing is cached, so a report shows the state at the time of the call.
 */
#include "Rhi/Shaders/SystemInfo.h"

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiWindowAccess.h"
#include "Core/Log/Logger.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>

namespace {
// Fills with spaces on the right up to the column so that the values line up. A label longer than
// the column is kept whole, since leftJustified does not truncate by default.
QString padded(const QString& label, int column)
{
    return label.leftJustified(column, QLatin1Char(' '));
}

const char* yesNo(bool on)
{
    return on ? "yes" : "no";
}

// The default branch also covers the enum's own unknown value, so a backend that cannot tell the
// device type still gives a readable line.
QString deviceTypeName(QRhiDriverInfo::DeviceType type)
{
    switch (type) {
    case QRhiDriverInfo::IntegratedDevice: return QStringLiteral("Integrated");
    case QRhiDriverInfo::DiscreteDevice: return QStringLiteral("Discrete");
    case QRhiDriverInfo::ExternalDevice: return QStringLiteral("External");
    case QRhiDriverInfo::VirtualDevice: return QStringLiteral("Virtual");
    case QRhiDriverInfo::CpuDevice: return QStringLiteral("CPU");
    default: return QStringLiteral("Unknown");
    }
}
}

// Needs a live rhi, because driverInfo() is called on it before anything else. The section titles
// carry a leading newline, which becomes a blank line between sections once the list is joined.
QString SystemInfo::rhiInfoText(QRhi* rhi)
{
    QStringList lines;
    const QRhiDriverInfo info = rhi->driverInfo();
    lines << QStringLiteral("*** QRhi Context Information ***");
    lines << QStringLiteral("Backend Name: ") + QString::fromLatin1(rhi->backendName());
    lines << QStringLiteral("Device Name:  ") + QString::fromUtf8(info.deviceName);
    // Base 16 without zero padding, so an id of 255 reads 0xff.
    lines << QStringLiteral("Device ID:    0x") + QString::number(info.deviceId, 16);
    lines << QStringLiteral("Vendor ID:    0x") + QString::number(info.vendorId, 16);
    lines << QStringLiteral("Device Type:  ") + deviceTypeName(info.deviceType);

    // The names are paired with QRhi::Feature by position alone: entry i describes the enum value
    // MultisampleTexture + i. "DebugMarkers", the third entry, is thus queried as
    // MultisampleTexture + 2. Inserting, dropping or reordering a name shifts the answers of the
    // names after it without any compile error.
    static const char* const features[] = { "MultisampleTexture", "MultisampleRenderBuffer",
        "DebugMarkers", "Timestamps", "Instancing", "CustomInstanceStepRate", "PrimitiveRestart",
        "NonDynamicUniformBuffers", "NonFourAlignedEffectiveIndexBufferOffset", "NPOTTextureRepeat",
        "RedOrAlpha8IsRed", "ElementIndexUint", "Compute", "WideLines", "VertexShaderPointSize",
        "BaseVertex", "BaseInstance", "TriangleFanTopology", "ReadBackNonUniformBuffer",
        "ReadBackNonBaseMipLevel", "TexelFetch", "RenderToNonBaseMipLevel", "IntAttributes",
        "ScreenSpaceDerivatives", "ReadBackAnyTextureFormat", "PipelineCacheDataLoadSave",
        "ImageDataStride", "RenderBufferImport", "ThreeDimensionalTextures",
        "RenderTo3DTextureSlice", "TextureArrays", "Tessellation", "GeometryShader",
        "TextureArrayRange", "NonFillPolygonMode" };
    lines << QStringLiteral("\n*** Feature Support ***");
    int feature = QRhi::MultisampleTexture;
    for (const char* name : features) {
        // The post-increment queries the current value and then steps on, which keeps the counter
        // in step with the name. It must run exactly once per name.
        const bool on = rhi->isFeatureSupported(static_cast<QRhi::Feature>(feature++));
        // The longest label is 41 characters with its colon, so column 44 leaves a gap after it.
        // The space in " no" makes it as wide as "yes" and right-aligns the answers.
        lines << padded(QLatin1String(name) + QLatin1Char(':'), 44) + (on ? "yes" : " no");
    }

    // Also paired by position, here with QRhi::ResourceLimit counting up from TextureSizeMin, so
    // the order must match the enum. The longest label has 32 characters and fits the column of
    // 34.
    static const char* const limits[] = { "Texture Size Min:", "Texture Size Max:",
        "Max Color Attachments:", "Frames In Flight:", "Max Async Readback Frames:",
        "Max Thread Groups Per Dimension:", "Max Threads Per Thread Group:", "Max Thread Group X:",
        "Max Thread Group Y:", "Max Thread Group Z:", "Texture Array Size Max:",
        "Max Uniform Buffer Range:", "Max Vertex Inputs:", "Max Vertex Outputs:" };
    lines << QStringLiteral("\n*** Resource Limits ***");
    int limit = QRhi::TextureSizeMin;
    for (const char* name : limits)
        lines << padded(QLatin1String(name), 34)
                + QString::number(rhi->resourceLimit(static_cast<QRhi::ResourceLimit>(limit++)));

    // Label and enum value sit together here, so entries can be added or reordered freely, unlike
    // in the two name lists above.
    struct Format {
        const char* label;
        QRhiTexture::Format format;
    };
    static const Format formats[] = { { "RGBA8", QRhiTexture::RGBA8 }, { "BGRA8", QRhiTexture::BGRA8 },
        { "R8", QRhiTexture::R8 }, { "RG8", QRhiTexture::RG8 }, { "R16", QRhiTexture::R16 },
        { "RG16", QRhiTexture::RG16 }, { "RGBA16F", QRhiTexture::RGBA16F },
        { "RGBA32F", QRhiTexture::RGBA32F }, { "R16F", QRhiTexture::R16F },
        { "R32F", QRhiTexture::R32F }, { "D16 (depth)", QRhiTexture::D16 },
        { "D24 (depth)", QRhiTexture::D24 }, { "D24S8 (depth-stencil)", QRhiTexture::D24S8 },
        { "D32F (depth)", QRhiTexture::D32F } };
    lines << QStringLiteral("\n*** Common Texture Format Support ***");
    for (const Format& f : formats)
        lines << QLatin1String(f.label) + QStringLiteral(": ")
                + QLatin1String(yesNo(rhi->isTextureFormatSupported(f.format)));

    lines << QStringLiteral("\n*** Coordinate System ***");
    lines << QStringLiteral("Y-up in framebuffer: ") + QLatin1String(yesNo(rhi->isYUpInFramebuffer()));
    lines << QStringLiteral("Y-up in NDC:         ") + QLatin1String(yesNo(rhi->isYUpInNDC()));
    lines << QStringLiteral("Clip depth 0 to 1:   ") + QLatin1String(yesNo(rhi->isClipDepthZeroToOne()));

    // The counts are turned into strings first so that join puts commas between them and none at
    // the end: 1, 2 and 4 give "1, 2, 4".
    QStringList counts;
    for (int n : rhi->supportedSampleCounts())
        counts << QString::number(n);
    lines << QStringLiteral("\n*** Supported Sample Counts ***");
    lines << QStringLiteral("Sample counts: ") + counts.join(QStringLiteral(", "));

    lines << QStringLiteral("\n*** Buffer Alignment ***");
    lines << QStringLiteral("UBO alignment: ") + QString::number(rhi->ubufAlignment())
            + QStringLiteral(" bytes");

    lines << QStringLiteral("\n*** Qt Build Information ***");
    // QT_VERSION_STR is a macro from the Qt headers, so this is the version compiled against, not
    // necessarily the one loaded at run time.
    lines << QStringLiteral("Qt Version: ") + QStringLiteral(QT_VERSION_STR);
    return lines.join(QLatin1Char('\n'));
}

void SystemInfo::logRhiInfo(QRhi* rhi)
{
    // The null check has to come before rhiInfoText, which does not test the pointer itself.
    if (!rhi) {
        logErrorText("no valid QRhi instance available for SystemInfo::logRhiInfo");
        return;
    }
    logMessageQString(rhiInfoText(rhi));
}

QString swapchainFormatName(int format)
{
    // Takes a plain int, so a value outside the listed cases can be passed and falls through to
    // the default text.
    switch (format) {
    case 0: return QStringLiteral("SDR (8-bit UNORM)");
    case 1: return QStringLiteral("HDRExtendedSrgbLinear (16-bit Float)");
    case 2: return QStringLiteral("HDR10 (10-bit BT.2020)");
    case 3: return QStringLiteral("HDRExtendedDisplayP3Linear (16-bit Float P3)");
    default: return QStringLiteral("Unknown Format");
    }
}

QString framebufferAndSwapchainText(QQuickWindow* window)
{
    QStringList lines;
    lines << QStringLiteral("\n=== FRAMEBUFFER & SWAPCHAIN DEBUG ===");
    // These are the values asked for, not those granted. Qt reports -1 for a size or sample count
    // that was never set, and that -1 is printed as it is.
    const QSurfaceFormat requested = window->requestedFormat();
    lines << QStringLiteral("[Request] Color Buffer Sizes (R,G,B,A): %1, %2, %3, %4")
                 .arg(requested.redBufferSize())
                 .arg(requested.greenBufferSize())
                 .arg(requested.blueBufferSize())
                 .arg(requested.alphaBufferSize());
    lines << QStringLiteral("[Request] Samples: ") + QString::number(requested.samples());
    QRhiSwapChain* swapChain = windowSwapChain(window);
    // The window may have no swap chain yet. The report then carries an error line in place of the
    // actual values and still goes on to the backend and closing lines.
    if (swapChain) {
        const int flags = int(swapChain->flags());
        lines << QStringLiteral("[Actual] MSAA Sample Count: ") + QString::number(swapChain->sampleCount());
        lines << QStringLiteral("[Actual] Swapchain Format: ") + swapchainFormatName(int(swapChain->format()));
        // The whole flag mask is printed as a decimal number, and the sRGB bit is tested
        // separately to spare the reader decoding it.
        lines << QStringLiteral("[Actual] Flags: %1 (sRGB bit: %2)")
                     .arg(flags)
                     .arg((flags & QRhiSwapChain::sRGB) ? QStringLiteral("YES") : QStringLiteral("NO"));
    } else {
        lines << QStringLiteral("!! ERROR: Swapchain not yet initialized !!");
    }
    if (QRhi* rhi = windowRhi(window))
        lines << QStringLiteral("[Context] Backend: ") + QString::fromLatin1(rhi->backendName());
    lines << QStringLiteral("======================================");
    return lines.join(QLatin1Char('\n'));
}

void logFramebufferAndSwapchainInfo(QQuickWindow* window)
{
    // Returns before framebufferAndSwapchainText, which calls into the window without a check.
    if (!window)
        return;
    logMessageQString(framebufferAndSwapchainText(window));
}
