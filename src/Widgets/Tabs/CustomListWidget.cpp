#include "Widgets/Tabs/CustomListWidget.h"

#include <QDropEvent>

#include <cmath>

CustomListWidget::CustomListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

QListWidgetItem* CustomListWidget::itemWithCommand(int id) const
{
    for (int i = 0; i < count(); ++i) {
        const QVariant data = item(i)->data(Qt::UserRole);
        if (data.isValid() && data.toInt() == id)
            return item(i);
    }
    return nullptr;
}

void CustomListWidget::dropEvent(QDropEvent* event)
{
    const QPointF at = event->position();
    const QPoint position(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
    if ((event->source() == this && currentRow() == 0) || indexAt(position).row() == 0) {
        event->ignore();
        return;
    }
    int draggedId = -1;
    if (partnerList && event->source() == partnerList && partnerList->currentItem()) {
        const QVariant data = partnerList->currentItem()->data(Qt::UserRole);
        if (data.isValid()) {
            draggedId = data.toInt();
            if (draggedId >= 0 && draggedId <= 386) {
                if (QListWidgetItem* existing = itemWithCommand(draggedId)) {
                    setCurrentItem(existing);
                    event->ignore();
                    return;
                }
            }
        }
    } else if (event->source() == this && currentItem()) {
        draggedId = currentItem()->data(Qt::UserRole).toInt();
    }

    QListWidget::dropEvent(event);

    if (partnerList) {
        for (int i = 0; i < count(); ++i) {
            QListWidgetItem* own = item(i);
            if (!own->icon().isNull())
                continue;
            const int id = own->data(Qt::UserRole).toInt();
            if (id == kSeparatorId)
                continue;
            for (int k = 0; k < partnerList->count(); ++k) {
                QListWidgetItem* other = partnerList->item(k);
                if (other->data(Qt::UserRole).toInt() == id) {
                    own->setIcon(other->icon());
                    break;
                }
            }
        }
    }
    if (QListWidgetItem* dragged = draggedId >= 0 ? itemWithCommand(draggedId) : nullptr)
        setCurrentItem(dragged);
    emit handledDropEvent();
}
