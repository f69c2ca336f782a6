/*
 * Checks which playback settings are stored at once and which wait for OnOK. Volumes, speed, pitch
 * compensation and device choices reach the options or the device manager as soon as a control
 * changes, while the instrument and loop choices are held back until the page is applied. Two
 * doubles watch the page: the window counts option notices and device applies, and the host counts
 * volume notices and frequency stops. Tests set the stored values first, make the page and then
 * work its controls.
 */
#include "Dialogs/Options/Playback/PlaybackSettingsDialog.h"

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Devices/DevicePagesHostDouble.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Instruments/MidiInstrumentCombo.h"
#include "Widgets/Sliders/TSYSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The settings window as the page sees it; it counts the option notices it hears.
class WindowDouble : public QWidget, public DeviceOptionsDialogParent, public Options::OptionsChangeListener {
public:
    // The window listens to the engine's options from here until its destructor runs, so the
    // engine must outlive it.
    explicit WindowDouble(AppEngine& engine)
        : m_engine(engine)
    {
        m_engine.getOptions().addOptionsChangeListener(this);
    }
    ~WindowDouble() override { m_engine.getOptions().removeOptionsChangeListener(this); }
    DeviceOptionsManager* getDeviceOptions() override { return &m_engine.getDeviceOptions(); }
    // The apply is counted and nothing else, so tests see that it was asked for without a device
    // being opened.
    void applyDeviceOptions(bool, const char*) override { ++applies; }
    void notifySamplingRateChanged(DeviceOptionsDialogListener*) override { }
    void optionsChanged() override
    {
        ++notices;
        if (onNotice)
            onNotice();
    }
    int applies = 0;
    int notices = 0;
    // Runs inside the notice itself, which lets a test look at the page while OnOK is still at
    // work. It may stay empty.
    std::function<void()> onNotice;

private:
    AppEngine& m_engine;
};

// The engine belongs to the base class, so it is destroyed after the window, whose destructor
// still needs it to remove its listener.
class PlaybackPageTest : public LivePageTest<PlaybackSettingsDialog> {
protected:
    PlaybackPageTest()
    {
        DeviceOptionsManager& devices = engine.getDeviceOptions();
        // With the volumes at full the sliders start at 500, so setting one to 250 is a real
        // change and gives a signal.
        devices.playbackVolume = 1.0f;
        devices.pianoVolume = 1.0f;
        devices.overtoneVolume = 1.0f;
        devices.recordingPlaybackVolume = 1.0f;
        devices.vowelChartVolume = 1.0f;
        window = std::make_unique<WindowDouble>(engine);
    }
    DeviceOptionsManager& devices() { return engine.getDeviceOptions(); }
    PlaybackSettingsDialog& makePage() { return LivePageTest::makePage(window.get()); }

    DevicePagesHostDouble host;
    std::unique_ptr<WindowDouble> window;
};

TEST_F(PlaybackPageTest, EachVolumeSliderStoresItsFraction)
{
    // Each row pairs a slider with the attribute it must write, both as member pointers, so one
    // loop can cover the five sliders on a fresh page each time.
    const struct {
        const char* name;
        TSYSlider* PlaybackSettingsDialog::*slider;
        float DeviceOptionsManager::*attribute;
        const char* toolTip;
    } cases[] = {
        { "pianoVolume", &PlaybackSettingsDialog::m_pianoVolume, &DeviceOptionsManager::pianoVolume,
            "Volume for piano and note slider fundamentals: 50%" },
        { "overtoneVolume", &PlaybackSettingsDialog::m_overtoneVolume, &DeviceOptionsManager::overtoneVolume,
            "Volume for harmonics and subharmonics: 50%" },
        { "recordingPlaybackVolume", &PlaybackSettingsDialog::m_recordingPlaybackVolume,
            &DeviceOptionsManager::recordingPlaybackVolume,
            "Volume for playing recorded audio content: 50%" },
        { "vowelChartVolume", &PlaybackSettingsDialog::m_vowelChartVolume,
            &DeviceOptionsManager::vowelChartVolume,
            "Volume for Vowel Chart and Sound Generator live playback: 50%" },
        { "playbackVolume", &PlaybackSettingsDialog::m_masterVolume, &DeviceOptionsManager::playbackVolume,
            "Master Volume for all audio playback: 50%" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaybackSettingsDialog& p = makePage();
        TSYSlider* slider = p.*c.slider;
        // The slider counts in steps of 1/500, so 250 is stored as 250 / 500 = 0.5 and shown as
        // 50%.
        EXPECT_EQ(slider->maximum(), 500);
        slider->setFocus();
        slider->setValue(250);
        EXPECT_FLOAT_EQ(devices().*c.attribute, 0.5f);
        EXPECT_EQ(slider->toolTip(), c.toolTip);
        EXPECT_TRUE(p.isModified());
        // Put back to full so that the page of the next row starts from the same state.
        devices().*c.attribute = 1.0f;
    }
    // Only the master slider makes the main windows report the new volume.
    EXPECT_EQ(host.volumeNotices, 1);
}

TEST_F(PlaybackPageTest, SlidersRoundStoredFractions)
{
    // 0.0031 * 500 = 1.55, which rounds to step 2; cutting off the decimals would give 1.
    devices().pianoVolume = 0.0031f;
    PlaybackSettingsDialog& p = makePage();
    EXPECT_EQ(p.m_pianoVolume->value(), 2);
    // Step 1 is stored as 1 / 500 = 0.002, so a stored fraction takes on the slider's steps once
    // the slider is moved.
    p.m_pianoVolume->setValue(1);
    EXPECT_FLOAT_EQ(devices().pianoVolume, 0.002f);
    QTest::keyClick(p.m_masterVolume, Qt::Key_End);
    EXPECT_FLOAT_EQ(devices().playbackVolume, 1.0f);
    EXPECT_EQ(p.m_masterVolume->toolTip(), "Master Volume for all audio playback: 100%");
}

TEST_F(PlaybackPageTest, AVolumeChangedInTheMainWindowShowsWithoutAnEdit)
{
    PlaybackSettingsDialog& p = makePage();
    devices().playbackVolume = 0.3f;
    host.emitVolumeChanged();
    // 0.3 * 500 = 150.
    EXPECT_EQ(p.m_masterVolume->value(), 150);
    EXPECT_EQ(p.m_masterVolume->toolTip(), "Master Volume for all audio playback: 30%");
    EXPECT_FALSE(p.isModified());
    // The page must not answer a notice with one of its own, or the page and the main windows
    // would keep telling each other about the same change.
    EXPECT_EQ(host.volumeNotices, 0);
}

TEST_F(PlaybackPageTest, TypedSpeedIsStoredAndResetRestoresIt)
{
    PlaybackSettingsDialog& p = makePage();
    window->show();
    NumericEditSpinBox* spin = p.m_playbackSpeed->spinBox();
    spin->setFocus();
    // With the old text selected, the typed digit replaces it instead of being added to it, and
    // Return ends the edit.
    spin->selectAll();
    QTest::keyClicks(spin, "3");
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(options().playbackSpeed, 3.0);
    EXPECT_DOUBLE_EQ(options().lastCustomPlaybackSpeed, 3.0);
    // The window is not told of a typed speed, so nothing is read back into the editor.
    EXPECT_EQ(window->notices, 0);
    p.m_resetPlaybackSpeed->click();
    EXPECT_DOUBLE_EQ(options().playbackSpeed, 1.0);
    // Reset goes back to normal speed but keeps the last custom speed, so the typed 3 is not lost.
    EXPECT_DOUBLE_EQ(options().lastCustomPlaybackSpeed, 3.0);
    // Unlike a typed speed, a reset does notify the window, and the editor shows the new value
    // afterwards.
    EXPECT_EQ(window->notices, 1);
    EXPECT_DOUBLE_EQ(spin->value(), 1.0);
}

TEST_F(PlaybackPageTest, PitchCompensationIsStoredAtOnce)
{
    options().useTimeStretchPlayback = false;
    PlaybackSettingsDialog& p = makePage();
    p.m_usePitchCompensatedPlayback->click();
    // The option changes with the click, without OnOK, yet the page still counts as modified.
    EXPECT_TRUE(options().useTimeStretchPlayback);
    EXPECT_TRUE(p.isModified());
}

TEST_F(PlaybackPageTest, InstrumentsAndLoopWaitForOnOK)
{
    // Both instruments start at program 0, so the value -1 expected below can only come from the
    // choice of the sine generator.
    devices().midiOutInstrument = 0;
    devices().tonePlayerInstrument = 0;
    options().loopSelection = true;
    PlaybackSettingsDialog& p = makePage();
    EXPECT_EQ(p.m_midiOutInstrument->currentProgram(), 0);
    // The first entry is the sine generator.
    p.m_overtoneInstrument->setCurrentIndex(0);
    p.m_loopSelection->click();
    // Until OnOK runs, the stored values are the old ones and just the modified flag shows the
    // edits.
    EXPECT_EQ(devices().tonePlayerInstrument, 0);
    EXPECT_TRUE(options().loopSelection);
    EXPECT_TRUE(p.isModified());
    p.OnOK();
    EXPECT_EQ(devices().tonePlayerInstrument, -1);
    // The MIDI instrument was not touched, so applying the page writes back the value it already
    // had.
    EXPECT_EQ(devices().midiOutInstrument, 0);
    EXPECT_FALSE(options().loopSelection);
    EXPECT_FALSE(p.isModified());
    EXPECT_EQ(window->notices, 1);
}

TEST_F(PlaybackPageTest, OnOKDoesNotApplyItselfAgainThroughItsNotice)
{
    PlaybackSettingsDialog& p = makePage();
    p.SetModified();
    // Starts as true so that the test also fails if the notice never arrives.
    bool modifiedDuringNotice = true;
    window->onNotice = [&] { modifiedDuringNotice = p.isModified(); };
    p.OnOK();
    // The flag must be cleared before the notice goes out. A page that still counted as modified
    // at that point could be applied a second time from inside its own OnOK.
    EXPECT_FALSE(modifiedDuringNotice);
}

TEST_F(PlaybackPageTest, ReadOptionsRefillsTheStoredControls)
{
    PlaybackSettingsDialog& p = makePage();
    // The options are changed without a notice, so the controls can only get these values from
    // readOptions.
    options().loopSelection = false;
    options().playbackSpeed = 0.5;
    options().useTimeStretchPlayback = false;
    devices().vowelChartVolume = 0.2f;
    p.readOptions();
    EXPECT_FALSE(p.m_loopSelection->isChecked());
    EXPECT_DOUBLE_EQ(p.m_playbackSpeed->spinBox()->value(), 0.5);
    EXPECT_FALSE(p.m_usePitchCompensatedPlayback->isChecked());
    // 0.2 * 500 = 100.
    EXPECT_EQ(p.m_vowelChartVolume->value(), 100);
    EXPECT_FALSE(p.isModified());
}

TEST_F(PlaybackPageTest, MidiDeviceListsShowTheStoredSelection)
{
    // The names and the selection are set before the page is made, because the page fills its
    // lists from them.
    devices().setMidiOutNames({ "Synth", "Port A" });
    devices().setMidiInNames({ "Keyboard" });
    devices().setMidiOutIndex(1);
    PlaybackSettingsDialog& p = makePage();
    EXPECT_EQ(p.m_midiOutputDevice->count(), 2);
    EXPECT_EQ(p.m_midiOutputDevice->currentText(), "Port A");
    EXPECT_EQ(p.m_midiInputDevice->currentText(), "Keyboard");
    p.m_midiOutputDevice->setCurrentIndex(0);
    EXPECT_EQ(devices().getSelectedMidiOutName(), "Synth");
    // Choosing a device is applied at once, and sounding tones are stopped at least once on the
    // way; the exact number of stops is left open.
    EXPECT_EQ(window->applies, 1);
    EXPECT_GE(host.frequencyStops, 1);
    EXPECT_TRUE(p.isModified());
}

TEST_F(PlaybackPageTest, ChoosingARepeatedOutputNameSelectsTheFirst)
{
    // The list owns its devices through unique_ptr, so it has to be moved into the manager. Two
    // entries share a name on purpose.
    DeviceOptionsManager::DeviceList outputs;
    for (const char* name : { "Speakers", "Headphones", "Speakers" })
        outputs.push_back(std::make_unique<DeviceInfoPortAudio>(name, 8, 48000, 0));
    devices().setOutputDevices(std::move(outputs));
    devices().setOutputDeviceIndex(1);
    PlaybackSettingsDialog& p = makePage();
    EXPECT_EQ(p.m_waveOutputDevice->currentIndex(), 1);
    p.m_waveOutputDevice->setCurrentIndex(2);
    // The choice is looked up by name: entry 2 is called "Speakers", and the first device of that
    // name is number 0. The list then moves to entry 0 as well, so it shows what was really
    // selected.
    EXPECT_EQ(devices().getSelectedOutputIndex(), 0);
    EXPECT_EQ(p.m_waveOutputDevice->currentIndex(), 0);
}

} // namespace
