/*
 * Shifts a tool button's icon and arrow and offers complex controls to the checked-button painter
 * first, falling back to a base style of its own.
 */
#include "MainWindow/Toolbars/ToolbuttonProxyStyle.h"

#include "Widgets/Icons/CheckedToolBarButton.h"

#include <QApplication>
#include <QStyleOption>

// The base is made from the application style's name, not its object, because QProxyStyle takes
// ownership of a style object passed to it.
ToolbuttonProxyStyle::ToolbuttonProxyStyle(QObject* parent)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(parent);
}

void ToolbuttonProxyStyle::drawItemPixmap(
    QPainter* painter, const QRect& rectangle, int /*alignment*/, const QPixmap& pixmap) const
{
    QProxyStyle::drawItemPixmap(
        painter, rectangle.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, pixmap);
}

void ToolbuttonProxyStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_IndicatorArrowDown && option) {
        QStyleOption moved(*option);
        // Only the left and bottom edges move, so a 10 by 10 rectangle becomes 13 by 13.
        moved.rect.adjust(-3, 0, 0, 3);
        QProxyStyle::drawPrimitive(element, &moved, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ToolbuttonProxyStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (!drawCheckedToolBarButton(this, control, option, painter, widget))
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}
