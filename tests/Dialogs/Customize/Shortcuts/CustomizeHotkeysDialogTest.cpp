/*
 * Tests the shortcuts page with its list of key sets, from an edit in the grid to the keys the
 * main window uses. The page works on its own copy of the sets; applying writes that copy to the
 * global manager, installs the current set as the live table and then calls the shortcut host. The
 * fixture fills both globals before the page is built and resets them afterwards. Doubles stand in
 * for the host, the save dialog and the message boxes, so a test sets their answers before it
 * clicks.
 */
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysDialog.h"

#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "../Schemas/SaveSchemaRunnerDouble.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "ShortcutTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequenceEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int kNew = 1;
constexpr int kUndo = 15;

QKeySequence keys(const char* text)
{
    return QKeySequence::fromString(QString::fromLatin1(text));
}

// Gives one action the primary key of entry "New" of the live table, as the main window does.
class ShortcutHostDouble : public ShortcutHost {
public:
    ShortcutHostDouble() { install(this); }
    ~ShortcutHostDouble() { install(nullptr); }
    // Reads the live table and not the page, so the action gets the new key only if the page has
    // installed its set before making this call.
    void updateShortcuts() override
    {
        ++updates;
        if (action)
            action->setShortcut(HotkeyTable::HotkeyTableInstance::getInstance().key(kNew, 0));
    }
    int updates = 0;
    QAction* action = nullptr;
};

class HotkeysPageTest : public ::testing::Test {
protected:
    // Prepares a read-only default set, "Standard", and an editable one, "Mine". Standard is made
    // current, so a test starts on the protected set unless it chooses the other.
    HotkeysPageTest()
    {
        engine.createImplementation(nullptr, nullptr);
        HotkeySchemaManager list;
        std::string name = "Standard";
        list.addSchema(name, makeHotkeySchema({ { kNew, 0, "Ctrl+N" }, { kUndo, 0, "Ctrl+Z" } }), false);
        // The flags are set through current(), so this has to happen before "Mine" is added and
        // the current set could be another one.
        list.current()->readOnly = true;
        list.current()->isDefault = true;
        name = "Mine";
        list.addSchema(name, makeHotkeySchema({ { kNew, 0, "F2" } }), false);
        list.setCurrentName("Standard");
        HotkeySchema::globalManager() = list;
        // The live table is a separate copy of the current set's keys, so it is filled along with
        // the manager to keep the two in step.
        HotkeyTable::HotkeyTableInstance::getInstance() = list.current()->table;
    }
    // Both objects are global to the process; without the reset, the sets of one test would show
    // up in the next.
    ~HotkeysPageTest() override
    {
        HotkeySchema::globalManager() = HotkeySchemaManager();
        HotkeyTable::HotkeyTableInstance::getInstance() = HotkeyTable::HotkeyTableInstance();
    }

    // The page is built at first use, so a test can still change the global sets beforehand. With
    // live apply on, a change is applied by a timer even when OnOK is not called.
    CustomizeHotkeysDialog& page()
    {
        if (!m_page) {
            m_page = std::make_unique<CustomizeHotkeysDialog>();
            m_page->resize(800, 600);
            m_page->setLiveApply(true);
        }
        return *m_page;
    }
    // Looks the row up at each call, because forking or choosing a set rebuilds the grid and
    // leaves earlier row pointers dangling.
    QTreeWidgetItem* row(int entry, int which = 0)
    {
        return page().m_propertyControl->keyRow(2 * entry + which);
    }
    QString comboText() { return page().schemeListCombo->currentText(); }
    // Goes through the combo box, so the page reacts as it does to a user's choice. findText gives
    // -1 for an unknown name, which would clear the selection instead of failing the test.
    void choose(const QString& text)
    {
        page().schemeListCombo->setCurrentIndex(page().schemeListCombo->findText(text));
    }

    AppEngine engine { false, true };
    MainWindowTextsDouble texts;
    ShortcutHostDouble host;
    SaveSchemaRunnerDouble runner;
    MessageBoxAnswerer answerer;
    // Declared last, so among the members it is destroyed first, while the engine and the doubles
    // it uses are still there.
    std::unique_ptr<CustomizeHotkeysDialog> m_page;
};

// The page takes its copy while Undo's alternate is F9, then the global set changes to F10. Had
// OnOK written the unmodified copy back, F9 would return; F10 shows that it wrote nothing.
TEST_F(HotkeysPageTest, OpeningAndApplyingWithoutChangesTouchesNothing)
{
    HotkeySchema::globalManager().current()->table.setKey(kUndo, 1, keys("F9"));
    page();
    EXPECT_FALSE(page().isModified());
    HotkeySchema::globalManager().current()->table.setKey(kUndo, 1, keys("F10"));
    page().OnOK();
    EXPECT_EQ(host.updates, 0);
    EXPECT_EQ(HotkeySchema::globalManager().current()->table.key(kUndo, 1), keys("F10"));
}

TEST_F(HotkeysPageTest, TheBuiltInSetCannotBeDeletedOrUnprotected)
{
    EXPECT_EQ(comboText(), "Standard");
    EXPECT_FALSE(page().deleteButton->isEnabled());
    EXPECT_FALSE(page().isReadOnlyCheckBox->isEnabled());
    EXPECT_TRUE(page().isReadOnlyCheckBox->isChecked());
    EXPECT_TRUE(page().renameCopyButton->isEnabled());

    // The click is answered at once by the runner double, which records the request; no dialog
    // opens.
    page().renameCopyButton->click();
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_FALSE(runner.requests[0].renaming); // copy only
}

// A read-only set is never edited in place: the change goes into a copy named by adding a number,
// here "Standard1", which becomes current and can be edited and deleted. The original keeps
// Ctrl+Z.
TEST_F(HotkeysPageTest, TheFirstEditForksTheReadOnlySetIntoAnEditableCopy)
{
    page().m_propertyControl->setValue(row(kUndo), keys("Ctrl+Shift+U"));
    EXPECT_EQ(comboText(), "Standard1");
    const HotkeySchemaManager& list = page().manager();
    EXPECT_EQ(list.currentName(), "Standard1");
    EXPECT_FALSE(list.current()->readOnly);
    EXPECT_EQ(list.current()->table.key(kUndo, 0), keys("Ctrl+Shift+U"));
    EXPECT_EQ(list.schemas().at("Standard").table.key(kUndo, 0), keys("Ctrl+Z"));
    EXPECT_TRUE(page().deleteButton->isEnabled());

    // Further edits change the copy.
    page().m_propertyControl->setValue(row(kNew), keys("Ctrl+Alt+N"));
    // Three sets are Standard, Mine and the one copy. A fourth would mean that the second edit had
    // forked again.
    EXPECT_EQ(page().manager().schemas().size(), 3u);
    EXPECT_EQ(page().manager().current()->table.key(kNew, 0), keys("Ctrl+Alt+N"));
}

TEST_F(HotkeysPageTest, AMovedSequenceForksSafelyAndTheGridShowsTheCopy)
{
    // Yes clears the other row first, which forks the set while the edited row is still being
    // handled; the grid must rebuild only afterwards.
    answerer.queue(QMessageBox::Yes);
    page().m_propertyControl->setValue(row(kUndo), keys("Ctrl+N"));
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(page().manager().currentName(), "Standard1");
    EXPECT_EQ(page().manager().current()->table.key(kUndo, 0), keys("Ctrl+N"));
    EXPECT_EQ(page().manager().current()->table.key(kNew, 0), QKeySequence());
    // Both rows are looked up afresh, so the comparison reads the rebuilt grid and not the rows
    // that took part in the edit.
    EXPECT_EQ(page().m_propertyControl->value(row(kUndo)), keys("Ctrl+N"));
    EXPECT_EQ(page().m_propertyControl->value(row(kNew)), QKeySequence());

    // The rebuilt grid still answers edits.
    page().m_propertyControl->setValue(row(kNew), keys("Ctrl+Z"));
    // Ctrl+Z became free when Undo took Ctrl+N, so giving it to New asks nothing and the count
    // stays at one.
    EXPECT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(page().manager().current()->table.key(kNew, 0), keys("Ctrl+Z"));
}

// Closing Settings takes the focus from an open editor, which commits it, and applies the pages
// at once: the key typed last is applied with them.
TEST_F(HotkeysPageTest, AKeyCommittedByClosingIsAppliedWithThePage)
{
    page().show();
    page().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page()));
    CustomizeHotkeysCtrl* grid = page().m_propertyControl;
    grid->setCurrentItem(row(kNew), 1);
    grid->editItem(row(kNew), 1);
    auto* editor = grid->findChild<QKeySequenceEdit*>("keySequenceEditor");
    ASSERT_NE(editor, nullptr);
    // Clearing the focus commits the editor only if it had the focus, so this is checked before
    // typing.
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
    // As the sheet's closing does: the focus leaves the editor, then the page applies.
    editor->clearFocus();
    // No event loop runs between the loss of focus and this call, so the commit, the fork and the
    // report to the page all have to happen synchronously for the key to be included.
    page().OnOK();
    EXPECT_EQ(host.updates, 1);
    EXPECT_EQ(HotkeySchema::globalManager().currentName(), "Standard1");
    EXPECT_EQ(HotkeyTable::HotkeyTableInstance::getInstance().key(kNew, 0), keys("Ctrl+K"));
}

// The button takes the same path as a typed edit: the protected set is forked first, then the copy
// loses the key. Undo's single row stays, empty, so that a new key can be entered.
TEST_F(HotkeysPageTest, ClearKeyOnTheBuiltInSetForksAndClears)
{
    page().m_propertyControl->setCurrentItem(row(kUndo));
    page().clearKeyButton->click();
    EXPECT_EQ(page().manager().currentName(), "Standard1");
    EXPECT_EQ(page().manager().current()->table.key(kUndo, 0), QKeySequence());
    EXPECT_EQ(page().m_propertyControl->rowsOfEntry(kUndo).size(), 1u);
}

// Follows one key all the way: edit, timed apply, global set, live table, host, action. The key
// press at the end shows that the action really answers to Ctrl+K.
TEST_F(HotkeysPageTest, ApplyingInstallsTheSetAndTheMainWindowTakesItsKeys)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    QAction action(&window);
    // No window manager here to make the window active, so the key goes by application.
    action.setShortcutContext(Qt::ApplicationShortcut);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    window.addAction(&action);
    // The host keeps a bare pointer to this local action, so no update may come after the test
    // body ends.
    host.action = &action;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    page().m_propertyControl->setValue(row(kNew), keys("Ctrl+K"));
    EXPECT_TRUE(page().isModified());
    // Live apply: 500 ms after the last change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.updates == 1; }, 3000));
    EXPECT_FALSE(page().isModified());
    EXPECT_EQ(HotkeySchema::globalManager().currentName(), "Standard1");
    EXPECT_EQ(HotkeySchema::globalManager().schemas().at("Standard").table.key(kNew, 0), keys("Ctrl+N"));
    EXPECT_EQ(HotkeyTable::HotkeyTableInstance::getInstance().key(kNew, 0), keys("Ctrl+K"));

    QApplication::setActiveWindow(&window);
    QTest::keyClick(window.centralWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
}

// Choosing a set edits no key, yet it counts as a modification; otherwise OnOK would skip it and
// the live table would keep Ctrl+N.
TEST_F(HotkeysPageTest, ChoosingAnotherSetIsAChangeThatMakesItActive)
{
    choose("Mine");
    EXPECT_TRUE(page().isModified());
    EXPECT_EQ(page().m_propertyControl->value(row(kNew)), keys("F2"));
    page().OnOK();
    EXPECT_EQ(HotkeySchema::globalManager().currentName(), "Mine");
    EXPECT_EQ(HotkeyTable::HotkeyTableInstance::getInstance().key(kNew, 0), keys("F2"));
    EXPECT_EQ(host.updates, 1);
}

// The switch works on the set itself: once locked, "Mine" cannot be deleted, and an edit goes to
// "Mine1" while "Mine" keeps F2. Clicking again after returning to "Mine" unlocks it.
TEST_F(HotkeysPageTest, ReadOnlySwitchGuardsDeleteAndForksTheNextEdit)
{
    choose("Mine");
    ASSERT_TRUE(page().deleteButton->isEnabled());
    page().isReadOnlyCheckBox->click();
    EXPECT_FALSE(page().deleteButton->isEnabled());
    EXPECT_TRUE(page().manager().current()->readOnly);
    page().m_propertyControl->setValue(row(kNew), keys("F3"));
    EXPECT_EQ(page().manager().currentName(), "Mine1");
    EXPECT_EQ(page().manager().schemas().at("Mine").table.key(kNew, 0), keys("F2"));

    choose("Mine");
    page().isReadOnlyCheckBox->click();
    EXPECT_TRUE(page().deleteButton->isEnabled());
}

TEST_F(HotkeysPageTest, DeleteAsksAndTheNeighbourBecomesCurrent)
{
    choose("Mine");
    answerer.queue(QMessageBox::No);
    page().deleteButton->click();
    EXPECT_TRUE(page().manager().schemas().contains("Mine"));
    answerer.queue(QMessageBox::Yes);
    page().deleteButton->click();
    // Two titles show that the declined attempt asked as well, so the set survived because of the
    // answer and not because nothing happened.
    ASSERT_EQ(answerer.titles.size(), 2);
    EXPECT_EQ(answerer.titles[1], "Confirm Deletion");
    EXPECT_EQ(answerer.texts[1], "Delete \"Mine\"?");
    EXPECT_FALSE(page().manager().schemas().contains("Mine"));
    EXPECT_EQ(comboText(), "Standard");
    // The neighbour that became current is the built-in set, so the button has to be updated along
    // with the selection.
    EXPECT_FALSE(page().deleteButton->isEnabled());
}

TEST_F(HotkeysPageTest, RenameKeepsTheKeysUnderTheNewName)
{
    choose("Mine");
    // The runner returns this answer as soon as the button is clicked, so it has to be complete
    // beforehand.
    runner.answer.accepted = true;
    runner.answer.action = SaveSchemaDialogRunner::Action::Rename;
    runner.answer.name = "Studio";
    page().renameCopyButton->click();
    ASSERT_EQ(runner.requests.size(), 1u);
    // "Mine" is not read-only, so the request offers renaming, unlike the one for the built-in
    // set.
    EXPECT_TRUE(runner.requests[0].renaming);
    EXPECT_EQ(comboText(), "Studio");
    EXPECT_FALSE(page().manager().schemas().contains("Mine"));
    EXPECT_EQ(page().m_propertyControl->value(row(kNew)), keys("F2"));
}

// Choosing a set reloads the grid, which by itself would expand the groups, so the page has to
// carry the state across. OnOK then stores it in the engine's options, with 0 for a collapsed
// group under its creation number.
TEST_F(HotkeysPageTest, GroupsKeepTheirExpansionAcrossSetsAndIntoTheSettings)
{
    CustomizeHotkeysCtrl* grid = page().m_propertyControl;
    grid->topLevelItem(2)->setExpanded(false);
    choose("Mine");
    EXPECT_FALSE(grid->topLevelItem(2)->isExpanded());
    EXPECT_TRUE(grid->topLevelItem(1)->isExpanded());
    page().OnOK();
    const Options::ExpansionState::Node& node = engine.getOptions().expansionState().node("Hotkeys");
    EXPECT_EQ(node.getValue(grid->GetPropertyOrder(grid->topLevelItem(2))), 0);
}

} // namespace
