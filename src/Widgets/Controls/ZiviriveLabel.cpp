/*
 * Draws the label's text in a fixed 32-point font (24 * 4 / 3), centred horizontally by its
 * measured width and with the baseline at half the height.
 */
#include "Widgets/Controls/ZiviriveLabel.h"

#include <QPainter>

ZiviriveLabel::ZiviriveLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
    setFixedSize(24, 24);
}

void ZiviriveLabel::paintEvent(QPaintEvent*)
{
    QFont font(QStringLiteral("Zivirive"));
    font.setPointSizeF(24.0 * 4.0 / 3.0);
    QPainter painter(this);
    painter.setFont(font);
    const QRect br = QFontMetrics(font).boundingRect(text());
    painter.drawText(QPoint((width() - br.width()) / 2, height() / 2), text());
}
