#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

// Creates, owns and gives values to properties. The browsers follow its
// signals to keep their rows in step with the properties.
//
// Threads: main thread only.
class QtAbstractPropertyManager : public QObject {
    Q_OBJECT

public:
    explicit QtAbstractPropertyManager(QObject* parent = nullptr);
    ~QtAbstractPropertyManager() override;

    // The properties this manager made, in creation order.
    QList<QtProperty*> properties() const { return m_properties; }
    // Deletes every property.
    void clear();

    virtual bool hasValue(const QtProperty* property) const;
    virtual QIcon valueIcon(const QtProperty* property) const;
    virtual QString valueText(const QtProperty* property) const;

signals:
    void propertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after);
    void propertyChanged(QtProperty* property);
    void propertyRemoved(QtProperty* property, QtProperty* parent);
    void propertyDestroyed(QtProperty* property);

protected:
    // Registers a property made by a subclass and lets the subclass set it up.
    QtProperty* adopt(QtProperty* property);
    virtual void initializeProperty(QtProperty* property) = 0;
    // Told just before a property of this manager is destroyed.
    virtual void uninitializeProperty(QtProperty* property);

private:
    friend class QtProperty;

    void forget(QtProperty* property);

    QList<QtProperty*> m_properties;
};
