#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <QTimer>

class AspectRatioBox;
class CameraPreviewWidget;
class FontStyleComboBox;
class IconComboBox;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class VideoPageHost;

// The "Video" tab of the recording page: whether takes record video, the camera with its
// resolution and frame rate, the orientation of new takes, the video view's placement, the
// camera's own settings and a live preview of the camera. Every control writes the live option
// set at once and tells the engine where it has to react; OnOK has nothing left to do.
//
// Threads: main thread only, the permission answer and the preview's frames included. The host
// outlives the page; the preview and its box are children of the page.
class VideoSettingsPage : public OptionsPage {
    Q_OBJECT

public:
    // host null: the installed one (VideoPageHost::current).
    explicit VideoSettingsPage(QWidget* parent = nullptr, VideoPageHost* host = nullptr);
    ~VideoSettingsPage() override;

    std::string helpId() const override { return "ref-settings-recording-video"; }
    void readOptions() override;

    // Asks for the camera permission and, once granted, runs the engine's preview into the page.
    void startPreview();
    // The ratio the preview box keeps: the chosen format's, turned by the rotation.
    double previewRatio() const;
    // Lists the cameras again as after a change of the video inputs.
    void refreshDevices();
    bool optionsChanged() const { return m_optionsChanged; }

    CameraPreviewWidget* preview() const { return m_preview; }
    AspectRatioBox* previewBox() const { return m_previewBox; }
    QTimer& devicesTimer() { return m_devicesTimer; }

    QGroupBox* m_videoGroupControl;
    QLabel* label_3;
    QCheckBox* m_recordVideoButton;
    QLabel* m_videoInputLabel;
    QComboBox* m_videoInputDeviceControl;
    QPushButton* m_webcamSettingsButton;
    QLabel* m_videoResolutionLabel;
    FontStyleComboBox* m_videoResolutionControl;
    QGroupBox* m_recordingDefaultsGroup;
    QLabel* m_videoRotationLabel;
    NumericEditWidget* m_videoRotationControl;
    QCheckBox* m_mirrorCameraControl;
    QLabel* m_videoPlacementLabel;
    IconComboBox* m_videoPlacementControl;

public slots:
    // Every control applies at once, so OK has nothing left to do.
    void OnOK() override { }
    void OnCancel();
    void OnBnClickedVideoWebcamsettings();
    void OnCbnSelchangeVideoInputdevice();
    void OnCbnSelchangeVideoResolution();
    void OnChangeVideoRotation(double degrees);
    void OnChangeVideoMirror(bool mirrored);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    void fillDeviceLists();
    void updatePreviewShape();
    void showOrientationInPreview();
    void stopPreview();
    void onRecordVideoToggled(bool checked);
    void onPlacementChosen(int index);

    VideoPageHost& m_host;
    CameraPreviewWidget* m_preview = nullptr;
    AspectRatioBox* m_previewBox = nullptr;
    QTimer m_devicesTimer;
    bool m_optionsChanged = false;
};
