// The program's save dialogs: the project explanation box and the saves under the progress window,
// over real documents.
#include "Dialogs/Export/Project/ProgramSaveDialogs.h"

#include "Media/MediaHostDouble.h"
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/MessageBoxAnswerer.h"

#include <sndfile.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace {

using Result = DocumentSaveDialogs::Result;

// Answers the next message box with OK after ticking its check box when asked to.
class NudgeAnswerer : public QObject {
public:
    explicit NudgeAnswerer(bool tick)
        : m_tick(tick)
    {
        // A modal box holds up the calling test until it is answered, so the answer comes from a
        // timer that keeps firing while the box's event loop runs.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The property marks a box that has been handled. The click below is deferred, so a
            // further 5 ms tick could still find the same box open and would answer it twice.
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            title = box->windowTitle();
            text = box->text();
            informative = box->informativeText();
            if (QCheckBox* check = box->checkBox()) {
                checkText = check->text();
                check->setChecked(m_tick);
            }
            // The zero timer lets this handler return before the box closes. The button is the
            // timer's context object, so the click is dropped if the box and its button are gone
            // by then.
            QTimer::singleShot(0, box->button(QMessageBox::Ok), &QAbstractButton::click);
        });
        m_timer.start(5);
    }

    QString title;
    QString text;
    QString informative;
    QString checkText;

private:
    bool m_tick;
    QTimer m_timer;
};

class ProgramSaveDialogsTest : public SessionTest {
protected:
    ProgramSaveDialogsTest()
    {
        // The database double goes into the environment before the session is built from it, and
        // the tone must be on disk before openFile.
        environment.database = &database;
        source = temp.file("voice.wav");
        writeTone(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(source.string(), nullptr));
    }

    // Members are destroyed in reverse order, so the session, declared later, goes while the
    // database double it was set up with still exists. Keep the session below the doubles.
    SessionDatabaseDouble database;
    MediaHostDouble host;
    std::filesystem::path source;
    std::unique_ptr<SessionHandle> window;
    ProgramSaveDialogs dialogs;
};

} // namespace

TEST_F(ProgramSaveDialogsTest, TheProjectExplanationNamesTheRightExportAndTellsWhetherItIsHidden)
{
    struct Case {
        bool video;
        bool tick;
        const char* informative;
    } cases[] = {
        { false, false, "To create a finished audio file you can share, use the Export Audio command." },
        { true, true, "To create a finished video file you can share, use the Export Video command." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.informative);
        // The answerer must exist before the call, which does not return until the box is closed.
        // A new one for each case also starts with empty texts, so nothing carries over from the
        // previous box.
        NudgeAnswerer answerer(c.tick);
        // The return value is expected to equal the tick: the audio case leaves the check box
        // clear and gets false, the video case ticks it and gets true.
        EXPECT_EQ(dialogs.showProjectSaveNudge(nullptr, c.video), c.tick);
        EXPECT_EQ(answerer.title, QStringLiteral("Saving as a Project"));
        EXPECT_EQ(answerer.text,
            QStringLiteral(
                "Your edits are kept in a project, so your original file stays untouched and you can "
                "keep editing."));
        EXPECT_EQ(answerer.informative, QString::fromLatin1(c.informative));
        EXPECT_EQ(answerer.checkText, QStringLiteral("Don't show this again"));
    }
}

TEST_F(ProgramSaveDialogsTest, TheReadOnlyBoxAsksForAnotherNameOnlyOnOk)
{
    for (const QMessageBox::StandardButton answer : { QMessageBox::Ok, QMessageBox::Cancel }) {
        MessageBoxAnswerer answerer;
        // One answer is queued and exactly one text is expected, so a second box, or none, fails
        // the test. Cancel must give false.
        answerer.queue(answer);
        EXPECT_EQ(dialogs.askForAnotherName(nullptr), answer == QMessageBox::Ok);
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_EQ(answerer.texts[0],
            QStringLiteral(
                "The selected file is read-only and cannot be modified.\nPlease pick a different name."));
    }
}

TEST_F(ProgramSaveDialogsTest, SavesRunUnderTheProgressWindowAndReportTheirResult)
{
    // All three saves share this string. It is checked to be still empty after the two successful
    // ones, so the text found at the end comes from the failing save.
    QString reason;
    const std::filesystem::path project = temp.file("song.tqproj");
    EXPECT_EQ(dialogs.saveProject(nullptr, *window, QString::fromStdString(project.string()), true, reason),
        Result::Saved);
    EXPECT_TRUE(SessionHandle::isProjectFolder(project.string()));
    EXPECT_TRUE(window->isProject());

    const std::filesystem::path copy = temp.file("copy.wav");
    EXPECT_EQ(dialogs.saveAudioFile(nullptr, *window, QString::fromStdString(copy.string()), true, reason),
        Result::Saved);
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(reason, QString());

    // A folder stands where the file would go.
    const std::filesystem::path blocked = temp.file("blocked.wav");
    // Creating "inside" makes blocked.wav itself a folder, and one that is not empty, so it cannot
    // simply be replaced by a file.
    std::filesystem::create_directories(blocked / "inside");
    // The flag is set by hand so that the last check means something: a failed save must leave the
    // session modified.
    window->setModified();
    EXPECT_EQ(dialogs.saveAudioFile(nullptr, *window, QString::fromStdString(blocked.string()), false, reason),
        Result::Failed);
    EXPECT_EQ(reason, QStringLiteral("Is a directory"));
    EXPECT_TRUE(window->isModified());
}

// Past a file-size limit both saves fail with the system's reason, which the "Save Error" box says.
TEST_F(ProgramSaveDialogsTest, ASaveThatFallsShortGivesTheSystemsReason)
{
    window->setModified();
    const QString copy = QString::fromStdString(temp.file("copy.wav").string());
    const QString project = QString::fromStdString(temp.file("song.tqproj").string());
    // Each save gets its own string, so a reason left by the first cannot pass for the second's.
    QString audioReason;
    QString projectReason;
    {
        // The source holds 8000 frames of 16-bit mono, 16000 bytes of samples, so a copy cannot
        // fit in 4096 bytes. The braces end the limit before the checks run.
        TestSupport::FileSizeLimit limit(4096);
        EXPECT_EQ(dialogs.saveAudioFile(nullptr, *window, copy, true, audioReason), Result::Failed);
        EXPECT_EQ(dialogs.saveProject(nullptr, *window, project, false, projectReason), Result::Failed);
    }
    EXPECT_EQ(audioReason, QStringLiteral("File too large"));
    EXPECT_EQ(projectReason, QStringLiteral("File too large"));
    // Neither failure may change the session's state: the edits still count as unsaved and the
    // session has not turned into a project.
    EXPECT_TRUE(window->isModified());
    EXPECT_FALSE(window->isProject());
}
