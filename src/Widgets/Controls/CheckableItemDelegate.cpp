/*
 * Lets a double click toggle a check box by handing the base class a made-up release, the event on
 * which it toggles. The index toggled this way is remembered for the event that follows, so that
 * the real release is swallowed.
 */
#include "Widgets/Controls/CheckableItemDelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>

void CheckableItemDelegate::install(QAbstractItemView* view)
{
    view->setItemDelegate(new CheckableItemDelegate(view));
}

bool CheckableItemDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Taken and cleared at the start of each call, so a remembered index lasts for one further
    // event.
    const QPersistentModelIndex previous = m_lastToggled;
    m_lastToggled = QPersistentModelIndex();
    if (event->type() == QEvent::MouseButtonRelease) {
        if (previous.isValid() && previous == index)
            return true;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        // The clicked button is removed from the held buttons, as in a genuine release.
        QMouseEvent release(QEvent::MouseButtonRelease, click->position(), click->scenePosition(),
            click->globalPosition(), click->button(), click->buttons() & ~click->button(), click->modifiers(),
            click->pointingDevice());
        if (QStyledItemDelegate::editorEvent(&release, model, option, index)) {
            m_lastToggled = index;
            return true;
        }
    }
    // Also reached by a double click that toggled nothing, which is then handled as usual.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
