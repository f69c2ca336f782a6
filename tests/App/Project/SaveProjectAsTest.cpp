// Save As of a document that only a project can keep, in the program's own window: the
// explanation, the save-project dialog with its source-media choice, and the project opened again.
#include "../../Video/Decode/NumberedClips.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "Dialogs/Export/Project/SaveProjectAsDialog.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Video/Store/VideoFileManager.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

using NumberedClips::q;
using ProgramWindowTest::waitFor;

namespace {

// Answers the modal windows of the save: OK to the explanation, and in the project dialog the
// folder, the name and the source-media box, then Save.
class SaveAnswerer : public QObject {
public:
    // The poll has to be running before the Save As command is triggered: the command opens its
    // windows in nested event loops and does not return until they are closed, so only a timer can
    // reach them. Folder and name are captured by value because the lambda runs long after the
    // constructor's arguments are gone.
    SaveAnswerer(const QString& folder, const QString& name)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, folder, name] {
            QWidget* modal = QApplication::activeModalWidget();
            // A window stays modal for a while after it was handled, since its click is queued,
            // and the next tick would find it again. The property marks it as done, so it is
            // counted and clicked once; on a new window the property is unset and reads as false.
            if (!modal || modal->property("answered").toBool())
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                modal->setProperty("answered", true);
                boxes << box->windowTitle();
                // The click is queued so that this slot has returned before the window closes.
                QTimer::singleShot(0, box->button(QMessageBox::Ok), &QAbstractButton::click);
            } else if (auto* dialog = qobject_cast<SaveProjectAsDialog*>(modal)) {
                modal->setProperty("answered", true);
                ++dialogs;
                // Both boxes are cleared before the folder and the name are entered; the test
                // expects the project at exactly the place these two values give.
                dialog->findChild<QCheckBox*>(QStringLiteral("m_useRecordingFolderControl"))
                    ->setChecked(false);
                dialog->findChild<QCheckBox*>(QStringLiteral("m_useFilenameControl"))->setChecked(false);
                dialog->findChild<QComboBox*>(QStringLiteral("m_outputFolderControl"))->setEditText(folder);
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("m_fileNameCtrl"));
                edit->setText(name);
                // QLineEdit::setText does not emit editingFinished, which normally follows a key
                // press or a loss of focus, so the signal is sent by hand.
                emit edit->editingFinished();
                dialog->findChild<QCheckBox*>(QStringLiteral("m_includeSourceMediaCheck"))->setChecked(true);
                QPushButton* save = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                                        ->button(QDialogButtonBox::Save);
                QTimer::singleShot(0, save, &QAbstractButton::click);
            }
        });
        m_timer.start(10);
    }

    // Window titles in the order they were answered; with the dialog count they show which windows
    // the save brought up.
    QStringList boxes;
    int dialogs = 0;

private:
    QTimer m_timer;
};

class SaveProjectAsTest : public ProgramWindowFixture { };

} // namespace

TEST_F(SaveProjectAsTest, SaveAsWritesASelfContainedProjectThatOpensAgainWithItsMedia)
{
    // A stored choice to hide the explanation would suppress the message box that is expected
    // below, so it is cleared before the window starts.
    QSettings().remove(QStringLiteral("hideProjectSaveNudge"));
    const auto clip = temp.file("clip.mp4");
    ASSERT_TRUE(NumberedClips::makeClip(clip)); // 2.5 s with sound
    start();
    SessionHandle* session = openDocument(clip);
    ASSERT_NE(session, nullptr);
    // Checked first because the whole test depends on it: a document that could be saved as a
    // plain file would not show the path tested here.
    ASSERT_TRUE(session->needsProjectToSave());
    const double seconds = session->durationSeconds();
    ASSERT_GT(seconds, 2.0);

    const QString folder = q(temp.file("projects"));
    {
        // The answerer lives only for this block, so its timer cannot answer a window that appears
        // later in the test.
        SaveAnswerer answerer(folder, QStringLiteral("lesson"));
        window->getAction(ActionID::ID_FILE_SAVE_AS)->trigger();
        EXPECT_EQ(answerer.boxes, QStringList { QStringLiteral("Saving as a Project") });
        EXPECT_EQ(answerer.dialogs, 1);
    }
    const auto project = temp.file("projects/lesson.tqproj");
    ASSERT_TRUE(SessionHandle::isProjectFolder(project.string()));
    EXPECT_TRUE(std::filesystem::exists(project / "media/audio.wav"));
    EXPECT_TRUE(std::filesystem::exists(project / "media/video/source_0.mp4"));
    // The open document itself has become the project: the same session handle now reports the
    // project folder as its path and has no unsaved changes.
    EXPECT_TRUE(session->isProject());
    EXPECT_FALSE(session->isModified());
    EXPECT_EQ(session->windowFilePath(), q(project));

    // Without the original clip the project still has its sound and its video.
    window->onFileClose();
    std::filesystem::remove(clip);
    SessionHandle* reopened = openDocument(project);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isProject());
    // The length may differ by 50 ms, so about 2.5 s before the save allows 2.45 to 2.55 s after
    // it.
    EXPECT_NEAR(reopened->durationSeconds(), seconds, 0.05);
    VideoFileManager* files = documentVideoFiles(reopened->document());
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->fileCount(), 1);
    EXPECT_EQ(files->filePathOf(0), q(project / "media/video/source_0.mp4"));
    EXPECT_EQ(files->frameSize(0), QSize(NumberedClips::kWidth, NumberedClips::kHeight));
}
