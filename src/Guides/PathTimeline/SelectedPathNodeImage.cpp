/*
 * Paints a filled circle in the current m_color inside a small fixed-size widget.
 */
#include "Guides/PathTimeline/SelectedPathNodeImage.h"

#include <QPainter>

SelectedPathNodeImage::SelectedPathNodeImage(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(16, 16);
}

void SelectedPathNodeImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    // The two-pixel inset leaves room for the outer 1.25 pixels of the pen.
    painter.drawEllipse(QRect(QPoint(2, 2), QPoint(width() - 3, height() - 3)));
}
