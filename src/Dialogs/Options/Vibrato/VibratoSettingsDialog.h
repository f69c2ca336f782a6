#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <vector>

class NumericEditWidget;
class QCheckBox;
class QFrame;
class QPushButton;

// The vibrato page: what the vibrato view shows (rate and extent with their axis ranges, the mean
// pitch, the cycles and the current cycle), the cycle detection parameters and the vibrato time
// resolution. The analyzer view page keeps it without showing it. Its boxes show the stored
// values, so an apply writes back only what the user changed.
//
// Threads: main thread only.
class VibratoSettingsDialog : public OptionsPage {
    Q_OBJECT

public:
    explicit VibratoSettingsDialog(QWidget* parent = nullptr);

    std::string helpId() const override { return "ref-settings-display-vibrato"; }
    void readOptions() override;
    void OnOK() override;

    void fillControls();
    void syncViewCheckBoxes(bool recompute);
    void updateViewEnabling();
    void resetToDefaults();

    QFrame* m_vibratoViewFrame;
    QCheckBox* m_displayVibratoView;
    QCheckBox* m_showRate;
    QWidget* m_vibratoRateColor;
    NumericEditWidget* m_rateFrom;
    NumericEditWidget* m_rateTo;
    QCheckBox* m_showExtent;
    QWidget* m_vibratoExtentColor;
    NumericEditWidget* m_extentFrom;
    NumericEditWidget* m_extentTo;
    QCheckBox* m_showMeanPitch;
    QWidget* m_meanPitchColor;
    QCheckBox* m_showVibratoCycles;
    QWidget* m_cyclesColor;
    QCheckBox* m_highlightCurrentCycle;
    NumericEditWidget* m_meanInterval;
    NumericEditWidget* m_minimumPeriod;
    NumericEditWidget* m_peakThreshold;
    NumericEditWidget* m_maxMeanStep;
    NumericEditWidget* m_vibratoTimeResolution;
    QPushButton* m_defaultSettingsButton;

private:
    void buildForm();
    std::vector<NumericEditWidget*> editors() const;
    void onViewBoxClicked();
    void onRateOrExtentClicked();
};
