#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtAbstractEditorFactoryBase.h"

#include <QHash>
#include <QList>
#include <QVariant>

class QtVariantPropertyManager;

// The editors of variant properties: QCheckBox (bool), QSpinBox (int),
// QDoubleSpinBox (double), QLineEdit (string), QComboBox (enum),
// QKeySequenceEdit (key sequence) and QtColorEditWidget (colour). Fonts and
// groups have none. An editor writes each change into the manager at once,
// and follows later changes of the value.
//
// Threads: main thread only.
class QtVariantEditorFactory : public QtAbstractEditorFactoryBase {
    Q_OBJECT

public:
    explicit QtVariantEditorFactory(QObject* parent = nullptr);
    ~QtVariantEditorFactory() override;

    QWidget* createEditor(QtProperty* property, QWidget* parent) override;
    void addPropertyManager(QtAbstractPropertyManager* manager) override;

private:
    void onValueChanged(QtProperty* property, const QVariant& value);
    void onPropertyDestroyed(QtProperty* property);
    void onEditorDestroyed(QObject* editor);
    void editorEdited(QWidget* editor, const QVariant& value);
    static void showValue(QWidget* editor, const QVariant& value, QtVariantPropertyManager* manager,
        QtProperty* property);

    QHash<QtProperty*, QList<QWidget*>> m_editors;
    QHash<QObject*, QtProperty*> m_properties;
    QList<QtVariantPropertyManager*> m_managers;
};
