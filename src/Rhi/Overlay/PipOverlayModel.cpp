/*
 * Holds the state of a frame placed in the top right corner of a container. The stored size is the
 * raw request; limits are applied only when the clip rectangle is computed, so a size too large
 * for a small container takes effect again when the container grows. Setters signal a change after
 * storing, and the resize calls are passed on as signals.
 */
#include "Rhi/Overlay/PipOverlayModel.h"

#include "Rhi/Overlay/OverlayCompare.h"

#include <algorithm>

PipOverlayModel::PipOverlayModel(QObject* parent)
    : QObject(parent)
{
}

QSizeF PipOverlayModel::defaultSize(const QRectF& container)
{
    const double width = container.width() / 3.0;
    return QSizeF(width, width * 9.0 / 16.0);
}

// Width and height are treated separately, so the aspect ratio is not preserved. Without a
// request, a 1200 by 800 container at the origin with margin 10 gives 400 by 225 at x 790, y 10,
// provided the minimum is no larger.
QRectF PipOverlayModel::frameRect(const QRectF& container, double margin, QSizeF requested)
{
    const QSizeF fallback = defaultSize(container);
    const double w0 = requested.width() > 0.0 ? requested.width() : fallback.width();
    const double h0 = requested.height() > 0.0 ? requested.height() : fallback.height();
    // Never below the minimum, so limiting a sufficient request cannot push it under.
    const double maxW = std::max(container.width() - 2.0 * margin, kMinimumSize);
    const double maxH = std::max(container.height() - 2.0 * margin, kMinimumSize);
    // The minimum wins over the container.
    const double width = w0 < kMinimumSize ? kMinimumSize : std::min(w0, maxW);
    const double height = h0 < kMinimumSize ? kMinimumSize : std::min(h0, maxH);
    return QRectF(container.x() + container.width() - margin - width, container.y() + margin, width, height);
}

QRectF PipOverlayModel::clipRect() const
{
    return frameRect(m_containerRect, m_margin, QSizeF(m_width, m_height));
}

void PipOverlayModel::setContainerRect(const QRectF& rect)
{
    if (!OverlayCompare::assign(m_containerRect, rect))
        return;
    // The first container with a width seeds the size; later containers leave a positive stored
    // width alone.
    if (m_width <= 0.0 && rect.width() > 0.0) {
        m_width = rect.width() / 3.0;
        m_height = m_width * 9.0 / 16.0;
    }
    emit changed();
}

void PipOverlayModel::setVisible(bool on)
{
    if (OverlayCompare::assign(m_visible, on))
        emit changed();
}

void PipOverlayModel::setPlaceholder(bool on, const QColor& color)
{
    if (m_placeholder == on && m_placeholderColor == color)
        return;
    m_placeholder = on;
    m_placeholderColor = color;
    emit changed();
}

// Stores the size without a resize request and stays silent when nothing changed, unlike setSize,
// which emits both signals even for equal values.
void PipOverlayModel::setFrameSize(double width, double height)
{
    if (m_width == width && m_height == height)
        return;
    m_width = width;
    m_height = height;
    emit changed();
}

void PipOverlayModel::setSize(double width, double height)
{
    m_width = width;
    m_height = height;
    emit changed();
    emit resizeRequested(width, height);
}

void PipOverlayModel::beginResize(int mode)
{
    emit resizeBegan(mode);
}

void PipOverlayModel::endResize()
{
    emit resizeEnded();
}
