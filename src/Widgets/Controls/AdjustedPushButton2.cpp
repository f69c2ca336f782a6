/*
 * Paints a push button in two layers when the truncated device-pixel ratio is not 1: the bevel
 * goes through a cached pixmap, the text straight onto the widget on top of it. insetTextRect()
 * decides who draws the text, and an empty result hands the label to the style. At scale 1 the
 * base class does everything.
 */
#include "Widgets/Controls/AdjustedPushButton2.h"

#include "Widgets/Controls/AdjustedPainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>

AdjustedPushButton2::AdjustedPushButton2(QWidget* parent)
    : QPushButton(parent)
{
}

AdjustedPushButton2::~AdjustedPushButton2()
{
    delete m_image;
}

void AdjustedPushButton2::paintEvent(QPaintEvent* event)
{
    const double ratio = devicePixelRatioF();
    const int scale = static_cast<int>(ratio);
    if (scale == 1) {
        QPushButton::paintEvent(event);
        return;
    }
    // At ratio 2.0 the margins cancel out in height, so the button keeps its size and moves up by
    // half a pixel.
    const QRectF target = adjustedPaintRect(*this, QMarginsF(0, 0.5, 0, -0.5), QMarginsF(0, 0, 0, 0));
    QPixmap* image = prepareOffscreenPixmap(m_image, scale, target.width(), target.height());
    // Needed before the bevel is drawn, because it settles whether the label goes into the pixmap
    // too.
    const QRectF textRect = insetTextRect(target);
    {
        QStylePainter imagePainter(image, this);
        imagePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, static_cast<int>(target.width()), static_cast<int>(target.height()));
        imagePainter.setPen(palette().color(QPalette::Text));
        imagePainter.drawControl(QStyle::CE_PushButtonBevel, option);
        if (textRect.isEmpty())
            imagePainter.drawControl(QStyle::CE_PushButtonLabel, option);
    }
    QPainter painter(this);
    painter.drawPixmap(target, *image, QRectF(image->rect()));
    if (!textRect.isEmpty())
        painter.drawText(textRect, text(), QTextOption());
}

QRectF AdjustedPushButton2::insetTextRect(const QRectF& target) const
{
    // A 100 x 30 target leaves 86 x 16 for the text.
    QRectF rect = target.adjusted(7, 7, -7, -7);
    if (menu() != nullptr)
        rect.setRight(rect.right() - style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this));
    // On a very small button the insets cross over, and there is nothing to wrap the text in.
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    // The wrapped text's bounds can reach beyond the rectangle given, for instance with too many
    // lines or one long word, so they are tested against it.
    const QRectF needed = QFontMetricsF(font()).boundingRect(rect, Qt::TextWordWrap, text());
    return rect.contains(needed) ? rect : QRectF();
}
