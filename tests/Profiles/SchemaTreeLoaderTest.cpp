#include "Profiles/SchemaTreeLoader.h"

#include "Profiles/SchemaManager.h"
#include "Profiles/SchemaTreeLoaderCallback.h"

#include "TestRecords.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace ProfilesTest;

namespace {

using ChartManager = SchemaManager<Chart, IsCategorized, TranslateNames>;
using Loader = SchemaTreeLoader<ChartManager>;

// Categories: "Last" is the category at the end and also in the order;
// "Empty" is ordered but has no schemas.
const char* const kCharts = R"(<ChartTable categoryAtEnd="Last">
  <Chart name="zeta" category="Own" description="lower"/>
  <Chart name="Beta" category="Own"/>
  <Chart name="Std" category="Own" readOnly="true" isDefault="true" description="built in"/>
  <Chart name="Alpha" category="Own" readOnly="true" isDefault="true"/>
  <Chart name="Loose"/>
  <Chart name="Tail" category="Last"/>
  <Chart name="Early" category="First" isVisible="false"/>
  <Chart name="Hidden" category="First"/>
  <Hidden h0="Hidden"/>
  <CategoryOrder w0="Last" w1="Empty" w2="First"/>
</ChartTable>)";

class Recorder : public SchemaTreeLoaderCallback {
public:
    void schemasDropped(const QList<QByteArray>& names, const QString& category) override
    {
        dropped = names;
        target = category;
        ++calls;
    }
    QList<QByteArray> dropped;
    QString target;
    int calls = 0;
};

class SchemaTreeLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(charts.loadFromText(kCharts));
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, loader.model(),
            &Loader::DragDropSchemaModel::onSelectionChanged);
        loader.reload();
    }

    QStringList rowTexts(const QModelIndex& parent) const
    {
        QStringList texts;
        for (int row = 0; row < loader.model()->rowCount(parent); ++row)
            texts << loader.model()->index(row, 0, parent).data().toString();
        return texts;
    }

    QModelIndex category(const QString& name) const
    {
        for (int row = 0; row < loader.model()->rowCount(); ++row) {
            const QModelIndex index = loader.model()->index(row, 0);
            if (index.data().toString() == name)
                return index;
        }
        return QModelIndex();
    }

    QModelIndex schema(const QString& categoryName, const QString& name) const
    {
        const QModelIndex parent = category(categoryName);
        for (int row = 0; row < loader.model()->rowCount(parent); ++row) {
            const QModelIndex index = loader.model()->index(row, 0, parent);
            if (index.data(Loader::SchemaNameRole).toString() == name)
                return index;
        }
        return QModelIndex();
    }

    std::unique_ptr<QMimeData> itemData() const
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        return data;
    }

    ChartManager charts;
    QTreeView view;
    Recorder callback;
    Loader loader { &view, &charts, &callback };
};

TEST_F(SchemaTreeLoaderTest, CategoriesFollowTheOrderThenByteOrderWithTheEndCategoryLast)
{
    const QStringList expected = { "First", "Own", "uncategorized", "Last" };
    EXPECT_EQ(rowTexts(QModelIndex()), expected);
    EXPECT_EQ(loader.categories(), expected);
    EXPECT_EQ(loader.model()->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(loader.model()->headerData(1, Qt::Horizontal).toString(), "Description");
}

TEST_F(SchemaTreeLoaderTest, BuiltInSchemasComeFirstThenTheOthersInByteOrder)
{
    EXPECT_EQ(rowTexts(category("Own")), (QStringList { "Std", "Alpha", "Beta", "zeta" }));
    EXPECT_EQ(rowTexts(category("First")), (QStringList { "Early", "Hidden" }));
    EXPECT_EQ(rowTexts(category("uncategorized")), (QStringList { "Loose" }));
}

TEST_F(SchemaTreeLoaderTest, RowsCarryNamesFontsAndFlags)
{
    const QModelIndex own = category("Own");
    EXPECT_TRUE(own.data(Loader::IsCategoryRole).toBool());
    EXPECT_TRUE(own.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(loader.model()->flags(own), Qt::ItemIsDropEnabled);

    const QModelIndex std = schema("Own", "Std");
    EXPECT_TRUE(std.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(loader.model()->flags(std) & Qt::ItemIsEditable);
    EXPECT_FALSE(loader.model()->flags(std.siblingAtColumn(1)) & Qt::ItemIsEditable);
    EXPECT_EQ(std.siblingAtColumn(1).data().toString(), "built in");
    EXPECT_EQ(std.siblingAtColumn(1).data(Loader::SchemaNameRole).toString(), "Std");

    const QModelIndex zeta = schema("Own", "zeta");
    EXPECT_TRUE(loader.model()->flags(zeta) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(zeta.data(Loader::IsCategoryRole).isValid());
    EXPECT_TRUE(loader.model()->flags(QModelIndex()) & Qt::ItemIsDropEnabled);
}

TEST(SchemaTreeLoader, EmptyManagerGivesOnlyTheHeader)
{
    ChartManager charts;
    QTreeView view;
    SchemaTreeLoader<ChartManager> loader(&view, &charts, nullptr);
    loader.reload();
    EXPECT_EQ(loader.model()->rowCount(), 0);
    EXPECT_EQ(loader.model()->columnCount(), 2);
    EXPECT_TRUE(loader.categories().isEmpty());
}

TEST_F(SchemaTreeLoaderTest, SelectionByNamesSelectsWholeRowsAndReportsThem)
{
    loader.setSelectedSchemaNames({ "zeta", "Loose", "nobody" });
    const QList<QByteArray> selected = loader.selectedSchemaNames();
    EXPECT_EQ(selected.size(), 2);
    EXPECT_TRUE(selected.contains("zeta"));
    EXPECT_TRUE(selected.contains("Loose"));
    EXPECT_TRUE(view.selectionModel()->isRowSelected(schema("Own", "zeta").row(), category("Own")));
    EXPECT_EQ(loader.model()->selectedNames().size(), 2);

    loader.setSelectedSchemaNames({});
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(view.selectionModel()->currentIndex().isValid());
}

TEST_F(SchemaTreeLoaderTest, DraggingAReadOnlySchemaDoesNotStart)
{
    const QModelIndex zeta = schema("Own", "zeta");
    const QModelIndex std = schema("Own", "Std");
    std::unique_ptr<QMimeData> movable(loader.model()->mimeData({ zeta, zeta.siblingAtColumn(1) }));
    EXPECT_TRUE(movable);
    std::unique_ptr<QMimeData> blocked(loader.model()->mimeData({ zeta, std }));
    EXPECT_FALSE(blocked);
}

TEST_F(SchemaTreeLoaderTest, DropTargetsTheCategoryAroundTheDropPosition)
{
    auto* model = loader.model();
    const QModelIndex own = category("Own");
    EXPECT_EQ(model->findDropCategory(own, 0), own);
    EXPECT_EQ(model->findDropCategory(schema("Own", "Beta"), -1), own);
    EXPECT_EQ(model->findDropCategory(QModelIndex(), 1), own);
    EXPECT_FALSE(model->findDropCategory(QModelIndex(), model->rowCount()).isValid());
    EXPECT_FALSE(model->findDropCategory(QModelIndex(), -1).isValid());
}

TEST_F(SchemaTreeLoaderTest, DropOntoTheSchemasOwnCategoryIsRefusedAndAnotherIsReported)
{
    loader.setSelectedSchemaNames({ "zeta" });
    auto* model = loader.model();
    const auto data = itemData();
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, 0, 0, category("Own")));
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, schema("Own", "Beta")));
    EXPECT_TRUE(model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, schema("Last", "Tail")));
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, model->rowCount(), 0, QModelIndex()));
    QMimeData text;
    text.setText(QStringLiteral("zeta"));
    EXPECT_FALSE(model->canDropMimeData(&text, Qt::MoveAction, 0, 0, category("Last")));

    EXPECT_TRUE(model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, schema("Last", "Tail")));
    EXPECT_EQ(callback.target, "Last");
    EXPECT_EQ(callback.dropped, (QList<QByteArray> { "zeta" }));
    EXPECT_FALSE(model->dropMimeData(data.get(), Qt::MoveAction, model->rowCount(), 0, QModelIndex()));
    EXPECT_EQ(callback.calls, 1);
}

TEST_F(SchemaTreeLoaderTest, RefreshReselectsAndKeepsTheNameColumnWithinLimits)
{
    view.resize(200, 300);
    charts.hiddenNames().insert("a very long schema name that cannot fit in the column");
    std::string longName = "a very long schema name that cannot fit in the column at all";
    charts.addSchema(longName, Chart(), false);
    loader.refresh({ QByteArray::fromStdString(longName) });
    QCoreApplication::processEvents();
    EXPECT_EQ(loader.selectedSchemaNames(), (QList<QByteArray> { QByteArray::fromStdString(longName) }));
    EXPECT_LE(view.columnWidth(0), 90);
    EXPECT_GT(view.columnWidth(0), 0);
}

} // namespace
