#include "../Window/MainWindowFixture.h"

#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/WavFixture.h"

#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <memory>

using namespace ActionID;
using SaveAnswer = DocumentPrompts::SaveAnswer;

namespace {

class SavingTest : public MainWindowTest {
protected:
    SessionHandle& openModified(const std::string& name)
    {
        const QString file = QString::fromStdString(tone(name).string());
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
    EXPECT_EQ(tabTexts().size(), 1);

    prompts.saveAnswers = { SaveAnswer::Discard };
    window->getAction(ID_FILE_CLOSE)->trigger();
    settle();
    EXPECT_TRUE(tabTexts().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonaspect Video"));
    EXPECT_FALSE(window->getAction(ID_FILE_SAVE)->isVisible());
}

TEST_F(SavingTest, SaveWritesTheFileAndSaveAsRenamesTheDocument)
{
    SessionHandle& session = openModified("take.wav");
    window->getAction(ID_FILE_SAVE)->trigger();
    settle();
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(TestSupport::readSound(temp.file("take.wav")).samples.size(), 4800u);
    EXPECT_TRUE(prompts.saveQuestions.isEmpty());

    prompts.savePath = path("copy.wav");
    window->getAction(ID_FILE_SAVE_AS)->trigger();
    settle();
    EXPECT_EQ(TestSupport::readSound(temp.file("copy.wav")).samples.size(), 4800u);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("copy.wav - Tonaspect Video"));

    // A cancelled path chooser saves nothing.
    prompts.savePath.clear();
    session.setModified();
    window->saveActiveDocumentAs();
    EXPECT_TRUE(session.isModified());
}

TEST_F(SavingTest, ADocumentThatOneAudioFileCannotKeepIsSavedAsAProjectAndOpensAgain)
{
    SessionHandle& session = openModified("take.wav");
    const std::string mp3 = temp.file("take.mp3").string();
    ASSERT_TRUE(session.saveFileAs(mp3, nullptr, nullptr, FrameRange()));
    ASSERT_TRUE(window->openFile(QString::fromStdString(mp3), 0, 0));
    SessionHandle& fromMp3 = window->activeView()->session();
    ASSERT_TRUE(fromMp3.needsProjectToSave());
    fromMp3.setModified();
    window->refreshLayout();

    // Save asks where the project goes; the folder takes the project suffix.
    prompts.savePath = path("song");
    window->getAction(ID_FILE_SAVE)->trigger();
    settle();
    ASSERT_FALSE(prompts.suggestedPaths.isEmpty());
    EXPECT_TRUE(prompts.suggestedPaths.last().endsWith(QStringLiteral("take.tqproj")));
    const QString project = path("song.tqproj");
    EXPECT_TRUE(SessionHandle::isProjectFolder(project.toStdString()));
    EXPECT_TRUE(fromMp3.isProject());
    EXPECT_FALSE(fromMp3.isModified());
    EXPECT_TRUE(prompts.warnings.isEmpty()) << prompts.warnings.join(QLatin1Char('\n')).toStdString();

    // A later Save writes the project in place without asking.
    prompts.suggestedPaths.clear();
    fromMp3.setModified();
    window->refreshLayout();
    window->getAction(ID_FILE_SAVE)->trigger();
    settle();
    EXPECT_TRUE(prompts.suggestedPaths.isEmpty());
    EXPECT_FALSE(fromMp3.isModified());

    // The folder opens as a project, also with a trailing separator.
    window->onFileClose();
    settle();
    ASSERT_TRUE(window->openFile(project + QLatin1Char('/'), 0, 0));
    EXPECT_TRUE(window->activeView()->session().isProject());
    EXPECT_GT(window->activeView()->session().durationSeconds(), 0.05);
}

TEST_F(SavingTest, QuittingSavesWhenAskedAndCloses)
{
    openModified("take.wav");
    prompts.saveAnswers = { SaveAnswer::Save };
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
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
    EXPECT_FALSE(engine.areThreadsStopped());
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
    std::unique_ptr<QMenu> menu(window->tabContextMenu());
    QStringList texts;
    QAction* closeOthers = nullptr;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->text() == QStringLiteral("Close other tabs"))
            closeOthers = action;
    }
    ASSERT_GE(texts.size(), 5);
    EXPECT_EQ(menu->actions().at(0), window->getAction(ID_FILE_SAVE));
    EXPECT_EQ(menu->actions().at(1), window->getAction(ID_FILE_CLOSE));
    EXPECT_EQ(texts.mid(2, 3), (QStringList { QStringLiteral("Close other tabs"), QStringLiteral("Show in Finder"), QStringLiteral("-") }));
    // The menu's own entries are made once.
    std::unique_ptr<QMenu> again(window->tabContextMenu());
    EXPECT_EQ(again->actions().at(2), closeOthers);

    ASSERT_NE(closeOthers, nullptr);
    closeOthers->trigger();
    settle();
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("b.wav") });
}
