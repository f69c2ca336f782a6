/*
 * Paints a combo box by hand: background, rounded field, arrow, then the current item's icon and
 * elided text in the space left over. The field colour comes from drawing the style's own combo
 * box into a small image and reading one pixel. That result is cached until changeEvent() sees a
 * new palette, theme or style, and the next paint samples again.
 */
#include "Widgets/Controls/IconComboBox.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

IconComboBox::IconComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

QSize IconComboBox::sizeHint() const
{
    QSize hint = QComboBox::sizeHint();
    // Raises the style's height when the icon needs more: a 24-pixel icon asks for 36, and
    // paintEvent(), which keeps 8 pixels free, can then show it at full size.
    hint.setHeight(std::max(hint.height(), minimumHeightForIcon()));
    return hint;
}

QSize IconComboBox::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    hint.setHeight(std::max(hint.height(), minimumHeightForIcon()));
    return hint;
}

void IconComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        // Marks the colour as stale; the sampling itself waits for the next paint.
        m_fieldColorValid = false;
        break;
    default:
        break;
    }
}

QColor IconComboBox::sampleFieldColor() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.rect = QRect(0, 0, 60, 24);
    option.editable = false;
    option.frame = true;
    option.state |= QStyle::State_Enabled;
    const double d = devicePixelRatioF();
    // The image is 60 x 24 in logical pixels, so at ratio 2 it has 120 x 48 real ones.
    QImage image(static_cast<int>(std::lround(60 * d)), static_cast<int>(std::lround(24 * d)),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(d);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, nullptr);
    }
    // Logical point (10, 12) lies near the left end at mid-height, inside the field and well away
    // from the right end. pixelColor() wants real pixels, so at ratio 2 it is (20, 24).
    const int x = static_cast<int>(10 * d);
    const int y = static_cast<int>(12 * d);
    if (image.width() > x && image.height() > y) {
        const QColor c = image.pixelColor(x, y);
        // A fully transparent pixel means that the style painted nothing there, and the palette
        // colour serves instead.
        if (c.alpha() > 0)
            return c;
    }
    return palette().color(QPalette::Button);
}

void IconComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    const QPalette& pal = palette();
    // Shows in the corners that the rounded field leaves uncovered.
    painter.fillRect(rect(), pal.color(QPalette::Window));
    if (!m_fieldColorValid) {
        m_fieldColor = sampleFieldColor();
        m_fieldColorValid = true;
    }
    const int w = width();
    const int h = height();
    painter.setBrush(isEnabled() ? m_fieldColor : pal.color(QPalette::Window));
    painter.setPen(QPen(hasFocus() ? pal.color(QPalette::Highlight) : m_fieldColor.darker(125), 1.0,
        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The half-pixel inset puts the middle of the 1-pixel outline on pixel centres, so its
    // straight edges stay sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5.0, 5.0);

    QStyleOption arrow(1, 0);
    arrow.palette = pal;
    arrow.state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    // Centres the arrow in the 22 pixels at the right end: for w = 120 the centre is (119 + 98) /
    // 2 = 108, and the arrow covers x = 104 to 113.
    const int ax = ((w - 1) + (w - 22)) / 2;
    const int ay = (h - 1) / 2;
    arrow.rect = QRect(QPoint(ax - 4, ay - 4), QPoint(ax + 5, ay + 5));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    int textLeft = 8;
    const QIcon icon = itemIcon(currentIndex());
    // The height test also guards the division below.
    if (!icon.isNull() && iconSize().height() >= 1) {
        const QSize s = iconSize();
        // Shrinks the icon to the field but does not enlarge it: a 48 x 32 icon with h = 24
        // becomes 24 x 16, and the text then starts at 31 + 8 = 39.
        const int ih = std::min(h - 8, s.height());
        const int iw = ih * s.width() / s.height();
        const QRect iconRect(8, (h - ih) / 2, iw, ih);
        icon.paint(
            &painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        textLeft = iconRect.right() + 8;
    }
    const int available = (w - 22) - textLeft;
    const QString text = currentText();
    // 8 pixels stay free before the arrow's area, so 9 is the least that leaves room for text.
    if (!text.isEmpty() && available >= 9) {
        painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, available - 8);
        painter.drawText(QRect(textLeft, 0, available - 8, h), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
}
