/*
 * Passes the dock's width on to a second widget at each resize; storing that widget alone changes
 * nothing yet.
 */
#include "MainWindow/Docks/PlaceholderWidget.h"

PlaceholderWidget::PlaceholderWidget(QWidget* parent)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("PlaceholderWidget"));
}

void PlaceholderWidget::setSizedWidget(QWidget* widget)
{
    m_sized = widget;
}

void PlaceholderWidget::resizeEvent(QResizeEvent*)
{
    if (m_sized)
        m_sized->setFixedWidth(geometry().width());
}
