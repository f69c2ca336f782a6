#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtAbstractPropertyManager.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariant>

class QtVariantProperty;

// Properties of the types bool, int, double, QString, QColor, QFont,
// QKeySequence, enum (an index into the attribute "enumNames") and group
// (no value). A colour has the int sub-properties "Red", "Green" and "Blue"
// and, while its attribute "hasAlphaChannel" is set, "Alpha"; a font has
// "Family" (an enum over the system's families), "Point Size" and "Bold".
// Editing a sub-property updates and reports its parent first.
//
// Attributes: "minimum", "maximum" and "singleStep" of int and double
// (setting a range clamps the value), "decimals" of double, "enumNames" of
// enum, "hasAlphaChannel" of colour.
//
// valueChanged is emitted synchronously (direct connections), so a receiver
// may run inside the editor's own change.
//
// Threads: main thread only.
class QtVariantPropertyManager : public QtAbstractPropertyManager {
    Q_OBJECT

public:
    explicit QtVariantPropertyManager(QObject* parent = nullptr);
    ~QtVariantPropertyManager() override;

    static int groupTypeId();
    static int enumTypeId();
    static bool isPropertyTypeSupported(int propertyType);

    // Null for an unsupported type.
    QtVariantProperty* addProperty(int propertyType, const QString& name = QString());
    QtVariantProperty* variantProperty(const QtProperty* property) const;

    QVariant value(const QtProperty* property) const;
    // The meta-type of the value (int for an enum, invalid for a group).
    int valueType(const QtProperty* property) const;
    int propertyType(const QtProperty* property) const;
    QVariant attributeValue(const QtProperty* property, const QString& attribute) const;
    bool hasAlphaChannel(const QtProperty* property) const;

    bool hasValue(const QtProperty* property) const override;
    QIcon valueIcon(const QtProperty* property) const override;
    QString valueText(const QtProperty* property) const override;

public slots:
    // Converted to the property's type; a value that does not convert, or an
    // unchanged value, does nothing.
    void setValue(QtProperty* property, const QVariant& value);
    void setAttribute(QtProperty* property, const QString& attribute, const QVariant& value);

signals:
    void valueChanged(QtProperty* property, const QVariant& value);
    void attributeChanged(QtProperty* property, const QString& attribute, const QVariant& value);

protected:
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;

private:
    enum class SubRole { None, Red, Green, Blue, Alpha, Family, PointSize, Bold };

    struct Data {
        int type = 0;
        QVariant value;
        QVariant minimum;
        QVariant maximum;
        QVariant singleStep;
        int decimals = 2;
        QStringList enumNames;
        bool hasAlpha = false;
        // Components of a colour or font.
        QtVariantProperty* red = nullptr;
        QtVariantProperty* green = nullptr;
        QtVariantProperty* blue = nullptr;
        QtVariantProperty* alpha = nullptr;
        QtVariantProperty* family = nullptr;
        QtVariantProperty* pointSize = nullptr;
        QtVariantProperty* bold = nullptr;
        // Of a component: its colour or font and what it stands for.
        QtVariantProperty* owner = nullptr;
        SubRole role = SubRole::None;
    };

    QtVariantProperty* addComponent(QtVariantProperty* owner, SubRole role, int type, const QString& name);
    bool convertForStorage(const Data& data, QVariant& value) const;
    // Writes the colour's or font's components without reporting their values.
    void syncComponents(const Data& data);
    void setComponentQuietly(QtVariantProperty* component, const QVariant& value);
    void componentChanged(const Data& component);
    void clampToRange(QtProperty* property, Data& data);
    void setHasAlphaChannel(QtProperty* property, bool hasAlpha);
    void refreshFontFamilies();

    QHash<const QtProperty*, Data> m_data;
    int m_nextCreatedType = 0;
};
