#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"
#include "Settings/Options/OptionsChangeListener.h"

class NumericEditWidget;
class QCheckBox;
class QLabel;

// The "Peaks" page: marks of the strongest spectral peaks of each frame on the spectrogram, their
// number, the intensity below which peaks are ignored, the frequency range searched and their
// colour. It edits the live option set and follows changes made to it elsewhere. The analyzer
// view page keeps it without showing it.
//
// Threads: main thread only.
class SpectrogramPeaksSettings : public OptionsPage, public Options::OptionsChangeListener {
    Q_OBJECT

public:
    explicit SpectrogramPeaksSettings(QWidget* parent = nullptr);

    std::string helpId() const override { return "ref-settings-display-peaks"; }
    void readOptions() override;
    void OnOK() override;
    void optionsChanged() override { readOptions(); }

    QCheckBox* m_displaySpectrogramPeaks;
    QWidget* m_spectrogramPeaksColor;
    NumericEditWidget* m_numPeaks;
    NumericEditWidget* m_minIntensity;
    QLabel* m_frequencyLabel;
    NumericEditWidget* m_minFrequency;
    QLabel* m_toLabel;
    NumericEditWidget* m_maxFrequency;
    QCheckBox* m_useSmoothedCurves;
};
