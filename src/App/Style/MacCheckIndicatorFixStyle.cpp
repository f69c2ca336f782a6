/*
 * Draws an indicator from a copied option whose rectangle starts at (0, 0), under a painter
 * shifted by the old corner, so it still lands in its place.
 */
#include "App/Style/MacCheckIndicatorFixStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace {

bool isIndicator(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorItemViewItemCheck || element == QStyle::PE_IndicatorCheckBox
        || element == QStyle::PE_IndicatorRadioButton;
}

} // namespace

void MacCheckIndicatorFixStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // Other elements, targets that are not widgets (an image, say) and indicators already at the
    // origin need no shift.
    if (!isIndicator(element) || !painter || !option || !painter->device()
        || painter->device()->devType() != QInternal::Widget || option->rect.topLeft() == QPoint(0, 0)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect moved(QPoint(0, 0), option->rect.size());
    painter->save();
    painter->translate(option->rect.topLeft());
    // The copy keeps the option's full type: a base style casts it back to read fields that a
    // plain QStyleOption lacks.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        QStyleOptionButton copy(*button);
        copy.rect = moved;
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    } else if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        QStyleOptionViewItem copy(*item);
        copy.rect = moved;
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    } else {
        QStyleOption copy(*option);
        copy.rect = moved;
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    }
    painter->restore();
}
