#include "MainWindow/Toolbars/ToolbuttonProxyStyle.h"

#include "Widgets/Icons/CheckedToolBarButton.h"

#include <QApplication>

ToolbuttonProxyStyle::ToolbuttonProxyStyle(QObject* parent)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(parent);
}

void ToolbuttonProxyStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (!drawCheckedToolBarButton(this, control, option, painter, widget))
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}
