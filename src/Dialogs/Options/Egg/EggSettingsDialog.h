#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <memory>
#include <vector>

class ColourMapChoice;
class NumericEditWidget;
class QCheckBox;
class QLabel;
class QPushButton;

// The EGG page: what the EGG History and the Short-Term Audio / EGG view show, the audio delay,
// how the contact quotient is found and the wavegram colour maps. The analyzer view page keeps it
// without showing it. Its controls are filled from the EGG records before anything is applied,
// so an apply never writes a control's initial state over a stored value.
//
// Threads: main thread only.
class EggSettingsDialog : public OptionsPage {
    Q_OBJECT

public:
    explicit EggSettingsDialog(QWidget* parent = nullptr);
    ~EggSettingsDialog() override;

    std::string helpId() const override { return "ref-settings-display-egg"; }
    void readOptions() override;
    void OnOK() override;
    void updateNumPeriods();
    void resetToDefaults();

    ColourMapChoice& eggColourMap() { return *m_eggColourMap; }
    ColourMapChoice& dEggColourMap() { return *m_dEggColourMap; }

    QCheckBox* m_CQHistoryButton;
    QCheckBox* m_eggHistoryWavegram;
    QCheckBox* m_eggHistoryDEGGWavegram;
    QCheckBox* m_eggHistoryCQ;
    QCheckBox* m_eggHistoryDEGGMax;
    QCheckBox* m_eggHistoryDEGGMin;
    QCheckBox* m_showSecondaryShortTermEGG;
    QCheckBox* m_shortTermAudioEggButton;
    QCheckBox* m_shortTermAudio;
    QCheckBox* m_shortTermAudioDerivative;
    QCheckBox* m_shortTermEGG;
    QCheckBox* m_shortTermDEGG;
    QCheckBox* m_cyclePosCursor;
    QCheckBox* m_eggOnTop;
    NumericEditWidget* m_audioDelay;
    NumericEditWidget* m_numPeriods;
    QCheckBox* m_invertAudioDisplayPolarity;
    QCheckBox* m_invertEGGDisplayPolarity;
    NumericEditWidget* m_smoothingRadius;
    QCheckBox* m_usedEGGPeaks;
    QLabel* m_criterionLevelLabel;
    NumericEditWidget* m_criterionLevelWidget;
    QPushButton* m_defaultSettingsButton;

private:
    struct Flag {
        QCheckBox* box;
        bool* field;
    };

    void buildForm();
    std::vector<Flag> flags();
    void fillCriterionControls();

    std::unique_ptr<ColourMapChoice> m_eggColourMap;
    std::unique_ptr<ColourMapChoice> m_dEggColourMap;
};
