/*
 * Shows the base browser's items as rows of a two-column tree, with names in column 0 and values
 * in column 1. The base decides which items exist and calls the item hooks, which reach a row
 * through m_treeItems; m_browserItems leads back from a row to its item when the tree reports a
 * click, a new current row or an edit. The two maps have to change together. Editing runs from a
 * click in the value column through editItem to the delegate, which gets its widget from the
 * factory set for the property's manager.
 */
#include "Dialogs/Customize/PropertyBrowser/QtTreePropertyBrowser.h"

#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Dialogs/Customize/PropertyBrowser/QtProperty.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

// Value-column editors come from the browser's factories; they write their
// values into the managers themselves.
class QtTreePropertyBrowserDelegate : public QStyledItemDelegate {
public:
    QtTreePropertyBrowserDelegate(QtTreePropertyBrowser* browser)
        : QStyledItemDelegate(browser)
        , m_browser(browser)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The editable flag covers the whole row, so the name column has to be turned down here; a
        // null editor means that no editing starts.
        if (index.column() != 1)
            return nullptr;
        QTreeWidgetItem* treeItem = m_browser->m_tree->itemFromIndex(index);
        return treeItem ? m_browser->editorFor(treeItem, parent) : nullptr;
    }
    // The editors are bound to their properties and write them directly, never through the model.
    void setEditorData(QWidget*, const QModelIndex&) const override { }
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override { }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Widens and heightens the standard hint: 80 by 16 becomes 83 by 20.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(3, 4);
    }

private:
    QtTreePropertyBrowser* m_browser;
};

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget* parent)
    : QtAbstractPropertyBrowser(parent)
    , m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({ QApplication::translate("QtTreePropertyBrowser", "Property"),
        QApplication::translate("QtTreePropertyBrowser", "Value") });
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The tree starts no editing by itself. Calls to its editItem still work, which leaves the
    // click handler below and this class's editItem as the ways in.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_tree->setItemDelegate(new QtTreePropertyBrowserDelegate(this));
    setFocusProxy(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current, QTreeWidgetItem*) { onTreeCurrentChanged(current); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 1)
            editItem(browserItem(item));
    });
}

// The tree is deleted later, with the child widgets, and could otherwise still call the handlers
// connected in the constructor when the maps they read are gone.
QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
    // The base's destructor deletes the items; the tree goes with its parent.
    disconnect(m_tree, nullptr, this, nullptr);
}

void QtTreePropertyBrowser::setExpanded(QtBrowserItem* item, bool expanded)
{
    if (QTreeWidgetItem* treeItem = m_treeItems.value(item))
        treeItem->setExpanded(expanded);
}

bool QtTreePropertyBrowser::isExpanded(QtBrowserItem* item) const
{
    QTreeWidgetItem* treeItem = m_treeItems.value(item);
    return treeItem && treeItem->isExpanded();
}

void QtTreePropertyBrowser::setItemVisible(QtBrowserItem* item, bool visible)
{
    if (QTreeWidgetItem* treeItem = m_treeItems.value(item))
        treeItem->setHidden(!visible);
}

bool QtTreePropertyBrowser::isItemVisible(QtBrowserItem* item) const
{
    QTreeWidgetItem* treeItem = m_treeItems.value(item);
    return treeItem && !treeItem->isHidden();
}

void QtTreePropertyBrowser::scrollToItemAtTop(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_treeItems.value(item);
    if (!treeItem)
        return;
    m_tree->scrollToItem(treeItem, QAbstractItemView::PositionAtTop);
    m_tree->clearSelection();
    treeItem->setSelected(true);
    // A change of the current row also reaches the base, through the tree's signal and
    // onTreeCurrentChanged.
    m_tree->setCurrentItem(treeItem);
    m_tree->setFocus();
}

void QtTreePropertyBrowser::editItem(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_treeItems.value(item);
    // updateItem sets this flag, so a disabled property, or one without a value, opens no editor.
    if (treeItem && (treeItem->flags() & Qt::ItemIsEditable))
        m_tree->editItem(treeItem, 1);
}

void QtTreePropertyBrowser::setCurrentItem(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = item ? m_treeItems.value(item) : nullptr;
    m_tree->setCurrentItem(treeItem);
    // When the tree's current row has changed, its signal has already reported the item and this
    // call finds nothing new. It counts when the tree's row stayed the same but the base still
    // holds another item. An item without a row is reported as null.
    currentItemSet(treeItem ? item : nullptr);
}

void QtTreePropertyBrowser::setPropertiesWithoutValueMarked(bool mark)
{
    if (m_markPropertiesWithoutValue == mark)
        return;
    m_markPropertiesWithoutValue = mark;
    // The shade is set only in updateItem, so the existing rows have to be gone through again.
    for (auto it = m_treeItems.constBegin(); it != m_treeItems.constEnd(); ++it)
        updateItem(it.value(), it.key());
}

bool QtTreePropertyBrowser::rootIsDecorated() const
{
    return m_tree->rootIsDecorated();
}

void QtTreePropertyBrowser::setRootIsDecorated(bool show)
{
    m_tree->setRootIsDecorated(show);
}

void QtTreePropertyBrowser::itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem)
{
    // The base reports a parent before its children, so the parent's row is already in the map; an
    // item without a parent becomes a top-level row.
    QTreeWidgetItem* parentTreeItem = item->parent() ? m_treeItems.value(item->parent()) : nullptr;
    QTreeWidgetItem* afterTreeItem = afterItem ? m_treeItems.value(afterItem) : nullptr;
    QTreeWidgetItem* treeItem = nullptr;
    if (parentTreeItem) {
        // With rows A and B and afterItem A, indexOfChild gives 0 and the new row goes to 1,
        // between them. This keeps the rows in the order of the base's item lists.
        const int index = afterTreeItem ? parentTreeItem->indexOfChild(afterTreeItem) + 1 : 0;
        // Made without a parent, because the constructor that takes one appends the row at once
        // and the index would have no say.
        treeItem = new QTreeWidgetItem();
        parentTreeItem->insertChild(index, treeItem);
    } else {
        const int index = afterTreeItem ? m_tree->indexOfTopLevelItem(afterTreeItem) + 1 : 0;
        treeItem = new QTreeWidgetItem();
        m_tree->insertTopLevelItem(index, treeItem);
    }
    m_treeItems.insert(item, treeItem);
    m_browserItems.insert(treeItem, item);
    updateItem(treeItem, item);
    // Has to follow the insertion: the expanded state belongs to the tree view, and a row outside
    // a tree has none to set.
    treeItem->setExpanded(true);
}

void QtTreePropertyBrowser::itemRemoved(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_treeItems.take(item);
    if (!treeItem)
        return;
    // Both map entries go before the row does, since deleting it can move the tree's current row
    // and so run onTreeCurrentChanged, which reads the map. Child rows are gone by now, as the
    // base removes children first; otherwise the delete would take them along and leave their map
    // entries dangling.
    m_browserItems.remove(treeItem);
    delete treeItem;
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem* item)
{
    if (QTreeWidgetItem* treeItem = m_treeItems.value(item))
        updateItem(treeItem, item);
}

// Rewrites the whole row from the property, so the same code serves a new row, a changed property
// and a switch of the marking.
void QtTreePropertyBrowser::updateItem(QTreeWidgetItem* treeItem, QtBrowserItem* item)
{
    QtProperty* property = item->property();
    const bool hasValue = property->hasValue();
    // Starts from selectable alone, replacing the default flags of a tree row. An enabled property
    // without a value ends up selectable and enabled but not editable; a disabled one stays only
    // selectable, even if it has a value.
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    if (property->isEnabled())
        flags |= Qt::ItemIsEnabled;
    if (hasValue && property->isEnabled())
        flags |= Qt::ItemIsEditable;
    treeItem->setFlags(flags);
    treeItem->setText(0, property->propertyName());
    // Plain tips go out as rich text, which tool tips wrap, as the other tips of the Settings window.
    treeItem->setToolTip(0, wrapToolTipText(property->toolTip()));
    treeItem->setStatusTip(0, property->statusTip());
    treeItem->setText(1, hasValue ? property->valueText() : QString());
    treeItem->setIcon(1, hasValue ? property->valueIcon() : QIcon());
    // Without a tip of its own the property shows its value text here, so a value too long for the
    // column can still be read.
    treeItem->setToolTip(
        1, wrapToolTipText(property->toolTip().isEmpty() ? property->valueText() : property->toolTip()));
    if (m_markPropertiesWithoutValue && !hasValue) {
        const QBrush shade = palette().brush(QPalette::Midlight);
        treeItem->setBackground(0, shade);
        treeItem->setBackground(1, shade);
    } else {
        // An empty brush takes away the shade of an earlier call, once the property has a value or
        // the marking is switched off.
        treeItem->setBackground(0, QBrush());
        treeItem->setBackground(1, QBrush());
    }
}

void QtTreePropertyBrowser::onTreeCurrentChanged(QTreeWidgetItem* current)
{
    // No current row, or a row that is not in the map, is reported as null.
    currentItemSet(current ? m_browserItems.value(current) : nullptr);
}

QWidget* QtTreePropertyBrowser::editorFor(QTreeWidgetItem* treeItem, QWidget* parent)
{
    QtBrowserItem* item = m_browserItems.value(treeItem);
    // The result is null for an unknown row and also when the manager has no factory or the
    // factory offers no editor for this property.
    return item ? createEditor(item->property(), parent) : nullptr;
}
