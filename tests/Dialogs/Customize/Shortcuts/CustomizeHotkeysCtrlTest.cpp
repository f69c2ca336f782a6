/*
 * Drives the hotkey grid through its calls and through real key events, then checks the rows, the
 * questions asked and the key table that results. A client registered on the grid reads the whole
 * schema back at each reported change, so a test can compare the rows with what the client
 * received. Tests load a schema first, then look rows up by entry number. An answer has to be
 * queued before the edit that raises a question, because the box comes up inside setValue. Tests
 * that type into an open editor instead wait in an event loop, since the commit comes later.
 */
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysCtrl.h"

#include "../Grid/FocusTakingAnswerer.h"
#include "Settings/Layout/ExpansionState.h"
#include "ShortcutTestSupport.h"
#include "TestSupport/MessageBoxAnswerer.h"

#include <QAction>
#include <QEventLoop>
#include <QKeySequenceEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// Like the shortcuts page: every reported edit is read back at once.
class ReadBackClient : public CustomizeHotkeysCtrl::Client {
public:
    explicit ReadBackClient(CustomizeHotkeysCtrl& grid)
        : m_grid(grid)
    {
        grid.setClient(this);
    }
    // The row is recorded as its key index, 2 * entry + which, because a row pointer would not
    // outlast a reload. The read back happens inside the notification, so GetSchema has to work
    // while the grid is still handling the edit.
    void OnPropertyChanged(QTreeWidgetItem* row, const QVariant&) override
    {
        reported.push_back(m_grid.keyIndexOf(row));
        m_grid.GetSchema(lastRead);
    }
    std::vector<int> reported;
    HotkeySchema lastRead;

private:
    CustomizeHotkeysCtrl& m_grid;
};

constexpr int kNew = 1; // "New", menu File
constexpr int kOpen = 2;
constexpr int kSave = 5;
constexpr int kUndo = 15; // menu Edit
constexpr int kMarkerEntry = 85; // inside the left-out "Markers" group

// Parses Qt's portable text, the default format of fromString, so the expected sequences do not
// depend on the platform's own way of writing keys.
QKeySequence keys(const char* text)
{
    return QKeySequence::fromString(QString::fromLatin1(text));
}

class HotkeyGridFixture : public ::testing::Test {
protected:
    // Loading reports no change, so lastRead is filled here by hand. Without that, a test whose
    // edit is declined would compare against an empty schema.
    void load(const HotkeySchema& schema)
    {
        grid.SetSchema(schema);
        client.lastRead = schema;
    }
    QKeySequence stored(int entry, int which) { return grid.workingSchema().table.key(entry, which); }
    // Each entry owns two neighbouring key indexes, primary then alternate: Undo is entry 15, so
    // its rows are 30 and 31. The result is null when the entry has no such row. Look rows up
    // again after a load instead of keeping the pointer.
    QTreeWidgetItem* row(int entry, int which = 0) { return grid.keyRow(2 * entry + which); }
    static QString label(int entry) { return HotkeyTable::getHotkeyDisplayName(entry); }
    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test when the window does not become active.
    void showActive()
    {
        grid.resize(500, 400);
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }
    // The editor that shows, if any (a closed one may wait hidden for its deletion).
    QWidget* openEditor()
    {
        // Item views parent their editors to the viewport. The search is recursive but lists a
        // parent before its children, so the editor is found before the line edit inside it.
        for (QWidget* child : grid.viewport()->findChildren<QWidget*>()) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }
    // Runs an event loop, as the program's main loop does, until the condition holds: deferred
    // deletions and timers then behave as they do in the program.
    template <typename Condition> static bool runUntil(Condition condition, int timeoutMs)
    {
        QEventLoop loop;
        QTimer check;
        // The condition is polled from inside the loop, every 10 ms, instead of being checked
        // between short bursts of event processing.
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (condition())
                loop.quit();
        });
        // The loop is also the context object of this timer: when the condition holds early and
        // the loop is destroyed, the pending timeout calls nothing.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        check.start(10);
        loop.exec();
        // Both the condition and the timeout end the loop the same way, so the condition is
        // evaluated once more to tell them apart. It must therefore be repeatable and still hold
        // at this point.
        return condition();
    }

    // Members are built in this order and destroyed in reverse: the texts exist before the grid
    // and outlast it, and the client comes last because it needs the grid.
    MainWindowTextsDouble texts;
    CustomizeHotkeysCtrl grid;
    ReadBackClient client { grid };
};

// Adds the answerer with queued replies. It is kept out of the base fixture because the editor
// conflict tests install an answerer of their own.
class HotkeyGridTest : public HotkeyGridFixture {
protected:
    MessageBoxAnswerer answerer;
};

// Entries 85 and 10 carry keys but get no row. Their keys must still come back from GetSchema, or
// saving an edited set would drop shortcuts the user cannot see.
TEST_F(HotkeyGridTest, LoadShowsMenuGroupsAndKeepsLeftOutEntriesThroughReadBack)
{
    PublishedProfiles profiles;
    load(makeHotkeySchema(
        { { kNew, 0, "Ctrl+N" }, { kOpen, 1, "Ctrl+Shift+O" }, { kMarkerEntry, 0, "F7" }, { 10, 0, "F8" } }));

    QStringList groups;
    for (int i = 0; i < grid.topLevelItemCount(); ++i)
        groups << grid.topLevelItem(i)->text(0);
    EXPECT_EQ(groups.first(), "Menu0");
    EXPECT_TRUE(groups.contains("Profiles"));
    EXPECT_EQ(groups.last(), "Profiles"); // shown even without a profile row
    EXPECT_EQ(grid.topLevelItem(grid.topLevelItemCount() - 1)->childCount(), 0);

    EXPECT_EQ(row(kNew)->text(1), "Ctrl+N");
    EXPECT_EQ(row(kNew)->parent()->text(0), "Menu0");
    ASSERT_NE(row(kOpen, 1), nullptr); // a set alternate gets its row
    EXPECT_EQ(row(kOpen, 0)->text(1), "");
    EXPECT_EQ(row(kSave, 1), nullptr);
    EXPECT_EQ(row(kMarkerEntry), nullptr);
    EXPECT_EQ(row(10), nullptr);

    // The target starts as a fresh schema, so F7 and F8 can come only from what the grid kept at
    // loading, not from leftovers in the target.
    HotkeySchema back;
    grid.GetSchema(back);
    EXPECT_EQ(back.table.key(kMarkerEntry, 0), keys("F7"));
    EXPECT_EQ(back.table.key(10, 0), keys("F8"));
    EXPECT_EQ(back.table.key(kOpen, 1), keys("Ctrl+Shift+O"));
}

// Fourteen names compete for thirteen slots: p00 takes FirstProfileHotkey, p12 takes
// LastProfileHotkey, and p13 gets neither a row nor an index.
TEST_F(HotkeyGridTest, OnlyTheFirstThirteenProfilesInNameOrderGetRows)
{
    PublishedProfiles profiles(
        { "p00", "p01", "p02", "p03", "p04", "p05", "p06", "p07", "p08", "p09", "p10", "p11", "p12", "p13" });
    load(HotkeySchema());
    // The profile group is the last top-level item, which the load test above checks.
    QTreeWidgetItem* group = grid.topLevelItem(grid.topLevelItemCount() - 1);
    ASSERT_EQ(group->childCount(), 13);
    EXPECT_EQ(group->child(0)->text(0), "p00");
    EXPECT_EQ(group->child(12)->text(0), "p12");
    // A profile's row is numbered like a command's, so the primary key of the first profile has
    // index 2 * FirstProfileHotkey.
    EXPECT_EQ(grid.keyIndexOf(group->child(0)), 2 * HotkeyTable::FirstProfileHotkey);

    HotkeySchema back;
    grid.GetSchema(back);
    EXPECT_EQ(back.table.getProfileHotkeyIndex("p12"), HotkeyTable::LastProfileHotkey);
    EXPECT_EQ(back.table.getProfileHotkeyIndex("p13"), HotkeyTable::NoProfileHotkey);
}

// One answer to the conflict question with its outcome: editedAfter is the sequence of the row
// being edited (Undo), otherAfter that of the row which held the sequence before (New).
struct ConflictCase {
    const char* name;
    QMessageBox::StandardButton answer;
    QKeySequence editedAfter;
    QKeySequence otherAfter;
};

class HotkeyConflictTest : public HotkeyGridTest, public ::testing::WithParamInterface<ConflictCase> { };

// Undo holds Ctrl+Z and is given Ctrl+N, which New holds. The outcome is checked twice, in the
// rows and in the schema the client read, because the two could drift apart.
TEST_P(HotkeyConflictTest, ASequenceHeldElsewhereAsksWhichRowKeepsIt)
{
    const ConflictCase& c = GetParam();
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" }, { kUndo, 0, "Ctrl+Z" } }));
    answerer.queue(c.answer);
    grid.setValue(row(kUndo), keys("Ctrl+N"));

    ASSERT_EQ(answerer.texts.size(), 1);
    // The first name is the present holder and the second the row being edited; swapping them
    // would turn the meaning of Yes around.
    EXPECT_EQ(answerer.texts[0],
        QString("The keyboard shortcut \"Ctrl+N\" is already used by \"%1\".\nAssign it to \"%2\" instead?")
            .arg(label(kNew), label(kUndo)))
        << answerer.texts[0].toStdString();
    EXPECT_EQ(answerer.titles[0], "");
    EXPECT_EQ(grid.value(row(kUndo)), c.editedAfter);
    EXPECT_EQ(grid.value(row(kNew)), c.otherAfter);
    // After No the client has heard nothing, so lastRead is still the schema that load put there,
    // and that equals the expected state.
    EXPECT_EQ(client.lastRead.table.key(kUndo, 0), c.editedAfter);
    EXPECT_EQ(client.lastRead.table.key(kNew, 0), c.otherAfter);
}

// The last argument turns the case name into the test's suffix, so names may hold only letters,
// digits and underscores and must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Answers, HotkeyConflictTest,
    ::testing::Values(
        ConflictCase { "YesMovesTheSequence", QMessageBox::Yes, keys("Ctrl+N"), QKeySequence() },
        // Declining leaves both rows as they were: the edited row gets its own sequence back.
        ConflictCase { "NoLeavesBothAsTheyWere", QMessageBox::No, keys("Ctrl+Z"), keys("Ctrl+N") }),
    [](const auto& info) { return std::string(info.param.name); });

// A declined edit must leave no trace: no report to the client, and no state that would block or
// question the next edit. The count of questions stays at one after Ctrl+Y, which is free.
TEST_F(HotkeyGridTest, DecliningReportsNothingAndALaterEditStillWorks)
{
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" }, { kUndo, 0, "Ctrl+Z" } }));
    answerer.queue(QMessageBox::No);
    grid.setValue(row(kUndo), keys("Ctrl+N"));
    EXPECT_TRUE(client.reported.empty());

    grid.setValue(row(kUndo), keys("Ctrl+Y"));
    EXPECT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(client.lastRead.table.key(kUndo, 0), keys("Ctrl+Y"));
}

TEST_F(HotkeyGridTest, NoQuestionForItsOwnSequenceOrForAStaleIndexEntry)
{
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" }, { kUndo, 0, "Ctrl+Z" } }));
    // Ctrl+N leaves "New"; giving it to another row afterwards is no conflict.
    grid.setValue(row(kNew), keys("Ctrl+M"));
    // New moved to Ctrl+M one step earlier. A lookup that still led from Ctrl+N to New would ask
    // here, so the holder's present sequence has to count, not the one it was loaded with.
    grid.setValue(row(kUndo), keys("Ctrl+N"));
    EXPECT_TRUE(answerer.texts.isEmpty());
    EXPECT_EQ(client.lastRead.table.key(kUndo, 0), keys("Ctrl+N"));
    EXPECT_EQ(client.lastRead.table.key(kNew, 0), keys("Ctrl+M"));
}

// New and Undo both load with F5, and loading asks nothing. When Save then takes F5, the question
// names Undo, the later of the two, and Yes clears that row alone: New keeps F5, so the sequence
// is still held twice afterwards.
TEST_F(HotkeyGridTest, DuplicatesLoadQuietlyAndTheLaterRowIsTheOneAskedAbout)
{
    load(makeHotkeySchema({ { kNew, 0, "F5" }, { kUndo, 0, "F5" } }));
    EXPECT_TRUE(answerer.texts.isEmpty());
    answerer.queue(QMessageBox::Yes);
    grid.setValue(row(kSave), keys("F5"));
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].contains("used by \"" + label(kUndo) + "\""))
        << answerer.texts[0].toStdString();
    EXPECT_EQ(grid.value(row(kUndo)), QKeySequence());
    EXPECT_EQ(grid.value(row(kNew)), keys("F5"));
}

// Conflicts are found between rows, not between commands. Open's alternate clashes with its own
// primary, and a profile row clashes with a command in the same way.
TEST_F(HotkeyGridTest, TheCommandsOwnOtherRowAndProfileRowsConflictToo)
{
    PublishedProfiles profiles({ "Choir" });
    load(makeHotkeySchema({ { kOpen, 0, "Ctrl+O" }, { kOpen, 1, "Ctrl+P" } }));
    answerer.queue(QMessageBox::No);
    grid.setValue(row(kOpen, 1), keys("Ctrl+O"));
    ASSERT_EQ(answerer.texts.size(), 1);
    // arg replaces both occurrences of the marker, so the expected text names Open as the holder
    // and as the receiver.
    EXPECT_TRUE(
        answerer.texts[0].contains(QString("used by \"%1\".\nAssign it to \"%1\"").arg(label(kOpen))));

    // The row exists because the profile was published before load; the grid gave it the first
    // profile slot although the schema held no key for it.
    QTreeWidgetItem* profileRow = row(HotkeyTable::FirstProfileHotkey);
    ASSERT_NE(profileRow, nullptr);
    answerer.queue(QMessageBox::Yes);
    grid.setValue(profileRow, keys("Ctrl+O"));
    ASSERT_EQ(answerer.texts.size(), 2);
    EXPECT_TRUE(answerer.texts[1].contains("Assign it to \"Choir\""));
    EXPECT_EQ(client.lastRead.table.key(HotkeyTable::FirstProfileHotkey, 0), keys("Ctrl+O"));
    // Open's primary was the holder, since the first question was declined. Yes therefore empties
    // it and leaves the sequence with the profile.
    EXPECT_EQ(client.lastRead.table.key(kOpen, 0), QKeySequence());
}

// A starting set of keys as entry, which and text, the row made current, the button pressed and
// the texts then expected in Open's rows from top to bottom.
struct KeyRowCase {
    const char* name;
    std::vector<std::tuple<int, int, const char*>> loaded;
    int currentWhich;
    bool clear; // Clear Key, else Add Key
    std::vector<const char*> rowsAfter; // texts of the command's rows afterwards
};

class HotkeyKeyButtonsTest : public HotkeyGridTest, public ::testing::WithParamInterface<KeyRowCase> { };

// A command has at most two rows, and at most one of them may be empty. Add Key does nothing where
// it would break that, and Clear Key empties a row without removing it as long as the other row is
// set.
TEST_P(HotkeyKeyButtonsTest, AddKeyAndClearKeyKeepAtMostOneEmptyRow)
{
    const KeyRowCase& c = GetParam();
    HotkeySchema schema;
    for (const auto& [entry, which, text] : c.loaded)
        schema.table.setKey(entry, which, keys(text));
    load(schema);
    // Both buttons act on the current item, so it has to be chosen after loading and before the
    // call.
    grid.setCurrentItem(row(kOpen, c.currentWhich));
    if (c.clear)
        grid.ClearKey();
    else
        grid.AddKey();

    QStringList shown;
    for (QTreeWidgetItem* r : grid.rowsOfEntry(kOpen))
        shown << r->text(1);
    QStringList expected;
    for (const char* text : c.rowsAfter)
        expected << QString::fromLatin1(text);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(grid.currentItem(), row(kOpen, c.currentWhich)); // a new row is not made current
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyKeyButtonsTest,
    ::testing::Values(
        KeyRowCase { "AddBelowTheOneSetSequence", { { kOpen, 0, "Ctrl+O" } }, 0, false, { "Ctrl+O", "" } },
        KeyRowCase { "AddWithBothSetDoesNothing", { { kOpen, 0, "Ctrl+O" }, { kOpen, 1, "F2" } }, 0, false,
            { "Ctrl+O", "F2" } },
        KeyRowCase { "AddWithAnEmptyRowDoesNothing", {}, 0, false, { "" } },
        KeyRowCase { "ClearTheAlternateLeavesAnEmptyRow", { { kOpen, 0, "Ctrl+O" }, { kOpen, 1, "F2" } }, 1,
            true, { "Ctrl+O", "" } },
        KeyRowCase { "ClearThePrimaryOfTwoLeavesItEmpty", { { kOpen, 0, "Ctrl+O" }, { kOpen, 1, "F2" } }, 0,
            true, { "", "F2" } }),
    [](const auto& info) { return std::string(info.param.name); });

// Add Key puts an empty alternate below Ctrl+O. Clearing the primary would then leave two empty
// rows, so the alternate's row goes and the primary's stays, which keeps index 2 * entry valid.
TEST_F(HotkeyGridTest, ClearingThePrimaryBesideAnEmptyAlternateRemovesTheLaterRow)
{
    load(makeHotkeySchema({ { kOpen, 0, "Ctrl+O" } }));
    grid.setCurrentItem(row(kOpen));
    grid.AddKey();
    ASSERT_EQ(grid.rowsOfEntry(kOpen).size(), 2u);
    grid.ClearKey();
    ASSERT_EQ(grid.rowsOfEntry(kOpen).size(), 1u);
    EXPECT_EQ(grid.rowsOfEntry(kOpen)[0], row(kOpen, 0));
    EXPECT_EQ(grid.value(row(kOpen)), QKeySequence());
    EXPECT_EQ(client.lastRead.table.key(kOpen, 0), QKeySequence());

    // The removed row is out of the key index: its old sequence asks nothing.
    grid.setValue(row(kNew), keys("Ctrl+O"));
    EXPECT_TRUE(answerer.texts.isEmpty());
}

// A group row has no key index, so there is nothing to add or clear. The row count and the empty
// report list show that neither call fell through to some command of the group.
TEST_F(HotkeyGridTest, ButtonsOnAGroupRowDoNothing)
{
    load(makeHotkeySchema({ { kOpen, 0, "Ctrl+O" } }));
    grid.setCurrentItem(grid.topLevelItem(0));
    const int rows = grid.topLevelItem(0)->childCount();
    grid.AddKey();
    grid.ClearKey();
    EXPECT_EQ(grid.topLevelItem(0)->childCount(), rows);
    EXPECT_TRUE(client.reported.empty());
}

TEST_F(HotkeyGridTest, ASequenceTypedIntoTheEditorReachesTheClient)
{
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" } }));
    grid.resize(500, 400);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Column 1 holds the sequence and column 0 the name, so the editor must be opened on column 1
    // to be a key sequence editor.
    grid.setCurrentItem(row(kSave), 1);
    grid.editItem(row(kSave), 1);
    auto* editor = grid.findChild<QKeySequenceEdit*>("keySequenceEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // The editor waits a moment for a further chord before it commits, so the report arrives
    // through the event loop and cannot be expected right after the key click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !client.reported.empty(); }, 3000));
    EXPECT_EQ(client.lastRead.table.key(kSave, 0), keys("Ctrl+Shift+K"));
    // The cell shows the platform's native text, unlike the portable text used to write the
    // expectation, so the two forms are converted before comparing.
    EXPECT_EQ(row(kSave)->text(1), QKeySequence(keys("Ctrl+Shift+K")).toString(QKeySequence::NativeText));
}

// How the user answers the conflict question.
enum class Answer { Yes, No, Escape };

// As ConflictCase, but with the answer given as a user action, so that Escape can be told from a
// click on No. Both must lead to the same result.
struct EditorConflictCase {
    const char* name;
    Answer answer;
    QKeySequence editedAfter;
    QKeySequence otherAfter;
};

// Builds on the plain fixture, not on HotkeyGridTest, so that a single answerer deals with the
// message boxes.
class HotkeyEditorConflictTest : public HotkeyGridFixture,
                                 public ::testing::WithParamInterface<EditorConflictCase> {
protected:
    // Answers the question as a user does: a click on a button or Escape on the box.
    void answerWith(Answer answer)
    {
        // The first callback gives the answer. The second notes whether an editor was visible
        // during the question; its result is accumulated, so one sighting is enough to keep the
        // flag set.
        m_answerer = std::make_unique<FocusTakingAnswerer>(
            [answer](QMessageBox& box) {
                if (answer == Answer::Escape)
                    QTest::keyClick(&box, Qt::Key_Escape);
                else
                    box.button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
            },
            [this](
                QMessageBox&) { editorOpenWhileAsking = editorOpenWhileAsking || openEditor() != nullptr; });
    }
    // Valid only after answerWith has run, since the answerer does not exist before that.
    const QStringList& questions() const { return m_answerer->texts; }
    // Opens the row's editor and types the chord into it; the editor commits on its own once
    // the user stops typing.
    void typeInto(QTreeWidgetItem* row, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        grid.setCurrentItem(row, 1);
        grid.editItem(row, 1);
        // Taken from the visible widgets instead of by object name: a closed editor that awaits
        // its deletion would still be found by name.
        auto* edit = qobject_cast<QKeySequenceEdit*>(openEditor());
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, key, modifiers);
    }

    bool editorOpenWhileAsking = false;

private:
    std::unique_ptr<FocusTakingAnswerer> m_answerer;
};

// The grid asks while an editor's commit is being handled, and the box takes the focus and runs
// its own event loop. The test checks the outcome of each answer, then edits another row to show
// that the grid was left usable.
TEST_P(HotkeyEditorConflictTest, TheAnswerToTheQuestionOfAnEditorIsSafeAndTheGridGoesOnWorking)
{
    const EditorConflictCase& c = GetParam();
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" }, { kUndo, 0, "Ctrl+Z" } }));
    ASSERT_NO_FATAL_FAILURE(showActive());
    answerWith(c.answer);

    ASSERT_NO_FATAL_FAILURE(typeInto(row(kUndo), Qt::Key_N, Qt::ControlModifier));
    // A recorded question alone is not enough: the box may still be open. Waiting until no modal
    // widget is left means the answer has been given before the rows are compared.
    ASSERT_TRUE(runUntil([&] { return !questions().isEmpty() && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].startsWith("The keyboard shortcut \"Ctrl+N\" is already used by"))
        << questions()[0].toStdString();
    // The question comes once the editor has committed and closed, so that nothing of it is
    // in use while the question's event loop runs.
    EXPECT_FALSE(editorOpenWhileAsking);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(grid.value(row(kUndo)), c.editedAfter);
    EXPECT_EQ(grid.value(row(kNew)), c.otherAfter);
    EXPECT_EQ(grid.workingSchema().table.key(kUndo, 0), c.editedAfter);
    EXPECT_EQ(grid.workingSchema().table.key(kNew, 0), c.otherAfter);

    // The grid still takes a typed key.
    client.reported.clear();
    ASSERT_NO_FATAL_FAILURE(typeInto(row(kSave), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(runUntil([&] { return !client.reported.empty(); }, 5000));
    EXPECT_EQ(client.lastRead.table.key(kSave, 0), keys("Ctrl+Shift+K"));
    // Ctrl+Shift+K is free, so the count must still be one. A second question here would mean that
    // the first edit had left something behind.
    EXPECT_EQ(questions().size(), 1);
}

// Yes moves Ctrl+N to Undo and empties New. No and Escape share their expectations: Undo keeps
// Ctrl+Z and New keeps Ctrl+N.
INSTANTIATE_TEST_SUITE_P(Answers, HotkeyEditorConflictTest,
    ::testing::Values(EditorConflictCase { "Yes", Answer::Yes, keys("Ctrl+N"), QKeySequence() },
        EditorConflictCase { "No", Answer::No, keys("Ctrl+Z"), keys("Ctrl+N") },
        EditorConflictCase { "Escape", Answer::Escape, keys("Ctrl+Z"), keys("Ctrl+N") }),
    [](const auto& info) { return std::string(info.param.name); });

struct EditKeyCase {
    const char* name;
    Qt::Key key;
};

class HotkeyEditKeyTest : public HotkeyGridTest, public ::testing::WithParamInterface<EditKeyCase> { };

// The key edits the current row's shortcut, from its name too, and not the name itself; a command
// of the window with the same key does not take it from the grid.
TEST_P(HotkeyEditKeyTest, TheKeyOpensTheShortcutEditorOfTheCurrentRow)
{
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" } }));
    // Qt offers a key to matching shortcuts before it arrives as a key press. With this action on
    // the grid, the test fails if the grid does not claim the key first.
    QAction command(&grid);
    command.setShortcut(GetParam().key);
    int triggered = 0;
    QObject::connect(&command, &QAction::triggered, [&] { ++triggered; });
    grid.addAction(&command);
    // The window has to be active, since a shortcut with the default context fires only in the
    // active window. Otherwise a count of zero would prove nothing.
    ASSERT_NO_FATAL_FAILURE(showActive());

    // Column 0, the name, is made current on purpose: the key must still open the editor of the
    // sequence.
    grid.setCurrentItem(row(kSave), 0);
    QTest::keyClick(&grid, GetParam().key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openEditor() != nullptr; }, 3000));
    EXPECT_EQ(triggered, 0);
    ASSERT_NE(qobject_cast<QKeySequenceEdit*>(openEditor()), nullptr)
        << openEditor()->metaObject()->className();
    QTest::keyClick(openEditor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !client.reported.empty(); }, 5000));
    EXPECT_EQ(client.lastRead.table.key(kSave, 0), keys("Ctrl+Shift+K"));
    EXPECT_EQ(row(kSave)->text(0), label(kSave));

    // On a group row the key is the window's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openEditor() == nullptr; }, 3000));
    grid.setCurrentItem(grid.topLevelItem(0), 0);
    QTest::keyClick(&grid, GetParam().key);
    // The same action now fires once. This also shows that the earlier count of zero came from the
    // grid claiming the key and not from an action that cannot fire.
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(openEditor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, HotkeyEditKeyTest,
    ::testing::Values(EditKeyCase { "F2", Qt::Key_F2 }, EditKeyCase { "Return", Qt::Key_Return }),
    [](const auto& info) { return std::string(info.param.name); });

// The state is stored under the group's creation number, not under a row pointer, so it can be
// applied to the items of a later load.
TEST_F(HotkeyGridTest, ExpansionSurvivesAReloadByCreationOrder)
{
    load(HotkeySchema());
    Options::ExpansionState state;
    grid.topLevelItem(1)->setExpanded(false);
    grid.SaveState(state, "Hotkeys");
    EXPECT_EQ(state.node("Hotkeys").getValue(grid.GetPropertyOrder(grid.topLevelItem(1))), 0);

    // The second schema gives Undo an alternate row, so the tree is not the same as the one saved.
    // Loading alone leaves the group expanded; RestoreState is what collapses it again.
    load(makeHotkeySchema({ { kUndo, 1, "F3" } }));
    EXPECT_TRUE(grid.topLevelItem(1)->isExpanded());
    grid.RestoreState(state, "Hotkeys");
    EXPECT_FALSE(grid.topLevelItem(1)->isExpanded());
    EXPECT_TRUE(grid.topLevelItem(0)->isExpanded());
}

// A client may answer a change by reloading the grid, which would delete the row still being
// edited. runWhenIdle puts the reload off until the change has been dealt with.
TEST_F(HotkeyGridTest, RebuildRequestedDuringAChangeWaitsForTheHandlingToEnd)
{
    load(makeHotkeySchema({ { kNew, 0, "Ctrl+N" } }));
    struct RebuildingClient : CustomizeHotkeysCtrl::Client {
        CustomizeHotkeysCtrl* grid = nullptr;
        bool ranInside = false;
        void OnPropertyChanged(QTreeWidgetItem*, const QVariant&) override
        {
            HotkeySchema read;
            grid->GetSchema(read);
            // The schema is captured by value because the reload runs after this method has
            // returned and its local is gone.
            grid->runWhenIdle([this, read] { grid->SetSchema(read); });
            ranInside = grid->rowsOfEntry(kUndo).empty();
        }
    } rebuilding;
    rebuilding.grid = &grid;
    grid.setClient(&rebuilding);
    answerer.queue(QMessageBox::Yes);
    grid.setValue(row(kUndo), keys("Ctrl+N"));
    EXPECT_FALSE(rebuilding.ranInside);
    // Yes changes two rows, and the end state must show both halves of the move: Undo has Ctrl+N
    // and New has nothing.
    EXPECT_EQ(grid.value(row(kUndo)), keys("Ctrl+N"));
    EXPECT_EQ(grid.value(row(kNew)), QKeySequence());
    // The local client dies with this test body while the grid lives on in the fixture, so the
    // fixture's own client is put back first.
    grid.setClient(&client);
}

} // namespace
