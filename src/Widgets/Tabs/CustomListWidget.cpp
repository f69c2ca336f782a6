/*
 * Accepts drops from itself and from a partner list while keeping row 0 in place and each command
 * single. dropEvent first refuses or redirects the drop, then lets QListWidget insert, fills in
 * missing icons from the partner and selects the dropped element. handledDropEvent follows only a
 * drop that was passed on to QListWidget.
 */
#include "Widgets/Tabs/CustomListWidget.h"

#include <QDropEvent>

#include <cmath>

CustomListWidget::CustomListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

QListWidgetItem* CustomListWidget::elementItem(int id) const
{
    // Only commands are unique in a list: headings, separators and spacers never match.
    for (int i = 0; i < count(); ++i) {
        // As unsigned, a stored -1 becomes the largest value and so never counts as a command.
        const unsigned stored = static_cast<unsigned>(item(i)->data(Qt::UserRole).toInt());
        if (stored < unsigned(kFirstNonCommand) && int(stored) == id)
            return item(i);
    }
    return nullptr;
}

void CustomListWidget::restoreIcons()
{
    if (!partnerList)
        return;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* own = item(i);
        const int id = own->data(Qt::UserRole).toInt();
        // Items that have an icon keep it; for the others the first partner item with the same id
        // and an icon supplies it.
        if (!own->icon().isNull() || id == kHeadingId)
            continue;
        for (int k = 0; k < partnerList->count(); ++k) {
            const QListWidgetItem* other = partnerList->item(k);
            if (other->data(Qt::UserRole).toInt() == id && !other->icon().isNull()) {
                own->setIcon(other->icon());
                break;
            }
        }
    }
}

void CustomListWidget::dropEvent(QDropEvent* event)
{
    const QPointF at = event->position();
    const QPoint position(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    // Neither may row 0 be dragged nor anything dropped on it. Empty space gives row -1 and is
    // allowed.
    if ((event->source() == this && currentRow() == 0) || indexAt(position).row() == 0) {
        event->ignore();
        return;
    }
    // Only a drag from the partner list names an element; a move within this list leaves the
    // current item as the drop left it.
    int draggedId = -1;
    if (partnerList && event->source() == partnerList) {
        if (const QListWidgetItem* dragged = partnerList->currentItem())
            draggedId = dragged->data(Qt::UserRole).toInt();
        // An element already here is selected instead of being inserted a second time.
        if (QListWidgetItem* existing = draggedId >= 0 ? elementItem(draggedId) : nullptr) {
            setCurrentItem(existing);
            event->ignore();
            return;
        }
    }

    QListWidget::dropEvent(event);
    restoreIcons();
    // Looked up anew by id, since the item exists only after the insertion.
    if (QListWidgetItem* dropped = draggedId >= 0 ? elementItem(draggedId) : nullptr)
        setCurrentItem(dropped);
    emit handledDropEvent();
}
