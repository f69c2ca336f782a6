/*
 * Drives the property grid as the settings pages do: rows are added, bound to plain variables,
 * edited, and saved and restored as expansion state. A recording client shows which changes and
 * selections the grid passes on, and a small subclass opens up the bindings and the updating flag.
 * Values travel from field to row with writeAll and back with readAll, so an edit reaches its
 * field only after readAll. Tests that click or scroll must show the grid first, because they
 * depend on real geometry.
 */
#include "Dialogs/Customize/Grid/CustomizeUIPropertyCtrl.h"

#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps each reported property in call order and ignores the value. A null property is recorded
// too, which is how a cleared selection becomes visible.
class ClientDouble : public CustomizeUIPropertyCtrl::Client {
public:
    void OnPropertyChanged(QtProperty* property, const QVariant&) override { changed.push_back(property); }
    void OnSelectionChanged(QtProperty* property) override { selected.push_back(property); }
    std::vector<QtProperty*> changed;
    std::vector<QtProperty*> selected;
};

// A grid with bindings, as the pages' subclasses make them.
class BoundGrid : public CustomizeUIPropertyCtrl {
public:
    using CustomizeUIPropertyCtrl::CustomizeUIPropertyCtrl;
    // The binding keeps the field's address and not its value, so the variable must outlive every
    // later writeAll or readAll. The binding type is named by the caller, while T follows from the
    // field.
    template <class Binding, class T> void bind(T* field, QtVariantProperty* property)
    {
        m_bindings.append(new Binding(field, property));
    }
    void writeAll()
    {
        // While the guard lives, the grid takes property changes as its own and does not report
        // them to the client. Without it each write would look like a user's edit.
        const UpdatingGuard updating(*this);
        for (IAbstractPropertyDataBinding* binding : m_bindings)
            binding->WriteToProperty();
    }
    // Needs no guard, since it assigns to the bound fields and leaves the rows as they are.
    void readAll()
    {
        for (IAbstractPropertyDataBinding* binding : m_bindings)
            binding->ReadFromProperty();
    }
    using CustomizeUIPropertyCtrl::m_updating;
};

// The grid is declared after the client and so is destroyed before it, which keeps the client
// pointer held by the grid valid for the grid's whole life.
class GridTest : public ::testing::Test {
protected:
    GridTest()
    {
        grid = std::make_unique<BoundGrid>();
        grid->setClient(&client);
    }
    void show()
    {
        grid->resize(400, 300);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    // Clicks the row's value cell, which opens its editor, and returns the editor of type E.
    template <class E> E* openEditor(QtProperty* property)
    {
        // Deletes editors that earlier rows closed but that still wait for deferred deletion;
        // otherwise the search below could come across one of them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTreeWidget* tree = grid->treeWidget();
        QTreeWidgetItem* row = grid->treeItem(grid->items(property).first());
        tree->scrollToItem(row);
        const QRect cell = tree->visualItemRect(row);
        // The row's rectangle gives only the height to click at. The horizontal place is taken
        // from column 1, the value column, 20 pixels in from its left edge.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
            QPoint(tree->columnViewportPosition(1) + 20, cell.center().y()));
        // Hidden editors of the same type are passed over. With none visible the result is null,
        // so callers assert on it before typing.
        for (E* editor : tree->viewport()->findChildren<E*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    ClientDouble client;
    std::unique_ptr<BoundGrid> grid;
};

TEST_F(GridTest, ChangesWhileUpdatingOrWithoutClientGoNowhere)
{
    QtVariantProperty* number = grid->AddProperty(nullptr, "Number", 1);
    // Counting starts here, whatever adding the row may have reported.
    client.changed.clear();
    grid->m_updating = true;
    number->setValue(2);
    grid->setCurrentItem(grid->topLevelItem(number));
    EXPECT_TRUE(client.changed.empty());
    EXPECT_TRUE(client.selected.empty());

    grid->m_updating = false;
    number->setValue(3);
    ASSERT_EQ(client.changed.size(), 1u);
    EXPECT_EQ(client.changed[0], number);
    // The row already became current while reports were muted, so selecting nothing is the next
    // real change, and it arrives as a null property.
    grid->setCurrentItem(nullptr);
    ASSERT_EQ(client.selected.size(), 1u);
    EXPECT_EQ(client.selected[0], nullptr);

    grid->setClient(nullptr);
    number->setValue(4);
    grid->setCurrentItem(grid->topLevelItem(number));
    EXPECT_EQ(client.changed.size(), 1u);
}

// Numbers are handed out from 0 as rows are created: group 0, colour 1, choice 2. The parts below
// a colour are not numbered and give -1, and a value type the grid has no row for, here QRect,
// gives a null property.
TEST_F(GridTest, NumbersFollowCreationOrderAndRestartAfterClearing)
{
    QtVariantProperty* group = grid->AddGroup(nullptr, "Group");
    QtVariantProperty* color = grid->AddProperty(group, "Color", QColor(1, 2, 3));
    QtVariantProperty* choice = grid->AddEnumProperty(group, "Choice", { "a", "b", "c" }, 2);
    EXPECT_EQ(grid->GetPropertyOrder(group), 0);
    EXPECT_EQ(grid->GetPropertyOrder(color), 1);
    EXPECT_EQ(grid->GetPropertyOrder(choice), 2);
    EXPECT_EQ(grid->GetPropertyOrder(color->subProperties().first()), -1);
    EXPECT_EQ(choice->value().toInt(), 2);
    EXPECT_EQ(grid->FindParentProperty(choice), group);
    EXPECT_EQ(grid->FindParentProperty(group), nullptr);
    EXPECT_EQ(grid->AddProperty(group, "Rect", QRect()), nullptr);

    // A second id replaces the first. A row without an id also returns 0, so HasPropertyId is what
    // tells a missing id from an id of 0.
    grid->SetPropertyId(choice, 7);
    grid->SetPropertyId(choice, 9);
    EXPECT_EQ(grid->GetPropertyId(choice), 9);
    EXPECT_FALSE(grid->HasPropertyId(color));
    EXPECT_EQ(grid->GetPropertyId(color), 0);
    grid->ClearPropertyIds();
    EXPECT_FALSE(grid->HasPropertyId(choice));

    // Clearing both forgets the numbers of existing rows and restarts the count, so the old group
    // gives -1 and the next one gets 0 again.
    grid->ClearPropertyOrder();
    EXPECT_EQ(grid->GetPropertyOrder(group), -1);
    EXPECT_EQ(grid->GetPropertyOrder(grid->AddGroup(nullptr, "Next")), 0);
}

TEST_F(GridTest, EmptyStateExpandsGroupsAndCollapsesValueRows)
{
    QtVariantProperty* group = grid->AddGroup(nullptr, "Group");
    QtVariantProperty* color = grid->AddProperty(group, "Color", QColor(1, 2, 3));
    QtVariantProperty* font = grid->AddProperty(group, "Font", QFont());
    // Collapsed by hand first, so that the open group seen below must be the work of RestoreState.
    grid->setExpanded(grid->items(group).first(), false);
    grid->RestoreState(Options::ExpansionState::Node());
    EXPECT_TRUE(grid->isExpanded(grid->items(group).first()));
    EXPECT_FALSE(grid->isExpanded(grid->items(color).first()));
    EXPECT_FALSE(grid->isExpanded(grid->items(font).first()));
}

// A node's values are indexed by creation number. The group takes 0 and the seven colours 1 to 7,
// so a node that starts with three entries has to grow to eight to hold the last row.
TEST_F(GridTest, SavingGrowsTheNodeWithExpandedEntries)
{
    std::vector<QtVariantProperty*> rows;
    QtVariantProperty* group = grid->AddGroup(nullptr, "Group");
    for (int i = 0; i < 7; ++i)
        rows.push_back(grid->AddProperty(group, QString::number(i), QColor(i, i, i)));
    ASSERT_EQ(grid->GetPropertyOrder(rows.back()), 7);
    for (QtVariantProperty* row : rows)
        grid->setExpanded(grid->items(row).first(), true);
    // Only the last row is closed, so entry 7 must be 0 while entry 3 is 1.
    grid->setExpanded(grid->items(rows.back()).first(), false);

    Options::ExpansionState::Node node;
    node.values = { 0, 0, 0 };
    grid->SaveState(node);
    ASSERT_EQ(node.values.size(), 8u);
    EXPECT_EQ(node.values[7], 0);
    EXPECT_EQ(node.values[3], 1);
}

// State is matched by creation number alone, so the second build has to add rows in the same
// order. Each group takes seven numbers: group 2 is 14, and its row 3 is 14 + 1 + 3 = 18 in both
// builds.
TEST_F(GridTest, RebuildingInTheSameOrderBringsBackExpansionAndScroll)
{
    auto build = [this] {
        for (int g = 0; g < 8; ++g) {
            QtVariantProperty* group = grid->AddGroup(nullptr, QStringLiteral("Group %1").arg(g));
            for (int i = 0; i < 6; ++i)
                grid->AddProperty(group, QStringLiteral("Row %1").arg(i), QColor(g, i, 0));
        }
    };
    build();
    show();
    grid->RestoreState(Options::ExpansionState::Node());
    QtProperty* second = grid->properties().at(1);
    QtProperty* fifth = grid->properties().at(4);
    grid->setExpanded(grid->topLevelItem(second), false);
    QtProperty* colorRow = grid->properties().at(2)->subProperties().at(3);
    grid->setExpanded(grid->items(colorRow).first(), true);
    // Lets the tree lay out the changed rows, so the scroll bar's maximum used next belongs to the
    // current expansion.
    QCoreApplication::processEvents();
    grid->treeWidget()->verticalScrollBar()->setValue(grid->treeWidget()->verticalScrollBar()->maximum() / 2);
    const int scroll = grid->treeWidget()->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);

    Options::ExpansionState::Node node;
    grid->SaveState(node);
    grid->clear();
    grid->manager()->clear();
    grid->ClearPropertyIds();
    // Without this restart the rebuilt rows would be numbered from 56 on, and the saved entries 0
    // to 55 would no longer belong to them.
    grid->ClearPropertyOrder();
    build();
    grid->RestoreState(node);
    // Runs the event loop for a moment, so the rebuilt rows are laid out before the scroll
    // position is compared.
    QTest::qWait(20);

    EXPECT_FALSE(grid->isExpanded(grid->topLevelItem(grid->properties().at(1))));
    EXPECT_TRUE(grid->isExpanded(grid->topLevelItem(grid->properties().at(4))));
    EXPECT_TRUE(grid->isExpanded(grid->items(grid->properties().at(2)->subProperties().at(3)).first()));
    EXPECT_FALSE(grid->isExpanded(grid->items(grid->properties().at(2)->subProperties().at(2)).first()));
    EXPECT_EQ(grid->treeWidget()->verticalScrollBar()->value(), scroll);
    (void)fifth;
}

// The field holds red in its lowest byte: 0x336699 becomes red 0x99, green 0x66 and blue 0x33.
// Alpha is not stored, so reading a half-transparent colour gives the same number, and writing
// gives an opaque one.
TEST_F(GridTest, ColourBindingPacksRedLowAndDropsAlpha)
{
    QtVariantProperty* color = grid->AddProperty(nullptr, "Color", QColor());
    int field = 0x336699;
    grid->bind<CustomizeUIPropertyCtrl::ColorPropertyDataBinding>(&field, color);
    grid->writeAll();
    EXPECT_EQ(color->value().value<QColor>(), QColor(0x99, 0x66, 0x33, 255));

    color->setValue(QColor(0x99, 0x66, 0x33, 128));
    field = 0;
    grid->readAll();
    EXPECT_EQ(field, 0x336699);

    // The top byte is filled here to show that it does not reach the colour as alpha.
    field = int(0x7F336699);
    client.changed.clear();
    grid->writeAll();
    EXPECT_EQ(color->value().value<QColor>(), QColor(0x99, 0x66, 0x33, 255));
    EXPECT_TRUE(client.changed.empty()); // the program's own writes are not echoed
}

TEST_F(GridTest, StringBindingStoresUtf8)
{
    QtVariantProperty* text = grid->AddProperty(nullptr, "Name", QString());
    std::string field;
    grid->bind<CustomizeUIPropertyCtrl::StringPropertyDataBinding>(&field, text);
    text->setValue(QStringLiteral("Grüße ♪"));
    grid->readAll();
    // The literal is split after \x9F because the following e is itself a hex digit and would be
    // read as part of the escape.
    EXPECT_EQ(field, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x99\xAA");
    field = "\xC3\xA9t\xC3\xA9";
    grid->writeAll();
    EXPECT_EQ(text->value().toString(), QStringLiteral("été"));
}

// Each typed binding, edited through its in-place editor with real input.
TEST_F(GridTest, TypedBindingsTakeWhatIsTypedIntoTheirEditors)
{
    int number = 3;
    double decimal = 1.5;
    std::string text = "old";
    bool flag = false;
    int choice = 0;
    QtVariantProperty* numberRow = grid->AddProperty(nullptr, "Number", 0);
    QtVariantProperty* decimalRow = grid->AddProperty(nullptr, "Decimal", 0.0);
    QtVariantProperty* textRow = grid->AddProperty(nullptr, "Text", QString());
    QtVariantProperty* flagRow = grid->AddProperty(nullptr, "Flag", false);
    QtVariantProperty* choiceRow = grid->AddEnumProperty(nullptr, "Choice", { "one", "two", "three" }, 0);
    grid->bind<CustomizeUIPropertyCtrl::IntPropertyDataBinding>(&number, numberRow);
    grid->bind<CustomizeUIPropertyCtrl::DoublePropertyDataBinding>(&decimal, decimalRow);
    grid->bind<CustomizeUIPropertyCtrl::StringPropertyDataBinding>(&text, textRow);
    grid->bind<CustomizeUIPropertyCtrl::BoolPropertyDataBinding>(&flag, flagRow);
    grid->bind<CustomizeUIPropertyCtrl::IntPropertyDataBinding>(&choice, choiceRow);
    // The fields hold 3, 1.5 and "old" while the rows were made with other values, so the checks
    // below prove that the fields were written into the rows.
    grid->writeAll();
    EXPECT_EQ(numberRow->value().toInt(), 3);
    EXPECT_EQ(textRow->value().toString(), "old");
    show();

    QSpinBox* spin = openEditor<QSpinBox>(numberRow);
    ASSERT_NE(spin, nullptr);
    // Selecting the old text makes the typed digits replace it; otherwise 42 would be added to the
    // 3 already there.
    spin->selectAll();
    QTest::keyClicks(spin, "42");
    QTest::keyClick(spin, Qt::Key_Return);

    QDoubleSpinBox* decimalSpin = openEditor<QDoubleSpinBox>(decimalRow);
    ASSERT_NE(decimalSpin, nullptr);
    decimalSpin->selectAll();
    // The text is formatted by the locale because the spin box expects its decimal separator,
    // which may be a comma.
    QTest::keyClicks(decimalSpin, QLocale().toString(2.25, 'f', 2));
    QTest::keyClick(decimalSpin, Qt::Key_Return);

    QLineEdit* line = openEditor<QLineEdit>(textRow);
    ASSERT_NE(line, nullptr);
    line->selectAll();
    // No Return is sent, so the new text has to reach the row without an explicit confirmation.
    QTest::keyClicks(line, "new");

    QCheckBox* box = openEditor<QCheckBox>(flagRow);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Space);

    QComboBox* combo = openEditor<QComboBox>(choiceRow);
    ASSERT_NE(combo, nullptr);
    // Two steps down lead from entry 0 to entry 2.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);

    grid->readAll();
    EXPECT_EQ(number, 42);
    EXPECT_DOUBLE_EQ(decimal, 2.25);
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(flag);
    EXPECT_EQ(choice, 2);
    EXPECT_FALSE(client.changed.empty());
}

} // namespace
