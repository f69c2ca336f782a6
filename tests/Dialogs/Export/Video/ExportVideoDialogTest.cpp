/*
 * Drives the video export dialog through its own widgets and checks what arrives at a video target
 * double, in the host's stored options, in QSettings and in the output folder. The fixture fills
 * the host with a document, a target and start options first, then open() shows the dialog and
 * exportNow() clicks its export button. A successful export ends the dialog, while a refused,
 * failed or cancelled one leaves it open, so the tests hold it through a QPointer that turns null
 * by itself.
 */
#include "Dialogs/Export/Video/ExportVideoDialog.h"

#include "Base/ExportDoubles.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

class ExportVideoDialogTest : public ::testing::Test {
protected:
    ExportVideoDialogTest()
    {
        root = QString::fromStdString(temp.path().string());
        // QSettings outlives a single test, so it is emptied first; a folder list left by another
        // test would break the check that the export stores exactly one folder.
        QSettings().clear();
        document.path = (temp.path() / "take.mov").string();
        host.active = &document;
        host.videoTarget = &video;
        host.videoOptions.exportPath = root;
        host.videoOptions.setBaseName(QStringLiteral("clip.mp4"));
        host.videoOptions.useRecordingFilename = false;
        host.videoOptions.useRecordingFolder = false;
    }
    ~ExportVideoDialogTest() override
    {
        // The pointer is already null after a successful export, and is still set when the dialog
        // stayed open. Deleting here, in the destructor body, ends the dialog before the host,
        // target and document members go.
        if (dialog)
            delete dialog.data();
    }
    ExportVideoDialog* open()
    {
        dialog = ExportVideoDialog::showDialog();
        return dialog.data();
    }
    template <typename Widget>
    Widget* child(const char* name) const
    {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    void exportNow() { QTest::mouseClick(child<QPushButton>("m_exportNowButton"), Qt::LeftButton); }

    TestSupport::TempDir temp;
    QString root;
    TargetDouble document;
    VideoTargetDouble video;
    HostDouble host;
    QPointer<ExportVideoDialog> dialog;
};

TEST_F(ExportVideoDialogTest, ChoicesReachTheExportAndTheEngine)
{
    host.videoOptions.customSize = { 0, 0 };
    ASSERT_TRUE(open());
    // Asking again while the dialog is open gives the same one, not a second.
    EXPECT_EQ(ExportVideoDialog::showDialog(), dialog.data());
    EXPECT_EQ(child<QSpinBox>("m_customWidthSpin")->value(), 1920);
    EXPECT_EQ(host.videoOptions.customSize.cx, 0); // nothing stored before a change
    EXPECT_FALSE(child<QSpinBox>("m_customWidthSpin")->isEnabled());
    auto* resolution = child<QComboBox>("m_resolutionCombo");
    // The row is looked up by its stored value, so the test does not depend on the order of the
    // list. Value 4 is the choice that enables the custom size fields.
    resolution->setCurrentIndex(resolution->findData(4));
    EXPECT_TRUE(child<QSpinBox>("m_customWidthSpin")->isEnabled());
    // The fields hold 1920 x 1080 at this point, so the swap must hand 1080 x 1920 to the export.
    child<QToolButton>("m_swapDimensionsButton")->click();
    child<QCheckBox>("m_includeAudioCheck")->setChecked(true);
    auto* codec = child<QComboBox>("m_audioCodecCombo");
    codec->setCurrentIndex(codec->findData(1));
    EXPECT_TRUE(codec->isEnabled());
    EXPECT_FALSE(child<QComboBox>("m_audioBitrateCombo")->isEnabled());
    // Audio is switched off again after the codec was chosen. The export must still carry codec 1
    // next to includeAudio false, so a disabled choice is kept and not reset.
    child<QCheckBox>("m_includeAudioCheck")->setChecked(false);
    EXPECT_FALSE(codec->isEnabled());
    child<QRadioButton>("m_framerateCustom")->setChecked(true);
    child<QComboBox>("m_videoFrameRate")->setEditText(QStringLiteral("24"));
    // The selection changes while the dialog is already open, hence the label refresh before the
    // range choice is clicked.
    document.selection = { 4800, 9600 };
    dialog->refreshRangeLabels();
    child<QRadioButton>("m_selectedRange")->click();

    exportNow();
    // Turning the event loop lets posted work run before the checks, which also expect the dialog
    // to be gone.
    QTest::qWait(20);
    ASSERT_EQ(video.calls.size(), 1u);
    const VideoTargetDouble::Call& call = video.calls[0];
    EXPECT_EQ(call.options.resolution, 4);
    EXPECT_EQ(call.options.customSize.cx, 1080);
    EXPECT_EQ(call.options.customSize.cy, 1920);
    EXPECT_EQ(call.options.audioCodec, 1);
    EXPECT_FALSE(call.options.includeAudio);
    EXPECT_DOUBLE_EQ(call.options.frameRate, 24.0);
    EXPECT_EQ(call.range.start, 4800);
    EXPECT_EQ(call.range.end, 9600);
    EXPECT_EQ(host.videoOptions.resolution, 4);
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/clip.mp4")));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(QSettings().value(QStringLiteral("exportVideoOutputFolder")).toStringList(), QStringList { root });
}

TEST_F(ExportVideoDialogTest, SourceLabelFollowsTheContentChoice)
{
    host.speed = 2.0;
    ASSERT_TRUE(open());
    auto* label = child<QLabel>("m_sourceFrameRateLabel");
    EXPECT_EQ(label->text(), QStringLiteral("30 fps"));
    EXPECT_TRUE(child<QRadioButton>("m_framerateSource")->isChecked());
    EXPECT_FALSE(child<QComboBox>("m_videoFrameRate")->isEnabled());
    child<QRadioButton>("m_contentWhatYouHearRadio")->click();
    // At 2x speed the 30 source frames of a second pass in half a second, which gives 30 * 2 = 60
    // fps.
    EXPECT_EQ(label->text(), QStringLiteral("60 fps  (source 30, 2x speed)"));
    child<QRadioButton>("m_contentEditedFileRadio")->click();
    EXPECT_EQ(label->text(), QStringLiteral("30 fps"));
}

TEST_F(ExportVideoDialogTest, NoVideoFailureAndCancelGiveTheirAnswers)
{
    struct Case {
        bool hasVideo;
        TargetDouble::Outcome outcome;
        QString message;
    } cases[] = {
        { false, TargetDouble::Outcome::Write, QStringLiteral("This session has no video to export.") },
        { true, TargetDouble::Outcome::FailMidway, QStringLiteral("There was an error exporting the video: ") + root
                + QStringLiteral("/clip.mp4 (No space left on device)") },
        { true, TargetDouble::Outcome::CancelMidway, QString() },
    };
    ASSERT_TRUE(open());
    // All cases run on one dialog, so each also shows that the dialog is still usable after the
    // outcome before it.
    for (const Case& c : cases) {
        video.video = c.hasVideo;
        video.outcome = c.outcome;
        // The answerer must exist before the click, and a new one per case starts with no recorded
        // texts.
        MessageBoxAnswerer answerer;
        exportNow();
        EXPECT_EQ(answerer.texts, c.message.isEmpty() ? QStringList() : QStringList { c.message });
        EXPECT_TRUE(dialog && dialog->isVisible());
        // Hidden files are listed too, so a leftover temporary file with a dot name would be
        // noticed.
        EXPECT_TRUE(QDir(root).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

} // namespace
