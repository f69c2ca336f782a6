/*
 * Restyles a copy of the view's option by the id under Qt::UserRole, then leaves the drawing to
 * the stock delegate.
 */
#include "Dialogs/Customize/Toolbars/CustomDelegate.h"

#include "Dialogs/Customize/Toolbars/ToolbarElementItems.h"
#include "Profiles/ActionID.h"

#include <QPainter>

void CustomDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem changed(option);
    // An index without a model counts as id 0.
    const int id = index.model() ? index.data(Qt::UserRole).toInt() : 0;
    const QPalette::ColorGroup group = changed.palette.currentColorGroup();
    if (id == ToolbarElementItems::kHeading) {
        // The band is filled before the base class paints, so that the text lands on top of it.
        painter->fillRect(changed.rect, changed.palette.brush(group, QPalette::Dark));
        changed.palette.setBrush(QPalette::Text, QBrush(changed.palette.color(group, QPalette::BrightText)));
    } else if (id == ActionID::Separator || id == ActionID::Spacer) {
        changed.font.setWeight(QFont::Bold);
        changed.font.setItalic(true);
        changed.palette.setBrush(QPalette::Text, QBrush(changed.palette.color(group, QPalette::Mid)));
    }
    QStyledItemDelegate::paint(painter, changed, index);
}
