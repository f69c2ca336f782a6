#pragma once

#include "Core/Listeners/AppEngineListener.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogListener.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/SchemaEditorBase.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Controls/AdjustedComboBox.h"
#include "Widgets/Controls/AdjustedPushButton2.h"

#include <vector>

class DeviceOptionsDialogParent;
class DeviceOptionsManager;
class NumericEditWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
namespace Options {
class KalventGraphOptions;
}

// The "Analyzer Settings" page: FFT sizes of spectrogram and spectrum, their
// time windows and how these are entered, the window function, the averaging
// of the live spectrum, and the window, range and thresholds of the pitch
// detector. Every control edits a working copy of the live analysis record;
// OnOK writes the page's fields back and asks for a scale update of all
// documents. Beside the controls the page shows what the settings amount to
// at the sample rate the analysis will run at. The profile row at its foot
// picks, reloads, saves, renames and deletes named analysis profiles in a copy
// of the program's table, which OnOK puts in force.
//
// Threads: main thread only. The analysis threads work on copies of the record.
class AnalyzerInputOptionsDialog : public OptionsPage,
                                   public DeviceOptionsDialogListener,
                                   public AppEngineListener,
                                   public SchemaEditorBase<Options::AnalyzerData, FontStyleComboBox,
                                       AnalyzerDataSchemaManager> {
    Q_OBJECT

public:
    explicit AnalyzerInputOptionsDialog(DeviceOptionsDialogParent* parent);

    std::string helpId() const override { return "ref-settings-analyzer"; }
    void readOptions() override;
    void OnOK() override;

    void samplingRateChanged() override;
    void onActiveSessionChanged(FileSession* session) override;
    void onFileOpened(FileSession* session) override;

    // The active document's rate when it holds audio, else the device settings' rate.
    int currentSampleRate() const;
    // Copies the record into the working record and refills the controls.
    void loadSchema(const Options::AnalyzerData& record);
    const Options::AnalyzerData& workingRecord() const { return m_working; }

    // SchemaEditorBase.
    void applySchema(const Options::AnalyzerData& record) override { loadSchema(record); }
    void schemaApplied() override { SetModified(); }
    void itemAdded(int row, const std::string& name, const Options::AnalyzerData& record) override;

    // The form's controls, by their object names.
    FontStyleComboBox* m_frequencyResolution;
    QLabel* m_pointsPerTransform;
    FontStyleComboBox* m_frequencyResolutionHD;
    QLabel* m_pointsPerTransformHDCtrl;
    QLabel* m_spectrogramWindowLabel;
    QLabel* m_spectrumWindowLabel;
    FontStyleComboBox* m_timeResolutionType;
    NumericEditWidget* m_updatesPerSecondCtrl;
    NumericEditWidget* m_updatesPerSecondCtrl2;
    QCheckBox* m_linkTimeWindows;
    QLabel* m_samplesPerBufferCtrl;
    FontStyleComboBox* m_windowFunction;
    NumericEditWidget* m_avgSpectrumPitchDuration;
    QLabel* m_ltasResolutionLabel;
    NumericEditWidget* m_ltasTimeResolution;
    FontStyleComboBox* m_pitchResolutionCombo;
    QLabel* m_pitchSamplesPerBufferCtrl;
    NumericEditWidget* m_lowestFrequency;
    NumericEditWidget* m_highestFrequency;
    NumericEditWidget* m_minimumClarity;
    NumericEditWidget* m_minimumIntensity;
    QCheckBox* m_preferHarmonicFundamental;
    AdjustedComboBox* schemeListCombo;
    AdjustedPushButton2* m_manageProfileButton;

private:
    void buildForm();
    void buildProfileRow(QLayout* layout, QWidget* parent);
    void initControls();
    void updateControls();
    void updateResolutionDisplays(bool frequencyPart, bool pitchPart);
    void fillFftSizeCombo(FontStyleComboBox* combo, QLabel* label, int selected, int greyed);
    void updateTimeWindowControls();
    void updateWindowSummary();
    void updatePitchWindowLabel();
    void fillPitchWindowCombo();
    void applyToLiveRecord();

    void onSpectrogramResolutionChanged();
    void onSpectrumResolutionChanged();
    void onTimeWindowFormatChanged();
    void onLinkTimeWindowsClicked();
    void onSpectrogramWindowChanged(double value);
    void onSpectrumWindowChanged(double value);
    void onPitchWindowChanged();
    void onPitchRangeChanged();

    DeviceOptionsDialogParent* m_parent;
    Options::KalventGraphOptions* m_options;
    Options::AnalyzerData m_working;
    DeviceOptionsManager* m_deviceOptions;
    std::vector<int> m_sizes;
    int m_spectrogramSizeIndex = 0;
    int m_spectrumSizeIndex = 0;
    bool m_initialised = false;
    bool m_refreshing = false;
    bool m_applying = false;
};
