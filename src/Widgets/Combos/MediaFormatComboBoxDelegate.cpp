/*
 * Draws a combo's rows as text columns and reports sizes wide enough for them. Gap and column
 * widths are read from the combo at the time of each call, so painting and measuring follow the
 * same current values. A row whose ComboNoteRole is true skips the columns and is written as one
 * text across the row.
 */
#include "Widgets/Combos/MediaFormatComboBoxDelegate.h"

#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/MediaFormatComboBox.h"

#include <QPainter>

#include <algorithm>

MediaFormatComboBoxDelegate::MediaFormatComboBoxDelegate(MediaFormatComboBox* combo)
    : QItemDelegate(combo)
    , m_combo(combo)
{
}

void MediaFormatComboBoxDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    drawBackground(painter, option, index);
    painter->save();
    const QVariant rowFont = index.data(Qt::FontRole);
    if (rowFont.canConvert<QFont>())
        painter->setFont(rowFont.value<QFont>());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QColor>())
        painter->setPen(foreground.value<QColor>());
    // Comes after the foreground role so that a selected row's highlight colour wins over it.
    if (option.state.testFlag(QStyle::State_Selected))
        painter->setPen(option.palette.color(QPalette::HighlightedText));

    const int gap = m_combo->gap;
    if (index.data(ComboNoteRole).toBool()) {
        painter->drawText(
            option.rect.adjusted(gap, 0, -gap, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    } else {
        int x = option.rect.left() + gap;
        const QStringList columns = index.data(ComboColumnsRole).toStringList();
        for (qsizetype k = 0; k < columns.size(); ++k) {
            // A column without a stored width counts as 0 wide, so x then advances by the gap
            // alone.
            const int width = k < m_combo->columnWidths.size() ? m_combo->columnWidths[k] : 0;
            // A QRect made from two corners includes both, hence the -1: x = 10 and width 50 cover
            // 10 to 59.
            const QRect cell(QPoint(x, option.rect.top()), QPoint(x + width - 1, option.rect.bottom()));
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" %1 ").arg(columns[k]));
            x += width + gap;
        }
    }
    painter->restore();
}

int MediaFormatComboBoxDelegate::tableWidth() const
{
    // One gap in front and one after each column, as in paint(): gap 4 with widths 50 and 30 gives
    // 4 + 54 + 34 = 92.
    int total = m_combo->gap;
    for (int width : m_combo->columnWidths)
        total += width + m_combo->gap;
    return total;
}

QSize MediaFormatComboBoxDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The height is measured in bold whatever font the row itself asks for.
    QFont bold = option.font;
    bold.setWeight(QFont::Bold);
    return QSize(
        std::max(QItemDelegate::sizeHint(option, index).width(), tableWidth()), QFontMetrics(bold).height());
}
