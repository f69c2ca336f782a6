/*
 * Checks the undo and redo history with a fake command that writes its runs, undos and destruction
 * into a journal, and checks the menu that asks for a number of steps. The history owns the
 * commands passed to execute; its cursor counts the done ones, and those beyond it can be redone.
 * Tests read size, cursor and names to see what the history holds, and the journal to see what it
 * deleted and in which order. The menu test needs no history: it calls the menu's handlers
 * directly.
 */
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/CommandVisitor.h"
#include "Engine/Commands/UndoRedoMenu.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Counts its runs in a shared journal; a cancel flag makes execute answer false.
class CountingCommand : public Command {
public:
    CountingCommand(std::string text, std::vector<std::string>& journal, bool cancel = false)
        : m_text(std::move(text))
        , m_journal(journal)
        , m_cancel(cancel)
    {
    }
    ~CountingCommand() override { m_journal.push_back("~" + m_text); }
    bool execute() override
    {
        m_journal.push_back("do " + m_text);
        return !m_cancel;
    }
    void doCommand() override { }
    void undo() override { m_journal.push_back("undo " + m_text); }
    std::string name() const override { return m_text; }
    bool m_cancelNext = false;

private:
    std::string m_text;
    // Must outlive the command, whose destructor writes to it; so each test declares the journal
    // before the history.
    std::vector<std::string>& m_journal;

public:
    // Public so that a test can make a command fail after the history has taken it over.
    bool m_cancel;
};

TEST(CommandProcessorTest, TrimsTheOldestBeyondTheLimit)
{
    std::vector<std::string> journal;
    CommandProcessor history(3);
    for (int i = 0; i < 4; ++i)
        history.execute(new CountingCommand(std::to_string(i), journal));
    EXPECT_EQ(history.cursor(), 3);
    EXPECT_EQ(history.size(), 3);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "~0"), journal.end());
    std::vector<std::string> names;
    history.undoNames(names);
    EXPECT_EQ(names, (std::vector<std::string> { "3", "2", "1" }));
}

TEST(CommandProcessorTest, ALowerLimitDropsTheOldestDoneCommandsAtOnce)
{
    std::vector<std::string> journal;
    CommandProcessor history(50);
    for (int i = 0; i < 8; ++i)
        history.execute(new CountingCommand(std::to_string(i), journal));
    history.undo();
    // Seven commands are done and "7" is undone. The limit counts the done ones alone, so "0" and
    // "1" go and five done plus one redoable remain.
    history.setLimit(5);
    EXPECT_EQ(history.limit(), 5);
    EXPECT_EQ(history.cursor(), 5);
    EXPECT_EQ(history.size(), 6) << "the redoable command stays";
    std::vector<std::string> names;
    history.undoNames(names);
    EXPECT_EQ(names, (std::vector<std::string> { "6", "5", "4", "3", "2" }));
    // The new command first costs the redoable "7", then makes six done commands, so "2" is
    // trimmed as well.
    history.execute(new CountingCommand("8", journal));
    EXPECT_EQ(history.size(), 5);
}

TEST(CommandProcessorTest, LimitBelowOneKeepsTheNewestCommand)
{
    std::vector<std::string> journal;
    // A limit of 0 is raised to 1, so the last command can still be undone.
    CommandProcessor history(0);
    EXPECT_EQ(history.limit(), 1);
    history.execute(new CountingCommand("a", journal));
    history.execute(new CountingCommand("b", journal));
    EXPECT_EQ(history.size(), 1);
    history.undo();
    EXPECT_EQ(journal.back(), "undo b");
}

TEST(CommandProcessorTest, ExecuteAfterUndoDropsTheRedoTail)
{
    std::vector<std::string> journal;
    CommandProcessor history(50);
    for (const char* name : { "a", "b", "c" })
        history.execute(new CountingCommand(name, journal));
    history.undo();
    history.undo();
    std::vector<std::string> names;
    history.redoNames(names);
    EXPECT_EQ(names, (std::vector<std::string> { "b", "c" }));
    history.execute(new CountingCommand("d", journal));
    EXPECT_EQ(history.size(), 2);
    history.undoNames(names);
    EXPECT_EQ(names, (std::vector<std::string> { "d", "a" }));
    // c goes before b: newest first.
    const auto c = std::find(journal.begin(), journal.end(), "~c");
    const auto b = std::find(journal.begin(), journal.end(), "~b");
    // A missing "~c" would give end(), which is never less than b, so the check also fails if c
    // was not deleted.
    EXPECT_LT(c, b);
}

TEST(CommandProcessorTest, CancelledCommandsLeaveNoTrace)
{
    std::vector<std::string> journal;
    CommandProcessor history(50);
    history.execute(new CountingCommand("a", journal));
    history.execute(new CountingCommand("x", journal, true));
    EXPECT_EQ(history.size(), 1);
    EXPECT_EQ(history.cursor(), 1);

    auto* b = new CountingCommand("b", journal);
    history.execute(b);
    history.execute(new CountingCommand("c", journal));
    history.undo();
    history.undo();
    // The history still owns b here. The failed redo drops it together with c, so b must not be
    // used after that call.
    b->m_cancel = true;
    history.redo();
    EXPECT_EQ(history.cursor(), 1);
    EXPECT_EQ(history.size(), 1) << "a cancelled redo drops the whole redo part";
    // Nothing to undo or redo changes nothing.
    history.redo();
    history.undo();
    history.undo();
    EXPECT_EQ(history.cursor(), 0);
}

TEST(CommandProcessorTest, VisitsDoneCommandsNewestFirst)
{
    struct Collect : CommandVisitor {
        bool visit(Command* command) override
        {
            seen.push_back(command->name());
            // Answering false ends the visit: with stopAfter 2 the second name gives 2 < 2, so
            // nothing after it is seen.
            return seen.size() < stopAfter;
        }
        std::vector<std::string> seen;
        size_t stopAfter = 10;
    };
    std::vector<std::string> journal;
    CommandProcessor history(50);
    for (const char* name : { "a", "b", "c" })
        history.execute(new CountingCommand(name, journal));
    history.undo();
    Collect backwards;
    history.visitDoneBackwards(backwards);
    EXPECT_EQ(backwards.seen, (std::vector<std::string> { "b", "a" }));
    Collect all;
    all.stopAfter = 2;
    history.visitAll(all);
    EXPECT_EQ(all.seen, (std::vector<std::string> { "a", "b" }));
}

TEST(UndoRedoMenuTest, HoverSelectsRowsAboveAndClickAsksForThatMany)
{
    UndoRedoMenu menu;
    menu.setItems({ "one", "two", "three", "four" });
    std::vector<int> asked;
    QObject::connect(&menu, &UndoRedoMenu::doUndoRedo, [&](int n) { asked.push_back(n); });
    // Rows count from 0, so hovering row 2 selects rows 0 to 2, which is three actions.
    menu.itemEntered(menu.list()->item(2));
    EXPECT_EQ(menu.list()->selectedItems().size(), 3);
    EXPECT_EQ(menu.countLabel()->text().toStdString(), "Undo 3 action(s)");
    menu.setRedoMode(1);
    menu.itemEntered(menu.list()->item(0));
    EXPECT_EQ(menu.countLabel()->text().toStdString(), "Redo 1 action(s)");
    menu.itemClicked(menu.list()->item(2));
    EXPECT_EQ(asked, std::vector<int> { 3 });
    // Opening the menu again must not show the selection and count of the last hover.
    menu.onAboutToShow();
    EXPECT_TRUE(menu.list()->selectedItems().isEmpty());
    EXPECT_TRUE(menu.countLabel()->text().isEmpty());
}

} // namespace
