/*
 * Paints a row in layers: background, row colour, the combo's extras, then the name and the
 * secondary text. Column positions rest on nameWidth, which the combo sets before its list opens,
 * and the layout follows the combo's twoColumnLayout flag.
 */
#include "Widgets/Combos/FontStyleComboBoxDelegate.h"

#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QPainter>

FontStyleComboBoxDelegate::FontStyleComboBoxDelegate(FontStyleComboBox* combo)
    : QItemDelegate(combo)
    , m_combo(combo)
{
}

void FontStyleComboBoxDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    // Clearing the flag in the copy keeps a header from being drawn highlighted and from reaching
    // onItemHighlighted().
    if (index.data(ComboHeaderRole).toBool())
        o.state &= ~QStyle::State_Selected;
    const bool selected = o.state.testFlag(QStyle::State_Selected);

    drawBackground(painter, o, index);
    // The row colour would cover the highlight, so it is left out where the selection fills the
    // whole row.
    if (!(o.showDecorationSelected && selected)) {
        const QVariant background = index.data(ComboBackgroundColorRole);
        if (background.canConvert<QColor>())
            painter->fillRect(
                o.rect, FontStyleComboBox::adjustColorToBase(background.value<QColor>(), o.palette));
    }
    // Extras lie above the backgrounds and below the texts. They receive the unmodified option, in
    // which a header may still be marked selected.
    m_combo->drawItemExtras(painter, option, index);

    painter->save();
    const QVariant rowFont = index.data(Qt::FontRole);
    // Attributes the row's font does not set are taken from the view's font.
    QFont font = rowFont.canConvert<QFont>() ? rowFont.value<QFont>().resolve(o.font) : o.font;
    painter->setFont(font);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QColor>())
        painter->setPen(foreground.value<QColor>());
    if (selected) {
        // Set after the row's own foreground, so the highlight colour wins on a selected row.
        painter->setPen(o.palette.color(QPalette::HighlightedText));
        m_combo->onItemHighlighted(index.row());
    }

    const QString name
        = QStringLiteral(" %1 ").arg(index.model()->index(index.row(), 0, index.parent()).data().toString());
    if (m_combo->twoColumnLayout) {
        QRect nameRect = o.rect;
        nameRect.setWidth(nameWidth);
        painter->drawText(nameRect, Qt::AlignRight | Qt::AlignVCenter, name);
    } else {
        painter->drawText(o.rect, Qt::AlignLeft | Qt::AlignVCenter, name);
    }

    const QVariant secondary = index.data(ComboSecondaryTextRole);
    if (secondary.typeId() == QMetaType::QString) {
        // Secondary texts are measured in normal weight, so a bold row must drop its weight here.
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        QRect rest = o.rect;
        rest.setLeft(o.rect.left() + nameWidth);
        if (m_combo->twoColumnLayout) {
            painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" - "));
            painter->drawText(rest, Qt::AlignRight | Qt::AlignVCenter, secondary.toString());
        } else {
            painter->drawText(
                rest, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" - ") + secondary.toString());
        }
    }
    painter->restore();
}

QSize FontStyleComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QFont bold = option.font;
    bold.setWeight(QFont::Bold);
    // The bold height serves all rows, so plain and bold ones are equally tall.
    return QSize(QItemDelegate::sizeHint(option, index).width(), QFontMetrics(bold).height());
}
