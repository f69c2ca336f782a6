/*
 * Keeps a property's name, tips, flags and links, and reports changes through the signals of its
 * manager, which browsers follow. A setter given the value already in place returns without a
 * signal. Each link is held at both ends, in the parent's m_subProperties and the child's
 * m_parents, and both ends change before the signal goes out. Questions about the value go to the
 * manager, which has to outlive the property.
 */
#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

#include "Dialogs/Customize/PropertyBrowser/QtAbstractPropertyManager.h"

QtProperty::QtProperty(QtAbstractPropertyManager* manager)
    : m_manager(manager)
{
}

QtProperty::~QtProperty()
{
    // Browsers drop the items of a destroyed top-level property, and items
    // under each parent through the removals below.
    emit m_manager->propertyDestroyed(this);
    m_manager->uninitializeProperty(this);
    // Walks copies here and below, because removeSubProperty edits the lists at both ends of the
    // link.
    const QList<QtProperty*> parents = m_parents;
    for (QtProperty* parent : parents)
        parent->removeSubProperty(this);
    const QList<QtProperty*> subs = m_subProperties;
    for (QtProperty* sub : subs)
        removeSubProperty(sub);
    // The manager's clear() deletes its last property until its list is empty, so an entry left
    // here would be deleted a second time.
    m_manager->forget(this);
}

void QtProperty::setPropertyName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    propertyChanged();
}

void QtProperty::setToolTip(const QString& text)
{
    if (m_toolTip == text)
        return;
    m_toolTip = text;
    propertyChanged();
}

void QtProperty::setStatusTip(const QString& text)
{
    if (m_statusTip == text)
        return;
    m_statusTip = text;
    propertyChanged();
}

void QtProperty::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    propertyChanged();
}

void QtProperty::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    propertyChanged();
}

bool QtProperty::hasValue() const
{
    return m_manager->hasValue(this);
}

QIcon QtProperty::valueIcon() const
{
    return m_manager->valueIcon(this);
}

QString QtProperty::valueText() const
{
    return m_manager->valueText(this);
}

void QtProperty::addSubProperty(QtProperty* property)
{
    insertSubProperty(property, m_subProperties.isEmpty() ? nullptr : m_subProperties.last());
}

void QtProperty::insertSubProperty(QtProperty* property, QtProperty* afterProperty)
{
    if (!property || property == this || m_subProperties.contains(property))
        return;
    // No cycles: the new child must not be this property or one of its ancestors.
    QList<QtProperty*> pending { this };
    // Climbs through all parents, since a property can have several. With A above B above C,
    // adding A to C visits C, then B, then A, and stops there without a change.
    while (!pending.isEmpty()) {
        QtProperty* ancestor = pending.takeLast();
        if (ancestor == property)
            return;
        pending.append(ancestor->m_parents);
    }
    int index = 0;
    // Stays null when afterProperty is not a sub-property here, so the signal tells browsers to
    // insert first, matching index 0.
    QtProperty* after = nullptr;
    if (afterProperty) {
        const int position = m_subProperties.indexOf(afterProperty);
        if (position >= 0) {
            index = position + 1;
            after = afterProperty;
        }
    }
    m_subProperties.insert(index, property);
    property->m_parents.append(this);
    emit m_manager->propertyInserted(property, this, after);
}

void QtProperty::removeSubProperty(QtProperty* property)
{
    const int index = m_subProperties.indexOf(property);
    if (index < 0)
        return;
    m_subProperties.removeAt(index);
    property->m_parents.removeAll(this);
    emit m_manager->propertyRemoved(property, this);
}

void QtProperty::propertyChanged()
{
    emit m_manager->propertyChanged(this);
}
