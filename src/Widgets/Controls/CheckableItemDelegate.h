#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Makes a double click on a check box toggle it at once, like a single click; the release that
// ends the double click is not toggled again.
class CheckableItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Creates a delegate owned by the view and makes it the view's item delegate.
    static void install(QAbstractItemView* view);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    QPersistentModelIndex m_lastToggled;
};
