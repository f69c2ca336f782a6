/*
 * Changes the button text colour in a copy of the palette, for all colour groups, and leaves the
 * drawing to the base style.
 */
#include "ToneGenerator/Window/CustomButtonStyle.h"

#include <QApplication>

void CustomButtonStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    QPalette copy = palette;
    copy.setBrush(QPalette::All, QPalette::ButtonText, QBrush(QApplication::palette().color(QPalette::ButtonText)));
    QProxyStyle::drawItemText(painter, rect, flags, copy, enabled, text, textRole);
}
