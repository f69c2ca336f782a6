/*
 * Animates a busy symbol. The timer calls rotate(), which advances the angle and asks for a
 * repaint; paintEvent() then looks up the frame for that angle in QPixmapCache and calls
 * renderFrame() on a miss. The angle takes twelve values, so one size and style needs at most
 * twelve frames.
 */
#include "Widgets/Controls/BusyIndicator.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

BusyIndicator::BusyIndicator(QWidget* parent)
    : QWidget(parent)
    , m_color(palette().color(QPalette::WindowText))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &BusyIndicator::rotate);
    m_timer.start();
}

void BusyIndicator::setIndicatorStyle(int style)
{
    m_style = style;
    update();
}

QSize BusyIndicator::sizeHint() const
{
    return QSize(size, size);
}

QSize BusyIndicator::minimumSizeHint() const
{
    return QSize(size, size);
}

void BusyIndicator::rotate()
{
    // Twelve steps of 30 degrees make a turn, which at 50 ms a step takes about 0.6 seconds; 330
    // wraps to 0.
    m_angle = (m_angle + 30) % 360;
    update();
}

// Draws one frame, n pixels square, for the current angle, style and colour.
QPixmap BusyIndicator::renderFrame(int n) const
{
    QPixmap image(n, n);
    image.fill(QColor(255, 255, 255, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(n / 2, n / 2);
    // From here the drawing spans -100 to 100 in both directions whatever n is; at n = 30 the
    // factor is 0.15, so a bar 35 long comes out 5.25 pixels long.
    painter.scale(n / 200.0, n / 200.0);
    if (m_style == 0 || m_style == 1) {
        QColor color = m_color;
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.rotate(m_angle);
        int a = 0;
        // The first mark has the full colour, the second an opacity of 1/12 and the last 11/12. As
        // the marks are laid out clockwise, the faint ones lie ahead of the first and the strong
        // ones trail behind it, which gives a fading tail in the direction of rotation.
        for (int i = 0; i < 12; ++i) {
            if (m_style == 0)
                painter.drawRect(QRect(-8, -100, 16, 35));
            else
                painter.drawEllipse(QRect(-10, -100, 30, 30));
            painter.rotate(30);
            a += 30;
            color.setAlphaF(a / 360.0f);
            painter.setBrush(color);
        }
    } else if (m_style == 2) {
        // Conical gradients measure angles counter-clockwise while the painter rotates clockwise,
        // hence the minus sign: both kinds of symbol turn the same way.
        QConicalGradient gradient(0, 0, -m_angle);
        QColor clear = m_color;
        clear.setAlpha(0);
        QColor opaque = m_color;
        opaque.setAlpha(255);
        gradient.setColorAt(0.0, m_color);
        gradient.setColorAt(0.8, clear);
        gradient.setColorAt(1.0, opaque);
        painter.setPen(QPen(QBrush(gradient), 30));
        // Arc lengths are in sixteenths of a degree, so 5760 is the full circle. Radius 85 with a
        // pen 30 wide covers 70 to 100, just reaching the edge of the frame.
        painter.drawArc(QRectF(-85, -85, 170, 170), 0, 5760);
    }
    return image;
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    // The class name keeps a subclass's frames apart from these.
    const QString key = QStringLiteral("%1:%2:%3:%4:%5")
                            .arg(QString::fromLatin1(metaObject()->className()))
                            .arg(width())
                            .arg(height())
                            .arg(m_angle)
                            .arg(m_style);
    const int side = std::min(width(), height());
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = renderFrame(side);
        QPixmapCache::insert(key, frame);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the square frame: in a 100 x 40 widget the side is 40 and the offset is (30, 0).
    painter.translate(width() / 2 - side / 2, height() / 2 - side / 2);
    painter.drawPixmap(QRectF(0, 0, side, side), frame, QRectF(frame.rect()));
}
