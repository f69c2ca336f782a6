/*
 * Edits numeric cells in a pop-up whose limits, unit and scale come from model roles. createEditor
 * remembers the pop-up in m_editor, and the application-wide event filter acts only while that
 * editor is visible. Every ending recognised by the filter goes through commitAndCloseEditor,
 * whose commitData signal makes the view call setModelData, which writes through the virtual
 * setValue. Derived delegates change single steps by overriding editParams, value, setValue,
 * editorCreated or handleNavigationKey.
 */
#include "Widgets/Tables/NumericItemDelegate.h"

#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

NumericItemDelegate::NumericItemDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
    // The filter sits on the application because a click elsewhere or a move of the window never
    // reaches the editor itself. It therefore sees the events of other objects too and has to
    // return false for those it does not handle.
    qApp->installEventFilter(this);
}

NumericItemDelegate::~NumericItemDelegate()
{
    qApp->removeEventFilter(this);
}

bool NumericItemDelegate::editParams(const QModelIndex& index, NumericEditParams& params) const
{
    if (index.data(NumericReadOnlyRole).toBool())
        return false;
    const auto take = [&index](int role, auto& field) {
        const QVariant v = index.data(role);
        // A role the model does not answer leaves the field's default: a cell that gives only a
        // maximum of 500 keeps minimum 0, step 1 and 2 decimals.
        if (v.isValid())
            field = v.value<std::remove_reference_t<decltype(field)>>();
    };
    take(NumericMinimumRole, params.minimum);
    take(NumericMaximumRole, params.maximum);
    take(NumericStepRole, params.step);
    take(NumericDecimalsRole, params.decimals);
    take(NumericUnitRole, params.unit);
    take(NumericLogScaleRole, params.logarithmic);
    params.value = value(index);
    return true;
}

double NumericItemDelegate::value(const QModelIndex& index) const
{
    return index.model() ? index.data(NumericValueRole).toDouble() : 0.0;
}

void NumericItemDelegate::setValue(QAbstractItemModel* model, const QModelIndex& index, double v) const
{
    model->setData(index, v, NumericValueRole);
}

// Hooks for derived delegates: a new editor needs nothing more, and navigation keys go on to the
// editor.
void NumericItemDelegate::editorCreated(NumericEditWidget*, const QModelIndex&) const { }

bool NumericItemDelegate::handleNavigationKey(QKeyEvent*)
{
    return false;
}

QWidget* NumericItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    NumericEditParams params;
    // Without an editor the view does not start editing; this is how read-only cells stay closed.
    if (!editParams(index, params))
        return nullptr;
    auto* editor = new NumericEditWidget(parent);
    editor->init(static_cast<NumericUnit>(params.unit), params.decimals,
        params.logarithmic ? NumericScale::Logarithmic : NumericScale::Linear, params.minimum, params.maximum,
        params.value, params.step);
    // Qt::Popup makes the editor a top-level window although it keeps its parent, which is why
    // updateEditorGeometry works in screen coordinates.
    editor->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    editor->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_editor = editor;
    editorCreated(editor, index);
    return editor;
}

void NumericItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* numeric = qobject_cast<NumericEditWidget*>(editor))
        numeric->setValue(value(index));
}

void NumericItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* numeric = qobject_cast<NumericEditWidget*>(editor))
        setValue(model, index, numeric->spinBox()->value());
}

void NumericItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QStyle* style = m_view->style();
    const QPoint topLeft = m_view->viewport()->mapToGlobal(option.rect.topLeft());
    const int extra = 2 * style->pixelMetric(QStyle::PM_SpinBoxFrameWidth)
        + style->pixelMetric(QStyle::PM_ScrollBarExtent) + style->pixelMetric(QStyle::PM_MenuButtonIndicator);
    const QSize minimum = editor->minimumSizeHint();
    // The cell's size grows by extra in width and never falls below the editor's minimum. A cell
    // of 80 x 20 with extra 30 and a minimum of 100 x 24 gives 110 x 24.
    editor->setGeometry(QRect(topLeft,
        QSize(std::max(option.rect.width() + extra, minimum.width()),
            std::max(option.rect.height(), minimum.height()))));
}

NumericEditWidget* NumericItemDelegate::openEditor() const
{
    return qobject_cast<NumericEditWidget*>(m_editor.data());
}

void NumericItemDelegate::commitAndCloseEditor()
{
    NumericEditWidget* editor = openEditor();
    if (!editor)
        return;
    // Cleared first because the calls below can send events back into eventFilter; openEditor then
    // returns null and the value is not committed twice.
    m_editor = nullptr;
    editor->clearFocus();
    // Has to precede closeEditor, upon which the view disposes of the editor and its value.
    emit commitData(editor);
    m_view->viewport()->update();
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool NumericItemDelegate::eventFilter(QObject* watched, QEvent* event)
{
    NumericEditWidget* editor = openEditor();
    if (!editor || !editor->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return handleNavigationKey(key);
        // Escape commits just as Return does. Returning true keeps the key from the editor and
        // from a dialog's default button.
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commitAndCloseEditor();
            return true;
        default:
            return false;
        }
    }
    case QEvent::MouseButtonPress: {
        // The press may belong to any widget, so only its global position can be compared with the
        // editor's rectangle.
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        const QPoint at(static_cast<int>(std::lround(global.x())), static_cast<int>(std::lround(global.y())));
        const QRect editorRect(editor->mapToGlobal(QPoint(0, 0)), editor->size());
        if (!editorRect.contains(at)) {
            commitAndCloseEditor();
            // A click on another cell closes this editor and opens the next in one go. The commit
            // comes first, because edit makes createEditor overwrite m_editor.
            const QModelIndex index = m_view->indexAt(m_view->viewport()->mapFromGlobal(at));
            if (index.isValid()) {
                m_view->setCurrentIndex(index);
                m_view->edit(index);
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    case QEvent::Move: {
        // The editor is a window of its own, so isAncestorOf does not reach it.
        auto* moved = qobject_cast<QWidget*>(watched);
        bool ancestor = false;
        // Only a move of a widget that holds the editor's parent chain counts, as the pop-up would
        // stay behind on the screen. For a watched object that is no widget, moved is null and
        // matches nothing.
        for (QWidget* p = editor->parentWidget(); p && !ancestor; p = p->parentWidget())
            ancestor = p == moved;
        if (!ancestor)
            return false;
        commitAndCloseEditor();
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    case QEvent::Close:
        if (!qobject_cast<QDialog*>(watched))
            return false;
        // The filter runs before the dialog handles its close, so the value is in the model by
        // then.
        commitAndCloseEditor();
        return QStyledItemDelegate::eventFilter(watched, event);
    default:
        return false;
    }
}
