#pragma once

#include <QStyledItemDelegate>

class CustomizeHotkeysCtrl;

// The editor of the shortcut grid's value column: a key-sequence edit that commits when the
// user has finished typing (or leaves it). The commit goes through the grid's setValueLater, so
// that the grid's change handling runs once the editor has closed.
//
// Threads: main thread only. Owned by the grid.
class KeySequenceItemDelegate : public QStyledItemDelegate {
public:
    explicit KeySequenceItemDelegate(CustomizeHotkeysCtrl* grid);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    CustomizeHotkeysCtrl* m_grid;
};
