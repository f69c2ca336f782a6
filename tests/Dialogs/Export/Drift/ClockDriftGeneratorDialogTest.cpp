// The clock-drift dialog: its estimates and names, the long-run question, and a real short
// generation read back with libsndfile and ffprobe.
#include "Dialogs/Export/Drift/ClockDriftGeneratorDialog.h"

#include "TestSupport/MessageBoxAnswerer.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

namespace {

// Gives each test a new dialog that writes into a temporary directory. Widgets are looked up by
// object name, so renaming one in the dialog makes the lookup return null and breaks the helpers.
class ClockDriftGeneratorDialogTest : public ::testing::Test {
protected:
    ClockDriftGeneratorDialogTest()
    {
        // Must come before the dialog is built, because the dialog takes its folder from these
        // settings and would otherwise start with what an earlier run left.
        QSettings().remove(QStringLiteral("ClockDriftGeneratorDialog"));
        dialog = std::make_unique<ClockDriftGeneratorDialog>(nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("m_folder"))
            ->setText(QString::fromStdString(temp.path().string()));
    }
    template <typename Widget> Widget* child(const char* name) const
    {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    // For the two file name rows the tests read the tooltip, which holds the bare file name.
    QString text(const char* name) const { return child<QLabel>(name)->text(); }
    QString toolTip(const char* name) const { return child<QLabel>(name)->toolTip(); }
    QPushButton* generate() const
    {
        return child<QDialogButtonBox>("m_buttonBox")->button(QDialogButtonBox::Ok);
    }
    // Writes every control a case depends on, so nothing carries over from the previous one. The
    // duration is typed text in minutes ("0.5" is 30 s), codec is a list index (0 gives h264
    // names, 1 h265), and videoStart is in seconds (2 gives "vstart2000ms").
    void set(const char* duration, int height, const char* fps, int codec, bool video, bool audio,
        double videoStart)
    {
        child<QComboBox>("m_duration")->setCurrentText(QString::fromLatin1(duration));
        auto* resolution = child<QComboBox>("m_resolution");
        // Selected by the height stored with the item, so the order of the list does not matter;
        // an unknown height gives -1 and clears the selection.
        resolution->setCurrentIndex(resolution->findData(height));
        child<QComboBox>("m_frameRate")->setCurrentText(QString::fromLatin1(fps));
        child<QComboBox>("m_codec")->setCurrentIndex(codec);
        child<QGroupBox>("m_videoGroup")->setChecked(video);
        child<QGroupBox>("m_audioGroup")->setChecked(audio);
        child<NumericEditWidget>("m_videoStart")->spinBox()->setValue(videoStart);
    }

    TestSupport::TempDir temp;
    std::unique_ptr<ClockDriftGeneratorDialog> dialog;
};

TEST_F(ClockDriftGeneratorDialogTest, EstimatesAndNamesFollowTheControls)
{
    // The defaults are 5 minutes at 120 fps: 5 * 60 * 120 = 36000 frames.
    EXPECT_EQ(text("m_frames"), QStringLiteral("36000  (1920 x 1080 @ 120 fps)"));
    EXPECT_EQ(text("m_fileSize"), QStringLiteral("509 MB"));
    EXPECT_EQ(text("m_generationTime"), QStringLiteral("6.1 min"));
    EXPECT_EQ(toolTip("m_videoFileName"), QStringLiteral("clockDrift_1080p_120Hz_5m_h264.mp4"));
    EXPECT_EQ(toolTip("m_audioFileName"), QStringLiteral("clockDrift_clicktrack_48k_float_5m.wav"));
    EXPECT_EQ(generate()->text(), QStringLiteral("Generate"));

    // In the second case one minute at 30 fps gives 1800 frames, and the start at 2 s adds 2 * 30
    // = 60 lead-in frames that are listed apart. Switching the audio off also puts "silent" into
    // the video's name.
    struct Case {
        const char* duration;
        int height;
        const char* fps;
        int codec;
        bool video, audio;
        double videoStart;
        const char* frames;
        // The audio counts too: 30 s of 48 kHz mono float is 5.76 million bytes, shown as "5 MB"
        // in the case without video.
        const char* size;
        const char* time;
        const char* videoName; // empty: the row is hidden
        const char* audioName;
        // False only in the last case, which has neither a numeric duration nor an output switched
        // on.
        bool enabled;
    } cases[] = {
        { "5", 1080, "120", 1, true, true, 0, "36000  (1920 x 1080 @ 120 fps)", "342 MB", "13.9 min",
            "clockDrift_1080p_120Hz_5m_h265.mp4", "clockDrift_clicktrack_48k_float_5m.wav", true },
        { "1", 720, "30", 0, true, false, 2, "1800  (1280 x 720 @ 30 fps)  + 60 lead-in", "20 MB", "8 s",
            "clockDrift_720p_30Hz_1m_h264_vstart2000ms_silent.mp4", "", true },
        { "0.5", 1080, "120", 0, false, true, 0, "-", "5 MB", "1 s", "",
            "clockDrift_clicktrack_48k_float_30s.wav", true },
        { "abc", 1080, "120", 0, false, false, 0, "-", "0 MB", "0 s", "", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        set(c.duration, c.height, c.fps, c.codec, c.video, c.audio, c.videoStart);
        EXPECT_EQ(text("m_frames"), QLatin1String(c.frames));
        EXPECT_EQ(text("m_fileSize"), QLatin1String(c.size));
        EXPECT_EQ(text("m_generationTime"), QLatin1String(c.time));
        EXPECT_EQ(toolTip("m_videoFileName"), QLatin1String(c.videoName));
        // The dialog is never shown, so isVisible() would be false throughout; isVisibleTo() tells
        // whether the row would show along with the dialog.
        EXPECT_EQ(child<QLabel>("m_videoFileName")->isVisibleTo(dialog.get()), *c.videoName != 0);
        EXPECT_EQ(toolTip("m_audioFileName"), QLatin1String(c.audioName));
        EXPECT_EQ(generate()->isEnabled(), c.enabled);
    }
    set("5", 1080, "120", 0, true, true, 0);
    // The valid settings just restored would enable the button, so it is the folder that disables
    // it: blanks count as no folder.
    child<QLineEdit>("m_folder")->setText(QStringLiteral("   "));
    EXPECT_FALSE(generate()->isEnabled());
}

TEST_F(ClockDriftGeneratorDialogTest, ALongRunIsConfirmedFirst)
{
    set("60", 2160, "120", 1, true, true, 0);
    EXPECT_EQ(text("m_fileSize"), QStringLiteral("15.7 GB"));
    EXPECT_EQ(text("m_generationTime"), QStringLiteral("11.1 h"));
    MessageBoxAnswerer answerer;
    // Queued before the click, because the question is asked and answered inside click().
    answerer.queue(QMessageBox::Cancel);
    generate()->click();
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.texts[0],
        QStringLiteral("Generating this file is estimated to take about 11.1 h, and cannot be "
                       "paused.\n\nStart it now?"));
    // Declining leaves the dialog unaccepted and without a path, so a caller cannot take it for a
    // finished run.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->generatedFilePath().isEmpty());
}

TEST_F(ClockDriftGeneratorDialogTest, GeneratesTheClipAndTheClickTrack)
{
    // Three seconds of 720p at 30 fps.
    set("0.05", 720, "30", 0, true, true, 0);
    MessageBoxAnswerer answerer;
    // The whole generation runs inside click(), which is why the result can be checked right after
    // it.
    generate()->click();
    // A run this short asks nothing. If a message box does come up, its text is printed with the
    // failure.
    EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const QString clip = dialog->generatedFilePath();
    // The file must carry exactly the name the dialog announced, inside the chosen folder.
    EXPECT_EQ(clip, QString::fromStdString(temp.file(toolTip("m_videoFileName").toStdString()).string()));
    QProcess probe;
    // With -count_frames ffprobe decodes the stream and counts, instead of repeating what the
    // container states. The csv option p=0 drops the section name, so the output is the bare
    // number, here 3 s * 30 fps = 90.
    probe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            clip });
    // Also false if ffprobe cannot be started, so the test needs it on the path.
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QStringLiteral("90"));

    // Zeroed because libsndfile wants the format field to be 0 when a file is opened for reading.
    SF_INFO info {};
    SNDFILE* track = sf_open(temp.file(toolTip("m_audioFileName").toStdString()).c_str(), SFM_READ, &info);
    ASSERT_TRUE(track);
    EXPECT_EQ(info.samplerate, 48000);
    EXPECT_EQ(info.channels, 1);
    // A frame holds one sample per channel, so three seconds are 144000 frames.
    EXPECT_EQ(info.frames, 3 * 48000);
    sf_close(track);

    // The folder is remembered for the next opening.
    ClockDriftGeneratorDialog next(nullptr);
    // This second dialog is built without the fixture's clearing of the settings, so it sees what
    // the accepted run stored.
    EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("m_folder"))->text(),
        QString::fromStdString(temp.path().string()));
}

} // namespace
