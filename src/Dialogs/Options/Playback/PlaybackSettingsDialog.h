#pragma once

#include "Audio/Midi/MidiTonePlayer2.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogListener.h"
#include "Widgets/Instruments/MidiInstrumentComboParent.h"

class CircularButton;
class DeviceOptionsDialogParent;
class DeviceOptionsManager;
class MidiInstrumentCombo;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SpeakerTest;
class TSYSlider;

// The "Playback" page: the volumes of the five playback paths, the instruments of the piano and
// of the note-slider harmonics, loop playback, playback speed with pitch compensation, and the
// wave, MIDI output and MIDI input devices with their tests. Volumes, speed, pitch compensation
// and devices act on the engine as they change; instruments and the loop flag wait for OnOK.
// The speaker test plays without blocking the page and is cut off when its stream overruns.
//
// Threads: main thread only. The device settings belong to the engine and outlive the page; the
// preview player lives as long as the page.
class PlaybackSettingsDialog : public OptionsPage,
                               public MidiInstrumentComboParent,
                               public DeviceOptionsDialogListener {
    Q_OBJECT

public:
    explicit PlaybackSettingsDialog(QWidget* parent);
    ~PlaybackSettingsDialog() override;

    std::string helpId() const override { return "ref-settings-playback"; }
    void readOptions() override;
    void OnOK() override;

    void onInstrumentChanged() override;
    void stopInstrumentPreview(bool immediately) override;
    void previewInstrument(MidiInstrumentCombo* combo, bool isInstrument, int program) override;

    void devicesChanged() override;

    // Plays "speakertest.ogg" from beside the program.
    void runSpeakerTest();
    SpeakerTest& speakerTest() { return *m_speakerTest; }
    MidiTonePlayer2& previewPlayer() { return m_previewPlayer; }

    QLabel* m_titleLabel;
    TSYSlider* m_pianoVolume;
    MidiInstrumentCombo* m_midiOutInstrument;
    QLabel* m_overtoneInstrumentLabel;
    TSYSlider* m_overtoneVolume;
    MidiInstrumentCombo* m_overtoneInstrument;
    TSYSlider* m_recordingPlaybackVolume;
    TSYSlider* m_vowelChartVolume;
    TSYSlider* m_masterVolume;
    QCheckBox* m_loopSelection;
    QLabel* m_playbackSpeedLabel;
    NumericEditWidget* m_playbackSpeed;
    QPushButton* m_resetPlaybackSpeed;
    QCheckBox* m_usePitchCompensatedPlayback;
    QLabel* m_waveOutputDeviceLabel;
    QComboBox* m_waveOutputDevice;
    CircularButton* m_testWaveOutputButton;
    QComboBox* m_midiOutputDevice;
    CircularButton* m_testMidiOutputButton;
    QComboBox* m_midiInputDevice;

private:
    void buildForm();
    void fillDeviceLists();
    void fillWaveOutputs();
    void updateVolumeToolTips();
    void showMasterVolume();

    void onPathVolumeChanged(TSYSlider* slider);
    void onMasterVolumeChanged();
    void onPlaybackSpeedChanged(double speed);
    void onResetPlaybackSpeed();
    void onPitchCompensationToggled(bool on);
    void onWaveOutputChosen(int index);
    void onMidiDeviceChosen(bool output, int index);

    DeviceOptionsDialogParent* m_parent;
    DeviceOptionsManager* m_deviceOptions;
    MidiTonePlayer2 m_previewPlayer;
    SpeakerTest* m_speakerTest;
};
