/*
 * Paints a combo box by way of a cached pixmap unless the truncated device-pixel ratio is 1, in
 * which case the base class paints directly. The style draws frame and label into the pixmap,
 * which is then placed on the widget at a fractional position.
 */
#include "Widgets/Controls/AdjustedComboBox.h"

#include "Widgets/Controls/AdjustedPainting.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

AdjustedComboBox::AdjustedComboBox(QWidget* parent)
    : FontStyleComboBox(parent)
{
}

AdjustedComboBox::~AdjustedComboBox()
{
    delete m_image;
}

void AdjustedComboBox::paintEvent(QPaintEvent* event)
{
    const double ratio = devicePixelRatioF();
    // Truncates, so a ratio of 1.5 takes the direct path and 2.5 renders at 2.
    const int scale = static_cast<int>(ratio);
    if (scale == 1) {
        FontStyleComboBox::paintEvent(event);
        return;
    }
    // A 100 x 30 box at ratio 2.0 keeps its size and moves by (0.5, 0.5); at other ratios it
    // starts at x = 1 and is 99 wide.
    const QRectF target = adjustedPaintRect(*this, QMarginsF(-0.5, -0.5, 0.5, 0.5), QMarginsF(-1, 0, 0, 0));
    QPixmap* image = prepareOffscreenPixmap(m_image, scale, target.width(), target.height());
    {
        // The block ends this painter before the pixmap is read below.
        QStylePainter imagePainter(image, this);
        imagePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, static_cast<int>(target.width()), static_cast<int>(target.height()));
        imagePainter.setPen(palette().color(QPalette::Text));
        imagePainter.drawComplexControl(QStyle::CC_ComboBox, option);
        imagePainter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    QPainter painter(this);
    painter.drawPixmap(target, *image, QRectF(image->rect()));
}
