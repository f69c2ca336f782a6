/*
 * Edits a shortcut in place in the grid: the view asks for an editor, fills it from the grid's
 * value and hands the result back to the grid, bypassing the model. A row without a key index gets
 * no editor.
 */
#include "Dialogs/Customize/Shortcuts/KeySequenceItemDelegate.h"

#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysCtrl.h"

#include <QKeySequenceEdit>

KeySequenceItemDelegate::KeySequenceItemDelegate(CustomizeHotkeysCtrl* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

QWidget* KeySequenceItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (m_grid->keyIndexOf(m_grid->itemFromIndex(index)) < 0)
        return nullptr;
    auto* editor = new QKeySequenceEdit(parent);
    editor->setObjectName(QStringLiteral("keySequenceEditor"));
    auto* self = const_cast<KeySequenceItemDelegate*>(this);
    // The commit must come first, because the view reads the editor's sequence in setModelData and
    // disposes of the editor once it is closed.
    connect(editor, &QKeySequenceEdit::editingFinished, self, [self, editor] {
        emit self->commitData(editor);
        emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
    });
    return editor;
}

void KeySequenceItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QKeySequenceEdit*>(editor))
        edit->setKeySequence(m_grid->value(m_grid->itemFromIndex(index)));
}

void KeySequenceItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QKeySequenceEdit*>(editor);
    QTreeWidgetItem* row = m_grid->itemFromIndex(index);
    // An unchanged sequence ends here, so leaving the editor without typing starts no change
    // handling.
    if (!edit || !row || edit->keySequence() == m_grid->value(row))
        return;
    // Applied once the editor has closed: the change may ask a question, whose event loop must
    // not run while the view commits this editor.
    m_grid->setValueLater(row, edit->keySequence());
}
