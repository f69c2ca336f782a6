#pragma once

#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Dialogs/Options/Recording/RecordingSettingsBase.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogListener.h"

#include <functional>

class DeviceOptionsDialogParent;
class DeviceOptionsManager;
class FontStyleComboBox;
class LevelMeterSlider;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Audio" tab of the recording page: input device, first device channel, input volume, the
// format of new recordings, the format of the active document with its displayed channels, and
// the temp folder with its free space. Device and format lists edit the engine's live device
// settings at once; the temp folder is taken only once its edit is finished (or the page is
// left), after a missing folder was offered for creation.
//
// Threads: main thread only. The device settings belong to the engine and outlive the page.
class RecordingSettingsDialog : public OptionsPage,
                                public DeviceOptionsDialogListener,
                                public AppEngineListener,
                                public RecordingSettingsBase {
    Q_OBJECT

public:
    explicit RecordingSettingsDialog(DeviceOptionsDialogParent* parent);

    std::string helpId() const override { return "ref-settings-recording"; }
    void readOptions() override;
    void OnOK() override;
    bool OnKillActive() override;

    void samplingRateChanged() override;
    void devicesChanged() override;
    void onActiveSessionChanged(FileSession* session) override;
    void onFileOpened(FileSession* session) override;

    // The question whether to create a missing folder, and the warning that it could not be
    // made; tests replace them.
    std::function<bool(const QString& question)> askYesNo;
    std::function<void(const QString& title, const QString& text)> warn;
    // The folder browser: the chosen folder, empty when cancelled.
    std::function<QString(const QString& caption, const QString& start)> chooseFolder;

    QComboBox* m_inputSources;
    QLabel* m_firstChannelLabel;
    FontStyleComboBox* m_firstChannelSelector;
    QLabel* m_recordingVolumeLabel;
    LevelMeterSlider* m_inputVolumeSlider;
    QCheckBox* m_enableASIO;
    QCheckBox* m_enableSoftwarePlaythrough;
    QLabel* m_samplingRateLabel;
    QComboBox* m_inputSamplingRate;
    FontStyleComboBox* m_channels;
    QComboBox* m_inputBitDepth;
    QLabel* m_currentSamplingRateLabel;
    QComboBox* m_spacerCombo1;
    FontStyleComboBox* m_channelDisplay;
    QLabel* m_currentSampleSizeLabel;
    QComboBox* m_spacerCombo2;
    QLabel* m_tempFolderLabel;
    QLabel* m_freeSpaceControl;
    QLineEdit* m_tempFolderControl;
    QPushButton* m_selectTempFolderButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void fillInputSources();
    void showSelectedInput();
    void fillFirstChannels();
    void refreshFormats();
    void fillDisplayModes();
    void refreshCurrentSettings();
    void refreshFreeSpace();
    void showInputVolume();
    void updateVolumeToolTip();

    void onInputSourceChosen(int index);
    void onSamplingRateChosen(int index);
    void onBitDepthChosen(int index);
    void onChannelFormatChosen(int index);
    void onDisplayModeChosen(int index);
    void onFirstChannelChosen(int index);
    void onVolumeChanged(int value);
    void onBrowse();
    void onTempFolderEdited();
    // Makes the edit an absolute folder path and, when that folder is missing, offers to create
    // it; true when the folder exists afterwards or the edit names the stored folder.
    bool confirmTempFolder();
    bool tempFolderIsStored() const;

    DeviceOptionsDialogParent* m_parent;
    DeviceOptionsManager* m_deviceOptions;
    WaveFormat m_currentFormat;
};
