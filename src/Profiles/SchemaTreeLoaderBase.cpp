/*
 * Fills a two-column tree with category rows and schema rows below them, and turns a drag of
 * schema rows onto another category into one callback call. Each selection change is cached in the
 * model by onSelectionChanged; canDropMimeData and dropMimeData work from that cache and not from
 * the dragged mime data, so the selection signal must be connected before the first drag. A drop
 * inserts no rows here: the tree changes when the owner rebuilds it. A rebuild runs clearRows
 * first, then appendCategoryRow, whose returned item is handed to appendSchemaRow for each schema
 * of that category.
 */
#include "Profiles/SchemaTreeLoaderBase.h"

#include "Profiles/SchemaTreeLoaderCallback.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QMimeData>
#include <QTreeView>

#include <functional>

namespace {

// Needed after construction and again after every clear(), because QStandardItemModel::clear also
// removes the header items. The labels are translated on each call, so a reload picks up a changed
// interface language.
void setHeaderLabels(QStandardItemModel& model)
{
    model.setHorizontalHeaderLabels({ QCoreApplication::translate("SchemaTreeLoader", "Name"),
        QCoreApplication::translate("SchemaTreeLoader", "Description") });
}

} // namespace

SchemaTreeLoaderBase::DragDropSchemaModel::DragDropSchemaModel(
    SchemaTreeLoaderBase* loader, QTreeView* view, SchemaTreeLoaderCallback* callback)
    : QStandardItemModel(view)
    , m_loader(loader)
    , m_callback(callback)
{
}

SchemaTreeLoaderBase::DragDropSchemaModel::~DragDropSchemaModel() = default;

bool SchemaTreeLoaderBase::DragDropSchemaModel::isCategoryCell(const QModelIndex& index)
{
    // Only the first cell of a category row carries IsCategoryRole; its empty second cell answers
    // false.
    return index.isValid() && index.data(IsCategoryRole).toBool();
}

Qt::ItemFlags SchemaTreeLoaderBase::DragDropSchemaModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the area outside the rows and for the gaps between top-level
    // rows; without the drop flag there the view would refuse drops that findDropCategory can
    // resolve.
    if (!index.isValid())
        return QStandardItemModel::flags(index) | Qt::ItemIsDropEnabled;
    if (isCategoryCell(index))
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags result = QStandardItemModel::flags(index);
    if (result & Qt::ItemIsEditable)
        result |= Qt::ItemIsDragEnabled;
    return result;
}

Qt::DropActions SchemaTreeLoaderBase::DragDropSchemaModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions SchemaTreeLoaderBase::DragDropSchemaModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

QMimeData* SchemaTreeLoaderBase::DragDropSchemaModel::mimeData(const QModelIndexList& indexes) const
{
    // appendSchemaRow takes only the editable flag from read-only rows, so the refusal happens
    // here: with a null result the view starts no drag. One read-only row among the dragged ones
    // stops the whole drag.
    for (const QModelIndex& index : indexes) {
        if (index.column() == 0 && !(flags(index) & Qt::ItemIsEditable))
            return nullptr;
    }
    return QStandardItemModel::mimeData(indexes);
}

QModelIndex SchemaTreeLoaderBase::DragDropSchemaModel::findDropCategory(
    const QModelIndex& parent, int row) const
{
    // A drop on a schema cell counts for the category above it.
    if (parent.isValid())
        return isCategoryCell(parent) ? parent : parent.parent();
    if (row < 0 || row >= rowCount())
        return QModelIndex();
    // The drop lies between top-level rows, and the category now at that position is taken. With
    // three categories, row 1 gives the second one, while row 3 or -1 has already been answered
    // with none.
    for (int above = row; above >= 0; --above) {
        const QModelIndex candidate = index(above, 0);
        if (isCategoryCell(candidate))
            return candidate;
    }
    return QModelIndex();
}

bool SchemaTreeLoaderBase::DragDropSchemaModel::canDropMimeData(
    const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) const
{
    if (!data || !data->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist")))
        return false;
    const QModelIndex target = findDropCategory(parent, row);
    if (!isCategoryCell(target))
        return false;
    // A single cached cell that already lies under the target refuses the whole drop, even if
    // other dragged rows come from elsewhere.
    for (const QModelIndex& index : m_lastSelectedIndexes) {
        if (index.column() == 0 && index.parent() == target)
            return false;
    }
    return true;
}

bool SchemaTreeLoaderBase::DragDropSchemaModel::dropMimeData(
    const QMimeData*, Qt::DropAction, int row, int, const QModelIndex& parent)
{
    // Resolved by the same function as in canDropMimeData, so the category reported is the one the
    // hover check accepted.
    const QModelIndex target = findDropCategory(parent, row);
    if (!isCategoryCell(target))
        return false;
    if (m_callback)
        m_callback->schemasDropped(m_selectedNames, target.data(Qt::DisplayRole).toString());
    return true;
}

void SchemaTreeLoaderBase::DragDropSchemaModel::onSelectionChanged(
    const QItemSelection& selected, const QItemSelection&)
{
    // The two caches differ in extent: the indexes are just the cells added by this change, the
    // names cover the whole current selection.
    m_lastSelectedIndexes = selected.indexes();
    m_selectedNames = m_loader->selectedSchemaNames();
}

SchemaTreeLoaderBase::CategoryItemDelegate::~CategoryItemDelegate() = default;

void SchemaTreeLoaderBase::CategoryItemDelegate::initStyleOption(
    QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Category cells lack Qt::ItemIsEnabled, for which the view clears this state and would draw
    // their titles greyed out. It is set after the base call has filled the option.
    if (DragDropSchemaModel::isCategoryCell(index))
        option->state |= QStyle::State_Enabled;
}

SchemaTreeLoaderBase::SchemaTreeLoaderBase(QTreeView* view, SchemaTreeLoaderCallback* callback)
    : m_view(view)
    , m_model(new DragDropSchemaModel(this, view, callback))
{
    setHeaderLabels(*m_model);
    // setModel gives the view a new selection model, so a connection to selectionChanged can be
    // made only after this.
    view->setModel(m_model);
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDragDropMode(QAbstractItemView::InternalMove);
    view->setDefaultDropAction(Qt::MoveAction);
    // setItemDelegate takes no ownership; the view as Qt parent is what deletes the delegate.
    view->setItemDelegate(new CategoryItemDelegate(view));
}

SchemaTreeLoaderBase::~SchemaTreeLoaderBase() = default;

QList<QByteArray> SchemaTreeLoaderBase::selectedSchemaNames() const
{
    QList<QByteArray> names;
    QItemSelectionModel* selection = m_view->selectionModel();
    if (!selection)
        return names;
    // selectedRows returns a row only if all its columns are selected, so a lone selected cell
    // does not count.
    for (const QModelIndex& index : selection->selectedRows(0)) {
        if (DragDropSchemaModel::isCategoryCell(index))
            continue;
        const QString name = index.data(SchemaNameRole).toString();
        if (!name.isEmpty())
            names.append(name.toUtf8());
    }
    return names;
}

void SchemaTreeLoaderBase::setSelectedSchemaNames(const QList<QByteArray>& names)
{
    QItemSelectionModel* selectionModel = m_view->selectionModel();
    selectionModel->clear();
    if (names.isEmpty())
        return;
    QModelIndexList matches;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex cell = m_model->index(row, 0, parent);
            // Category cells hold a name under SchemaNameRole too; without this test a category
            // named like a schema would be selected with it.
            if (!DragDropSchemaModel::isCategoryCell(cell)) {
                const QString name = cell.data(SchemaNameRole).toString();
                if (!name.isEmpty() && names.contains(name.toUtf8()))
                    matches.append(cell);
            }
            if (m_model->hasChildren(cell))
                walk(cell);
        }
    };
    walk(QModelIndex());
    // All matches go into one select call, so selectionChanged reports them together and the
    // model's cached indexes cover each of them. The Rows flag adds the description cells.
    QItemSelection selection;
    for (const QModelIndex& match : matches)
        selection.select(match, match);
    selectionModel->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (const QModelIndex& match : matches) {
        m_view->scrollTo(match, QAbstractItemView::EnsureVisible);
        for (QModelIndex ancestor = match.parent(); ancestor.isValid(); ancestor = ancestor.parent())
            m_view->expand(ancestor);
    }
}

void SchemaTreeLoaderBase::fitNameColumn(QTreeView* view)
{
    view->resizeColumnToContents(0);
    // In a view 600 pixels wide the limit is 270: contents of 400 are cut to 270, contents of 200
    // keep their width.
    const int limit = static_cast<int>(0.45 * view->width());
    if (view->columnWidth(0) > limit)
        view->setColumnWidth(0, limit);
}

void SchemaTreeLoaderBase::clearRows()
{
    m_model->clear();
    setHeaderLabels(*m_model);
    m_categories.clear();
    // Read anew from the view on each rebuild, so category rows follow a changed view font.
    m_categoryFont = m_view->font();
    m_categoryFont.setItalic(true);
}

QStandardItem* SchemaTreeLoaderBase::appendCategoryRow(const QString& category)
{
    auto* first = new QStandardItem(category);
    first->setData(true, IsCategoryRole);
    first->setData(category, SchemaNameRole);
    first->setData(m_categoryFont, Qt::FontRole);
    first->setFlags(first->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
    // The model owns both items from here on; the returned pointer stays valid until the next
    // clearRows.
    m_model->appendRow({ first, new QStandardItem() });
    m_categories.append(category);
    return first;
}

void SchemaTreeLoaderBase::appendSchemaRow(QStandardItem* categoryRow, const QString& storedName,
    const QString& displayName, const QString& description, bool readOnly)
{
    auto* first = new QStandardItem(displayName);
    auto* second = new QStandardItem(description);
    // Both cells carry the stored name, as the text shown may be a translation and cannot identify
    // the schema.
    first->setData(storedName, SchemaNameRole);
    second->setData(storedName, SchemaNameRole);
    if (readOnly) {
        QFont bold = QApplication::font();
        bold.setWeight(QFont::Bold);
        first->setData(bold, Qt::FontRole);
        // Clearing the editable flag blocks renaming in place and also makes mimeData refuse the
        // row.
        first->setFlags(first->flags() & ~Qt::ItemIsEditable);
        second->setFlags(second->flags() & ~Qt::ItemIsEditable);
    }
    categoryRow->appendRow({ first, second });
}
