/*
 * Paints a tool button as its centred icon and nothing else. While the button is down, the icon is
 * turned into an image, darkened by darkenPressedIcon() and moved by the style's pressed-button
 * shift.
 */
#include "Widgets/Controls/CircularButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

#include <algorithm>

CircularButton::CircularButton(QWidget* parent)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("QToolButton { background:transparent; }"));
}

QImage darkenPressedIcon(const QImage& source)
{
    // This format stores each pixel as one unpremultiplied 32-bit value, which is what lets a scan
    // line be read as QRgb. The caller's image stays unchanged.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Drops the alpha; it is put back from the original pixel when the result is stored.
            const QColor color = QColor::fromRgb(line[x]);
            int h = 0;
            int s = 0;
            int v = 0;
            color.getHsv(&h, &s, &v);
            // Saturation 40 and value 200 become 80 and 100. Saturation 180 becomes 100, so strong
            // colours turn paler as well as darker.
            const QColor darker = QColor::fromHsv(h, std::min(2 * s, 100), v / 2);
            line[x] = (darker.rgb() & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
        }
    }
    return image;
}

void CircularButton::paintEvent(QPaintEvent*)
{
    const QSize s = iconSize();
    int x = width() / 2 - s.width() / 2;
    int y = height() / 2 - s.height() / 2;
    const QPixmap pixmap = icon().pixmap(s, QIcon::Normal, QIcon::Off);
    QPainter painter(this);
    if (!isDown()) {
        painter.drawPixmap(QPointF(x, y + iconOffsetY), pixmap);
        return;
    }
    QImage image = darkenPressedIcon(pixmap.toImage());
    // Without the ratio, an icon rendered at 2x would be drawn twice as large as in the normal
    // state.
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    QStyleOptionToolButton option;
    initStyleOption(&option);
    x += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    y += style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    painter.drawImage(QPointF(x, y + iconOffsetY), image);
}
