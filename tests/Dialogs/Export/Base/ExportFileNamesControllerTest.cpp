/*
 * Tests the controller behind the folder and file name fields of an export dialog, using plain
 * widgets in place of the dialog. Text set in the fields reaches the options record, and
 * validation reads the fields, creates a missing folder or explains a refusal in a message box.
 * The static helpers for suffixes, filters and the save chooser are called directly. Protected
 * folders and the chooser are overridden for the whole process, so the fixture resets both after
 * each test.
 */
#include "Dialogs/Export/Base/ExportFileNamesController.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "Dialogs/Export/Base/RecentItemList.h"
#include "Platform/AppLocations/AppLocations.h"
#include "Settings/Export/AudioExportOptions.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QWidget>


namespace {

// Builds the widgets, the record and the history that the controller works on, then connects them.
// The record can be read directly to see what the controller has stored.
class ExportFileNamesControllerTest : public ::testing::Test {
protected:
    ExportFileNamesControllerTest()
    {
        root = QString::fromStdString(temp.path().string());
        combo->setEditable(true);
        // The folder history lives in the settings, so entries from an earlier run have to go
        // first.
        QSettings().remove(QStringLiteral("testExportFolders"));
        controller = new ExportFileNamesController(&parent,
            { combo, folderButton, useFolder, openFolder, nameEdit, fileButton, useName }, &record, &history,
            QStringLiteral("wav"), { "wav", "flac", "mp3", "ogg", "m4a", "opus" },
            QStringLiteral("WAV (*.wav);;FLAC (*.flac);;MP3 (*.mp3)"), QStringLiteral("audio"));
        controller->connectWidgets();
    }
    // Both overrides are static and would carry over to the next test; the chooser may also hold
    // references to locals of the test that has just ended.
    ~ExportFileNamesControllerTest() override
    {
        AppLocations::setProtectedFoldersForTesting({});
        ExportFileNamesController::setSaveFileChooserForTesting(nullptr);
    }

    TestSupport::TempDir temp;
    QString root;
    // Declared before the widgets because they are created as its children; it deletes them when
    // it is destroyed.
    QWidget parent;
    QComboBox* combo = new QComboBox(&parent);
    QPushButton* folderButton = new QPushButton(&parent);
    QCheckBox* useFolder = new QCheckBox(&parent);
    QCheckBox* openFolder = new QCheckBox(&parent);
    QLineEdit* nameEdit = new QLineEdit(&parent);
    QPushButton* fileButton = new QPushButton(&parent);
    QCheckBox* useName = new QCheckBox(&parent);
    Options::AudioExportOptions record;
    RecentItemList history { QStringLiteral("testExportFolders"), 10 };
    ExportFileNamesController* controller = nullptr;
};

TEST_F(ExportFileNamesControllerTest, ValidationRefusesBadFoldersAndNames)
{
    QDir(root).mkpath(QStringLiteral("Apps/inner"));
    QDir(root).mkpath(QStringLiteral("Apps-sibling"));
    // A folder below a plain file can never be created, whoever runs the test.
    TestSupport::writeFile(temp.file("plain"), "x");
    AppLocations::setProtectedFoldersForTesting({ root + QStringLiteral("/Apps") });
    // Each row is one folder and name with the expected verdict. With Apps protected, /APPS/inner
    // is refused, so the match ignores case and covers subfolders, but Apps-sibling is accepted
    // because sharing the first letters is not enough. A name needs something before its suffix
    // and may hold neither a path nor a backslash.
    struct Case {
        QString folder;
        QString name;
        bool accepted;
        QString title;
        QString textStart;
    } cases[] = {
        { QString(), QStringLiteral("a.wav"), false, QStringLiteral("Invalid Location"), QStringLiteral("Missing!") },
        { root + QStringLiteral("/APPS/inner"), QStringLiteral("a.wav"), false, QStringLiteral("Invalid Location"),
            QStringLiteral("Invalid target folder.") },
        { root + QStringLiteral("/Apps-sibling"), QStringLiteral("a.wav"), true, {}, {} },
        { root + QStringLiteral("/new/deeper"), QStringLiteral("a.wav"), true, {}, {} },
        { root + QStringLiteral("/plain/sub"), QStringLiteral("a.wav"), false, QStringLiteral("Invalid Location"),
            QStringLiteral("The output folder cannot be created or is not writable:\n") + root
                + QStringLiteral("/plain/sub") },
        { root, QStringLiteral(".wav"), false, QStringLiteral("Invalid File Name"),
            QStringLiteral("Please specify a file name.") },
        { root, QStringLiteral("../escape.wav"), false, QStringLiteral("Invalid File Name"),
            QStringLiteral("The file name must not contain") },
        { root, QStringLiteral(".."), false, QStringLiteral("Invalid File Name"),
            QStringLiteral("The file name must not contain") },
        { root, QStringLiteral("sub\\x.wav"), false, QStringLiteral("Invalid File Name"),
            QStringLiteral("The file name must not contain") },
    };
    for (const Case& c : cases) {
        // A new answerer for each row keeps the count of messages at one per refusal.
        MessageBoxAnswerer answerer;
        combo->setEditText(c.folder);
        nameEdit->setText(c.name);
        EXPECT_EQ(controller->validate(QStringLiteral("Missing!")), c.accepted) << c.folder.toStdString() << " "
                                                                              << c.name.toStdString();
        if (c.accepted) {
            EXPECT_TRUE(answerer.texts.isEmpty());
            // For /new/deeper this shows that validation has created the missing folders.
            EXPECT_TRUE(QFileInfo(c.folder).isDir());
        } else if (!c.title.isEmpty()) {
            // Asserted, because the lines below index the first message.
            ASSERT_EQ(answerer.texts.size(), 1);
            EXPECT_EQ(answerer.titles[0], c.title);
            EXPECT_TRUE(answerer.texts[0].startsWith(c.textStart)) << answerer.texts[0].toStdString();
        }
    }
}

TEST_F(ExportFileNamesControllerTest, TypingUnchecksRecordingBoxesAndTypedSuffixIsReported)
{
    useFolder->setChecked(true);
    useName->setChecked(true);
    QSignalSpy typed(controller, &ExportFileNamesController::extensionTyped);
    // Changing the text from code counts as typing here: the box is unchecked and the record
    // follows.
    combo->lineEdit()->setText(root);
    EXPECT_FALSE(useFolder->isChecked());
    EXPECT_FALSE(record.useRecordingFolder);
    nameEdit->setText(QStringLiteral("song.flac"));
    EXPECT_FALSE(useName->isChecked());
    // setText() does not send this signal, so it is emitted by hand.
    emit nameEdit->editingFinished();
    // One report in total, with the suffix given without its dot.
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.at(0).at(0).toString(), QStringLiteral("flac"));
    EXPECT_EQ(controller->outputFilePath(), root + QStringLiteral("/song.flac"));
}

TEST_F(ExportFileNamesControllerTest, ExtensionChangeReplacesOnlyTheSuffix)
{
    // The name has two dots, and only the part after the last one is replaced.
    nameEdit->setText(QStringLiteral("my.take.wav"));
    controller->setExtension(QStringLiteral("mp3"));
    EXPECT_EQ(nameEdit->text(), QStringLiteral("my.take.mp3"));
    EXPECT_EQ(record.baseName, QStringLiteral("my.take.mp3"));
    // With nothing before the dot there is no name to give a suffix, so the text comes back
    // unchanged.
    EXPECT_EQ(ExportFileNamesController::replaceExtension(QStringLiteral("ogg"), QStringLiteral(".wav")),
        QStringLiteral(".wav"));
}

TEST_F(ExportFileNamesControllerTest, FilterForSuffixFindsItsEntry)
{
    // The doubled separator makes an empty entry, which must not be returned for an empty suffix
    // or stop the search for later entries.
    const QString filter = QStringLiteral("WAV (*.wav);;;;FLAC (*.flac);;MP3 (*.mp3)");
    EXPECT_EQ(ExportFileNamesController::filterForSuffix(filter, QStringLiteral("FLAC")), QStringLiteral("FLAC (*.flac)"));
    EXPECT_EQ(ExportFileNamesController::filterForSuffix(filter, QStringLiteral("aiff")), QString());
    EXPECT_EQ(ExportFileNamesController::filterForSuffix(filter, QString()), QString());
}

// The first answer lies in the protected folder, so it brings one message and a second round; the
// second answer is accepted and returned.
TEST_F(ExportFileNamesControllerTest, SaveChooserRefusesProtectedFolderAndAsksAgain)
{
    QDir(root).mkpath(QStringLiteral("Apps"));
    AppLocations::setProtectedFoldersForTesting({ root + QStringLiteral("/Apps") });
    QStringList starts;
    QStringList answers { root + QStringLiteral("/Apps/take.wav"), root + QStringLiteral("/take.wav") };
    // Records where each round starts and hands out the prepared answers in order. There are only
    // two, so a third round would take from an empty list.
    ExportFileNamesController::setSaveFileChooserForTesting(
        [&](QWidget*, const QString&, const QString& start, const QString&, QString*, QFileDialog::Options) {
            starts << start;
            return answers.takeFirst();
        });
    MessageBoxAnswerer answerer;
    const QString chosen = ExportFileNamesController::getSaveFileName(
        &parent, QStringLiteral("Save As"), root + QStringLiteral("/x.wav"), {}, nullptr, {});
    EXPECT_EQ(chosen, root + QStringLiteral("/take.wav"));
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.texts[0], QStringLiteral("Please choose another location, such as your Documents folder."));
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[0], root + QStringLiteral("/x.wav"));
    // The second round keeps the file name the user chose but starts outside the protected folder.
    EXPECT_TRUE(starts[1].endsWith(QStringLiteral("/take.wav")));
    EXPECT_FALSE(starts[1].startsWith(root + QStringLiteral("/Apps")));
}

TEST_F(ExportFileNamesControllerTest, FolderHistoryIsNewestFirstWithoutDuplicates)
{
    // Adding /a again moves it to the front instead of storing it twice, which leaves /a, /b.
    for (const char* folder : { "/a", "/b", "/a" }) {
        combo->setEditText(QString::fromLatin1(folder));
        controller->addFolderToHistory();
    }
    EXPECT_EQ(history.load(), (QStringList { "/a", "/b" }));
    // Reads the same settings key with room for one entry, so the longer stored list is cut to its
    // newest folder on loading.
    RecentItemList small(QStringLiteral("testExportFolders"), 1);
    EXPECT_EQ(small.load(), QStringList { "/a" });
}

} // namespace
