/*
 * Mirrors properties and their sub-properties as a tree of browser items and keeps the two in
 * step. Inserting a property makes an item for it and, recursively, for its sub-properties, and
 * watches each manager met on the way; from then on the managers' signals add, remove or refresh
 * items. m_items leads from a property to the items that show it, so one signal reaches each
 * place. Subclasses follow through the item hooks: a parent is reported before its children on
 * insertion and after them on removal.
 */
#include "Dialogs/Customize/PropertyBrowser/QtAbstractPropertyBrowser.h"

#include "Dialogs/Customize/PropertyBrowser/QtAbstractEditorFactoryBase.h"
#include "Dialogs/Customize/PropertyBrowser/QtAbstractPropertyManager.h"
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget* parent)
    : QWidget(parent)
{
}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
    // Items only; subclasses have already gone, so no item callbacks run.
    for (QtAbstractPropertyManager* manager : std::as_const(m_watchedManagers))
        disconnect(manager, nullptr, this, nullptr);
    // Held by name and captured by reference so that the lambda can call itself. Children go
    // first, because the list being walked belongs to the item deleted after the loop.
    std::function<void(QtBrowserItem*)> destroy = [&destroy](QtBrowserItem* item) {
        for (QtBrowserItem* child : item->m_children)
            destroy(child);
        delete item;
    };
    for (QtBrowserItem* item : std::as_const(m_topLevelItems))
        destroy(item);
}

QList<QtProperty*> QtAbstractPropertyBrowser::properties() const
{
    QList<QtProperty*> result;
    for (QtBrowserItem* item : m_topLevelItems)
        result.append(item->property());
    return result;
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::items(QtProperty* property) const
{
    return m_items.value(property);
}

QtBrowserItem* QtAbstractPropertyBrowser::topLevelItem(QtProperty* property) const
{
    for (QtBrowserItem* item : m_topLevelItems) {
        if (item->property() == property)
            return item;
    }
    return nullptr;
}

void QtAbstractPropertyBrowser::clear()
{
    // Takes one item at a time from the end, since removeItem edits this same list.
    while (!m_topLevelItems.isEmpty())
        removeItem(m_topLevelItems.last());
}

void QtAbstractPropertyBrowser::setFactoryForManager(
    QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory)
{
    m_factories.insert(manager, factory);
    factory->addPropertyManager(manager);
}

void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager* manager)
{
    // Only the lookup made by createEditor is undone; the factory itself is not told.
    m_factories.remove(manager);
}

void QtAbstractPropertyBrowser::setCurrentItem(QtBrowserItem* item)
{
    if (item == m_currentItem)
        return;
    m_currentItem = item;
    emit currentItemChanged(item);
}

void QtAbstractPropertyBrowser::currentItemSet(QtBrowserItem* item)
{
    // The qualified call skips virtual dispatch; otherwise an override of setCurrentItem that
    // reports through here would call itself again.
    QtAbstractPropertyBrowser::setCurrentItem(item);
}

QtBrowserItem* QtAbstractPropertyBrowser::addProperty(QtProperty* property)
{
    // A null predecessor means first place, so appending has to name the last item: with A and B
    // shown, C goes in after B.
    return insertProperty(property, m_topLevelItems.isEmpty() ? nullptr : m_topLevelItems.last()->property());
}

QtBrowserItem* QtAbstractPropertyBrowser::insertProperty(QtProperty* property, QtProperty* afterProperty)
{
    if (!property || topLevelItem(property))
        return nullptr;
    watchManager(property->propertyManager());
    // An afterProperty that is not shown at the top level gives a null item, which puts the new
    // one first.
    return createItem(property, nullptr, afterProperty ? topLevelItem(afterProperty) : nullptr);
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty* property)
{
    if (QtBrowserItem* item = topLevelItem(property))
        removeItem(item);
}

QWidget* QtAbstractPropertyBrowser::createEditor(QtProperty* property, QWidget* parent)
{
    QtAbstractEditorFactoryBase* factory = m_factories.value(property->propertyManager());
    return factory ? factory->createEditor(property, parent) : nullptr;
}

QtBrowserItem* QtAbstractPropertyBrowser::createItem(QtProperty* property, QtBrowserItem* parent, QtBrowserItem* after)
{
    auto* item = new QtBrowserItem(this, property, parent);
    QList<QtBrowserItem*>& siblings = parent ? parent->m_children : m_topLevelItems;
    // With siblings A, B, C and after = B, indexOf gives 1 and the new item lands at 2, before C.
    // A null after gives 0.
    const int index = after ? siblings.indexOf(after) + 1 : 0;
    siblings.insert(index, item);
    m_items[property].append(item);
    // Reported before the children are made, because a subclass needs the parent's row in place to
    // hang theirs under it. Passing the previous child along then keeps the sub-properties in
    // order.
    itemInserted(item, after);
    QtBrowserItem* previous = nullptr;
    for (QtProperty* sub : property->subProperties()) {
        watchManager(sub->propertyManager());
        previous = createItem(sub, item, previous);
    }
    return item;
}

void QtAbstractPropertyBrowser::removeItem(QtBrowserItem* item)
{
    // Children leave before their parent, so a subclass can drop each row while the row above it
    // still exists.
    while (!item->m_children.isEmpty())
        removeItem(item->m_children.last());
    // Keeps m_currentItem from pointing at a deleted item; listeners hear of the change while the
    // item is still alive.
    if (m_currentItem == item)
        QtAbstractPropertyBrowser::setCurrentItem(nullptr);
    itemRemoved(item);
    QList<QtBrowserItem*>& siblings = item->m_parent ? item->m_parent->m_children : m_topLevelItems;
    siblings.removeAll(item);
    auto it = m_items.find(item->property());
    if (it != m_items.end()) {
        it->removeAll(item);
        // An empty list is erased so that no key stays behind for a property that is shown nowhere
        // and may be about to be destroyed.
        if (it->isEmpty())
            m_items.erase(it);
    }
    delete item;
}

void QtAbstractPropertyBrowser::watchManager(QtAbstractPropertyManager* manager)
{
    // Connects once per manager: a second set of connections would run onPropertyInserted twice
    // and show each new sub-property twice.
    if (!manager || m_watchedManagers.contains(manager))
        return;
    m_watchedManagers.append(manager);
    connect(manager, &QtAbstractPropertyManager::propertyInserted, this, &QtAbstractPropertyBrowser::onPropertyInserted);
    connect(manager, &QtAbstractPropertyManager::propertyRemoved, this, &QtAbstractPropertyBrowser::onPropertyRemoved);
    connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
        &QtAbstractPropertyBrowser::onPropertyDestroyed);
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this, &QtAbstractPropertyBrowser::onPropertyChanged);
    // The manager's own part is already destroyed when this signal arrives, so the pointer serves
    // only as a key here.
    connect(manager, &QObject::destroyed, this, [this, manager] {
        m_watchedManagers.removeAll(manager);
        m_factories.remove(manager);
    });
}

void QtAbstractPropertyBrowser::onPropertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after)
{
    // A copy, because createItem changes m_items during the loop. A parent shown in two places
    // gets a new child item under both; one that is not shown has an empty list and nothing
    // happens.
    const QList<QtBrowserItem*> parentItems = m_items.value(parent);
    for (QtBrowserItem* parentItem : parentItems) {
        QtBrowserItem* afterItem = nullptr;
        if (after) {
            for (QtBrowserItem* child : parentItem->m_children) {
                if (child->property() == after)
                    afterItem = child;
            }
        }
        createItem(property, parentItem, afterItem);
    }
}

void QtAbstractPropertyBrowser::onPropertyRemoved(QtProperty* property, QtProperty* parent)
{
    const QList<QtBrowserItem*> parentItems = m_items.value(parent);
    for (QtBrowserItem* parentItem : parentItems) {
        // Copied because removeItem takes entries out of the parent's own list.
        const QList<QtBrowserItem*> children = parentItem->m_children;
        for (QtBrowserItem* child : children) {
            if (child->property() == property)
                removeItem(child);
        }
    }
}

void QtAbstractPropertyBrowser::onPropertyDestroyed(QtProperty* property)
{
    removeProperty(property);
}

void QtAbstractPropertyBrowser::onPropertyChanged(QtProperty* property)
{
    const QList<QtBrowserItem*> shown = m_items.value(property);
    for (QtBrowserItem* item : shown)
        itemChanged(item);
}
