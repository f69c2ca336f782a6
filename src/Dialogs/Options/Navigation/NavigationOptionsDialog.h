#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;

// The "Pointer & Selection" tab: whether dragging selects, when the crosshair
// shows and which of its lines are drawn, the hover spectrum and whether the
// average spectrum follows the selection; beside them a fixed table of what
// the keyboard modifiers do.
//
// Threads: main thread only.
class NavigationOptionsDialog : public OptionsPage {
    Q_OBJECT

public:
    explicit NavigationOptionsDialog(QWidget* parent = nullptr);

    std::string helpId() const override { return "ref-settings-navigation"; }
    void readOptions() override;
    void OnOK() override;

    // The key's label: its sign, and with withName a blank and its name. This
    // machine's keys are labelled by their short names; macGlyphs gives the
    // symbols of Apple keyboards. Empty for other modifiers.
    static QString modifierKeyLabel(Qt::KeyboardModifier modifier, bool withName, bool macGlyphs = false);

    QCheckBox* m_dragSelects;
    QCheckBox* m_showCrosshair;
    QCheckBox* m_showTimeCursorLine;
    QCheckBox* m_showFrequencyCursorLine;
    QCheckBox* m_showIntensityCursorLine;
    QCheckBox* m_showTimeRangeOnCrosshair;
    // The colour swatches beside the three cursor lines; null without a swatch maker.
    QWidget* m_timeCursorLineColor;
    QWidget* m_frequencyCursorLineColor;
    QWidget* m_intensityCursorLineColor;
    QCheckBox* m_enableHover;
    QCheckBox* m_syncLTASwithSelection;
    QGroupBox* m_LTASgroupBox;
    QLabel* m_dragSelectsLabel;
    QLabel* m_noModClickLabel;
    QLabel* m_controlClickLabel;
    QLabel* m_controlKeyLabel;
    QLabel* m_shiftKeyLabel;
    QLabel* m_altKeyLabel;
    QLabel* m_modifierHelpLabel;

private:
    void fillControls();
    void updateClickLabels();
    void onShowCrosshairToggled(bool on);
    void onShowTimeCursorLineToggled(bool on);
    void onTimeRangeOnCrosshairToggled(bool on);
    void onEnableHoverToggled(bool on);
};
