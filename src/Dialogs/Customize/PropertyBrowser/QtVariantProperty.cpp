/*
 * Passes each call on to the manager with this property as the key; value, type and attributes are
 * stored there, so the manager must outlive any use of these methods.
 */
#include "Dialogs/Customize/PropertyBrowser/QtVariantProperty.h"

#include "Dialogs/Customize/PropertyBrowser/QtVariantPropertyManager.h"

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager* manager)
    : QtProperty(manager)
    , m_variantManager(manager)
{
}

QtVariantProperty::~QtVariantProperty() = default;

QVariant QtVariantProperty::value() const
{
    return m_variantManager->value(this);
}

QVariant QtVariantProperty::attributeValue(const QString& attribute) const
{
    return m_variantManager->attributeValue(this, attribute);
}

int QtVariantProperty::valueType() const
{
    return m_variantManager->valueType(this);
}

int QtVariantProperty::propertyType() const
{
    return m_variantManager->propertyType(this);
}

// The manager may convert, clamp or ignore the value, so value() can differ from what was passed
// in.
void QtVariantProperty::setValue(const QVariant& value)
{
    m_variantManager->setValue(this, value);
}

void QtVariantProperty::setAttribute(const QString& attribute, const QVariant& value)
{
    m_variantManager->setAttribute(this, attribute, value);
}
