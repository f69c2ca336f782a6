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

void QtAbstractPropertyManager::uninitializeProperty(QtProperty*) { }

void QtAbstractPropertyManager::forget(QtProperty* property)
{
    m_properties.removeAll(property);
}
