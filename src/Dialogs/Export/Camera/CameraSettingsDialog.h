#pragma once

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QSlider;
class QVBoxLayout;
class UvcCameraControls;
struct UvcControlInfo;

// The "Camera Settings" dialog: one row per image control the USB camera offers (exposure,
// focus and zoom, white balance, the picture controls), each change written to the camera at
// once; Restore Defaults writes the camera's own defaults through the rows. There is nothing to
// apply or undo. Main thread only; the writes are synchronous device requests. The dialog owns
// the controls, and with them the open device.
class CameraSettingsDialog : public QDialog {
    Q_OBJECT
public:
    CameraSettingsDialog(const QByteArray& cameraId, const QString& cameraName, QWidget* parent);
    // Over controls opened elsewhere (a device double in tests).
    CameraSettingsDialog(std::unique_ptr<UvcCameraControls> controls, QWidget* parent);
    ~CameraSettingsDialog() override;

    bool hasAdjustableSettings() const { return m_hasAdjustableSettings; }
    void restoreDefaults();
    // The text of a value label: exposure as a shutter time, white balance in kelvin.
    static QString valueText(int id, int value);

    void done(int result) override;

private:
    void buildControls();
    void addSliderRow(QFormLayout* form, const UvcControlInfo& info);
    void addCheckBoxRow(QFormLayout* form, const UvcControlInfo& info);
    void addComboRow(QFormLayout* form, const UvcControlInfo& info);
    void applyAuto(int automatic, int manual, bool on);
    void sizeToContent();
    QString rowLabel(int id) const;

    std::unique_ptr<UvcCameraControls> m_controls;
    bool m_hasAdjustableSettings = false;
    QVBoxLayout* m_mainLayout = nullptr;
    QHash<int32_t, QSlider*> m_sliders;
    QHash<int32_t, QLabel*> m_valueLabels;
    QHash<int32_t, QCheckBox*> m_checkBoxes;
    QHash<int32_t, QComboBox*> m_comboBoxes;
};
