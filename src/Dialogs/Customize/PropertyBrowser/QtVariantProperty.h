#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

#include <QVariant>

class QtVariantPropertyManager;

// A property whose value is a QVariant held by a QtVariantPropertyManager.
//
// Threads: main thread only.
class QtVariantProperty : public QtProperty {
public:
    ~QtVariantProperty() override;

    QVariant value() const;
    QVariant attributeValue(const QString& attribute) const;
    int valueType() const;
    int propertyType() const;

    void setValue(const QVariant& value);
    void setAttribute(const QString& attribute, const QVariant& value);

private:
    friend class QtVariantPropertyManager;
    explicit QtVariantProperty(QtVariantPropertyManager* manager);

    QtVariantPropertyManager* m_variantManager;
};
