#pragma once

#include "Core/Listeners/AppEngineListener.h"
#include "Dialogs/Options/Base/OptionsPage.h"

class NumericEditWidget;
class QCheckBox;
class QRadioButton;
class QLabel;

// The "Note Sliders" page: whether and how the note sliders show, their number, their labels,
// snapping, highlighting, which labels sound during playback and two practice behaviours. It
// edits the note sliders of the active document (the engine's own without one) and the option
// set, both on OnOK; the two label boxes act at once through the main window's commands. The
// page follows the active document: a switch shows the new document's sliders, so an edit is
// never written into a document it was not made for.
//
// Threads: main thread only.
class SliderOptionsDialog : public OptionsPage, public AppEngineListener {
    Q_OBJECT

public:
    explicit SliderOptionsDialog(QWidget* parent);

    std::string helpId() const override { return "ref-settings-sliders"; }
    void readOptions() override;
    void OnOK() override;

    void onSlidersChanged() override;
    void onActiveSessionChanged(FileSession* session) override;

    QLabel* m_titleLabel;
    QCheckBox* m_showSliders;
    QCheckBox* m_slidersSpatial;
    NumericEditWidget* m_editSpinNumSliders;
    QCheckBox* m_displayNote;
    QCheckBox* m_hideMiddleLabels;
    QCheckBox* m_transparentSliders;
    NumericEditWidget* m_editSpinSliderTransparency;
    QCheckBox* m_displayFrequency;
    QCheckBox* m_onlyUndertoneOctaves;
    QRadioButton* m_snapModeNone;
    QRadioButton* m_snapModeTempered;
    QRadioButton* m_snapModePeak;
    QCheckBox* m_highlightNoteBoundaries;
    QCheckBox* m_playbackPlaySliders;
    QCheckBox* m_playTopLabels;
    QCheckBox* m_playBottomLabels;
    QCheckBox* m_playStereo;
    QCheckBox* m_remoteControlSingleSlider;
    QCheckBox* m_pianoSetsSlider;

private:
    void buildForm();
    void applyEnabledRule();
};
