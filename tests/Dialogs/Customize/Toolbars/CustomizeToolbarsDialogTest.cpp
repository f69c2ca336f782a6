/*
 * Drives the toolbar customization dialog through its own widgets and checks what ends up in the
 * global layout manager. The fixture publishes two layouts, a read-only default and an editable
 * one, and the dialog is built over a host double on first use. An edit changes the visible list
 * at once but stays pending until a delay, a flush, a layout switch or closing writes it; an edit
 * of the read-only layout goes to a new copy instead. The tests therefore compare two views: the
 * texts in the list and the element codes in the published layouts.
 */
#include "Dialogs/Customize/Toolbars/CustomizeToolbarsDialog.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "Dialogs/Customize/Toolbars/ToolbarEditorHost.h"
#include "Dialogs/Customize/Toolbars/ToolbarElementItems.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Tabs/CustomListWidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace ActionID;

// Actions for a few commands (with icons) and the two control descriptions the tests use.
class ToolbarHostDouble : public ToolbarEditorHost {
public:
    ToolbarHostDouble()
    {
        // A new QPixmap holds undefined pixels, so it is filled before the icons are made from it.
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        for (int id : { ID_TOOLS_PLAY, ID_TOOLS_REWIND_TO_START, ID_FILE_NEW, ID_FILE_OPEN, ID_EDIT_CLEAR }) {
            auto action = std::make_unique<QAction>(QIcon(pixmap), QStringLiteral("&Cmd.%1").arg(id));
            actions[id] = std::move(action);
        }
    }
    QAction* getAction(int id) override
    {
        // Ids without an action give null, as ID_VIEW_MARKERLIST does here. The action stays owned
        // by the map.
        auto it = actions.find(id);
        return it == actions.end() ? nullptr : it->second.get();
    }
    // Writes name and icon only when it returns true; for other ids both keep the caller's values.
    bool getToolbarControlInfo(int id, QString& name, QIcon& icon) override
    {
        if (id == Separator || id == Spacer || id == IDC_INPUTVOLUME) {
            name = id == Separator ? "Separator" : id == Spacer ? "Spacer" : "Input Volume";
            icon = QIcon();
            return true;
        }
        return false;
    }
    void rebuildToolbars() override { ++rebuilds; }

    std::map<int, std::unique_ptr<QAction>> actions;
    int rebuilds = 0;
};

// Builds a layout row from element codes in the given order, duplicates included, so a test can
// store content the editor does not show as it is.
ToolbarTable::Row row(std::initializer_list<int> ids)
{
    ToolbarTable::Row made;
    for (int id : ids)
        made.emplace_back(id);
    return made;
}

class ToolbarEditorTest : public ::testing::Test {
protected:
    ToolbarEditorTest()
    {
        engine.createImplementation(nullptr, nullptr);
        ToolbarSchemaManager layouts;
        ToolbarSchema standard;
        // ID_VIEW_MARKERLIST is not offered by the editor; two separators in a row show as one.
        standard.table.rows = { row({ ID_TOOLS_PLAY, Separator, Separator, ID_VIEW_MARKERLIST, ID_FILE_NEW }),
            row({ ID_FILE_OPEN }) };
        std::string name = "Standard";
        layouts.addSchema(name, standard, false);
        // Set while "Standard" is the only layout, so current() can mean no other. It becomes the
        // layout whose edits fork a copy.
        layouts.current()->readOnly = layouts.current()->isDefault = true;
        name = "Mine";
        ToolbarSchema mine;
        mine.table.rows = { row({ ID_FILE_NEW }) };
        layouts.addSchema(name, mine, false);
        // Selected by name so that the tests start on the read-only layout, whatever adding "Mine"
        // did to the selection.
        layouts.setCurrentName("Standard");
        ToolbarSchema::globalManager() = layouts;
    }
    // The global manager outlives the fixture, so it is emptied to keep the layouts of one test
    // out of the next.
    ~ToolbarEditorTest() override { ToolbarSchema::globalManager() = ToolbarSchemaManager(); }

    // Creates the dialog on the first call and returns the same one afterwards. The first call is
    // thus the opening, with its toolbar rebuild.
    CustomizeToolbarsDialog& dialog()
    {
        if (!m_dialog)
            m_dialog = std::make_unique<CustomizeToolbarsDialog>(host);
        return *m_dialog;
    }
    // Texts of the current list from top to bottom, headings included, so indexes match its rows:
    // with "Standard" shown, 0 is "Row 1", 3 the ID_FILE_NEW element and 4 "Row 2".
    QStringList current()
    {
        QStringList texts;
        for (int i = 0; i < dialog().m_currentCommands->count(); ++i)
            texts << dialog().m_currentCommands->item(i)->text();
        return texts;
    }
    void selectAvailable(int id)
    {
        ToolbarElementItems::findElementItem(dialog().m_availableCommands, id, true);
    }
    void selectAvailableByText(const QString& name)
    {
        // value(0) gives null when no item has this text, where indexing an empty list would be
        // out of range.
        dialog().m_availableCommands->setCurrentItem(
            dialog().m_availableCommands->findItems(name, Qt::MatchExactly).value(0));
    }
    const ToolbarSchema& published(const std::string& name)
    {
        // at() throws for an unknown name, so a layout that was not written fails the test instead
        // of reading as empty.
        return ToolbarSchema::globalManager().schemas().at(name);
    }
    std::vector<std::vector<int>> rowsOf(const ToolbarSchema& layout)
    {
        std::vector<std::vector<int>> ids;
        for (const auto& r : layout.table.rows) {
            // The row is added before its elements, so an empty toolbar row comes out as an empty
            // vector and not as a missing one.
            ids.emplace_back();
            for (const ToolbarElement& element : r)
                ids.back().push_back(element.code());
        }
        return ids;
    }

    // Members are destroyed in reverse order: the dialog goes first, while the host it was given,
    // the answerer and the engine still exist.
    AppEngine engine { false, true };
    ToolbarHostDouble host;
    MessageBoxAnswerer answerer;
    std::unique_ptr<CustomizeToolbarsDialog> m_dialog;
};

TEST_F(ToolbarEditorTest, OpeningShowsTheOfferedElementsAndRebuildsOnce)
{
    // The dialog opens inside current(), so the rebuild count is read after it. Of the five
    // elements stored in the first row three show: the second separator and ID_VIEW_MARKERLIST
    // drop out. The action texts appear without their ampersand and dot.
    EXPECT_EQ(current(),
        (QStringList { "Row 1", QString("Cmd%1").arg(ID_TOOLS_PLAY), "Separator",
            QString("Cmd%1").arg(ID_FILE_NEW), "Row 2", QString("Cmd%1").arg(ID_FILE_OPEN) }));
    EXPECT_EQ(host.rebuilds, 1);
    EXPECT_EQ(dialog().m_availableCommands->item(0)->text(), "Toolbar Controls");
    EXPECT_FALSE(dialog().m_availableCommands->item(0)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(dialog().m_currentCommands->item(0)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(dialog().m_availableCommands->findItems("Transport", Qt::MatchExactly).isEmpty());
}

TEST_F(ToolbarEditorTest, EditingTheReadOnlyLayoutForksACopyAndLeavesItUnchanged)
{
    // Index 1 is the ID_TOOLS_PLAY element; the added one goes in right after the selection, at
    // index 2.
    dialog().m_currentCommands->setCurrentRow(1);
    selectAvailable(ID_TOOLS_REWIND_TO_START);
    dialog().m_addCommand->click();
    EXPECT_EQ(current()[2], QString("Cmd%1").arg(ID_TOOLS_REWIND_TO_START));
    ASSERT_TRUE(dialog().hasPendingEdit());
    // There is no flush here: the delayed write has to come by itself while the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog().hasPendingEdit(); }, 3000));

    EXPECT_EQ(ToolbarSchema::globalManager().currentName(), "Standard1");
    EXPECT_EQ(dialog().schemeListCombo->currentText(), "Standard1");
    // The copy holds what the list shows, so it lacks the second separator and ID_VIEW_MARKERLIST,
    // while "Standard" keeps its five stored elements.
    EXPECT_EQ(rowsOf(published("Standard1")),
        (std::vector<std::vector<int>> {
            { ID_TOOLS_PLAY, ID_TOOLS_REWIND_TO_START, Separator, ID_FILE_NEW }, { ID_FILE_OPEN } }));
    EXPECT_EQ(published("Standard").table.rows[0].size(), 5u);
    EXPECT_GE(host.rebuilds, 2);
}

TEST_F(ToolbarEditorTest, AddSelectsAnElementAlreadyThereButAddsSeparatorsAgain)
{
    // Index 4 is the "Row 2" heading. ID_FILE_NEW already stands at index 3, so adding it only
    // moves the selection there and the list keeps its six entries.
    dialog().m_currentCommands->setCurrentRow(4);
    selectAvailable(ID_FILE_NEW);
    dialog().m_addCommand->click();
    EXPECT_EQ(current().size(), 6);
    EXPECT_EQ(dialog().m_currentCommands->currentRow(), 3);

    for (int i = 0; i < 2; ++i) {
        selectAvailableByText("Separator");
        dialog().m_addCommand->click();
    }
    EXPECT_EQ(current().count("Separator"), 3);
}

TEST_F(ToolbarEditorTest, TheFirstHeadingStaysFirst)
{
    struct Case {
        int row;
        bool up;
    };
    for (const Case& c : { Case { 1, true }, Case { 0, true }, Case { 0, false } }) {
        const QStringList before = current();
        dialog().m_currentCommands->setCurrentRow(c.row);
        (c.up ? dialog().m_upButton : dialog().m_downButton)->click();
        EXPECT_EQ(current(), before) << c.row << c.up;
    }
    // A later heading moves like an element: the row boundary moves.
    dialog().m_currentCommands->setCurrentRow(4);
    // "Row 2" moves from index 4 to 3 and changes places with ID_FILE_NEW, which becomes the first
    // element of the second row.
    dialog().m_upButton->click();
    EXPECT_EQ(current()[3], "Row 2");
    dialog().flushPendingEdit();
    EXPECT_EQ(rowsOf(published("Standard1")),
        (std::vector<std::vector<int>> { { ID_TOOLS_PLAY, Separator }, { ID_FILE_NEW, ID_FILE_OPEN } }));
}

TEST_F(ToolbarEditorTest, ARowCountChangeIsWrittenEvenWhenAnotherLayoutIsShownNext)
{
    // The signal is emitted by hand, so the dialog gets a new count of 1 without input to the
    // widget. The second heading goes and its elements join the first row.
    emit dialog().m_numberOfRows->valueChanged(1);
    EXPECT_EQ(current().count("Row 1") + current().count("Row 2"), 1);
    ASSERT_TRUE(dialog().hasPendingEdit());
    dialog().schemeListCombo->setCurrentIndex(dialog().schemeListCombo->findText("Mine"));
    EXPECT_EQ(dialog().schemeListCombo->currentText(), "Mine");
    EXPECT_EQ(current(), (QStringList { "Row 1", QString("Cmd%1").arg(ID_FILE_NEW) }));
    // The pending edit belonged to "Standard" and must reach its copy although the list now shows
    // "Mine". Writing that copy must not take the selection away from "Mine".
    ASSERT_TRUE(ToolbarSchema::globalManager().schemas().contains("Standard1"));
    EXPECT_EQ(rowsOf(published("Standard1")),
        (std::vector<std::vector<int>> { { ID_TOOLS_PLAY, Separator, ID_FILE_NEW, ID_FILE_OPEN } }));
    EXPECT_EQ(ToolbarSchema::globalManager().currentName(), "Mine");
}

TEST_F(ToolbarEditorTest, AnEditJustBeforeClosingIsKept)
{
    // "Mine" is not read-only, so the edit lands in it directly. Deleting its only element leaves
    // one empty row, not zero rows.
    dialog().schemeListCombo->setCurrentIndex(dialog().schemeListCombo->findText("Mine"));
    dialog().m_currentCommands->setCurrentRow(1);
    dialog().m_deleteButton->click();
    ASSERT_TRUE(dialog().hasPendingEdit());
    dialog().reject();
    EXPECT_EQ(rowsOf(published("Mine")), (std::vector<std::vector<int>> { {} }));
}

TEST_F(ToolbarEditorTest, ADropAfterTheLastItemAppendsAndADropOnTheFirstRowIsRefused)
{
    dialog().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    CustomListWidget* target = dialog().m_currentCommands;
    selectAvailableByText("Spacer");
    QListWidgetItem* spacer = dialog().m_availableCommands->currentItem();
    ASSERT_NE(spacer, nullptr);
    const QModelIndex index
        = dialog().m_availableCommands->model()->index(dialog().m_availableCommands->row(spacer), 0);
    // mimeData() hands the object to the caller, and the drag events only point to it, so it has
    // to outlive the drop() calls.
    std::unique_ptr<QMimeData> data(dialog().m_availableCommands->model()->mimeData({ index }));

    auto drop = [&](QPoint at) {
        // Without a window manager there is no real drag: the events a drag would send.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &move);
        QDropEvent event(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &event);
    };
    const int before = target->count();
    drop(target->visualItemRect(target->item(0)).center());
    EXPECT_EQ(target->count(), before);
    EXPECT_FALSE(dialog().hasPendingEdit());

    const QRect last = target->visualItemRect(target->item(before - 1));
    // This point is still inside the last item but at its lower edge, which counts as dropping
    // after it; the new item gets the index "before".
    drop(QPoint(last.center().x(), last.bottom() - 1));
    ASSERT_EQ(target->count(), before + 1);
    EXPECT_EQ(target->item(before)->text(), "Spacer");
    EXPECT_TRUE(dialog().hasPendingEdit());
    dialog().flushPendingEdit();
    EXPECT_EQ(rowsOf(published("Standard1")).back().back(), Spacer);
}

TEST_F(ToolbarEditorTest, ToolbarOptionsActAtOnce)
{
    // Opens the dialog so that its own rebuild is already in the count taken next; the two options
    // then add one each.
    dialog();
    const int rebuilds = host.rebuilds;
    dialog().m_floatableCheckbox->click();
    dialog().m_iconSizeCombo->setCurrentIndex(4);
    EXPECT_TRUE(engine.getOptions().toolbarsFloatable);
    EXPECT_EQ(engine.getOptions().toolbarIconSize, 4);
    EXPECT_EQ(host.rebuilds, rebuilds + 2);
    EXPECT_EQ(dialog().m_iconSizeCombo->itemText(0), "Extra Small");
}

TEST_F(ToolbarEditorTest, DeletingALayoutAsksFirst)
{
    dialog().schemeListCombo->setCurrentIndex(dialog().schemeListCombo->findText("Mine"));
    answerer.queue(QMessageBox::Yes);
    dialog().deleteButton->click();
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Confirm Deletion");
    EXPECT_FALSE(ToolbarSchema::globalManager().schemas().contains("Mine"));
    EXPECT_EQ(dialog().schemeListCombo->currentText(), "Standard");
}

} // namespace

namespace {

TEST_F(ToolbarEditorTest, HeadingsAreDrawnOnADarkBand)
{
    dialog().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    CustomListWidget* list = dialog().m_currentCommands;
    // A current or selected row could be painted in highlight colours, so both states are cleared
    // before the grab.
    list->setCurrentRow(-1);
    list->clearSelection();
    const QImage grab = list->viewport()->grab().toImage();
    const qreal scale = grab.devicePixelRatio();
    auto pixelAt = [&](int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // Item rectangles are in logical pixels and the image in device pixels: at a scale of 2, y
        // 10 is read at 20. A point near the right edge reads the background rather than the text.
        return grab.pixelColor(int((rect.right() - 2) * scale), int(rect.center().y() * scale));
    };
    const QColor dark = list->palette().color(QPalette::Active, QPalette::Dark);
    EXPECT_EQ(pixelAt(0).rgb(), dark.rgb());
    EXPECT_NE(pixelAt(1).rgb(), dark.rgb());
}

} // namespace
