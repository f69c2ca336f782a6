/*
 * Describes a window's surface, focus and pointer state as text and creates its touch monitor. The
 * surface report is derived from the QWindow's Qt format and logged as one message. The
 * indirect-touch flag is kept as a dynamic property on the window itself, so the static query
 * needs no bridge object. describeResponders() reads that flag and is also handed to the touch
 * monitor as a callback.
 */
#include "Views/Graph/Native/NativeBridge.h"

#include "Core/Log/Logger.h"
#include "Views/Graph/Native/TouchMonitorFilter.h"

#include <QColorSpace>
#include <QCursor>
#include <QGuiApplication>
#include <QSurfaceFormat>
#include <QWindow>

namespace {

constexpr char kIndirectTouches[] = "tsvIndirectTouches";

QString yesNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString line(const char* label, const QString& value)
{
    // Pads the label to 19 characters so that the values line up: "opaque:" has 7 and gets 12
    // spaces.
    return QString::fromLatin1(label).leftJustified(19) + value;
}

// The Metal pixel format a surface of these channel sizes would get.
int pixelFormatCode(const QSurfaceFormat& format)
{
    if (format.redBufferSize() >= 16)
        return 115; // RGBA16Float
    if (format.redBufferSize() == 10)
        return 94; // BGR10A2Unorm
    // Also reached when the channel size was never set, which Qt reports as -1.
    return 80; // BGRA8Unorm
}

bool hasSwapChainSurface(const QWindow& window)
{
    const auto type = window.surfaceType();
    return type == QSurface::OpenGLSurface || type == QSurface::VulkanSurface || type == QSurface::MetalSurface;
}

// Whether the pointer lies over the window itself (a child window has no top level of its own).
bool pointerOver(const QWindow& window, const QPoint& global)
{
    return window.isVisible() && QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).contains(global);
}

QString nameOf(const QObject* object)
{
    // className() gives the most derived class that declares Q_OBJECT, so a subclass without the
    // macro shows its base's name.
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("none");
}

} // namespace

QString NativeBridge::metalLayerReport(QWindow* window)
{
    // The empty first entry makes the joined text start with a line break, which puts the heading
    // on a line of its own.
    QStringList lines { QString(), QStringLiteral("=== METAL LAYER PROPERTIES ===") };
    // handle() is null until Qt has created the platform window, so a window that exists only as
    // an object is reported like a missing one.
    if (!window || !window->handle()) {
        lines << QStringLiteral("No NSView");
        return lines.join(QLatin1Char('\n'));
    }
    if (!hasSwapChainSurface(*window)) {
        lines << QStringLiteral("No CAMetalLayer found in layer tree");
        return lines.join(QLatin1Char('\n'));
    }
    const QSurfaceFormat format = window->format();
    // An unset alpha size is -1 in Qt, so both unset and 0 count as opaque.
    lines << line("opaque:", yesNo(format.alphaBufferSize() <= 0));
    lines << line("pixelFormat:", QString::number(pixelFormatCode(format)));
    // A fixed answer, not read from the surface.
    lines << line("framebufferOnly:", yesNo(true));
    // Uses the same limit of 16 bits as pixelFormatCode(), so YES appears exactly when the format
    // code is 115.
    lines << line("wantsEDR:", yesNo(format.redBufferSize() >= 16));
    lines << line("contentsScale:", QString::number(window->devicePixelRatio()));
    const QColorSpace space = format.colorSpace();
    // A valid colour space with an empty description adds no line at all.
    if (!space.isValid())
        lines << line("colorspace:", QStringLiteral("nil"));
    else if (!space.description().isEmpty())
        lines << line("colorspace:", space.description());
    lines << QStringLiteral("==============================");
    return lines.join(QLatin1Char('\n'));
}

void NativeBridge::logMetalLayerProperties(QWindow* window)
{
    logMessageQString(metalLayerReport(window));
}

void NativeBridge::enableIndirectTouches(QWindow* window)
{
    // The flag is set only once the platform window exists; a call before that has no effect and
    // must be repeated.
    if (window && window->handle())
        window->setProperty(kIndirectTouches, true);
}

bool NativeBridge::indirectTouchesEnabled(const QWindow* window)
{
    // A property that was never set yields an invalid QVariant, whose toBool() is false.
    return window && window->property(kIndirectTouches).toBool();
}

std::unique_ptr<RhiNativeBridge::TouchMonitor> NativeBridge::installTouchMonitor(
    QWindow* window, std::function<void(int)> touching)
{
    if (!touching)
        return nullptr;
    // The callback keeps this bridge and the raw window pointer, so both must outlive every call
    // the monitor makes to it.
    return std::make_unique<TouchMonitorFilter>(std::move(touching), [this, window] {
        return describeResponders(window);
    });
}

QString NativeBridge::describeResponders(QWindow* window)
{
    if (!window || !window->handle())
        return QStringLiteral(" rhiView=none");
    QWindow* focus = QGuiApplication::focusWindow();
    QString responder;
    // The window itself is named rhi. For another focused window of the application the focus
    // object's class is given, or the window's own class if there is no such object. Without any
    // focused window the answer is none.
    if (focus == window)
        responder = QStringLiteral("rhi");
    else if (focus)
        responder = nameOf(QGuiApplication::focusObject() ? QGuiApplication::focusObject() : focus);
    else
        responder = QStringLiteral("none");

    const QPoint pointer = QCursor::pos();
    const QString under
        = pointerOver(*window, pointer) ? QStringLiteral("rhi") : nameOf(QGuiApplication::topLevelAt(pointer));
    // The leading space lets the text be appended directly to another message.
    return QStringLiteral(" responder=%1 underPointer=%2 indirect=%3 keyWindow=%4")
        .arg(responder, under, indirectTouchesEnabled(window) ? QStringLiteral("true") : QStringLiteral("false"),
            window->isActive() ? QStringLiteral("true") : QStringLiteral("false"));
}
