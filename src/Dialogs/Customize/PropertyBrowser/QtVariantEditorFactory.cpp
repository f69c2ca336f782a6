/*
 * Builds an editing widget for a property according to its type and keeps the two in step in both
 * directions. A user's edit runs through editorEdited into the manager's setValue; the manager's
 * valueChanged then returns through onValueChanged to showValue, which blocks the widget's signals
 * so that the round trip ends there. m_editors (property to widgets) and m_properties (widget to
 * property) mirror each other and have to change together. A manager must be added before
 * createEditor can serve its properties.
 */
#include "Dialogs/Customize/PropertyBrowser/QtVariantEditorFactory.h"

#include "Dialogs/Customize/PropertyBrowser/QtColorEditWidget.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QSpinBox>

QtVariantEditorFactory::QtVariantEditorFactory(QObject* parent)
    : QtAbstractEditorFactoryBase(parent)
{
}

QtVariantEditorFactory::~QtVariantEditorFactory()
{
    // Editors that outlive the factory must not call back into it.
    for (auto it = m_properties.constBegin(); it != m_properties.constEnd(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
}

void QtVariantEditorFactory::addPropertyManager(QtAbstractPropertyManager* manager)
{
    // Managers of another class are ignored, and so is a second add: connecting twice would run
    // each slot twice per signal.
    auto* variantManager = qobject_cast<QtVariantPropertyManager*>(manager);
    if (!variantManager || m_managers.contains(variantManager))
        return;
    m_managers.append(variantManager);
    connect(variantManager, &QtVariantPropertyManager::valueChanged, this, &QtVariantEditorFactory::onValueChanged);
    connect(variantManager, &QtAbstractPropertyManager::propertyDestroyed, this,
        &QtVariantEditorFactory::onPropertyDestroyed);
    // Range, step, decimals and enum names shape the widget itself, so an attribute change shows
    // the value afresh with the new attributes. The loop walks a copy of the editor list.
    connect(variantManager, &QtVariantPropertyManager::attributeChanged, this,
        [this, variantManager](QtProperty* property, const QString&, const QVariant&) {
            for (QWidget* editor : m_editors.value(property))
                showValue(editor, variantManager->value(property), variantManager, property);
        });
    // By now only the pointer is left to compare; the variant part of the manager has already been
    // destroyed.
    connect(variantManager, &QObject::destroyed, this,
        [this, variantManager] { m_managers.removeAll(variantManager); });
}

// Returns nullptr when no added manager knows the property or when its type has no editor here, so
// callers must check the result.
QWidget* QtVariantEditorFactory::createEditor(QtProperty* property, QWidget* parent)
{
    QtVariantPropertyManager* manager = nullptr;
    for (QtVariantPropertyManager* candidate : m_managers) {
        if (candidate->variantProperty(property))
            manager = candidate;
    }
    if (!manager)
        return nullptr;
    const int type = manager->propertyType(property);
    const QVariant value = manager->value(property);
    QWidget* editor = nullptr;
    if (type == QMetaType::Bool) {
        auto* box = new QCheckBox(parent);
        // The lambdas here capture the widget and not the property. editorEdited looks the
        // property up at each edit, so an editor that outlives its property finds nothing to write
        // to.
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) { editorEdited(box, on); });
        editor = box;
    } else if (type == QMetaType::Int) {
        auto* spin = new QSpinBox(parent);
        // Without keyboard tracking a typed number is reported when it is finished, by Enter or by
        // leaving the box. Typing 120 would otherwise write 1, 12 and 120 into the manager.
        spin->setKeyboardTracking(false);
        connect(spin, &QSpinBox::valueChanged, this, [this, spin](int number) { editorEdited(spin, number); });
        editor = spin;
    } else if (type == QMetaType::Double) {
        auto* spin = new QDoubleSpinBox(parent);
        spin->setKeyboardTracking(false);
        connect(spin, &QDoubleSpinBox::valueChanged, this,
            [this, spin](double number) { editorEdited(spin, number); });
        editor = spin;
    } else if (type == QMetaType::QString) {
        auto* line = new QLineEdit(parent);
        // textEdited reports typing by the user and not setText.
        connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) { editorEdited(line, text); });
        editor = line;
    } else if (type == QMetaType::QKeySequence) {
        auto* keys = new QKeySequenceEdit(parent);
        connect(keys, &QKeySequenceEdit::keySequenceChanged, this,
            [this, keys](const QKeySequence& sequence) { editorEdited(keys, QVariant::fromValue(sequence)); });
        editor = keys;
    } else if (type == QMetaType::QColor) {
        auto* color = new QtColorEditWidget(parent);
        color->setHasAlphaChannel(manager->hasAlphaChannel(property));
        connect(color, &QtColorEditWidget::valueChanged, this,
            [this, color](const QColor& chosen) { editorEdited(color, chosen); });
        editor = color;
    } else if (type == QtVariantPropertyManager::enumTypeId()) {
        auto* combo = new QComboBox(parent);
        // The row index is itself the stored value of an enum property, so the rows must keep the
        // order of enumNames.
        connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo](int index) { editorEdited(combo, index); });
        editor = combo;
    }
    if (!editor)
        return nullptr;
    // The editor lies over the row's own value text, which would otherwise show through.
    editor->setAutoFillBackground(true);
    showValue(editor, value, manager, property);
    m_editors[property].append(editor);
    m_properties.insert(editor, property);
    // The factory does not own the widget; whoever deletes it triggers the clean-up of both
    // hashes.
    connect(editor, &QObject::destroyed, this, &QtVariantEditorFactory::onEditorDestroyed);
    return editor;
}

// Shows the value without reporting it back.
void QtVariantEditorFactory::showValue(
    QWidget* editor, const QVariant& value, QtVariantPropertyManager* manager, QtProperty* property)
{
    // The block has to cover the range as well as the value. If a spin box shows 50 and its
    // maximum drops to 10, setRange alone moves it to 10 and would report that as an edit. The
    // earlier state is put back at the end, so a widget already blocked by someone else stays
    // blocked.
    const bool wasBlocked = editor->blockSignals(true);
    if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        box->setChecked(value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // The range comes before the value: a new QSpinBox stops at 99 and would cut 200 down to
        // that.
        spin->setRange(manager->attributeValue(property, QStringLiteral("minimum")).toInt(),
            manager->attributeValue(property, QStringLiteral("maximum")).toInt());
        spin->setSingleStep(manager->attributeValue(property, QStringLiteral("singleStep")).toInt());
        spin->setValue(value.toInt());
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor)) {
        // Decimals come first, because the box rounds its limits and value to them. With the
        // default of two, 0.125 would lose its third digit.
        spin->setDecimals(manager->attributeValue(property, QStringLiteral("decimals")).toInt());
        spin->setRange(manager->attributeValue(property, QStringLiteral("minimum")).toDouble(),
            manager->attributeValue(property, QStringLiteral("maximum")).toDouble());
        spin->setSingleStep(manager->attributeValue(property, QStringLiteral("singleStep")).toDouble());
        spin->setValue(value.toDouble());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // Each keystroke comes back here through onValueChanged. Setting the same text again would
        // move the cursor to the end and drop the undo history.
        if (line->text() != value.toString())
            line->setText(value.toString());
    } else if (auto* keys = qobject_cast<QKeySequenceEdit*>(editor)) {
        keys->setKeySequence(value.value<QKeySequence>());
    } else if (auto* color = qobject_cast<QtColorEditWidget*>(editor)) {
        color->setValue(value.value<QColor>());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The rows are rebuilt only when the names differ, and the index is set afterwards in
        // either case, since clear drops the selection. An index of -1 leaves the box with nothing
        // selected.
        const QStringList names = manager->attributeValue(property, QStringLiteral("enumNames")).toStringList();
        QStringList shown;
        for (int row = 0; row < combo->count(); ++row)
            shown.append(combo->itemText(row));
        if (shown != names) {
            combo->clear();
            combo->addItems(names);
        }
        combo->setCurrentIndex(value.toInt());
    }
    editor->blockSignals(wasBlocked);
}

void QtVariantEditorFactory::editorEdited(QWidget* editor, const QVariant& value)
{
    // An editor whose property has been destroyed has no entry left, so its edits end here.
    QtProperty* property = m_properties.value(editor);
    if (!property)
        return;
    for (QtVariantPropertyManager* manager : m_managers) {
        if (manager->variantProperty(property)) {
            // Nothing touches the editor or the property after this call, since receivers of the
            // manager's signals may close the editor.
            manager->setValue(property, value);
            return;
        }
    }
}

void QtVariantEditorFactory::onValueChanged(QtProperty* property, const QVariant& value)
{
    // sender() names the manager only while a signal is being delivered. A direct call would pass
    // a null manager to showValue, which reads attributes through it.
    auto* manager = qobject_cast<QtVariantPropertyManager*>(sender());
    for (QWidget* editor : m_editors.value(property))
        showValue(editor, value, manager, property);
}

void QtVariantEditorFactory::onPropertyDestroyed(QtProperty* property)
{
    // The widgets may stay open, but they are cut off from the property. When they are destroyed
    // later, onEditorDestroyed finds no entry and returns.
    for (QWidget* editor : m_editors.take(property))
        m_properties.remove(editor);
}

void QtVariantEditorFactory::onEditorDestroyed(QObject* editor)
{
    // The widget is being destroyed, so its address serves only as a key; nothing may be called on
    // it as the editor it was.
    QtProperty* property = m_properties.take(editor);
    if (!property)
        return;
    auto it = m_editors.find(property);
    if (it != m_editors.end()) {
        it->removeAll(static_cast<QWidget*>(editor));
        // Empty lists are dropped so that m_editors holds no entry for a property without open
        // editors.
        if (it->isEmpty())
            m_editors.erase(it);
    }
}
