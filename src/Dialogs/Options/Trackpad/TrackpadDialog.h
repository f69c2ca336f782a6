#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TSYSlider;

// The "Trackpad" tab of the navigation page: directional or simple pinch, the pinch sensitivity
// and the gesture help overlay, with a notice when pinching is off in the system settings.
//
// Threads: main thread only.
class TrackpadDialog : public OptionsPage {
    Q_OBJECT

public:
    explicit TrackpadDialog(QWidget* parent = nullptr);

    std::string helpId() const override { return "ref-settings-trackpad"; }
    void readOptions() override;
    void OnOK() override;

    void updateSensitivityText();
    void updateModifierTexts();
    void resetToDefaults();

    QLabel* m_systemPinchOffLabel;
    QRadioButton* m_directionalPinch;
    QLabel* m_directionalPinchLabel;
    QRadioButton* m_simplePinch;
    QLabel* m_simplePinchLabel;
    QLabel* m_pinchSensitivityLabel;
    TSYSlider* m_pinchSensitivity;
    QLabel* m_pinchSensitivityValue;
    QGroupBox* m_keyModifiersGroupBox;
    QLabel* m_pinchHeaderLabel;
    QLabel* m_noModKeyLabel;
    QLabel* m_noModPinchLabel;
    QLabel* m_flipKeyLabel;
    QLabel* m_flipPinchLabel;
    QCheckBox* m_showGestureHelp;
    QLabel* m_showGestureHelpLabel;
    QPushButton* m_defaultSettingsButton;

private:
    void buildForm();
};
