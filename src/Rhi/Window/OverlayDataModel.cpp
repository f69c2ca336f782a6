#include "Rhi/Window/OverlayDataModel.h"

OverlayDataModel::OverlayDataModel(const QColor& color, QObject* parent)
    : QObject(parent)
    , m_color(color)
{
}

void OverlayDataModel::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    emit changed();
}

void OverlayDataModel::setClipRect(const QRectF& rect)
{
    if (rect == m_clipRect)
        return;
    m_clipRect = rect;
    emit changed();
}

void OverlayDataModel::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
}
