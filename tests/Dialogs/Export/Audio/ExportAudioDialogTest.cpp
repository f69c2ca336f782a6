/*
 * Runs the audio export dialog against a document double and a host double, with real files in a
 * temporary folder. A test sets the options and the document, opens the dialog, works its child
 * widgets by object name and clicks the export button. It then checks the calls the document
 * recorded, the message boxes, the stored options and the files left on disk. Answers to message
 * boxes are queued before the click, because the export and its questions run inside it. The last
 * two tests drive the compression controller alone, with plain widgets and an option record.
 */
#include "Dialogs/Export/Audio/ExportAudioDialog.h"

#include "Base/ExportDoubles.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "Dialogs/Export/Audio/AudioCompressionController.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "MainWindow/Window/FieldKeyFilter.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

class ExportAudioDialogTest : public ::testing::Test {
protected:
    ExportAudioDialogTest()
    {
        root = QString::fromStdString(temp.path().string());
        // The dialog keeps its folder history and a checkbox in QSettings, so leftovers of an
        // earlier test would change its starting state.
        QSettings().clear();
        document.path = (temp.path() / "take.wav").string();
        document.folder = temp.path().string();
        host.active = &document;
        // The common start is format 0 at 16 bits with the name "out.wav"; tests that need
        // something else change it before they open the dialog.
        host.audio.format = 0;
        host.audio.bitDepth = 16;
        host.audio.exportPath = root;
        host.audio.baseName = QStringLiteral("out.wav");
        host.audio.useRecordingFilename = false;
        host.audio.useRecordingFolder = false;
    }
    ~ExportAudioDialogTest() override
    {
        // The dialog refers to the document and the host, so it has to go before those members do.
        // The pointer is already null when the dialog destroyed itself after an export or was
        // deleted by its parent window.
        if (dialog)
            delete dialog.data();
    }

    // Returns null when there is no active document. The QPointer member follows the dialog's
    // lifetime, so tests can use it to see whether the dialog is gone.
    ExportAudioDialog* open()
    {
        dialog = ExportAudioDialog::showDialog();
        return dialog.data();
    }
    // Needs an open dialog. An absent name or a wrong widget type gives null, which the callers do
    // not check.
    template <typename Widget>
    Widget* child(const char* name) const
    {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    // Without this, a successful export closes and destroys the dialog, so a loop that exports
    // several times from one dialog turns it on.
    void keepOpen(bool keep) { child<QCheckBox>("m_keepDialogOpen")->setChecked(keep); }
    void exportNow() { QTest::mouseClick(child<QPushButton>("m_exportNowButton"), Qt::LeftButton); }
    void setName(const QString& name)
    {
        QLineEdit* edit = child<QLineEdit>("m_fileNameCtrl");
        edit->setText(name);
        // setText() does not send editingFinished, so it is sent by hand to make the dialog take
        // the name as if typed.
        emit edit->editingFinished();
    }
    // Hidden files are listed too, since a leftover temporary file may start with a dot.
    QStringList folderEntries() const { return QDir(root).entryList(QDir::Files | QDir::Hidden); }

    TestSupport::TempDir temp;
    QString root;
    TargetDouble document;
    HostDouble host;
    QPointer<ExportAudioDialog> dialog;
};

TEST_F(ExportAudioDialogTest, FormatRangeAndContentReachTheExport)
{
    // The selection covers 24000 frames, and so does the visible range from 0 to 24000, but they
    // start at different places; the recorded range tells them apart.
    document.selection = { 12000, 36000 };
    struct Case {
        int formatIndex;
        const char* rangeRadio;
        const char* contentRadio;
        QString extension;
        FrameRange range;
        int64_t frames;
        bool asHeard;
        int sndFormat; // 0: not read back (a stand-in file of another format)
        // The peak shows which content was written: 0.5 for the edited file, 0.25 for what is
        // heard.
        double peak;
    } cases[] = {
        { 0, "m_entireRange", "m_contentEditedFileRadio", "wav", {}, 48000, false, SF_FORMAT_WAV, 0.5 },
        { 1, "m_selectedRange", "m_contentEditedFileRadio", "flac", { 12000, 36000 }, 24000, false, SF_FORMAT_FLAC, 0.5 },
        { 3, "m_visibleRange", "m_contentWhatYouHearRadio", "ogg", { 0, 24000 }, 24000, true, SF_FORMAT_OGG, 0.25 },
        { 6, "m_selectedRange", "m_contentWhatYouHearRadio", "opus", { 12000, 36000 }, 24000, true, SF_FORMAT_OGG, 0.25 },
        { 2, "m_entireRange", "m_contentWhatYouHearRadio", "mp3", {}, 48000, true, 0, 0 },
        { 5, "m_visibleRange", "m_contentEditedFileRadio", "m4a", { 0, 24000 }, 24000, false, 0, 0 },
    };
    ASSERT_TRUE(open());
    keepOpen(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension.toStdString());
        child<QComboBox>("m_formatCombo")->setCurrentIndex(c.formatIndex);
        child<QRadioButton>(c.rangeRadio)->click();
        child<QRadioButton>(c.contentRadio)->click();
        EXPECT_EQ(child<QLineEdit>("m_fileNameCtrl")->text(), QStringLiteral("out.") + c.extension);
        // Dropping the calls of the previous case makes the count of 1 below stand for this export
        // alone.
        document.calls.clear();
        exportNow();
        ASSERT_EQ(document.calls.size(), 1u);
        EXPECT_EQ(document.calls[0].range.start, c.range.start);
        EXPECT_EQ(document.calls[0].range.end, c.range.end);
        EXPECT_EQ(document.calls[0].asHeard, c.asHeard);
        EXPECT_EQ(document.calls[0].format, c.formatIndex);
        const std::string target = (temp.path() / ("out." + c.extension.toStdString())).string();
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(target)));
        if (c.sndFormat != 0) {
            const SoundFacts facts = soundFactsOf(target);
            // The mask leaves only the container type, so Opus and Vorbis files both compare as
            // SF_FORMAT_OGG.
            EXPECT_EQ(facts.format & SF_FORMAT_TYPEMASK, c.sndFormat);
            EXPECT_EQ(facts.channels, 1);
            // Codecs may pad or trim a little: 960 frames are 20 ms at 48 kHz, far less than the
            // 24000 frames between a partial and a whole export.
            EXPECT_NEAR(double(facts.frames), double(c.frames), 960.0);
            // Lossy codecs overshoot a little; the two levels stay apart.
            EXPECT_NEAR(facts.peak, c.peak, c.sndFormat == SF_FORMAT_OGG ? 0.16 : 0.01);
        }
        EXPECT_EQ(host.audio.format, c.formatIndex);
        EXPECT_TRUE(dialog);
    }
    // Only the finished files are left: no temporary file beside them.
    for (const QString& entry : folderEntries())
        EXPECT_FALSE(entry.startsWith(QLatin1Char('.'))) << entry.toStdString();
}

TEST_F(ExportAudioDialogTest, ExistingFileAsksAndNoChangesNothing)
{
    TestSupport::writeFile(temp.file("out.wav"), "old");
    ASSERT_TRUE(open());
    MessageBoxAnswerer answerer;
    answerer.queue(QMessageBox::No);
    // After "No" the document must not even be asked to write, and the options must not be stored.
    exportNow();
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.titles[0], QStringLiteral("Confirm Export"));
    EXPECT_EQ(answerer.texts[0],
        QStringLiteral("The file \"%1/out.wav\" already exists.\nDo you want to replace it?").arg(root));
    EXPECT_TRUE(document.calls.empty());
    EXPECT_EQ(host.stores, 0);
    EXPECT_EQ(TestSupport::readFile(temp.file("out.wav")), "old");
    EXPECT_TRUE(dialog && dialog->isVisible());

    answerer.queue(QMessageBox::Yes);
    exportNow();
    // The dialog destroys itself through the event loop, so the loop has to run before the pointer
    // can be null.
    QTest::qWait(50);
    EXPECT_FALSE(dialog); // closed and destroyed after the export
    EXPECT_EQ(soundFactsOf(temp.file("out.wav").string()).frames, 48000);
    EXPECT_EQ(host.stores, 1);
    // The next opening starts from the stored choices and history.
    ASSERT_TRUE(open());
    EXPECT_EQ(child<QComboBox>("m_outputFolderControl")->currentText(), root);
    EXPECT_EQ(child<QLineEdit>("m_fileNameCtrl")->text(), QStringLiteral("out.wav"));
    // The folder was used before and again now, yet the history holds it once.
    EXPECT_EQ(QSettings().value(QStringLiteral("exportAudioOutputFolder")).toStringList(), QStringList { root });
}

TEST_F(ExportAudioDialogTest, FailureAndCancelLeaveNoFileAndKeepTheOldOne)
{
    TestSupport::writeFile(temp.file("out.wav"), "old");
    struct Case {
        TargetDouble::Outcome outcome;
        bool message;
    } cases[] = { { TargetDouble::Outcome::FailMidway, true }, { TargetDouble::Outcome::CancelMidway, false } };
    // One dialog serves both cases: a failed or cancelled export leaves it open even though the
    // keep-open box is not touched.
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        document.outcome = c.outcome;
        MessageBoxAnswerer answerer;
        answerer.queue(QMessageBox::Yes);
        exportNow();
        EXPECT_TRUE(dialog && dialog->isVisible());
        // Both cases first ask about replacing the file. A failure adds an error message, which
        // makes 2; a cancel adds none.
        ASSERT_EQ(answerer.texts.size(), c.message ? 2 : 1);
        if (c.message) {
            EXPECT_EQ(answerer.titles[1], QStringLiteral("Export Error"));
            EXPECT_EQ(answerer.texts[1],
                QStringLiteral("There was an error exporting the audio: %1/out.wav (No space left on device)").arg(root));
        }
        // The old content must survive an export that stopped midway, and no second file may lie
        // beside it.
        EXPECT_EQ(TestSupport::readFile(temp.file("out.wav")), "old");
        EXPECT_EQ(folderEntries(), QStringList { "out.wav" });
    }
}

TEST_F(ExportAudioDialogTest, FileSizeLimitMidWriteLeavesNoPartialFile)
{
    ASSERT_TRUE(open());
    setName(QStringLiteral("big.wav"));
    document.length = 48000 * 20; // about 1.9 MB at 16 bits
    struct sigaction ignore {};
    struct sigaction previous {};
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write past the
    // limit fails with an error the dialog can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. The export needs
    // 960000 frames of 2 bytes, 1920000 bytes, and passes the 262144 allowed here partway through.
    limit.rlim_cur = 256 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    MessageBoxAnswerer answerer;
    exportNow();
    // Restored before the assertions, since a failing ASSERT leaves the test at once. The limit
    // goes back before the signal handler, so the default action is never in force together with
    // the low limit.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], QStringLiteral("Export Error"));
    EXPECT_EQ(answerer.texts[0],
        QStringLiteral("There was an error exporting the audio: %1/big.wav (File too large)").arg(root));
    EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(dialog && dialog->isVisible());
}

TEST_F(ExportAudioDialogTest, OwnFileIsRefusedForPartOrHeardAndSavedWhole)
{
    document.selection = { 0, 1000 };
    TestSupport::writeFile(temp.file("take.wav"), "own");
    // The export name now equals the document's own file. The first case fails on the range, the
    // second on the content.
    host.audio.baseName = QStringLiteral("take.wav");
    struct Case {
        const char* rangeRadio;
        const char* contentRadio;
        QString refusal;
    } cases[] = {
        { "m_selectedRange", "m_contentEditedFileRadio",
            QStringLiteral("\"take.wav\" is open in this session and cannot be replaced by a partial export.\n"
                           "Choose a different file name.") },
        { "m_entireRange", "m_contentWhatYouHearRadio",
            QStringLiteral("\"take.wav\" is open in this session and cannot be replaced by the \"What you hear\" "
                           "export.\nChoose a different file name.") },
    };
    ASSERT_TRUE(open());
    keepOpen(true);
    for (const Case& c : cases) {
        child<QRadioButton>(c.rangeRadio)->click();
        child<QRadioButton>(c.contentRadio)->click();
        MessageBoxAnswerer answerer;
        exportNow();
        // The refusal is the only message: the question about replacing the file is not asked, so
        // no answer is queued.
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_EQ(answerer.titles[0], QStringLiteral("Export Audio"));
        EXPECT_EQ(answerer.texts[0], c.refusal);
        EXPECT_TRUE(document.calls.empty());
    }
    // The whole edited recording over its own file is the document's Save, on the real path.
    child<QRadioButton>("m_entireRange")->click();
    child<QRadioButton>("m_contentEditedFileRadio")->click();
    MessageBoxAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    exportNow();
    ASSERT_EQ(document.calls.size(), 1u);
    EXPECT_EQ(document.calls[0].path, document.path);
    EXPECT_FALSE(document.calls[0].asHeard);
    EXPECT_EQ(soundFactsOf(document.path).frames, 48000);
}

TEST_F(ExportAudioDialogTest, ShowDialogOpensOnceAndOnlyWithADocument)
{
    host.active = nullptr;
    EXPECT_EQ(ExportAudioDialog::showDialog(), nullptr);
    host.active = &document;
    ExportAudioDialog* first = open();
    ASSERT_TRUE(first);
    // A second call gives back the open dialog and does not register it again with the document.
    EXPECT_EQ(ExportAudioDialog::showDialog(), first);
    EXPECT_EQ(ExportAudioDialog::instance(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Export Audio"));
    EXPECT_EQ(document.listeners.count(first), 1u);
    QString helpId;
    DialogHelpButton::setOpener([&](const QString& id, QWidget*) { helpId = id; });
    child<QPushButton>("m_helpButtonMac")->click();
    // The opener refers to the local helpId, so it is taken out before that variable goes.
    DialogHelpButton::setOpener(nullptr);
    EXPECT_EQ(helpId, QStringLiteral("ref-io-export-audio"));
    // Deleting the dialog must clear the shared instance and remove its listener, or the document
    // would go on notifying a dead object.
    delete first;
    EXPECT_EQ(ExportAudioDialog::instance(), nullptr);
    EXPECT_TRUE(document.listeners.empty());
}

TEST_F(ExportAudioDialogTest, FollowsAnotherDocumentAndItsRanges)
{
    host.audio.useRecordingFilename = true;
    ASSERT_TRUE(open());
    EXPECT_EQ(child<QLineEdit>("m_fileNameCtrl")->text(), QStringLiteral("take.wav"));
    TargetDouble other;
    other.name = "second";
    other.path = (temp.path() / "second.flac").string();
    other.selection = { 48000, 96000 };
    other.length = 96000;
    dialog->setTarget(&other);
    // The name comes from the new document, but the extension from the chosen format:
    // "second.flac" is offered as "second.wav".
    EXPECT_EQ(child<QLineEdit>("m_fileNameCtrl")->text(), QStringLiteral("second.wav"));
    // At 48 kHz the frames 48000 to 96000 are the seconds 1.000 to 2.000.
    EXPECT_EQ(child<QLabel>("m_selectedRangeLabel")->text(), QStringLiteral("1.000 - 2.000"));
    EXPECT_TRUE(document.listeners.empty());
    EXPECT_EQ(other.listeners.count(dialog.data()), 1u);
    // The local document is destroyed before the fixture's dialog, so the dialog must have let go
    // of it by then. An export after that has no target and says so.
    dialog->targetClosing(&other);
    EXPECT_TRUE(other.listeners.empty());
    MessageBoxAnswerer answerer;
    exportNow();
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.texts[0], QStringLiteral("There is no open recording to export."));
}

TEST_F(ExportAudioDialogTest, VisibleRangeBurstRefreshesLabelsOnceAfterQuietTime)
{
    ASSERT_TRUE(open());
    QLabel* visible = child<QLabel>("m_visibleRangeLabel");
    document.endColumn = 480;
    for (int i = 0; i < 5; ++i)
        dialog->freqViewRangeChanged({}, {});
    // The label still shows the old end after five notifications: the text is refreshed by a
    // timer, not by the calls themselves.
    EXPECT_EQ(visible->text(), QStringLiteral("0.000 - 0.500"));
    // After the quiet time (its timer fires late on a loaded machine).
    EXPECT_TRUE(QTest::qWaitFor([visible] { return visible->text() == QStringLiteral("0.000 - 1.000"); }, 5000))
        << visible->text().toStdString();
}

TEST_F(ExportAudioDialogTest, TypedExtensionSwitchesFormatAndFormatRowsFollow)
{
    ASSERT_TRUE(open());
    auto* format = child<QComboBox>("m_formatCombo");
    setName(QStringLiteral("song.ogg"));
    // Opus files carry their own extension here, so "ogg" picks index 3 and not 6.
    EXPECT_EQ(format->currentIndex(), 3);
    EXPECT_EQ(child<QLabel>("m_qualityLabel")->text(), QStringLiteral("Bitrate:"));
    format->setCurrentIndex(5); // ALAC keeps its format for "m4a"
    EXPECT_EQ(child<QLineEdit>("m_fileNameCtrl")->text(), QStringLiteral("song.m4a"));
    setName(QStringLiteral("song.m4a"));
    EXPECT_EQ(format->currentIndex(), 5);
    // No offered format takes this extension, so the typed name leaves the format as it was.
    setName(QStringLiteral("song.aiff"));
    EXPECT_EQ(format->currentIndex(), 5);
    format->setCurrentIndex(1);
    // isHidden() looks at the widget's own state, whatever its parents do.
    EXPECT_FALSE(child<QComboBox>("m_qualityCombo2")->isHidden());
    EXPECT_EQ(child<QComboBox>("m_qualityCombo2")->currentText(), QStringLiteral("5 - default"));
    format->setCurrentIndex(2);
    EXPECT_TRUE(child<QComboBox>("m_qualityCombo2")->isHidden());
    EXPECT_EQ(child<QLabel>("m_qualityLabel")->text(), QStringLiteral("Quality:"));
}

// The main window's shortcuts also reach its tool windows; with the main window's field keys, one
// on Return does not take the key from the dialog, where it takes the typed name and exports.
TEST_F(ExportAudioDialogTest, EnterInTheNameFieldExportsDespiteAWindowShortcutOnIt)
{
    QWidget window;
    FieldKeyFilter fieldKeys(window);
    // A filter on the application sees key events before the widgets that receive them, which lets
    // it act ahead of the window's shortcut.
    qApp->installEventFilter(&fieldKeys);
    QAction playTones(&window);
    playTones.setShortcut(QKeySequence(Qt::Key_Return));
    window.addAction(&playTones);
    int played = 0;
    QObject::connect(&playTones, &QAction::triggered, [&played] { ++played; });
    window.show();
    host.window = &window;
    ASSERT_TRUE(open());
    keepOpen(true);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    QLineEdit* name = child<QLineEdit>("m_fileNameCtrl");
    // Set without editingFinished, so the first key press itself has to make the dialog take the
    // name; the format is still 0 at that point.
    name->setText(QStringLiteral("song.flac"));
    // In the name field, and on a control that leaves the key to the dialog's default button.
    const struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
    } cases[] = {
        { "Return in the name", name, Qt::Key_Return },
        { "Enter in the name", name, Qt::Key_Enter },
        { "Return on the format", child<QComboBox>("m_formatCombo"), Qt::Key_Return },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.calls.clear();
        // With the file of the previous case gone, no question about replacing it comes up, and
        // the check below proves a fresh export.
        QFile::remove(root + QStringLiteral("/song.flac"));
        c.focus->setFocus();
        // Qt reports the keypad key as Key_Enter with the keypad modifier.
        QTest::keyClick(c.focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(played, 0);
        // Exactly one export: the key must not act once in the field and again through the default
        // button.
        ASSERT_EQ(document.calls.size(), 1u);
        EXPECT_EQ(document.calls[0].format, 1); // the typed extension's
        EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/song.flac")));
    }
}

// The main window deletes the dialog while its name field holds a typed name and the focus: the
// field's last editingFinished reaches a dialog that is still whole.
TEST_F(ExportAudioDialogTest, DeletedWithATypedNameInFocus)
{
    auto window = std::make_unique<QWidget>();
    window->show();
    host.window = window.get();
    ASSERT_TRUE(open());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    QLineEdit* name = child<QLineEdit>("m_fileNameCtrl");
    name->setFocus();
    name->selectAll();
    // Real key clicks leave the field edited with editingFinished still to come, which setText()
    // would not do.
    QTest::keyClicks(name, QStringLiteral("song.flac"));
    // Deleting the window takes the dialog with it while the name field still has the focus.
    window.reset();
    EXPECT_FALSE(dialog);
}

TEST_F(ExportAudioDialogTest, OpenFolderRevealsTheFileOnce)
{
    struct Case {
        bool open;
        int reveals;
    } cases[] = { { true, 1 }, { false, 0 } };
    for (const Case& c : cases) {
        host.revealed.clear();
        ASSERT_TRUE(open());
        child<QCheckBox>("m_openDestFolder")->setChecked(c.open);
        MessageBoxAnswerer answerer;
        // Needed from the second pass on, when the file of the first export already exists.
        answerer.queue(QMessageBox::Yes);
        exportNow();
        // Gives the event loop time to destroy the closed dialog, so the next pass opens a new one
        // with its own checkbox state.
        QTest::qWait(20);
        ASSERT_EQ(host.revealed.size(), c.reveals);
        if (c.reveals)
            EXPECT_EQ(host.revealed[0], root + QStringLiteral("/out.wav"));
        EXPECT_EQ(host.showInExplorer, c.open);
        EXPECT_EQ(QSettings().value(QStringLiteral("ExportAudioDialog/OpenDestFolder")).toBool(), c.open);
    }
}

TEST(AudioCompressionControllerTest, StoredBitDepthSnapsToAnOfferedDepth)
{
    struct Case {
        int format;
        int stored;
        int shown;
    } cases[] = { { 0, 20, 16 }, { 1, 32, 24 }, { 5, 8, 16 }, { 0, 32, 32 } };
    // A depth the format does not offer is replaced: 20 becomes 16 for format 0, 32 becomes 24 for
    // format 1 and 8 becomes 16 for format 5. In the last case 32 is offered and stays.
    for (const Case& c : cases) {
        QComboBox format, option, second;
        QLabel optionLabel, secondLabel;
        Options::AudioExportOptions record;
        record.format = c.format;
        record.bitDepth = c.stored;
        // The controller works on the widgets and the record through pointers, so they are
        // declared first and outlive it.
        AudioCompressionController controller(nullptr, &format, &optionLabel, &option, &secondLabel, &second, &record);
        controller.init();
        // init() writes the replaced depth back to the record, so the export uses what the box
        // shows.
        EXPECT_EQ(record.bitDepth, c.shown) << c.format << " " << c.stored;
        EXPECT_EQ(option.currentData().toInt(), c.shown);
    }
}

TEST(AudioCompressionControllerTest, UnofferedMp3QualityIsKeptUntilChosen)
{
    QComboBox format, option, second;
    QLabel optionLabel, secondLabel;
    Options::AudioExportOptions record;
    record.format = 2;
    record.mp3Quality = 2;
    AudioCompressionController controller(nullptr, &format, &optionLabel, &option, &secondLabel, &second, &record);
    controller.init();
    // Unlike a bit depth, an unoffered quality is not replaced in the record: the box shows an
    // offered entry while the stored 2 stays.
    EXPECT_EQ(option.currentText(), QStringLiteral("320 kbit/s (CBR)"));
    EXPECT_EQ(record.mp3Quality, 2);
    // Choosing an entry does write, and the value is the entry's own and not its index: index 2
    // stores 3.
    option.setCurrentIndex(2);
    EXPECT_EQ(record.mp3Quality, 3);
}

} // namespace
