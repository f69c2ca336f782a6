#include "Dialogs/Customize/PropertyBrowser/QtAbstractPropertyManager.h"

#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject* parent)
    : QObject(parent)
{
}

QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    clear();
}

void QtAbstractPropertyManager::clear()
{
    // A destructor may delete further properties (components), so take one at a time.
    while (!m_properties.isEmpty())
        delete m_properties.last();
}

// The defaults of a manager whose properties carry no value of their own (a group): shown as
// having a value, with no icon and no text; a manager that keeps values answers for them.
bool QtAbstractPropertyManager::hasValue(const QtProperty*) const
{
    return true;
}

QIcon QtAbstractPropertyManager::valueIcon(const QtProperty*) const
{
    return {};
}

QString QtAbstractPropertyManager::valueText(const QtProperty*) const
{
    return {};
}

QtProperty* QtAbstractPropertyManager::adopt(QtProperty* property)
{
    m_properties.append(property);
    initializeProperty(property);
    return property;
}

// A manager that keeps nothing per property has nothing to forget.
void QtAbstractPropertyManager::uninitializeProperty(QtProperty*) { }

void QtAbstractPropertyManager::forget(QtProperty* property)
{
    m_properties.removeAll(property);
}
