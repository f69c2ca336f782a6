// The normalize dialog over real mono, stereo and EGG documents, and the normalize that follows.
#include "Dialogs/Export/Edits/NormalizeDialog.h"

#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <sndfile.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// Gives each test the engine and its options from SessionTest, plus a tone opened as a real
// document. The dialog is not run modally: a test builds it, sets its widgets by object name and
// clicks a button, so the results can be checked on the next line.
class NormalizeDialogTest : public SessionTest {
protected:
    SessionHandle* openTone(const char* name, int channels)
    {
        const auto path = temp.file(name);
        // 16000 frames at 8000 Hz make two seconds, so the selection from 4000 to 12000 used below
        // lies inside the file.
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, 8000, 16000);
        return open(path);
    }
    template <typename Widget> static Widget* child(NormalizeDialog& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }
    static void ok(NormalizeDialog& dialog)
    {
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
};

TEST_F(NormalizeDialogTest, TheStoredLevelPicksItsItemOrTheLoudest)
{
    SessionHandle* window = openTone("mono.wav", 1);
    // -3.0 and -24.0 match an item of the list. -4.0 matches none, and the list then shows the
    // loudest item, 0.0 dB, rather than the nearest one.
    struct Case {
        double stored;
        const char* item;
    } cases[] = { { -3.0, "-3.0 dB" }, { -4.0, "0.0 dB (loudest)" }, { -24.0, "-24.0 dB (quietest)" } };
    for (const Case& c : cases) {
        // Has to be stored before the dialog is built, since the item is already picked when the
        // constructor returns.
        options().normalizeToDB = c.stored;
        NormalizeDialog dialog(window, nullptr);
        EXPECT_EQ(child<QComboBox>(dialog, "m_newAmplitudeCtrl")->currentText(), QLatin1String(c.item));
    }
}

TEST_F(NormalizeDialogTest, AMonoFileStoresTheLevelButNotTheChannelFlag)
{
    SessionHandle* window = openTone("mono.wav", 1);
    // Stored as true, so that writing the unchecked box back for a mono file would show as a
    // change.
    options().normalizeStereoSeparately = true;
    window->setSelection({ 4000, 12000 });
    NormalizeDialog dialog(window, nullptr);
    EXPECT_EQ(dialog.range(), FrameRange(4000, 12000));
    // The tone peaks at half of full scale: 20 * log10(0.5) is -6.02, shown with one decimal.
    EXPECT_EQ(child<QLabel>(dialog, "m_currentAmplitudeCtrl")->text(), QStringLiteral("-6.0 dB"));
    auto* box = child<QCheckBox>(dialog, "m_separateStereoChannelsCheckbox");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    // setChecked works on a disabled box too, so box and option now differ and OK has to leave the
    // option alone.
    box->setChecked(false);
    auto* levels = child<QComboBox>(dialog, "m_newAmplitudeCtrl");
    levels->setCurrentIndex(levels->findText(QStringLiteral("-1.0 dB")));
    ok(dialog);
    EXPECT_DOUBLE_EQ(options().normalizeToDB, -1.0);
    EXPECT_TRUE(options().normalizeStereoSeparately);

    // What the command then does with the choices.
    window->normalizeSelection(dialog.independent(), float(dialog.level()));
    // Mono has one float per frame, so 8000 samples cover exactly the selection from 4000 to
    // 12000.
    std::vector<float> samples(8000);
    window->fileManager().readFrames(samples.data(), 4000, 8000, false, false);
    float peak = 0.0f;
    for (float v : samples)
        peak = std::max(peak, std::fabs(v));
    // -1 dB is 10^(-1/20) = 0.891 of full scale.
    EXPECT_NEAR(peak, 0.891, 0.001);
}

TEST_F(NormalizeDialogTest, StereoAndEggFiles)
{
    struct Case {
        int32_t channelFormat;
        bool enabled;
        bool storesFlag;
    } cases[] = { { Stereo, true, true }, { AudioLeftEggRight, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channelFormat);
        SessionHandle* window = openTone("stereo.wav", 2);
        // Set before the dialog is built, because the format decides whether the box is enabled.
        window->fileManager().setChannelFormat(c.channelFormat);
        options().normalizeStereoSeparately = false;
        NormalizeDialog dialog(window, nullptr);
        // The whole track without a selection.
        EXPECT_EQ(dialog.range(), FrameRange(0, 16000));
        EXPECT_EQ(child<QLabel>(dialog, "m_currentAmplitudeCtrl")->text(),
            QStringLiteral("Left: %1 dB, Right: %1 dB").arg(QLocale::system().toString(-6.0, 'f', 1)));
        auto* box = child<QCheckBox>(dialog, "m_separateStereoChannelsCheckbox");
        EXPECT_EQ(box->isEnabled(), c.enabled);
        // With the EGG format this ticks a disabled box: independent() still reports the tick, but
        // OK leaves the stored flag false.
        box->setChecked(true);
        ok(dialog);
        EXPECT_TRUE(dialog.independent());
        EXPECT_EQ(options().normalizeStereoSeparately, c.storesFlag);
    }
}

TEST_F(NormalizeDialogTest, CancelStoresNothing)
{
    SessionHandle* window = openTone("mono.wav", 1);
    options().normalizeToDB = -0.5;
    NormalizeDialog dialog(window, nullptr);
    // Moves the choice first, so that a Cancel which stored it could be noticed.
    child<QComboBox>(dialog, "m_newAmplitudeCtrl")->setCurrentIndex(9);
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_DOUBLE_EQ(options().normalizeToDB, -0.5);
}

} // namespace
