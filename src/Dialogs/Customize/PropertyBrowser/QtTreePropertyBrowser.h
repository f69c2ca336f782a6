#pragma once

#include "Dialogs/Customize/PropertyBrowser/QtAbstractPropertyBrowser.h"

#include <QHash>

class QTreeWidget;
class QTreeWidgetItem;

// A property browser over a two-column tree: names on the left, value texts
// and icons on the right. Choosing a row with a value opens its editor in the
// value column.
//
// Threads: main thread only.
class QtTreePropertyBrowser : public QtAbstractPropertyBrowser {
    Q_OBJECT

public:
    explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
    ~QtTreePropertyBrowser() override;

    QTreeWidget* treeWidget() const { return m_tree; }
    QTreeWidgetItem* treeItem(QtBrowserItem* item) const { return m_treeItems.value(item); }
    QtBrowserItem* browserItem(QTreeWidgetItem* item) const { return m_browserItems.value(item); }

    void setExpanded(QtBrowserItem* item, bool expanded);
    bool isExpanded(QtBrowserItem* item) const;
    void setItemVisible(QtBrowserItem* item, bool visible);
    bool isItemVisible(QtBrowserItem* item) const;
    // Scrolls the item's row to the top, selects it, makes it current and
    // focuses the tree; an item without a row changes nothing.
    void scrollToItemAtTop(QtBrowserItem* item);
    // Opens the item's editor, when it has one.
    void editItem(QtBrowserItem* item);
    void setCurrentItem(QtBrowserItem* item) override;

    bool propertiesWithoutValueMarked() const { return m_markPropertiesWithoutValue; }
    void setPropertiesWithoutValueMarked(bool mark);
    bool rootIsDecorated() const;
    void setRootIsDecorated(bool show);

protected:
    void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) override;
    void itemRemoved(QtBrowserItem* item) override;
    void itemChanged(QtBrowserItem* item) override;

private:
    friend class QtTreePropertyBrowserDelegate;

    void updateItem(QTreeWidgetItem* treeItem, QtBrowserItem* item);
    void onTreeCurrentChanged(QTreeWidgetItem* current);
    QWidget* editorFor(QTreeWidgetItem* treeItem, QWidget* parent);

    QTreeWidget* m_tree;
    QHash<QtBrowserItem*, QTreeWidgetItem*> m_treeItems;
    QHash<QTreeWidgetItem*, QtBrowserItem*> m_browserItems;
    bool m_markPropertiesWithoutValue = false;
};
