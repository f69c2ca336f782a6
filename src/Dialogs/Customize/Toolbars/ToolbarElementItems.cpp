/*
 * Builds list items that carry an integer id at Qt::UserRole and finds them again by that id,
 * which is read back through idOf.
 */
#include "Dialogs/Customize/Toolbars/ToolbarElementItems.h"

#include <QListWidget>

namespace ToolbarElementItems {

QListWidgetItem* addHeaderItem(QListWidget* list, const QString& text, bool selectable)
{
    auto* item = new QListWidgetItem(text, nullptr, kHeading);
    item->setData(Qt::UserRole, kHeading);
    if (!selectable)
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    list->addItem(item);
    return item;
}

QListWidgetItem* addElementItem(
    QListWidget* list, const QIcon& icon, const QString& text, int id, int row, bool select)
{
    auto* item = new QListWidgetItem(icon, text, nullptr, QListWidgetItem::Type);
    item->setData(Qt::UserRole, id);
    item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
    // insertItem needs a row from 0 to count(), so a negative row is turned into count(), which
    // appends: with three items, -1 becomes 3.
    list->insertItem(row < 0 ? list->count() : row, item);
    if (select)
        list->setCurrentItem(item);
    return item;
}

QListWidgetItem* findElementItem(QListWidget* list, int id, bool select)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // The unsigned comparison rejects negative ids and the non-command ones in one test: -1
        // becomes 4294967295 and a heading's 1001 is not below 387 either, so neither can match.
        const unsigned stored = static_cast<unsigned>(idOf(item));
        if (stored < unsigned(kFirstNonCommand) && int(stored) == id) {
            if (select)
                list->setCurrentItem(item);
            return item;
        }
    }
    return nullptr;
}

int idOf(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

} // namespace ToolbarElementItems
