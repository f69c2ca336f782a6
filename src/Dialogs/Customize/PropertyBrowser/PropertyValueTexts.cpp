/*
 * Turns a colour or font value into the text and the small picture that a property row shows for
 * it. The results depend on the arguments alone, except that fontIcon also reads the application
 * palette at the moment of the call, so an icon made earlier keeps the text colour of that time.
 */
#include "Dialogs/Customize/PropertyBrowser/PropertyValueTexts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace PropertyValueTexts {

QString colorText(const QColor& color, bool withAlpha)
{
    if (withAlpha)
        return QStringLiteral(" %1, %2, %3, %4 ")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(color.alpha());
    return QStringLiteral(" %1, %2, %3 ").arg(color.red()).arg(color.green()).arg(color.blue());
}

QPixmap colorSwatch(const QColor& color)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source mode replaces pixels instead of blending them, so a translucent colour keeps its own
    // alpha in the swatch and the opaque square, pixels 4 to 11 each way, fully overwrites the
    // middle.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), color);
    if (color.alpha() != 255) {
        QColor opaque = color;
        opaque.setAlpha(255);
        painter.fillRect(QRect(4, 4, 8, 8), opaque);
    }
    painter.end();
    return QPixmap::fromImage(image);
}

QString fontText(const QFont& font)
{
    return QStringLiteral(" %1, %2 ").arg(font.family()).arg(font.pointSize());
}

QIcon fontIcon(const QFont& font)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont drawn = font;
    drawn.setPointSize(13);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(drawn);
    painter.setPen(QGuiApplication::palette().color(QPalette::Text));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("A"));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace PropertyValueTexts
