// The save-project dialog over a real document: the path it answers, the replace question and
// what it writes back.
#include "Dialogs/Export/Project/SaveProjectAsDialog.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "Media/MediaHostDouble.h"
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include <sndfile.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

class SaveProjectAsDialogTest : public SessionTest {
protected:
    SaveProjectAsDialogTest()
    {
        // Stored settings outlive a test, so they are cleared first. The cancel test relies on
        // this when it expects the folder history to be absent.
        QSettings().clear();
        environment.database = &database;
        source = temp.file("voice.wav");
        writeTone(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(source.string(), nullptr));
        folder = QString::fromStdString(temp.path().string());
        // The host's project settings are what the dialog starts from. With both recording options
        // off, the path is made of this folder and the typed name, which the tests compare
        // against.
        host.project.exportPath = folder;
        host.project.useRecordingFolder = false;
        host.project.useRecordingFilename = false;
        host.project.singleZipFile = true;
    }

    // Types the name and presses Save; the dialog's result.
    int save(SaveProjectAsDialog& dialog, const QString& name, bool includeMedia = false)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("m_fileNameCtrl"));
        edit->setText(name);
        // Setting the text from code does not emit editingFinished, which Qt sends on Return or
        // loss of focus, so it is emitted by hand to let the dialog react as it does to typing.
        emit edit->editingFinished();
        dialog.findChild<QCheckBox*>(QStringLiteral("m_includeSourceMediaCheck"))->setChecked(includeMedia);
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Save)
            ->click();
        // The dialog is never run with exec(): the click does the work directly. When saving is
        // refused the dialog stays open and result() still holds its initial 0, which equals
        // Rejected.
        return dialog.result();
    }

    // The database double is declared before the session so that it is destroyed after it.
    SessionDatabaseDouble database;
    MediaHostDouble host;
    std::filesystem::path source;
    std::unique_ptr<SessionHandle> window;
    QString folder;
};

TEST_F(SaveProjectAsDialogTest, NamesGetTheProjectSuffix)
{
    // A foreign extension is replaced, a missing one is added, and the project suffix is
    // recognized in any case and kept as typed, so "Take.TQPROJ" stays unchanged.
    struct Case {
        const char* typed;
        const char* path;
    } cases[] = {
        { "take1.wav", "take1.tqproj" },
        { "Take.TQPROJ", "Take.TQPROJ" },
        { "plain", "plain.tqproj" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveProjectAsDialog dialog(nullptr, window.get());
        MessageBoxAnswerer answerer;
        ASSERT_EQ(save(dialog, QString::fromLatin1(c.typed), true), QDialog::Accepted);
        // No file of these names exists, so no question may appear.
        EXPECT_TRUE(answerer.texts.isEmpty());
        EXPECT_EQ(dialog.projectPath(), folder + QLatin1Char('/') + QLatin1String(c.path));
        EXPECT_TRUE(dialog.includeSourceMedia());
    }
    // Ticking the media box is written back to the host, while singleZipFile, set by the fixture
    // and not touched by the test, must survive the write.
    EXPECT_TRUE(host.project.includeSourceMedia);
    EXPECT_TRUE(host.project.singleZipFile);
    EXPECT_EQ(QSettings().value(QStringLiteral("saveProjectOutputFolder")).toStringList().value(0), folder);
}

TEST_F(SaveProjectAsDialogTest, AnExistingTargetIsReplacedOnlyWhenTheUserAgrees)
{
    // The existing target is a folder, because a project is one.
    QDir(folder).mkpath(QStringLiteral("old.tqproj"));
    {
        SaveProjectAsDialog dialog(nullptr, window.get());
        MessageBoxAnswerer answerer;
        answerer.queue(QMessageBox::No);
        EXPECT_NE(save(dialog, QStringLiteral("old.tqproj")), QDialog::Accepted);
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_EQ(answerer.texts[0],
            QStringLiteral("The project \"%1/old.tqproj\" already exists.\nDo you want to replace it?")
                .arg(folder));
        // After a No the path stays empty, so a caller cannot pick up a target the user declined.
        EXPECT_TRUE(dialog.projectPath().isEmpty());
        // The settings were written before the question.
        EXPECT_EQ(host.projectStores, 1);
    }
    // The dialog also has to work without a session; then no project can count as the document's
    // own and the question is asked.
    SaveProjectAsDialog dialog(nullptr, nullptr);
    MessageBoxAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    // The typed name has no suffix. The question still appears, so the suffix is added before the
    // dialog looks for an existing target.
    EXPECT_EQ(save(dialog, QStringLiteral("old")), QDialog::Accepted);
    EXPECT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(dialog.projectPath(), folder + QStringLiteral("/old.tqproj"));
}

TEST_F(SaveProjectAsDialogTest, TheDocumentsOwnProjectIsSavedWithoutAsking)
{
    const std::string project = temp.file("own.tqproj").string();
    // Saving first makes own.tqproj both an existing target and the session's own project.
    // Existence alone would raise the replace question, as in the test above.
    ASSERT_TRUE(window->saveProject(project, nullptr, false));
    ASSERT_TRUE(window->isProject());
    SaveProjectAsDialog dialog(nullptr, window.get());
    MessageBoxAnswerer answerer;
    EXPECT_EQ(save(dialog, QStringLiteral("own.tqproj")), QDialog::Accepted);
    EXPECT_TRUE(answerer.texts.isEmpty());
    EXPECT_EQ(dialog.projectPath().toStdString(), project);
}

TEST_F(SaveProjectAsDialogTest, CancelKeepsSettingsAndHistory)
{
    SaveProjectAsDialog dialog(nullptr, window.get());
    // The folder is changed before cancelling, so there is something that could be stored by
    // mistake. Neither the host's settings nor the folder history may be written.
    dialog.findChild<QComboBox*>(QStringLiteral("m_outputFolderControl"))
        ->setEditText(folder + QStringLiteral("/x"));
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(host.projectStores, 0);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("saveProjectOutputFolder")));
}

} // namespace
