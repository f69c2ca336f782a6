#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "Dialogs/Options/Base/OptionsPage.h"
#include "Settings/Options/OutputZoomListener.h"

#include <memory>

class ColourMapChoice;
class FontStyleComboBox;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ScaleWidgetController;
class ToolbarFrequencyEditor;

// The "Frequency Scale" page: the range and mapping of the frequency axis, note naming (slider
// labels, accidental, concert pitch, notation system), the background lines of the frequency
// scale and the colouring of the pitch line. Range and mapping are edited on a copy of the
// engine's axis until OnOK; concert pitch and notation change the shared note converter at once.
//
// Threads: main thread only.
class ScaleOptionsDialog : public OptionsPage, public Options::OutputZoomListener {
    Q_OBJECT

public:
    explicit ScaleOptionsDialog(QWidget* parent);
    ~ScaleOptionsDialog() override;

    std::string helpId() const override { return "ref-settings-scale"; }
    void readOptions() override;
    void OnOK() override;

    void frequencyRangeChanged() override;

    const LinLogConverter& workingAxis() const { return m_axis; }
    ColourMapChoice& colourMap() { return *m_colourMap; }

    QLabel* m_titleLabel;
    FontStyleComboBox* m_minNoteCombo;
    FontStyleComboBox* m_maxNoteCombo;
    ToolbarFrequencyEditor* m_editSpinScaleMin;
    ToolbarFrequencyEditor* m_editSpinScaleMax;
    QRadioButton* m_scaleLinearButton;
    QRadioButton* m_scaleLogButton;
    QCheckBox* m_displayNote;
    QCheckBox* m_displayFrequency;
    QRadioButton* m_sharpButton;
    QLabel* m_sharpLabel;
    QRadioButton* m_flatButton;
    QLabel* m_flatLabel;
    NumericEditWidget* m_editSpinConcertPitch;
    QPushButton* m_resetConcertPitch;
    QComboBox* m_pitchNotationList;
    QCheckBox* m_drawTemperedButton;
    QWidget* m_backgroundLineColor;
    QComboBox* m_backgroundLineType;
    NumericEditWidget* m_editSpinLineSpacing;
    QGroupBox* m_colorByFrequencyGroup;
    QCheckBox* m_colorPitchByFrequency;
    QCheckBox* m_colorPianoLabels;
    QCheckBox* m_colorStaffViewNotes;
    QCheckBox* m_colorSliderLabels;

private:
    void buildForm();
    void showLineType();
    int& currentLineType();
    const LinLogConverter& engineAxis() const;

    void onScaleModeToggled();
    void onLineTypeChosen(int type);
    void onNotationChosen(int notation);
    void onConcertPitchChanged(double hz);

    LinLogConverter m_axis { 1.0 };
    std::unique_ptr<ColourMapChoice> m_colourMap;
    ScaleWidgetController* m_controller = nullptr;
    int m_lineTypeLin = 1;
    int m_lineTypeLog = 0;
};
