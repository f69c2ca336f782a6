#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <functional>
#include <vector>

class NumericEditWidget;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QToolButton;

// The "Acoustic" tab of the analyzer view page: what the Long-Term View (spectrogram, pitch) and
// the Short-Term View (spectrum, pitch, unfiltered spectrum, generator resonances, smoothed
// curve) draw, their frequency orientations, the piano and staff beside each, the spectrum fill
// and the text at the cursor. Pane, content, orientation and smoothing controls change the live
// option set at once; the spectrum type, fill, normalisation and text controls wait for OnOK.
// The window re-reads the page after every option change, having applied it first.
//
// Threads: main thread only.
class AnalyzerOutputOptionsDialog : public OptionsPage {
    Q_OBJECT

public:
    explicit AnalyzerOutputOptionsDialog(QWidget* parent = nullptr);

    std::string helpId() const override { return "ref-settings-display"; }
    void readOptions() override;
    void OnOK() override;
    // Shows the live controls as the options stand.
    virtual void updateControls();
    virtual void updateSmoothingRadius();

    QCheckBox* m_longTermViewButton;
    QCheckBox* m_analyzerSpectrogramButton;
    QCheckBox* m_displayPitchOnSpectrogramButton;
    QCheckBox* m_displayMeanPitchOnSpectrogram;
    QCheckBox* m_displaySpectrogramPeaks;
    QCheckBox* m_displaySpectrogramGeneratorResonances;
    QCheckBox* m_pianoOnSpectrogram;
    QCheckBox* m_staffViewOnSpectrogram;
    QRadioButton* m_verticalSpectrogramFrequency;
    QRadioButton* m_horizontalSpectrogramFrequency;
    QCheckBox* m_checkBoxPlaceholder;
    QCheckBox* m_secondarySpectrumButton;
    QCheckBox* m_analyzerSpectrumButton;
    QCheckBox* m_displayPitchOnSpectrumButton;
    QCheckBox* m_unfilteredSpectrumCheckbox;
    QCheckBox* m_resonanceCurveCheckbox;
    QCheckBox* m_displayAverageSpectrumButton;
    QCheckBox* m_pianoOnSpectrum;
    QCheckBox* m_staffViewOnSpectrum;
    QRadioButton* m_verticalSpectrumFrequency;
    QRadioButton* m_horizontalSpectrumFrequency;
    QCheckBox* m_horzSpectrumStacked;
    QGroupBox* m_smoothedCurvesGroupBox;
    QCheckBox* m_smoothedSpectrumCheckbox;
    QCheckBox* m_smoothedAverageSpectraCheckbox;
    NumericEditWidget* m_smoothedCurveRadius;
    QRadioButton* m_radiusRelative;
    QRadioButton* m_radiusAbsolute;
    QToolButton* m_spectrum_outline_only;
    QToolButton* m_spectrum_outline_monochrome_fill;
    QToolButton* m_spectrum_outline_fill;
    QToolButton* m_spectrum_peak_fill;
    QCheckBox* m_useSpectrumTransparency;
    QCheckBox* m_normalizeSpectrumButton;
    QCheckBox* m_trackPitchOn2ndSpectrumButton;
    QCheckBox* m_trackFreqOn2ndSpectrum;
    QCheckBox* m_trackIntensityOn2ndSpectrum;
    QCheckBox* m_trackPitchNoteDisplay;
    QCheckBox* m_displayHarmonicLabels;
    // The colour swatches by their names; null where the host makes none.
    QWidget* m_pitchOnSpectrogramColor;
    QWidget* m_meanPitchColor;
    QWidget* m_spectrogramPeaksColor;
    QWidget* m_spectrogramResonancesColor;
    QWidget* m_pitchOnSpectrumColor;
    QWidget* m_spectrumLineColor;
    QWidget* m_ltasColor;
    QWidget* m_unfilteredSpectrumColor;
    QWidget* m_resonanceCurveColor;
    QWidget* m_smoothedCurveColor;

private:
    struct LiveBox {
        QCheckBox* box;
        std::function<bool()> shown;
        std::function<void(bool)> apply;
    };

    void buildForm();
    void connectControls();
    void refreshGroupIcons();
    void liveRefresh();

    std::vector<LiveBox> m_liveBoxes;
    std::vector<std::pair<QToolButton*, int>> m_spectrumTypes;
};
