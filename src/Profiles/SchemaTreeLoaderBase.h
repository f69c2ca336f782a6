#pragma once

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyledItemDelegate>

class QItemSelection;
class QTreeView;
class SchemaTreeLoaderCallback;

// The part of the schema tree that does not depend on the manager type: the
// view, its model and delegate, the category names of the last reload, and
// the selection. The model never changes a schema: a drop reports the
// dragged names and the target category to the callback.
//
// Threads: main thread only (Qt widgets). The view and the callback are not
// owned; the model and the delegate are children of the view.
class SchemaTreeLoaderBase {
public:
    static constexpr int IsCategoryRole = Qt::UserRole + 1;
    static constexpr int SchemaNameRole = Qt::UserRole + 2;

    class DragDropSchemaModel : public QStandardItemModel {
    public:
        // The view is the model's Qt parent.
        DragDropSchemaModel(
            SchemaTreeLoaderBase* loader, QTreeView* view, SchemaTreeLoaderCallback* callback);
        ~DragDropSchemaModel() override;

        QMimeData* mimeData(const QModelIndexList& indexes) const override;
        bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
            const QModelIndex& parent) const override;
        bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
            const QModelIndex& parent) override;
        Qt::DropActions supportedDropActions() const override;
        Qt::DropActions supportedDragActions() const override;
        Qt::ItemFlags flags(const QModelIndex& index) const override;

        // The owner connects the view's selectionChanged to it.
        void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

        // The category cell a drop at (parent, row) lands in; invalid for none.
        QModelIndex findDropCategory(const QModelIndex& parent, int row) const;
        static bool isCategoryCell(const QModelIndex& index);

        const QModelIndexList& lastSelectedIndexes() const { return m_lastSelectedIndexes; }
        const QList<QByteArray>& selectedNames() const { return m_selectedNames; }

    private:
        SchemaTreeLoaderBase* m_loader;
        SchemaTreeLoaderCallback* m_callback;
        QModelIndexList m_lastSelectedIndexes;
        QList<QByteArray> m_selectedNames;
    };

    // Paints category rows, which the model reports as not enabled, as enabled.
    class CategoryItemDelegate : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        ~CategoryItemDelegate() override;

    protected:
        void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    };

    // Sets up the view for internal moves; the tree stays empty until a reload.
    SchemaTreeLoaderBase(QTreeView* view, SchemaTreeLoaderCallback* callback);
    virtual ~SchemaTreeLoaderBase();
    SchemaTreeLoaderBase(const SchemaTreeLoaderBase&) = delete;
    SchemaTreeLoaderBase& operator=(const SchemaTreeLoaderBase&) = delete;

    // The stored names of the selected schema rows, in the selection model's order.
    QList<QByteArray> selectedSchemaNames() const;
    // Selects the schema rows of the names as whole rows and shows them.
    void setSelectedSchemaNames(const QList<QByteArray>& names);
    // The name column fits its contents but takes at most 45% of the view.
    static void fitNameColumn(QTreeView* view);

    DragDropSchemaModel* model() const { return m_model; }
    QTreeView* view() const { return m_view; }
    // The category rows of the last reload, in order.
    const QStringList& categories() const { return m_categories; }

protected:
    void clearRows();
    QStandardItem* appendCategoryRow(const QString& category);
    void appendSchemaRow(QStandardItem* categoryRow, const QString& storedName, const QString& displayName,
        const QString& description, bool readOnly);

private:
    QTreeView* m_view;
    DragDropSchemaModel* m_model;
    QStringList m_categories;
    QFont m_categoryFont;
};
