#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QtAbstractEditorFactoryBase;
class QtAbstractPropertyManager;

// Shows top-level properties and, below each, its sub-properties, following
// their managers' signals. Subclasses lay the items out.
//
// Ownership: items belong to the browser; properties and factories do not.
// Threads: main thread only.
class QtAbstractPropertyBrowser : public QWidget {
    Q_OBJECT

public:
    explicit QtAbstractPropertyBrowser(QWidget* parent = nullptr);
    ~QtAbstractPropertyBrowser() override;

    // The top-level properties in order.
    QList<QtProperty*> properties() const;
    QList<QtBrowserItem*> items(QtProperty* property) const;
    QtBrowserItem* topLevelItem(QtProperty* property) const;
    QList<QtBrowserItem*> topLevelItems() const { return m_topLevelItems; }
    void clear();

    void setFactoryForManager(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory);
    void unsetFactoryForManager(QtAbstractPropertyManager* manager);

    QtBrowserItem* currentItem() const { return m_currentItem; }
    // Subclasses that show a current row override this and report through currentItemSet.
    virtual void setCurrentItem(QtBrowserItem* item);

public slots:
    // Null when the property is shown at the top level already.
    QtBrowserItem* addProperty(QtProperty* property);
    QtBrowserItem* insertProperty(QtProperty* property, QtProperty* afterProperty);
    void removeProperty(QtProperty* property);

signals:
    void currentItemChanged(QtBrowserItem* current);

protected:
    virtual void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) = 0;
    virtual void itemRemoved(QtBrowserItem* item) = 0;
    virtual void itemChanged(QtBrowserItem* item) = 0;
    // The editor of the factory set for the property's manager.
    virtual QWidget* createEditor(QtProperty* property, QWidget* parent);
    // For subclasses that track the current item themselves.
    void currentItemSet(QtBrowserItem* item);

private:
    QtBrowserItem* createItem(QtProperty* property, QtBrowserItem* parent, QtBrowserItem* after);
    void removeItem(QtBrowserItem* item);
    void watchManager(QtAbstractPropertyManager* manager);
    void onPropertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after);
    void onPropertyRemoved(QtProperty* property, QtProperty* parent);
    void onPropertyDestroyed(QtProperty* property);
    void onPropertyChanged(QtProperty* property);

    QList<QtBrowserItem*> m_topLevelItems;
    QHash<QtProperty*, QList<QtBrowserItem*>> m_items;
    QHash<QtAbstractPropertyManager*, QtAbstractEditorFactoryBase*> m_factories;
    QList<QtAbstractPropertyManager*> m_watchedManagers;
    QtBrowserItem* m_currentItem = nullptr;
};
