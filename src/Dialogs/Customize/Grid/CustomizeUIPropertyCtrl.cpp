/*
 * Wraps a tree property browser with helpers that create rows, number them, and save or restore
 * which are open. Each Add method makes a row through the variant manager, attaches it and
 * registers it under a running number; SaveState and RestoreState use that number as the key, so
 * rows must be built in the same order for a saved state to fit. Value and selection changes go to
 * the client unless an update is in progress. The data bindings copy single values between a row
 * and a variable.
 */
#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"

#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Customize/PropertyBrowser/QtVariantEditorFactory.h"

#include <QColor>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

void CustomizeUIPropertyCtrl::StringPropertyDataBinding::ReadFromProperty()
{
    *m_target = m_property->value().toString().toStdString();
}

void CustomizeUIPropertyCtrl::StringPropertyDataBinding::WriteToProperty()
{
    m_property->setValue(QString::fromStdString(*m_target));
}

// A value that doesn't convert to an integer stores 0, so the target doesn't keep an outdated
// number.
void CustomizeUIPropertyCtrl::IntPropertyDataBinding::ReadFromProperty()
{
    bool ok = false;
    const int number = m_property->value().toInt(&ok);
    *m_target = ok ? number : 0;
}

void CustomizeUIPropertyCtrl::IntPropertyDataBinding::WriteToProperty()
{
    m_property->setValue(*m_target);
}

void CustomizeUIPropertyCtrl::BoolPropertyDataBinding::ReadFromProperty()
{
    *m_target = m_property->value().toBool();
}

void CustomizeUIPropertyCtrl::BoolPropertyDataBinding::WriteToProperty()
{
    m_property->setValue(*m_target);
}

void CustomizeUIPropertyCtrl::DoublePropertyDataBinding::ReadFromProperty()
{
    bool ok = false;
    const double number = m_property->value().toDouble(&ok);
    *m_target = ok ? number : 0.0;
}

void CustomizeUIPropertyCtrl::DoublePropertyDataBinding::WriteToProperty()
{
    m_property->setValue(*m_target);
}

// Packs the colour with red in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 =
// 33023. Alpha is dropped. A value that isn't a colour is converted if possible, as with a colour
// name in a string, and otherwise stores 0, which is black.
void CustomizeUIPropertyCtrl::ColorPropertyDataBinding::ReadFromProperty()
{
    QVariant value = m_property->value();
    if (value.metaType().id() != QMetaType::QColor && !value.convert(QMetaType(QMetaType::QColor))) {
        *m_target = 0;
        return;
    }
    const QColor color = value.value<QColor>();
    *m_target = color.red() + (color.green() << 8) + (color.blue() << 16);
}

void CustomizeUIPropertyCtrl::ColorPropertyDataBinding::WriteToProperty()
{
    // Taken as unsigned so that the shifts work on plain bits. 33023 splits back into 255, 128 and
    // 0; the top byte is ignored and the colour is opaque.
    const auto word = uint32_t(*m_target);
    m_property->setValue(QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF)));
}

void CustomizeUIPropertyCtrl::KeySequencePropertyDataBinding::ReadFromProperty()
{
    *m_target = m_property->value().value<QKeySequence>();
}

void CustomizeUIPropertyCtrl::KeySequencePropertyDataBinding::WriteToProperty()
{
    m_property->setValue(QVariant::fromValue(*m_target));
}

CustomizeUIPropertyCtrl::CustomizeUIPropertyCtrl(QWidget* parent)
    : QtTreePropertyBrowser(parent)
{
    m_manager = new QtVariantPropertyManager(this);
    connect(m_manager, &QtVariantPropertyManager::valueChanged, this, &CustomizeUIPropertyCtrl::OnPropertyChanged);
    connect(this, &QtAbstractPropertyBrowser::currentItemChanged, this, &CustomizeUIPropertyCtrl::OnSelectionChanged);
    auto* factory = new QtVariantEditorFactory(this);
    // Without a factory the browser shows the manager's rows but offers no editors for them.
    setFactoryForManager(m_manager, factory);
    setPropertiesWithoutValueMarked(true);
    setRootIsDecorated(true);
}

// Rows leave the tree before the manager that owns them is deleted, and the maps keyed by those
// rows are emptied after it. The grid owns its bindings and deletes them last.
CustomizeUIPropertyCtrl::~CustomizeUIPropertyCtrl()
{
    // No client hears the rows go.
    disconnect(this, &QtAbstractPropertyBrowser::currentItemChanged, this, &CustomizeUIPropertyCtrl::OnSelectionChanged);
    m_client = nullptr;
    clear();
    delete m_manager;
    m_manager = nullptr;
    m_propertyIds.clear();
    m_propertyOrder.clear();
    for (IAbstractPropertyDataBinding* binding : std::as_const(m_bindings))
        delete binding;
    m_bindings.clear();
}

// Without a string table the name is empty; the row is still created.
QString CustomizeUIPropertyCtrl::text(StringTable::StringID textId)
{
    QString name;
    if (StringTable* strings = StringTable::instance())
        strings->getStringInto(textId, name);
    return name;
}

// A null parent puts the row at the top level. A null row, which the manager returns for a type it
// doesn't support, is passed back so that the Add methods can stop.
QtVariantProperty* CustomizeUIPropertyCtrl::attach(QtProperty* parent, QtVariantProperty* property)
{
    if (!property)
        return nullptr;
    if (parent)
        parent->addSubProperty(property);
    else
        addProperty(property);
    return property;
}

QtVariantProperty* CustomizeUIPropertyCtrl::AddGroup(QtProperty* parent, StringTable::StringID textId)
{
    return AddGroup(parent, text(textId));
}

QtVariantProperty* CustomizeUIPropertyCtrl::AddGroup(QtProperty* parent, const QString& name)
{
    QtVariantProperty* group = attach(parent, m_manager->addProperty(QtVariantPropertyManager::groupTypeId(), name));
    if (group)
        RegisterProperty(group);
    return group;
}

QtVariantProperty* CustomizeUIPropertyCtrl::AddProperty(
    QtProperty* parent, StringTable::StringID textId, const QVariant& value)
{
    return AddProperty(parent, text(textId), value);
}

// The value's own type picks the kind of row: a bool gives a check box, a string a text field. An
// invalid value has no usable type and yields null. Setting the value emits valueChanged, so the
// client hears of it unless an update is in progress.
QtVariantProperty* CustomizeUIPropertyCtrl::AddProperty(QtProperty* parent, const QString& name, const QVariant& value)
{
    QtVariantProperty* property = attach(parent, m_manager->addProperty(value.metaType().id(), name));
    if (!property)
        return nullptr;
    property->setValue(value);
    RegisterProperty(property);
    return property;
}

QtVariantProperty* CustomizeUIPropertyCtrl::AddEnumProperty(
    QtProperty* parent, StringTable::StringID textId, const QStringList& names, int index)
{
    return AddEnumProperty(parent, text(textId), names, index);
}

QtVariantProperty* CustomizeUIPropertyCtrl::AddEnumProperty(
    QtProperty* parent, const QString& name, const QStringList& names, int index)
{
    QtVariantProperty* property = attach(parent, m_manager->addProperty(QtVariantPropertyManager::enumTypeId(), name));
    if (!property)
        return nullptr;
    // The names must come first, because the index is checked against them when it is set.
    property->setAttribute(QStringLiteral("enumNames"), names);
    property->setValue(index);
    RegisterProperty(property);
    return property;
}

// Numbers run 0, 1, 2 in order of registration. Registering a row again moves it to a new number.
void CustomizeUIPropertyCtrl::RegisterProperty(QtProperty* property)
{
    m_propertyOrder.insert(property, m_nextOrder++);
}

int CustomizeUIPropertyCtrl::GetPropertyOrder(QtProperty* property) const
{
    return m_propertyOrder.value(property, -1);
}

void CustomizeUIPropertyCtrl::SetPropertyId(QtProperty* property, int id)
{
    m_propertyIds.insert(property, id);
}

// An unknown row gives 0, which could also be a real id; HasPropertyId tells the two apart.
int CustomizeUIPropertyCtrl::GetPropertyId(QtProperty* property) const
{
    return m_propertyIds.value(property, 0);
}

bool CustomizeUIPropertyCtrl::HasPropertyId(QtProperty* property) const
{
    return m_propertyIds.contains(property);
}

void CustomizeUIPropertyCtrl::ClearPropertyIds()
{
    m_propertyIds.clear();
}

void CustomizeUIPropertyCtrl::ClearPropertyOrder()
{
    m_propertyOrder.clear();
    m_nextOrder = 0;
}

// The tree lets go of the rows before the manager deletes them. Bindings and maps refer to those
// rows, so they must go in the same step.
void CustomizeUIPropertyCtrl::clearGrid()
{
    clear();
    m_manager->clear();
    qDeleteAll(m_bindings);
    m_bindings.clear();
    ClearPropertyIds();
    ClearPropertyOrder();
}

// Searches the direct children of each row, so the cost grows with the size of the grid. A
// top-level row has no parent here and gives null.
QtProperty* CustomizeUIPropertyCtrl::FindParentProperty(QtProperty* child) const
{
    for (QtProperty* property : m_manager->properties()) {
        if (property->subProperties().contains(child))
            return property;
    }
    return nullptr;
}

// Rows that aren't in the tree are skipped, and so are unregistered ones, such as the sub-rows
// that a font row makes for itself. An open group registered first is stored as 1 under key 0.
void CustomizeUIPropertyCtrl::SaveState(Options::ExpansionState::Node& node) const
{
    for (QtProperty* property : m_manager->properties()) {
        const QList<QtBrowserItem*> shown = items(property);
        if (shown.isEmpty())
            continue;
        const int order = GetPropertyOrder(property);
        if (order < 0)
            continue;
        node.setValue(order, isExpanded(shown.first()) ? 1 : 0);
    }
    node.scrollPos = treeWidget()->verticalScrollBar()->value();
}

void CustomizeUIPropertyCtrl::RestoreState(const Options::ExpansionState::Node& node)
{
    for (QtProperty* property : m_manager->properties()) {
        const QList<QtBrowserItem*> shown = items(property);
        if (shown.isEmpty())
            continue;
        const int order = GetPropertyOrder(property);
        if (order < 0)
            continue;
        const int flag = node.getValue(order);
        // A flag of -1 means nothing was saved for this number: groups then open and other rows
        // stay closed. Otherwise 0 closes the row and any other value opens it.
        const bool expand = flag == -1 ? m_manager->propertyType(property) == QtVariantPropertyManager::groupTypeId()
                                       : flag != 0;
        setExpanded(shown.first(), expand);
    }
    treeWidget()->verticalScrollBar()->setValue(node.scrollPos);
    // Kept for the delayed second attempt, since the scroll bar may have cut the value set above
    // to its present range.
    m_scrollPos = node.scrollPos;
    // The scroll range may still be too small until the tree has laid out the rows.
    QTimer::singleShot(0, this, &CustomizeUIPropertyCtrl::OnUpdateScrollPos);
}

void CustomizeUIPropertyCtrl::OnUpdateScrollPos()
{
    treeWidget()->verticalScrollBar()->setValue(m_scrollPos);
}

// The manager reports changes made by code as well as by the user; m_updating is what separates
// the two.
void CustomizeUIPropertyCtrl::OnPropertyChanged(QtProperty* property, const QVariant& value)
{
    if (m_updating)
        return;
    if (m_client)
        m_client->OnPropertyChanged(property, value);
}

void CustomizeUIPropertyCtrl::OnSelectionChanged(QtBrowserItem* item)
{
    if (m_updating)
        return;
    // Losing the current row is reported too, as a null property, so the client must accept null.
    if (m_client)
        m_client->OnSelectionChanged(item ? item->property() : nullptr);
}
