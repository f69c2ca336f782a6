/*
 * Paints the checked state of a tool-bar button in two layers: a rounded highlight, then the
 * button drawn by the base style as if unchecked. Requests for other controls, unchecked buttons
 * or buttons outside a tool bar are turned down before anything is painted.
 */
#include "Widgets/Icons/CheckedToolBarButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>

namespace {

void adjustToolBarPalette(QPalette& palette)
{
    const bool darkWindow = palette.color(QPalette::Window).lightness() < 128;
    const QColor highlight = darkWindow ? QColor(72, 76, 99) : QColor(184, 192, 230);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
}

} // namespace

bool drawCheckedToolBarButton(const QProxyStyle* style, QStyle::ComplexControl control,
    const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget)
{
    if (!style || !painter || !option || !widget || control != QStyle::CC_ToolButton)
        return false;
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!button || button->version < 1 || !(button->state & QStyle::State_On)
        || !qobject_cast<const QToolBar*>(widget->parentWidget()))
        return false;

    QPalette palette = button->palette;
    adjustToolBarPalette(palette);
    QPainterPath path;
    // The half-pixel inset keeps the smoothed edge inside the button: a width of 30 is filled from
    // 0.5 to 29.5.
    path.addRoundedRect(QRectF(button->rect).adjusted(0.5, 0.5, -0.5, -0.5), 4.0, 4.0, Qt::AbsoluteSize);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(path, palette.brush(QPalette::Highlight));
    painter->restore();

    QStyleOptionToolButton plain(*button);
    // Without these states the base style adds no checked or pressed background over the
    // highlight.
    plain.state &= ~(QStyle::State_On | QStyle::State_Sunken);
    // Calling the proxy style itself here would come back into this function through its override.
    style->baseStyle()->drawComplexControl(QStyle::CC_ToolButton, &plain, painter, widget);
    return true;
}
