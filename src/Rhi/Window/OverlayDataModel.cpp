/*
 * Keeps the state of one band for the QML scene. A setter hands the field and the new value to
 * assign and emits its notify signal only when that returns true. applyStyle goes through the same
 * setters, so a style change reaches the scene as ordinary property changes.
 */
#include "Rhi/Window/OverlayDataModel.h"

#include "Profiles/FontTable.h"
#include "Rhi/Overlay/OverlayCompare.h"
#include "Settings/Colors/ColorTable.h"

using OverlayCompare::assign;

OverlayDataModel::OverlayDataModel(QObject* parent, int colorEntry)
    : QObject(parent)
    , m_colorEntry(colorEntry)
{
    applyStyle();
}

void OverlayDataModel::setText(const QString& text)
{
    if (assign(m_text, text))
        emit textChanged();
}

void OverlayDataModel::setFontSize(int size)
{
    if (assign(m_fontSize, size))
        emit fontSizeChanged();
}

void OverlayDataModel::setFontFace(const QString& face)
{
    if (assign(m_fontFace, face))
        emit fontFaceChanged();
}

void OverlayDataModel::setBold(bool on)
{
    if (assign(m_bold, on))
        emit boldChanged();
}

void OverlayDataModel::setColor(const QColor& color)
{
    if (assign(m_color, color))
        emit colorChanged();
}

void OverlayDataModel::setPosition(const QPointF& position)
{
    if (assign(m_position, position))
        emit positionChanged();
}

void OverlayDataModel::setClipRect(const QRectF& rect)
{
    if (assign(m_clipRect, rect))
        emit clipRectChanged();
}

void OverlayDataModel::setVisible(bool on)
{
    if (assign(m_visible, on))
        emit visibleChanged();
}

void OverlayDataModel::applyStyle()
{
    const FontData& font = FontTable::getFont(FontTable::TextDisplay);
    // Overwrites a colour set by hand. A caller with its own mix must call setColor afterwards, as
    // the graph window does for the resize band.
    setColor(ColorTable::getQColor(m_colorEntry));
    setFontSize(int(font.size));
    setFontFace(QString::fromStdString(font.face));
    setBold(font.bold);
}
