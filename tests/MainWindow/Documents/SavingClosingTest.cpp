/*
 * Saves and closes documents through the menu, the views and the window, with the user's part
 * scripted. The fixture's prompts answer the save questions and the path chooser, while
 * SaveDialogsDouble, installed for the life of each test, answers the project dialogs and records
 * each save that reaches it. Unless a result is scripted, the double writes real files, so tests
 * can read them back. Several tests run code in the middle of an audio save, as a queued event
 * would, to check that a document being saved stays open.
 */
#include "../Window/MainWindowFixture.h"

#include "Core/Log/Logger.h"
#include "MainWindow/Documents/DocumentSaveDialogs.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/WavFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace ActionID;
using SaveAnswer = DocumentPrompts::SaveAnswer;

namespace {

// Scripted project dialog and nudge; the saves run for real unless a result is scripted.
struct SaveDialogsDouble : DocumentSaveDialogs {
    // An empty projectPath plays a cancelled dialog: the question is counted, false is returned
    // and the output arguments stay untouched.
    bool askProjectPath(QWidget*, SessionHandle&, QString& path, bool& includeSourceMedia) override
    {
        ++projectQuestions;
        if (projectPath.isEmpty())
            return false;
        path = projectPath;
        includeSourceMedia = copyMedia;
        return true;
    }
    bool askForAnotherName(QWidget*) override
    {
        ++readOnlyBoxes;
        // Without an answer function the box counts as cancelled. The function may also change the
        // scripted save path before it returns true.
        return anotherName && anotherName();
    }
    bool showProjectSaveNudge(QWidget*, bool hasVideo) override
    {
        // Keeps the argument of each call, so the length of the list is the number of explanations
        // shown.
        nudges << hasVideo;
        return hideNudge;
    }
    // Records the path, with " (chosen)" added if it came from the save dialog, then runs the
    // hook, and only then gives the scripted result or writes the file.
    Result saveAudioFile(
        QWidget*, SessionHandle& document, const QString& path, bool usedDialog, QString& reason) override
    {
        audioSaves << path + (usedDialog ? QStringLiteral(" (chosen)") : QString());
        // The hook is taken out before it is called, so a save started inside it would not run it
        // a second time.
        if (auto hook = std::exchange(duringSave, {}))
            hook();
        if (scripted) {
            reason = scriptedReason;
            return *scripted;
        }
        // A real save through the session, which also updates the document's own state; a scripted
        // result skips it and writes nothing.
        return document.saveFile(path.toStdString(), nullptr, true) ? Result::Saved : Result::Failed;
    }
    Result saveProject(QWidget*, SessionHandle& document, const QString& path, bool copy, QString& reason) override
    {
        projectSaves << path + (copy ? QStringLiteral(" (with media)") : QString());
        if (scripted) {
            reason = scriptedReason;
            return *scripted;
        }
        return document.saveProject(path.toStdString(), nullptr, copy) ? Result::Saved : Result::Failed;
    }

    QString projectPath;
    bool copyMedia = false;
    bool hideNudge = false;
    // Empty means that saves run for real. Once set, it applies to every save until it is reset.
    std::optional<Result> scripted;
    // The reason a scripted failure gives.
    QString scriptedReason;
    // Runs once inside the next audio save, as queued events do under the progress window.
    std::function<void()> duringSave;
    // The answer to the read-only box: true asks for another name.
    std::function<bool()> anotherName;
    int readOnlyBoxes = 0;
    int projectQuestions = 0;
    QList<bool> nudges;
    QStringList audioSaves;
    QStringList projectSaves;
};

class SavingTest : public MainWindowTest {
protected:
    // The member dialogs is already constructed when this body runs, and the destructor's body
    // takes it out again before the member is destroyed, so the installed pointer stays valid
    // throughout.
    SavingTest() { DocumentSaveDialogs::install(&dialogs); }
    ~SavingTest() override { DocumentSaveDialogs::install(nullptr); }

    // A document opened from an MP3 file, which only a project can keep, with changes.
    SessionHandle& openModifiedMp3()
    {
        // A real MP3 is needed, so a tone is opened as WAV first and then written as MP3.
        SessionHandle& session = openModified("source.wav");
        const std::string mp3 = temp.file("take.mp3").string();
        // Written straight through the session, so this save does not appear in the double's
        // records.
        EXPECT_TRUE(session.saveFileAs(mp3, nullptr, nullptr, FrameRange()));
        EXPECT_TRUE(window->openFile(QString::fromStdString(mp3), 0, 0));
        SessionHandle& fromMp3 = window->activeView()->session();
        // The tests built on this helper need a document that a plain save cannot keep.
        EXPECT_TRUE(fromMp3.needsProjectToSave());
        fromMp3.setModified();
        // The title and the state of the Save action follow the modified flag only after a
        // refresh.
        window->refreshLayout();
        return fromMp3;
    }

    SaveDialogsDouble dialogs;
    SessionHandle& openModified(const std::string& name)
    {
        const QString file = QString::fromStdString(tone(name).string());
        // Starts the window on first use only, so one test can open several documents or call
        // start itself beforehand.
        if (!window)
            start();
        EXPECT_TRUE(window->openFile(file, 0, 0));
        SessionHandle& session = window->activeView()->session();
        session.setModified();
        window->refreshLayout();
        return session;
    }
};

} // namespace

TEST_F(SavingTest, ClosingAModifiedDocumentAsksFirst)
{
    openModified("take.wav");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("take.wav * - Tonaspect Video"));
    EXPECT_TRUE(window->getAction(ID_FILE_SAVE)->isEnabled());

    prompts.saveAnswers = { SaveAnswer::Cancel };
    window->getAction(ID_FILE_CLOSE)->trigger();
    settle();
    EXPECT_EQ(prompts.saveQuestions, QStringList { QStringLiteral("take.wav") });
    // The file took over the start-up tab, so the one tab left is the document whose close was
    // cancelled.
    EXPECT_EQ(tabTexts().size(), 1);

    prompts.saveAnswers = { SaveAnswer::Discard };
    window->getAction(ID_FILE_CLOSE)->trigger();
    settle();
    EXPECT_TRUE(tabTexts().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonaspect Video"));
    // With no document left, the Save action is hidden and not merely disabled.
    EXPECT_FALSE(window->getAction(ID_FILE_SAVE)->isVisible());
}

TEST_F(SavingTest, SaveWritesTheFileAndSaveAsRenamesTheDocument)
{
    SessionHandle& session = openModified("take.wav");
    window->getAction(ID_FILE_SAVE)->trigger();
    settle();
    EXPECT_FALSE(session.isModified());
    // Reading the file back shows that the whole tone of 4800 samples was written.
    EXPECT_EQ(TestSupport::readSound(temp.file("take.wav")).samples.size(), 4800u);
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());

    prompts.savePath = path("copy.wav");
    window->getAction(ID_FILE_SAVE_AS)->trigger();
    settle();
    EXPECT_EQ(TestSupport::readSound(temp.file("copy.wav")).samples.size(), 4800u);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("copy.wav - Tonaspect Video"));

    // A cancelled path chooser saves nothing.
    prompts.savePath.clear();
    // Marked as changed first, because a save that did happen would clear the flag and so be
    // noticed.
    session.setModified();
    window->saveActiveDocumentAs();
    EXPECT_TRUE(session.isModified());
}

TEST_F(SavingTest, TheSilentSaveWritesTheDocumentsOwnFileWithoutAQuestion)
{
    start();
    // A new document has no file yet: it would need the dialog.
    ASSERT_TRUE(window->activeView()->session().windowFilePath().isEmpty());
    EXPECT_FALSE(window->saveFile());

    SessionHandle& wav = openModified("take.wav");
    EXPECT_TRUE(window->saveFile());
    // The path has no " (chosen)" suffix, so the save dialog was not used.
    EXPECT_EQ(dialogs.audioSaves, QStringList { path("take.wav") });
    EXPECT_FALSE(wav.isModified());
    EXPECT_EQ(TestSupport::readSound(temp.file("take.wav")).samples.size(), 4800u);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("take.wav - Tonaspect Video"));

    // A document that would first have to become a project stays as it is.
    SessionHandle& fromMp3 = openModifiedMp3();
    // Refused before the explanation or the project dialog comes up, and the changes are kept.
    EXPECT_FALSE(window->saveFile());
    EXPECT_TRUE(fromMp3.isModified());
    EXPECT_EQ(dialogs.projectQuestions, 0);
    EXPECT_TRUE(dialogs.nudges.isEmpty());

    // These three cover the whole test: neither the new document, the WAV nor the MP3 led to a
    // save question, a path chooser or a warning.
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());
    EXPECT_TRUE(prompts.suggestedPaths.isEmpty());
    EXPECT_TRUE(prompts.warnings.isEmpty());
}

TEST_F(SavingTest, ADocumentThatOneAudioFileCannotKeepIsSavedAsAProjectAndOpensAgain)
{
    SessionHandle& fromMp3 = openModifiedMp3();

    // Save asks where the project goes, after the explanation, and passes the media choice on.
    dialogs.projectPath = path("song.tqproj");
    dialogs.copyMedia = true;
    window->getAction(ID_FILE_SAVE)->trigger();
    settle();
    // One explanation was shown, and it was told that the document has no video.
    EXPECT_EQ(dialogs.nudges, QList<bool> { false });
    EXPECT_EQ(dialogs.projectSaves, QStringList { path("song.tqproj") + QStringLiteral(" (with media)") });
    const QString project = path("song.tqproj");
    EXPECT_TRUE(SessionHandle::isProjectFolder(project.toStdString()));
    // The open document itself has become the project; no second one was opened for it.
    EXPECT_TRUE(fromMp3.isProject());
    EXPECT_FALSE(fromMp3.isModified());
    EXPECT_TRUE(prompts.suggestedPaths.isEmpty()) << "the audio save dialog is not used";
    EXPECT_TRUE(prompts.warnings.isEmpty()) << prompts.warnings.join(QLatin1Char('\n')).toStdString();

    // A later Save writes the project in place without asking.
    fromMp3.setModified();
    // Makes the Save action follow the new change, since triggering a disabled action does
    // nothing.
    window->refreshLayout();
    window->getAction(ID_FILE_SAVE)->trigger();
    settle();
    EXPECT_EQ(dialogs.projectQuestions, 1);
    // The second save goes to the same folder and has no " (with media)" suffix, although
    // copyMedia is still true: saving in place does not copy the media again.
    EXPECT_EQ(dialogs.projectSaves.value(1), project);
    EXPECT_FALSE(fromMp3.isModified());

    // Save As of a project asks again, without the explanation.
    dialogs.projectPath = path("copy.tqproj");
    dialogs.copyMedia = false;
    window->getAction(ID_FILE_SAVE_AS)->trigger();
    settle();
    EXPECT_EQ(dialogs.projectQuestions, 2);
    // Still the one explanation from the first save.
    EXPECT_EQ(dialogs.nudges.size(), 1);
    EXPECT_EQ(dialogs.projectSaves.value(2), path("copy.tqproj"));

    // The folder opens as a project, also with a trailing separator.
    window->onFileClose();
    settle();
    ASSERT_TRUE(window->openFile(project + QLatin1Char('/'), 0, 0));
    EXPECT_TRUE(window->activeView()->session().isProject());
    // Going through MP3 can change the exact length, so only a lower bound is checked.
    EXPECT_GT(window->activeView()->session().durationSeconds(), 0.05);
}

TEST_F(SavingTest, TheProjectExplanationShowsUntilTheUserHidesIt)
{
    SessionHandle& fromMp3 = openModifiedMp3();
    // A cancelled project dialog saves nothing.
    for (const bool hide : { false, true, false }) {
        dialogs.hideNudge = hide;
        // projectPath is empty, so the dialog is cancelled each time and the save reports false.
        EXPECT_FALSE(window->activeView()->save(false, false));
    }
    // The first two rounds show the explanation. The second one hides it for good, so the third
    // goes straight to the project dialog: two explanations, three questions.
    EXPECT_EQ(dialogs.nudges.size(), 2);
    EXPECT_EQ(dialogs.projectQuestions, 3);
    // The choice is stored although the save that followed it was cancelled.
    EXPECT_TRUE(QSettings().value(QStringLiteral("hideProjectSaveNudge")).toBool());
    EXPECT_TRUE(dialogs.projectSaves.isEmpty());
    EXPECT_TRUE(fromMp3.isModified());
    EXPECT_FALSE(fromMp3.isProject());
}

TEST_F(SavingTest, OnlyAFailedSaveIsReported)
{
    using Result = DocumentSaveDialogs::Result;
    // warning is the text expected in the box and logged the text expected in the log file, with
    // %1 standing for the path. A null warning means that no box may appear; a null logged means
    // that the log is not looked at.
    struct Case {
        bool project;
        bool remote;
        Result result;
        const char* reason;
        const char* warning;
        const char* logged;
    };
    const Case cases[] = {
        { false, false, Result::Failed, "No space left on device",
            "Save Error: There was an error saving the file: %1 (No space left on device)", nullptr },
        // A writer that gave no reason: the text alone.
        { false, false, Result::Failed, "", "Save Error: There was an error saving the file: %1", nullptr },
        { false, false, Result::Cancelled, "", nullptr, nullptr },
        { true, false, Result::Failed, "File too large",
            "Save Error: There was an error saving the project: %1 (File too large)", nullptr },
        { true, false, Result::Cancelled, "", nullptr, nullptr },
        // Under remote control no box may wait for a person: the failure goes to the log.
        { true, true, Result::Failed, "File too large", nullptr,
            "There was an error saving the project: %1 (File too large)" },
        { true, true, Result::Cancelled, "", nullptr, nullptr },
    };
    QTemporaryDir logFolder;
    Logger::getInstance()->open(logFolder.filePath("test.log"), Logger::Debug, true);
    // A shared_ptr made with a deleter runs it even for a null pointer, so the log is closed again
    // when a failed ASSERT leaves the test early. Being declared after the folder, it closes the
    // file before the folder is removed.
    const std::shared_ptr<void> closeLog(
        nullptr, [](void*) { Logger::getInstance()->open(QString(), Logger::NoLogging, false); });
    SessionHandle& wav = openModified("take.wav");
    SessionHandle& fromMp3 = openModifiedMp3();
    dialogs.projectPath = path("song.tqproj");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.warning ? c.warning : "cancelled") + (c.remote ? " (remote)" : ""));
        services.remote = c.remote;
        SessionHandle& session = c.project ? fromMp3 : wav;
        DocumentView* view = nullptr;
        // Both documents stay open and only one can be active, so the view is found by its
        // session.
        for (DocumentView* each : window->views())
            if (&each->session() == &session)
                view = each;
        ASSERT_NE(view, nullptr);
        prompts.warnings.clear();
        dialogs.scripted = c.result;
        dialogs.scriptedReason = QString::fromLatin1(c.reason);
        // Closing asks, the save fails or is cancelled, and the window stays with its changes.
        prompts.saveAnswers = { SaveAnswer::Save };
        // The question is answered with Save, but the scripted save does not succeed, so the close
        // has to be refused.
        EXPECT_FALSE(view->queryClose());
        EXPECT_TRUE(session.isModified());
        const QString target = c.project ? path("song.tqproj") : path("take.wav");
        // The whole list is compared, so a cancelled save must leave it empty and a failed one
        // must give exactly one warning.
        EXPECT_EQ(prompts.warnings,
            c.warning ? QStringList { QString::fromLatin1(c.warning).arg(target) } : QStringList());
        if (c.logged) {
            // The file is read while the logger still has it open, so buffered text has to be
            // written out first.
            Logger::getInstance()->flush();
            QFile log(logFolder.filePath("test.log"));
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QString::fromLatin1(c.logged).arg(target)));
        }
    }
    // Scripted results write nothing, so no project folder may have appeared from another route.
    EXPECT_FALSE(QFileInfo::exists(path("song.tqproj")));
}

TEST_F(SavingTest, ACloseThatArrivesDuringASaveLeavesTheWindowOpen)
{
    openModified("take.wav");
    DocumentView* view = window->activeView();
    bool closed = true;
    // Both flags start as true, so the test fails if the hook never runs.
    bool savedAgain = true;
    dialogs.duringSave = [&] {
        // Discard would let the window close at any other time; here the running save alone must
        // keep it open.
        prompts.saveAnswers = { SaveAnswer::Discard };
        closed = window->tryCloseView(view);
        savedAgain = view->save(false, false);
    };
    EXPECT_TRUE(view->save(false, false));
    EXPECT_FALSE(closed);
    EXPECT_FALSE(savedAgain);
    EXPECT_EQ(window->activeView(), view);
    // The nested save was turned away before it reached the dialogs, so only the outer one is
    // recorded.
    EXPECT_EQ(dialogs.audioSaves.size(), 1);
    EXPECT_FALSE(view->isModified());

    // Afterwards the window closes as usual.
    EXPECT_TRUE(window->tryCloseView(view));
    EXPECT_FALSE(tabTexts().contains(QStringLiteral("take.wav")));
}

TEST_F(SavingTest, AFileInTheApplicationsFolderAsksForAnotherName)
{
    openModified("take.wav");
    prompts.savePath = QStringLiteral("/Applications/take.wav");
    // No answer function is set yet, so the read-only box counts as cancelled and nothing is
    // written.
    EXPECT_FALSE(window->activeView()->save(true, false)) << "Cancel ends the save";
    EXPECT_EQ(dialogs.readOnlyBoxes, 1);
    EXPECT_TRUE(dialogs.audioSaves.isEmpty());

    // The path is changed before the answer is given. With the old one, the next round would end
    // in the same folder and ask again.
    dialogs.anotherName = [this] {
        prompts.savePath = path("mine.wav");
        return true;
    };
    EXPECT_TRUE(window->activeView()->save(true, false));
    EXPECT_EQ(dialogs.readOnlyBoxes, 2);
    // One path was offered in the first save and two in the second, the refused one and then
    // mine.wav, which makes three.
    EXPECT_EQ(prompts.suggestedPaths.size(), 3) << "OK asks again";
    EXPECT_EQ(dialogs.audioSaves, QStringList { path("mine.wav") + QStringLiteral(" (chosen)") });
}

TEST_F(SavingTest, ANewDocumentIsOfferedInTheRecordingFolderWithTheDefaultFormat)
{
    start();
    ASSERT_TRUE(QDir().mkpath(path("recordings")));
    engine.getOptions().defaultRecordingFolder = path("recordings").toStdString();
    SessionHandle& fresh = window->activeView()->session();
    ASSERT_TRUE(fresh.windowFilePath().isEmpty());
    const QString extension = QString::fromStdString(engine.getOptions().getDefaultFileExtension());
    // Without a file, even a plain save goes to the path chooser. The scripted answer is empty, so
    // the save fails, but the offered path has been recorded.
    EXPECT_FALSE(window->activeView()->save(false, false));
    const QString offered = path("recordings") + QLatin1Char('/') + fresh.displayName() + QLatin1Char('.') + extension;
    EXPECT_EQ(prompts.suggestedPaths, QStringList { offered });

    // An unchanged file is not written again; Save As still asks.
    SessionHandle& wav = openModified("take.wav");
    ASSERT_TRUE(window->activeView()->save(false, false));
    EXPECT_EQ(dialogs.audioSaves, QStringList { path("take.wav") });
    // Saving an unchanged document counts as a success although no further write is recorded.
    EXPECT_TRUE(window->activeView()->save(false, false));
    EXPECT_EQ(dialogs.audioSaves.size(), 1);
    prompts.savePath = path("saved/copy.wav");
    ASSERT_TRUE(QDir().mkpath(path("saved")));
    EXPECT_TRUE(window->activeView()->save(true, false));
    EXPECT_EQ(dialogs.audioSaves.value(1), path("saved/copy.wav") + QStringLiteral(" (chosen)"));
    // The document has moved to the new path, so later plain saves go there.
    EXPECT_EQ(wav.windowFilePath(), path("saved/copy.wav"));
    // The folder of the last save is offered next time.
    EXPECT_EQ(QString::fromStdString(engine.getOptions().defaultRecordingFolder), path("saved"));
}

TEST_F(SavingTest, TheSaveDialogPreselectsTheFilterOfThePresentSuffix)
{
    const QStringList filters = GraphDocumentView::audioSaveFilters();
    // The comparison ignores case, ogg and oga share one filter, and an unknown or empty suffix
    // falls back to the first.
    const std::pair<const char*, int> cases[]
        = { { "wav", 0 }, { "FLAC", 1 }, { "mp3", 2 }, { "ogg", 3 }, { "Oga", 3 }, { "aiff", 0 }, { "", 0 } };
    for (const auto& [suffix, index] : cases)
        EXPECT_EQ(GraphDocumentView::audioSaveFilterIndex(QString::fromLatin1(suffix)), index) << suffix;

    // A document saved as FLAC is offered as FLAC at its next Save As.
    openModified("take.wav");
    prompts.savePath = path("take.flac");
    ASSERT_TRUE(window->activeView()->save(true, false));
    prompts.savePath.clear();
    EXPECT_FALSE(window->activeView()->save(true, false));
    // The first Save As starts from take.wav and preselects the first filter. The second starts
    // from take.flac and preselects the second, even though it is then cancelled.
    EXPECT_EQ(prompts.selectedFilters, (QStringList { filters[0], filters[1] }));
}

TEST_F(SavingTest, QuittingSavesWhenAskedAndCloses)
{
    openModified("take.wav");
    prompts.saveAnswers = { SaveAnswer::Save };
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
    // The list is compared whole: the start-up document gave its tab to the file and leaves no
    // entry.
    EXPECT_EQ(QSettings().value(QStringLiteral("mainwindow/sessionFiles")).toStringList(),
        QStringList { path("take.wav") });
    EXPECT_EQ(QSettings().value(QStringLiteral("mainwindow/activeSessionFile")).toString(), path("take.wav"));
}

TEST_F(SavingTest, ACancelledQuitKeepsEverythingAndOpeningWorksAfterwards)
{
    openModified("take.wav");
    prompts.saveAnswers = { SaveAnswer::Cancel };
    EXPECT_FALSE(window->close());
    EXPECT_EQ(tabTexts().size(), 1);
    // The question has to come before the engine's threads are stopped, since a cancelled quit
    // must leave them running.
    EXPECT_FALSE(engine.areThreadsStopped());
    // The closing mark must be down again after the refusal, so that the window can go on opening
    // files as it does below.
    EXPECT_FALSE(window->isClosing());

    const QString other = QString::fromStdString(tone("other.wav").string());
    EXPECT_TRUE(window->openFile(other, 0, 0));
    EXPECT_EQ(tabTexts().size(), 2);
}

TEST_F(SavingTest, SaveAllOffersEachModifiedDocumentUntilACancel)
{
    openModified("a.wav");
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("b.wav").string()), 0, 0));
    window->activeView()->session().setModified();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("c.wav").string()), 0, 0));
    window->activeView()->session().setModified();

    // The first document is saved and the second cancelled, which ends the round before the third
    // is offered. That makes two questions, with two of the three documents still modified.
    prompts.saveAnswers = { SaveAnswer::Save, SaveAnswer::Cancel };
    window->onFileSaveall();
    EXPECT_EQ(prompts.saveQuestions.size(), 2);
    int modified = 0;
    for (DocumentView* view : window->views())
        modified += view->isModified() ? 1 : 0;
    EXPECT_EQ(modified, 2);
}

TEST_F(SavingTest, TheTabMenuClosesTheOtherTabs)
{
    start();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("a.wav").string()), 0, 0));
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("b.wav").string()), 0, 0));
    // The caller owns the menu. The Save and Close actions in it are the window's own and outlive
    // it.
    std::unique_ptr<QMenu> menu(window->tabContextMenu());
    QStringList texts;
    QAction* closeOthers = nullptr;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->text() == QStringLiteral("Close other tabs"))
            closeOthers = action;
    }
    // Checked before the fixed positions below are read.
    ASSERT_GE(texts.size(), 5);
    EXPECT_EQ(menu->actions().at(0), window->getAction(ID_FILE_SAVE));
    EXPECT_EQ(menu->actions().at(1), window->getAction(ID_FILE_CLOSE));
    EXPECT_EQ(texts.mid(2, 3), (QStringList { QStringLiteral("Close other tabs"), QStringLiteral("Show in Finder"), QStringLiteral("-") }));
    // The menu's own entries are made once.
    std::unique_ptr<QMenu> again(window->tabContextMenu());
    // The same pointer in a second menu shows that the entry is kept outside the menus and shared
    // by them.
    EXPECT_EQ(again->actions().at(2), closeOthers);

    ASSERT_NE(closeOthers, nullptr);
    closeOthers->trigger();
    settle();
    // b.wav was opened last and is active, so it is the tab that stays.
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("b.wav") });
}

TEST_F(SavingTest, ClosingWindowsDuringASaveKeepsTheSavingWindow)
{
    // The save runs its progress window's event loop, where a queued close-all or quit arrives;
    // the saving document may report no unsaved changes (Save As of an unchanged file, or files
    // that close without confirmation).
    struct Case {
        const char* what;
        bool withoutConfirmation;
        // Returns whether the close went through, which must be false during the save.
        std::function<bool(MainWindow&)> close;
    };
    const Case cases[] = {
        { "close all", false, [](MainWindow& w) { return w.closeSessions(true); } },
        { "close all but the active one", false, [](MainWindow& w) { return w.closeSessions(false); } },
        { "quit", false, [](MainWindow& w) { return w.close(); } },
        { "close all without confirmation", true, [](MainWindow& w) { return w.closeSessions(true); } },
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins without documents, so one left by the case before cannot affect it.
        ASSERT_TRUE(window->closeSessions(true));
        engine.getOptions().closeFilesWithoutConfirmation = c.withoutConfirmation;
        ASSERT_TRUE(window->openFile(QString::fromStdString(tone("take.wav").string()), 0, 0));
        DocumentView* saving = window->activeView();
        ASSERT_TRUE(window->openFile(QString::fromStdString(tone("other.wav").string()), 0, 0));
        // The saving document must not be the active one, or closing all but the active one would
        // spare it anyway.
        ASSERT_NE(window->activeView(), saving);
        prompts.savePath = path("copy.wav");
        bool closed = true;
        dialogs.duringSave = [&] { closed = c.close(*window); };

        // The document is unchanged, so the modified flag gives it no protection; only the running
        // save can keep its window open.
        EXPECT_TRUE(saving->save(true, false));
        EXPECT_FALSE(closed);
        const std::vector<DocumentView*> open = window->views();
        // Only pointer values are compared, so the check does not depend on the view still
        // existing.
        EXPECT_NE(std::find(open.begin(), open.end(), saving), open.end());
        EXPECT_FALSE(window->isClosing());
        EXPECT_EQ(saving->session().windowFilePath().toStdString(), path("copy.wav").toStdString());
    }
    engine.getOptions().closeFilesWithoutConfirmation = false;
    // Afterwards everything closes as usual.
    EXPECT_TRUE(window->closeSessions(true));
    EXPECT_TRUE(window->views().empty());
}

TEST_F(SavingTest, SavingUnderANewNameRenamesTheTabAndTheRecentFile)
{
    struct Case {
        const char* what;
        // Opens or changes the document and saves it under the new name.
        std::function<void()> save;
        // Expected both as the newest recent file and as the window's own file path.
        QString path;
        QString tab;
    };
    const Case cases[] = {
        { "Save As of a project",
            [this] {
                openModifiedMp3();
                dialogs.projectPath = path("song.tqproj");
                window->getAction(ID_FILE_SAVE_AS)->trigger();
            },
            path("song.tqproj"), QStringLiteral("song.tqproj") },
        { "Save As",
            [this] {
                openModified("take.wav");
                prompts.savePath = path("copy.wav");
                window->getAction(ID_FILE_SAVE_AS)->trigger();
            },
            path("copy.wav"), QStringLiteral("copy.wav") },
        { "the window's project save",
            [this] {
                openModified("other.wav");
                EXPECT_TRUE(window->saveActiveProject(path("remote.tqproj"), false));
            },
            path("remote.tqproj"), QStringLiteral("remote.tqproj") },
    };
    // The cases share one window and their documents stay open, so tabs from earlier cases are
    // still there; the tab check therefore looks for one entry and not for the whole list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.save();
        settle();
        ASSERT_FALSE(window->recentFiles().files().isEmpty());
        EXPECT_EQ(window->recentFiles().files().first().toStdString(), c.path.toStdString());
        EXPECT_EQ(window->windowFilePath().toStdString(), c.path.toStdString());
        EXPECT_TRUE(tabTexts().contains(c.tab)) << tabTexts().join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(SavingTest, TheWindowsProjectSaveAsksNothingAndSavesAProjectAgainInPlace)
{
    SessionHandle& session = openModified("take.wav");
    const QString project = path("song.tqproj");
    // A relative path is taken from the working folder.
    const QString relative = QDir::current().relativeFilePath(project);
    // relativeFilePath can give back an absolute path, for instance across drives, and the test
    // would then prove nothing.
    ASSERT_TRUE(QDir::isRelativePath(relative));
    EXPECT_TRUE(window->saveActiveProject(relative, true));
    // The recorded path is absolute, so the relative one was resolved before it reached the save.
    EXPECT_EQ(dialogs.projectSaves, QStringList { project + QStringLiteral(" (with media)") });
    EXPECT_EQ(dialogs.projectQuestions, 0);
    EXPECT_TRUE(dialogs.nudges.isEmpty());
    EXPECT_TRUE(session.isProject());
    EXPECT_FALSE(session.isModified());

    session.setModified();
    EXPECT_TRUE(window->saveActiveProject(project, false));
    EXPECT_EQ(dialogs.projectSaves.value(1), project);
    EXPECT_FALSE(session.isModified());
    // Saving to the same path twice leaves one recent entry, not two.
    EXPECT_EQ(window->recentFiles().files().count(project), 1);

    dialogs.scripted = DocumentSaveDialogs::Result::Failed;
    session.setModified();
    EXPECT_FALSE(window->saveActiveProject(path("other.tqproj"), false));
    // This save asks nothing, but a failure is still reported.
    EXPECT_EQ(prompts.warnings.size(), 1);
    EXPECT_TRUE(session.isModified());

    // Back to real saves, so that the last call would write a folder if it got that far.
    dialogs.scripted.reset();
    // The failed save left the document modified, so closing asks and needs an answer.
    prompts.saveAnswers = { SaveAnswer::Discard };
    ASSERT_TRUE(window->closeSessions(true));
    EXPECT_FALSE(window->saveActiveProject(path("none.tqproj"), false)) << "no document, no project";
    EXPECT_FALSE(QFileInfo::exists(path("none.tqproj")));
}
