// File > Export Video on the program's own window: a document opened from a video file exports
// its video track through the dialog, and the media dialogs see the track's frame rate.
#include "../../Video/Decode/NumberedClips.h"
#include "App/Export/AppExportHost.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"
#include "Dialogs/Export/Video/ExportVideoDialog.h"
#include "Dialogs/Export/Video/VideoExportTarget.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using NumberedClips::q;
using ProgramWindowTest::waitFor;

namespace {

// codec_name, nb_read_frames of the first video stream, as ffprobe reports them.
QStringList probeVideo(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
            QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,nb_read_frames"),
            QStringLiteral("-of"), QStringLiteral("csv=p=0"), path });
    // A program that does not start, runs past 30 seconds or exits with an error gives an empty
    // list, so callers must check the size before they index it.
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return {};
    // The one CSV line "h264,75" becomes the two entries "h264" and "75". Without a video stream
    // the output is empty, and splitting it still gives one empty entry, which a size check of 2
    // also catches.
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().split(QLatin1Char(','));
}

class DocumentVideoExportTest : public ProgramWindowFixture { };

} // namespace

TEST_F(DocumentVideoExportTest, AVideoDocumentExportsItsTrackThroughTheDialog)
{
    const auto clip = temp.file("clip.mp4");
    ASSERT_TRUE(NumberedClips::makeClip(clip)); // 75 frames at 30 fps with sound
    start();
    SessionHandle* session = openDocument(clip);
    ASSERT_NE(session, nullptr);
    // The output folder is later expected to hold the exported file alone, so the option that puts
    // a profile beside an export is off.
    engine.getOptions().showExportedFilesInExplorer = false;
    engine.getOptions().saveExportProfile = false;

    AppExportHost* host = AppExportHost::current();
    ASSERT_NE(host, nullptr);
    // A target is expected for audio documents too, as the second test shows. It is hasVideo()
    // that tells whether there is a track to export, not a null pointer.
    VideoExportTarget* video = host->videoTargetFor(host->activeTarget());
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->hasVideo());
    EXPECT_NEAR(video->videoFrameRate(), 30.0, 1e-6);
    ASSERT_NE(MediaDialogHost::installed(), nullptr);
    EXPECT_NEAR(MediaDialogHost::installed()->videoFrameRate(*session), 30.0, 1e-6);

    const QString folder = q(temp.file("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Options::VideoExportOptions options = host->videoExportOptions();
    options.exportPath = folder;
    options.setBaseName(QStringLiteral("exported.mp4"));
    // Neither the name nor the folder may come from the recording, because the test looks for the
    // file under exactly the folder and base name set above.
    options.useRecordingFilename = false;
    options.useRecordingFolder = false;
    options.resolution = 0;
    // No rate is asked for here, and the file is expected to keep the frame count of the clip,
    // which is checked at the end.
    options.frameRate = 0.0;
    options.includeAudio = true;
    host->setVideoExportOptions(options);

    // The dialog may be destroyed while the test waits for the export. The QPointer then turns
    // null instead of dangling, and the wait below takes either a destroyed or a hidden dialog as
    // the end of the export.
    QPointer<ExportVideoDialog> dialog = ExportVideoDialog::showDialog();
    ASSERT_TRUE(dialog);
    dialog->findChild<QRadioButton*>(QStringLiteral("m_entireRange"))->click();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_exportNowButton")), Qt::LeftButton);
    const QString written = folder + QStringLiteral("/exported.mp4");
    ASSERT_TRUE(waitFor([&] { return !dialog || !dialog->isVisible(); }, 60000));
    ASSERT_TRUE(QFileInfo::exists(written));
    const QStringList probed = probeVideo(written);
    // This guards the two index accesses below: a failed probe has 0 entries and stops the test
    // here.
    ASSERT_EQ(probed.size(), 2) << probed.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(probed[0], QStringLiteral("h264"));
    // One frame more or less is accepted, so 74, 75 and 76 pass. A reply that is not a number
    // converts to 0 and fails.
    EXPECT_NEAR(probed[1].toInt(), 75, 1);
    // Comparing the whole listing also shows that the export left no visible intermediate file
    // beside the result.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files) == QStringList { QStringLiteral("exported.mp4") })
        << QDir(folder).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    // If the dialog has already deleted itself, data() is null and the delete does nothing.
    delete dialog.data();
}

TEST_F(DocumentVideoExportTest, AnAudioDocumentOffersNoVideo)
{
    start();
    const auto wav = temp.file("take.wav");
    ProgramWindowTest::writeTone(wav, 1.0);
    SessionHandle* session = openDocument(wav);
    ASSERT_NE(session, nullptr);
    AppExportHost* host = AppExportHost::current();
    ASSERT_NE(host, nullptr);
    VideoExportTarget* video = host->videoTargetFor(host->activeTarget());
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->hasVideo());
    // Without a track the rate is exactly 0.0, so this compares for equality and needs no
    // tolerance.
    EXPECT_EQ(video->videoFrameRate(), 0.0);
    EXPECT_EQ(MediaDialogHost::installed()->videoFrameRate(*session), 0.0);
}
