// The undo and redo steps of a document window's slots and list menus on a real document.
#include "Support/GraphFixture.h"

#include "Core/Log/Logger.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/UndoRedoMenu.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Graph/Container/ViewCommandsHost.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMetaMethod>
#include <QMetaObject>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Takes the main window's place and counts the action refreshes asked of it, so that a test can
// tell how many a step caused. The other requests end here without opening a dialog.
class CountingCommandsHost : public ViewCommandsHost {
public:
    void refreshActions() override { ++refreshes; }
    void requestViewLayoutUpdate(const char*) override { }
    void runInsertSilenceDialog(SessionHandle&) override { }
    void runProjectMediaDialog(SessionHandle&) override { }

    int refreshes = 0;
};

// Each test logs at Message level to a file of its own and installs its host before it opens a
// window.
class UndoListTest : public GraphTest {
protected:
    UndoListTest()
    {
        Logger::getInstance()->open(logFolder.filePath("test.log"), Logger::Message, true);
        ViewCommandsHost::install(&commands);
    }
    // The logger and the host pointer outlive the test, so both are reset in this body, which runs
    // before logFolder and commands are destroyed. Otherwise the pointer would dangle and the
    // logger would keep writing to a file in a removed folder.
    ~UndoListTest() override
    {
        ViewCommandsHost::install(nullptr);
        Logger::getInstance()->open(QString(), Logger::NoLogging, false);
    }

    QString logText() const
    {
        // Without the flush, lines the logger still holds would be missing from the file. A file
        // that cannot be opened reads as an empty log.
        Logger::getInstance()->flush();
        QFile log(logFolder.filePath("test.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    const CommandProcessor& history() const { return handle()->document().history(); }
    // Three undoable edits, each 0.1 s of silence (4410 frames) more.
    void makeEdits()
    {
        for (int i = 0; i < 3; ++i)
            handle()->insertSilence(0.1);
        // A failed ASSERT returns only from this helper, and the calling test would go on with the
        // wrong history. Three edits give 44100 + 13230 = 57330 frames.
        ASSERT_EQ(history().size(), 3);
        ASSERT_EQ(history().cursor(), 3);
        ASSERT_EQ(handle()->endFrame(), 44100 + 3 * 4410);
    }

    QTemporaryDir logFolder;
    CountingCommandsHost commands;
};

TEST_F(UndoListTest, TheWindowHasItsFiveSlotsInOrderAndNoSignals)
{
    TrevalonGraphView* view = openContainer();
    const QMetaObject* meta = view->metaObject();
    std::vector<QByteArray> slotNames;
    int signalCount = 0;
    // Starting at methodOffset() leaves out the methods inherited from the base classes, so only
    // the window's own are checked.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot)
            slotNames.push_back(method.methodSignature());
        if (method.methodType() == QMetaMethod::Signal)
            ++signalCount;
    }
    // The meta-object lists slots in the order of their declaration, with normalised signatures
    // that have no spaces or parameter names. Reordering the slots changes this list, and so does
    // a default argument, which adds a shorter entry.
    const std::vector<QByteArray> expected { "activate()", "changedToView()", "DoUndoRedo(int,int)",
        "DoRedo(int)", "DoUndo(int)" };
    EXPECT_EQ(slotNames, expected);
    EXPECT_EQ(signalCount, 0);
}

TEST_F(UndoListTest, DoUndoRedoStepsByTheIdAndLogsTheList)
{
    struct Case {
        const char* name;
        int undoFirst;
        int count;
        int id;
        int cursor;
        const char* line;
    };
    // Id 17 undoes and 18 redoes. With 19 the history stays where it is and no "Calling" line is
    // written, though the refresh and the closing line still come. Counts past either end stop
    // there: from cursor 3, five undos end at 0. With undoFirst 3 the cursor starts at 0, so two
    // redos end at 2. A count of -1 steps nowhere but is logged as given.
    const Case cases[] = {
        { "undo two", 0, 2, 17, 1, "Calling Undo List with selNum=2" },
        { "undo more than there are", 0, 5, 17, 0, "Calling Undo List with selNum=5" },
        { "redo two", 3, 2, 18, 2, "Calling Redo List with selNum=2" },
        { "redo more than there are", 3, 7, 18, 3, "Calling Redo List with selNum=7" },
        { "another id", 1, 2, 19, 2, nullptr },
        { "no steps", 0, 0, 17, 3, "Calling Undo List with selNum=0" },
        { "a negative count", 2, -1, 18, 1, "Calling Redo List with selNum=-1" },
    };
    TrevalonGraphView* view = openContainer();
    makeEdits();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with all three edits applied, wherever the one before it left the
        // cursor.
        while (history().cursor() < 3)
            handle()->redo();
        for (int i = 0; i < c.undoFirst; ++i)
            handle()->undo();
        // Both baselines are taken after the preparing steps, so only what DoUndoRedo itself logs
        // and refreshes is counted.
        const qsizetype logged = logText().size();
        const int refreshes = commands.refreshes;
        view->DoUndoRedo(c.count, c.id);
        EXPECT_EQ(history().cursor(), c.cursor);
        // With the cursor at 1 a single silence is left: 44100 + 4410 = 48510 frames.
        EXPECT_EQ(handle()->endFrame(), 44100 + c.cursor * 4410) << "the audio follows the history";
        EXPECT_EQ(commands.refreshes, refreshes + 1) << "the actions are refreshed";
        const QString added = logText().mid(logged);
        if (c.line) {
            EXPECT_TRUE(added.contains(QString::fromLatin1(c.line))) << added.toStdString();
        } else {
            EXPECT_FALSE(added.contains(QStringLiteral("Calling "))) << added.toStdString();
        }
        EXPECT_TRUE(added.contains(QStringLiteral("finished UndoList Operation")));
    }
}

TEST_F(UndoListTest, TheUndoAndRedoSlotsAreTheListStepsOfTheirIds)
{
    TrevalonGraphView* view = openContainer();
    makeEdits();
    // The call goes by name through the meta-object and returns false if no DoUndo with one int
    // argument is known there, which a direct call would not show.
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "DoUndo", Q_ARG(int, 3)));
    EXPECT_EQ(history().cursor(), 0);
    EXPECT_EQ(handle()->endFrame(), 44100);
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "DoRedo", Q_ARG(int, 1)));
    EXPECT_EQ(history().cursor(), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Calling Undo List with selNum=3")));
    EXPECT_TRUE(logText().contains(QStringLiteral("Calling Redo List with selNum=1")));
}

TEST_F(UndoListTest, SingleStepsUndoAndRedoOneEdit)
{
    TrevalonGraphView* view = openContainer();
    makeEdits();
    view->undoOnce();
    EXPECT_EQ(history().cursor(), 2);
    view->redoOnce();
    EXPECT_EQ(history().cursor(), 3);
    // The count has no baseline, so it also shows that opening the window and making the three
    // edits ask for no refresh.
    EXPECT_EQ(commands.refreshes, 2);
}

TEST_F(UndoListTest, TheListMenusOfferWhatCanBeUndoneAndRedone)
{
    TrevalonGraphView* view = openContainer();
    // An action does not own its menu. The menus are declared first and are therefore destroyed
    // after the actions that point to them.
    UndoRedoMenu undoMenuObject;
    UndoRedoMenu redoMenuObject;
    UndoRedoMenu* undoMenu = &undoMenuObject;
    UndoRedoMenu* redoMenu = &redoMenuObject;
    QAction undo;
    QAction redo;
    undo.setMenu(undoMenu);
    redo.setMenu(redoMenu);

    view->OnUpdateUndoListMenu(&undo);
    view->OnUpdateRedoListMenu(&redo);
    EXPECT_FALSE(undo.isEnabled()) << "a fresh document has no history";
    EXPECT_FALSE(redo.isEnabled());

    makeEdits();
    handle()->undo();
    view->OnUpdateUndoListMenu(&undo);
    view->OnUpdateRedoListMenu(&redo);
    EXPECT_TRUE(undo.isEnabled());
    EXPECT_TRUE(redo.isEnabled());
    std::vector<std::string> undoNames;
    std::vector<std::string> redoNames;
    history().undoNames(undoNames);
    history().redoNames(redoNames);
    // Three edits with one undone leave two names to undo and one to redo. The rows must stand in
    // the order in which the history gives the names.
    ASSERT_EQ(undoMenu->list()->count(), int(undoNames.size()));
    ASSERT_EQ(undoNames.size(), 2u);
    for (int i = 0; i < undoMenu->list()->count(); ++i)
        EXPECT_EQ(undoMenu->list()->item(i)->text().toStdString(), undoNames[size_t(i)]);
    ASSERT_EQ(redoMenu->list()->count(), 1);
    EXPECT_EQ(redoMenu->list()->item(0)->text().toStdString(), redoNames[0]);

    // An action without a list menu only has its state set.
    QAction plain;
    view->OnUpdateRedoListMenu(&plain);
    EXPECT_TRUE(plain.isEnabled());
}

TEST_F(UndoListTest, ChangedToViewMakesTheWindowsSessionTheActiveOne)
{
    TrevalonGraphView* first = openContainer();
    auto* second = new TrevalonGraphView(window.get(), nullptr);
    // Opening the second window has made its session the current one, so the switch back below is
    // a real change.
    ASSERT_EQ(engine.getCurrentSession(), second->session());
    ASSERT_TRUE(QMetaObject::invokeMethod(first, "changedToView"));
    EXPECT_EQ(engine.getCurrentSession(), first->session());
    // The session is fetched while its window still exists, because it is closed only after the
    // window on it has gone.
    FileSession* session = second->session();
    delete second;
    engine.closeSession(session);
}

} // namespace
