/*
 * Draws a label with the style's tool tip panel, colours, opacity and mask. setTipText fixes the
 * size and placeTip computes the position from that size, so the text must be set before the tip
 * is placed.
 */
#include "Widgets/Windows/ToolTipLabel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleHintReturnMask>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

ToolTipLabel::ToolTipLabel(QWidget* parent) : QLabel(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    // The style is applied before its metrics are read below.
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // The style hint runs from 0 to 255, the window opacity from 0 to 1.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
}

ToolTipLabel::~ToolTipLabel() = default;

void ToolTipLabel::setTipText(const QString& text, int maximumWidth)
{
    // Also undoes wrapping left by an earlier call, so plain text is measured unwrapped first.
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics metrics(font());
    const int extra = metrics.descent() == 2 && metrics.ascent() > 10 ? 1 : 0;
    QSize size = sizeHint();
    // A maximum below 1 means no limit. With a maximum of 300, a text 500 wide is wrapped at 300
    // and the label becomes 301 wide.
    if (maximumWidth >= 1 && maximumWidth < size.width()) {
        setWordWrap(true);
        size = QSize(maximumWidth, heightForWidth(maximumWidth));
    }
    resize(size.width() + 1, size.height() + extra);
}

void ToolTipLabel::placeTip(const QPoint& globalPoint)
{
    const QRect area = availableGeometryAt(globalPoint);
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    const int w = width();
    const int h = height();
    int x = globalPoint.x();
    int y = globalPoint.y();
    // A tip that would cross an edge flips to the other side of the point: with right at 1024, x =
    // 1000 and a width of 100 give 896.
    if (x + w > right)
        x = x - w - 4;
    if (y + h > bottom)
        y = y - h - 24;
    if (y < area.top())
        y = area.top();
    if (x + w > right)
        x = right - w;
    // The last clamp wins when the tip is larger than the area: the left edge stays visible
    // horizontally, the bottom edge vertically.
    if (x < area.left())
        x = area.left();
    if (y + h > bottom)
        y = bottom - h;
    move(x, y);
}

void ToolTipLabel::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel opens its own on the same widget.
        QStylePainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QStyleOptionFrame option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    }
    QLabel::paintEvent(event);
}

void ToolTipLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    // The mask depends on the size, so it is asked for again at each resize; a style without one
    // leaves the mask alone.
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QLabel::resizeEvent(event);
}

QRect availableGeometryAt(const QPoint& globalPoint)
{
    // A point on no screen falls back to the first one, and an application without screens gets a
    // null rectangle.
    if (QScreen* screen = QGuiApplication::screenAt(globalPoint))
        return screen->availableGeometry();
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
}
