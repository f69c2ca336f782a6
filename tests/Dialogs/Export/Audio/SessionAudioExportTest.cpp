// Exports of a real document through the dialog, read back with libsndfile and ffprobe.
#include "Dialogs/Export/Audio/ExportAudioDialog.h"

#include "Base/ExportDoubles.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "Dialogs/Export/Base/SessionExportTarget.h"
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "AudioFiles/Store/FileManager.h"

#include <sndfile.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace {

// Asks ffprobe for the given entries of the first audio stream and returns the bare values,
// without section names. If the program cannot run, the result is an empty string, which then
// fails the caller's comparison.
QString probe(const std::string& path, const char* entries)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
            QStringLiteral("-show_entries"), QString::fromLatin1(entries), QStringLiteral("-of"),
            QStringLiteral("csv=p=0"), QString::fromStdString(path) });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Opens a generated four-second mono file as a real document and makes it the host's active
// target, so that the dialog exports from it. Tests may change the host's stored options first and
// then show the dialog, which the fixture deletes if it is still open at the end.
class SessionAudioExportTest : public SessionTest {
protected:
    SessionAudioExportTest()
    {
        // Clears stored settings so that values left by an earlier test cannot change the outcome.
        QSettings().clear();
        // The database has to be in the environment before the session handle is built from it.
        environment.database = &database;
        source = temp.file("voice.wav");
        // Four seconds at 8 kHz.
        writeTone(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 32000);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(source.string(), nullptr));
        target = std::make_unique<SessionExportTarget>(*window);
        host.active = target.get();
        host.audio.exportPath = QString::fromStdString(temp.path().string());
        host.audio.useRecordingFolder = false;
        host.audio.useRecordingFilename = false;
    }
    // The dialog goes first, while the host, target and document it works with still exist. The
    // pointer is already null if the dialog has deleted itself.
    ~SessionAudioExportTest() override
    {
        if (dialog)
            delete dialog.data();
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    // Types a file name and presses the export button. setText() does not send editingFinished, so
    // it is emitted by hand, as if the user had left the field.
    void exportAs(const QString& name)
    {
        QLineEdit* edit = child<QLineEdit>("m_fileNameCtrl");
        edit->setText(name);
        emit edit->editingFinished();
        QTest::mouseClick(child<QPushButton>("m_exportNowButton"), Qt::LeftButton);
    }

    // Members are destroyed in reverse order, so the target goes before the window it refers to,
    // and the window before the database.
    SessionDatabaseDouble database;
    std::filesystem::path source;
    std::unique_ptr<SessionHandle> window;
    std::unique_ptr<SessionExportTarget> target;
    HostDouble host;
    // Becomes null by itself when the dialog is destroyed, which lets a test see that it is gone.
    QPointer<ExportAudioDialog> dialog;
};

TEST_F(SessionAudioExportTest, EveryFormatIsWrittenAndReadsBack)
{
    // 16000 frames at 8 kHz are the 2.0 seconds expected from the cases that export the selection;
    // the entire range gives 4.0.
    window->setSelection({ 8000, 24000 });
    struct Case {
        int format;
        const char* rangeRadio;
        const char* contentRadio;
        const char* name;
        const char* codec;
        double seconds;
    } cases[] = {
        { 0, "m_entireRange", "m_contentEditedFileRadio", "a.wav", "pcm_s24le", 4.0 },
        { 1, "m_selectedRange", "m_contentEditedFileRadio", "b.flac", "flac", 2.0 },
        { 2, "m_selectedRange", "m_contentWhatYouHearRadio", "c.mp3", "mp3", 2.0 },
        { 3, "m_entireRange", "m_contentWhatYouHearRadio", "d.ogg", "vorbis", 4.0 },
        { 4, "m_selectedRange", "m_contentEditedFileRadio", "e.m4a", "aac", 2.0 },
        { 5, "m_entireRange", "m_contentWhatYouHearRadio", "f.m4a", "alac", 4.0 },
        { 6, "m_selectedRange", "m_contentEditedFileRadio", "g.opus", "opus", 2.0 },
    };
    dialog = ExportAudioDialog::showDialog();
    ASSERT_TRUE(dialog);
    // Keeps one dialog alive for all the cases; each export starts from the state the previous one
    // left.
    child<QCheckBox>("m_keepDialogOpen")->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child<QComboBox>("m_formatCombo")->setCurrentIndex(c.format);
        child<QRadioButton>(c.rangeRadio)->click();
        child<QRadioButton>(c.contentRadio)->click();
        // No answer is queued, because exporting to a new name must not bring up a message box.
        MessageBoxAnswerer answerer;
        exportAs(QString::fromLatin1(c.name));
        EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join(QLatin1Char('|')).toStdString();
        const std::string path = temp.file(c.name).string();
        EXPECT_EQ(probe(path, "stream=codec_name"), QLatin1String(c.codec));
        // MP3 at 8 kHz carries the encoder's padding of a few frames.
        EXPECT_NEAR(probe(path, "format=duration").toDouble(), c.seconds, 0.2);
    }
    // These exports are copies: the document keeps its own path and gains no unsaved changes.
    EXPECT_EQ(window->fileManager().getDocumentPath(), source.string());
    EXPECT_TRUE(window->isClean());
}

// Exports the entire document as WAV over the file it was opened from. After the confirmation the
// file must be whole and the document must still point to it.
TEST_F(SessionAudioExportTest, ReplacingTheOwnFileWholeIsASave)
{
    host.audio.baseName = QStringLiteral("voice.wav");
    host.audio.format = 0;
    dialog = ExportAudioDialog::showDialog();
    ASSERT_TRUE(dialog);
    MessageBoxAnswerer answerer;
    // The answer has to be queued before the click, since the confirmation appears during the
    // export.
    answerer.queue(QMessageBox::Yes);
    exportAs(QStringLiteral("voice.wav"));
    // Lets the event loop run, so that a deferred deletion of the dialog can take place before the
    // pointer is checked.
    QTest::qWait(20);
    ASSERT_EQ(answerer.titles, QStringList { "Confirm Export" });
    EXPECT_FALSE(dialog);
    SF_INFO info {};
    SNDFILE* file = sf_open(source.c_str(), SFM_READ, &info);
    ASSERT_TRUE(file);
    EXPECT_EQ(info.frames, 32000);
    sf_close(file);
    EXPECT_EQ(window->fileManager().getDocumentPath(), source.string());
}

// Writes the first document's four seconds over the file of a second open document. The path then
// holds 32000 frames, while the second document must go on reading its former 16000.
TEST_F(SessionAudioExportTest, AnotherOpenDocumentsFileIsReplacedWhileItsStoreKeepsReading)
{
    const auto otherPath = temp.file("other.wav");
    writeTone(otherPath, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 16000);
    auto other = std::make_unique<SessionHandle>(engine, environment, nullptr);
    ASSERT_TRUE(other->openFile(otherPath.string(), nullptr));
    host.audio.format = 0;
    dialog = ExportAudioDialog::showDialog();
    ASSERT_TRUE(dialog);
    child<QRadioButton>("m_contentWhatYouHearRadio")->click();
    MessageBoxAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    exportAs(QStringLiteral("other.wav"));
    ASSERT_EQ(answerer.titles, QStringList { "Confirm Export" });
    SF_INFO info {};
    SNDFILE* file = sf_open(otherPath.c_str(), SFM_READ, &info);
    ASSERT_TRUE(file);
    EXPECT_EQ(info.frames, 32000);
    sf_close(file);
    // The other document still holds its own two seconds and can copy them out.
    EXPECT_EQ(other->constFileManager().getEndFrame(), 16000);
    // The copy is taken after the replacement, so its 16000 frames can only come from the audio
    // the second document still holds, not from what is now at its path.
    ASSERT_TRUE(other->saveFileAs(temp.file("copy.wav").string(), nullptr, nullptr, FrameRange()));
    file = sf_open(temp.file("copy.wav").c_str(), SFM_READ, &info);
    ASSERT_TRUE(file);
    EXPECT_EQ(info.frames, 16000);
    sf_close(file);
}

} // namespace
