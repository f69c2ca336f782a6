#include "MainWindow/Window/FieldKeyFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The field the focus is in: a spin box or combo box for its own line edit.
const QWidget* fieldOf(const QWidget* focus)
{
    const QWidget* parent = focus->parentWidget();
    if (qobject_cast<const QLineEdit*>(focus)
        && (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)))
        return parent;
    return focus;
}

bool isSteppingField(const QWidget* field)
{
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return !spin->isReadOnly();
    const auto* combo = qobject_cast<const QComboBox*>(field);
    return combo && combo->isEditable();
}

bool isTextField(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return !line->isReadOnly();
    return isSteppingField(field);
}

// Item views open their editors on their viewports.
bool isInItemEditor(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        const auto* view = parent ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
        if (view && view->viewport() == parent)
            return true;
    }
    return false;
}

// As a dialog finds the button that it clicks on Return and Enter.
bool hasDefaultButton(const QWidget* window)
{
    if (!qobject_cast<const QDialog*>(window))
        return false;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
        [](const QPushButton* button) { return button->isDefault() && button->isVisible(); });
}

bool usesKey(const QWidget* focus, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier)
        return false;
    const QWidget* field = fieldOf(focus);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A dialog takes no Shift+Return.
        return isTextField(field) || isInItemEditor(focus)
            || (modifiers == Qt::NoModifier && hasDefaultButton(focus->window()));
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return isSteppingField(field);
    default:
        return false;
    }
}

} // namespace

FieldKeyFilter::FieldKeyFilter(const QWidget& mainWindow)
    : m_mainWindow(mainWindow)
{
}

bool FieldKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* focus = qobject_cast<const QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepted, the override still reaches the field, which may act on it too.
        if (focus && focus->window() != &m_mainWindow && usesKey(focus, *key))
            key->accept();
    }
    return QObject::eventFilter(watched, event);
}
