#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

#include <QObject>

class QtAbstractPropertyManager;
class QWidget;

// Makes the in-place editors of one manager's properties and keeps them in
// step with the values.
//
// Threads: main thread only.
class QtAbstractEditorFactoryBase : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~QtAbstractEditorFactoryBase() override;

    // Null when the property has no editor.
    virtual QWidget* createEditor(QtProperty* property, QWidget* parent) = 0;
    virtual void addPropertyManager(QtAbstractPropertyManager* manager) = 0;
};
