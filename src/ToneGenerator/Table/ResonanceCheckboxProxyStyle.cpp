/*
 * Draws a check box's label as rich text, using one cached text per row number that all instances
 * share.
 */
#include "ToneGenerator/Table/ResonanceCheckboxProxyStyle.h"

#include <QPainter>
#include <QStyleFactory>

#include <map>

ResonanceCheckboxProxyStyle::ResonanceCheckboxProxyStyle(int row)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_row(row)
{
}

const QStaticText& ResonanceCheckboxProxyStyle::rowLabel(int row)
{
    static std::map<int, QStaticText> labels;
    auto it = labels.find(row);
    if (it == labels.end()) {
        // Row 2 gives an italic f with the subscript R2; the rich text format is set so that the
        // tags are not left to detection.
        QStaticText label(QStringLiteral("<i>f</i><sub>R%1</sub>").arg(row));
        label.setTextFormat(Qt::RichText);
        it = labels.emplace(row, label).first;
    }
    return it->second;
}

void ResonanceCheckboxProxyStyle::drawItemText(QPainter* painter, const QRect& rect, int, const QPalette& palette,
    bool enabled, const QString&, QPalette::ColorRole textRole) const
{
    painter->save();
    // Without a role the painter keeps the pen it came with.
    if (textRole != QPalette::NoRole)
        painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, textRole));
    painter->drawStaticText(rect.topLeft(), rowLabel(m_row));
    painter->restore();
}
