/*
 * Edits the camera, its format, the orientation, the recording switch and the view placement. The
 * change handlers write into the options at once, mark the page and tell the host what has to
 * follow. Showing the page starts the live preview once the camera permission is granted, and
 * hiding or destroying it stops the preview. Changes among the cameras pass through a short timer
 * to refreshDevices, which lists them again and reopens or drops the preview. The device and
 * format boxes are filled from the options with their signals blocked, so that filling them is not
 * taken for a choice by the user.
 */
#include "Dialogs/Options/Video/VideoSettingsPage.h"

#include "Core/Log/Logger.h"
#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Camera/AspectRatioBox.h"
#include "Dialogs/Options/Camera/CameraPreviewWidget.h"
#include "Dialogs/Options/Video/VideoInputWatcher.h"
#include "Dialogs/Options/Video/VideoPageHost.h"
#include "Dialogs/Options/Video/VideoPlacementItems.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/QtMultimediaBackEnd.h"
#include "Settings/Video/VideoOptions.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Controls/IconComboBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace OptionsForm;

namespace {

// Shape of the preview while no format with a usable size is selected.
constexpr double kDefaultRatio = 16.0 / 9.0;

// The camera-denied explanation is shown once per run, whichever page asks.
bool g_deniedShown = false;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(VideoSettingsPage)
};

// Formats the rate in the number locale with two decimals and without group separators, so 30
// reads "30.00 fps" where the decimal sign is a point.
QString frameRateText(double fps)
{
    QLocale locale = numberLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Texts::tr("%1 fps").arg(locale.toString(fps, 'f', 2));
}

} // namespace

// Uses the given host, or the current one when none is given. The page keeps a reference, so the
// host must live until the destructor has stopped the preview.
VideoSettingsPage::VideoSettingsPage(QWidget* parent, VideoPageHost* host)
    : OptionsPage(parent)
    , m_host(host ? *host : VideoPageHost::current())
{
    buildForm();

    m_preview = new CameraPreviewWidget;
    m_preview->setToolTip(tr("Live preview of the selected camera."));
    m_previewBox = new AspectRatioBox;
    m_previewBox->setObjectName(QStringLiteral("m_previewBox"));
    m_previewBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewBox->setMinimumSize(160, 90);
    m_previewBox->setChild(m_preview);
    // Puts the preview above the grid and gives it the stretch, so extra height goes to the
    // picture. The cast relies on buildForm having given the group box a QVBoxLayout.
    static_cast<QVBoxLayout*>(m_videoGroupControl->layout())->insertWidget(0, m_previewBox, 1);

    connect(m_videoInputDeviceControl, &QComboBox::currentIndexChanged, this,
        &VideoSettingsPage::OnCbnSelchangeVideoInputdevice);
    connect(m_videoResolutionControl, &QComboBox::currentIndexChanged, this,
        &VideoSettingsPage::OnCbnSelchangeVideoResolution);
    connect(m_videoRotationControl, &NumericEditWidget::valueChanged, this, &VideoSettingsPage::OnChangeVideoRotation);
    connect(m_mirrorCameraControl, &QCheckBox::toggled, this, &VideoSettingsPage::OnChangeVideoMirror);
    m_videoRotationControl->init(NumericUnit::Degree, 1, NumericScale::Linear, -360.0, 360.0, 0.0, 0.1);
    connect(m_recordVideoButton, &QCheckBox::toggled, this, &VideoSettingsPage::onRecordVideoToggled);

    m_videoPlacementControl->setIconSize(QSize(104, 64));
    {
        // Adding the first item to an empty combo box changes its current index, which must not
        // count as a choice of placement.
        const QSignalBlocker blocker(m_videoPlacementControl);
        m_videoPlacementControl->clear();
        for (int i = 0; i < VideoPlacementItems::kCount; ++i)
            m_videoPlacementControl->addItem(VideoPlacementItems::videoPlacementIcon(i, palette()),
                VideoPlacementItems::videoPlacementName(i));
    }
    connect(m_videoPlacementControl, &QComboBox::currentIndexChanged, this, &VideoSettingsPage::onPlacementChosen);

    connect(m_webcamSettingsButton, &QPushButton::clicked, this, &VideoSettingsPage::OnBnClickedVideoWebcamsettings);

    QtMultimediaBackEnd::start();
    // The cameras are listed before the boxes are filled, since fillDeviceLists shows only what
    // the options hold.
    m_host.options().videoOptions().enumerateDevices(m_host.cameraList());
    fillDeviceLists();
    readOptions();

    m_devicesTimer.setSingleShot(true);
    // Restarting a running single-shot timer begins its 400 ms anew. Several folder changes in
    // quick succession, as when a camera adds more than one node, thus lead to one refresh after
    // the last of them.
    m_devicesTimer.setInterval(400);
    connect(&m_devicesTimer, &QTimer::timeout, this, &VideoSettingsPage::refreshDevices);
    // The watcher is a child of the page and is deleted with it.
    connect(new VideoInputWatcher(this), &VideoInputWatcher::videoInputsChanged, this,
        [this] { m_devicesTimer.start(); });

    // Last, so that nothing done while setting up leaves the page marked as modified.
    clearModified();
}

// Covers a page destroyed without a hide event. The child widgets still exist here, because
// QObject deletes them only after this body has run.
VideoSettingsPage::~VideoSettingsPage()
{
    stopPreview();
}

// Creates the controls only. The preview, the signal connections and the contents of the boxes are
// added by the constructor.
void VideoSettingsPage::buildForm()
{
    const Form form = beginForm("VideoSettingsPage", Texts::tr("Form"), 586, 600);
    m_videoGroupControl = named(new QGroupBox(Texts::tr("Video"), form.frame), "m_videoGroupControl");
    m_videoGroupControl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* groupLayout = new QVBoxLayout(m_videoGroupControl);
    auto* grid = new QGridLayout;
    groupLayout->addLayout(grid);

    label_3 = named(new QLabel(Texts::tr("Recording:"), m_videoGroupControl), "label_3");
    m_recordVideoButton = named(new QCheckBox(Texts::tr("Record video"), m_videoGroupControl), "m_recordVideoButton");
    m_recordVideoButton->setToolTip(Texts::tr("Record video from the camera together with the audio."));
    grid->addWidget(label_3, 0, 0);
    grid->addWidget(m_recordVideoButton, 0, 1);

    m_videoInputLabel = named(new QLabel(Texts::tr("Video Input Device:"), m_videoGroupControl), "m_videoInputLabel");
    m_videoInputDeviceControl = named(new QComboBox(m_videoGroupControl), "m_videoInputDeviceControl");
    m_videoInputDeviceControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_videoInputDeviceControl->setToolTip(Texts::tr("Camera for recording and the live preview."));
    m_webcamSettingsButton
        = named(new QPushButton(Texts::tr("Settings\u2026"), m_videoGroupControl), "m_webcamSettingsButton");
    m_webcamSettingsButton->setToolTip(Texts::tr("Adjust the camera's exposure, focus and white balance."));
    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(m_videoInputDeviceControl, 1);
    inputRow->addWidget(m_webcamSettingsButton);
    grid->addWidget(m_videoInputLabel, 1, 0);
    grid->addLayout(inputRow, 1, 1);

    m_videoResolutionLabel = named(new QLabel(Texts::tr("Resolution:"), m_videoGroupControl), "m_videoResolutionLabel");
    m_videoResolutionControl = named(new FontStyleComboBox(m_videoGroupControl), "m_videoResolutionControl");
    m_videoResolutionControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_videoResolutionControl->setToolTip(Texts::tr("Resolution and frame rate of the camera."));
    grid->addWidget(m_videoResolutionLabel, 2, 0);
    grid->addWidget(m_videoResolutionControl, 2, 1);

    m_recordingDefaultsGroup = named(
        new QGroupBox(Texts::tr("Defaults for New Recordings"), m_videoGroupControl), "m_recordingDefaultsGroup");
    m_recordingDefaultsGroup->setToolTip(
        Texts::tr("Camera orientation for new takes. To change the open video, use its context menu."));
    auto* defaultsRow = new QHBoxLayout(m_recordingDefaultsGroup);
    m_videoRotationLabel = named(new QLabel(Texts::tr("Rotation:"), m_recordingDefaultsGroup), "m_videoRotationLabel");
    m_videoRotationControl = named(new NumericEditWidget(m_recordingDefaultsGroup), "m_videoRotationControl");
    m_mirrorCameraControl
        = named(new QCheckBox(Texts::tr("Mirror camera image"), m_recordingDefaultsGroup), "m_mirrorCameraControl");
    m_mirrorCameraControl->setToolTip(Texts::tr("Show the camera picture mirrored, so you can watch yourself as in a "
                                             "mirror. The recorded file keeps the true image."));
    defaultsRow->addWidget(m_videoRotationLabel);
    defaultsRow->addWidget(m_videoRotationControl);
    defaultsRow->addStretch(1);
    defaultsRow->addWidget(m_mirrorCameraControl);
    defaultsRow->addStretch(1);
    grid->addWidget(m_recordingDefaultsGroup, 3, 0, 1, 2);

    m_videoPlacementLabel = named(new QLabel(Texts::tr("View Placement:"), m_videoGroupControl), "m_videoPlacementLabel");
    m_videoPlacementControl = named(new IconComboBox(m_videoGroupControl), "m_videoPlacementControl");
    m_videoPlacementControl->setToolTip(Texts::tr("Where the video view appears relative to the analysis views."));
    grid->addWidget(m_videoPlacementLabel, 4, 0);
    grid->addWidget(m_videoPlacementControl, 4, 1);

    form.layout->addWidget(m_videoGroupControl);
}

// Rebuilds both boxes from the options. Clearing, adding and selecting would each emit
// currentIndexChanged, and the handlers would then select devices and have the camera reopened in
// the middle of the fill, hence the two blockers.
void VideoSettingsPage::fillDeviceLists()
{
    const QSignalBlocker cameraBlocker(m_videoInputDeviceControl);
    const QSignalBlocker formatBlocker(m_videoResolutionControl);
    m_videoInputDeviceControl->clear();
    m_videoResolutionControl->clear();
    Options::VideoOptions& video = m_host.options().videoOptions();
    if (!video.devices.empty()) {
        for (const auto& device : video.devices)
            m_videoInputDeviceControl->addItem(QString::fromStdString(device.name));
        const int current = video.currentDeviceIndex();
        m_videoInputDeviceControl->setCurrentIndex(current);
        if (const Options::VideoOptions::CaptureDevice* device = video.getCaptureDevice(current)) {
            for (const auto& format : device->formats) {
                m_videoResolutionControl->addItem(Options::VideoOptions::formatSizeText(format.width, format.height));
                // The frame rate is stored under a separate role of the item just added, so the
                // item's own text remains the size alone.
                m_videoResolutionControl->setItemData(m_videoResolutionControl->count() - 1,
                    frameRateText(format.maxFrameRate), ComboSecondaryTextRole);
            }
            m_videoResolutionControl->setCurrentIndex(device->selectedFormat);
        }
    }
    // Also needed without any device: the preview then returns to the default shape.
    updatePreviewShape();
}

// Returns the width divided by the height of the upright box that encloses the rotated picture.
// For a picture of width r and height 1 that box measures r·|cos| + |sin| by r·|sin| + |cos|. A
// 1920 x 1080 format gives r = 1.78; turned by 90 degrees the box is 1 by 1.78, so the result is
// about 0.56. At 0 degrees it is r itself.
double VideoSettingsPage::previewRatio() const
{
    double ratio = kDefaultRatio;
    Options::VideoOptions& video = m_host.options().videoOptions();
    if (const Options::VideoOptions::CaptureDevice* device
        = video.getCaptureDevice(m_videoInputDeviceControl->currentIndex())) {
        const Options::VideoOptions::CaptureFormat* format
            = device->getFormat(m_videoResolutionControl->currentIndex());
        // A format without a positive size is ignored, which also avoids a division by zero.
        if (format && format->width > 0 && format->height > 0)
            ratio = static_cast<double>(format->width) / format->height;
    }
    const double theta = valueOf(m_videoRotationControl) * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(theta));
    const double s = std::abs(std::sin(theta));
    const double a = ratio * c + s;
    const double b = ratio * s + c;
    return b > 0.0 && a > 0.0 ? a / b : ratio;
}

void VideoSettingsPage::updatePreviewShape()
{
    const double ratio = previewRatio();
    if (ratio > 0.0)
        m_previewBox->setRatio(ratio);
}

// Hands mirroring and rotation from the controls to the preview and repaints it only if one of
// them really changed. The shape of the surrounding box is handled separately by
// updatePreviewShape.
void VideoSettingsPage::showOrientationInPreview()
{
    const bool mirrored = m_mirrorCameraControl->isChecked();
    const double rotation = valueOf(m_videoRotationControl);
    if (m_preview->mirrored() == mirrored && m_preview->rotation() == rotation)
        return;
    m_preview->setMirrored(mirrored);
    m_preview->setRotation(rotation);
    m_preview->update();
}

void VideoSettingsPage::readOptions()
{
    Options::KalventGraphOptions& options = m_host.options();
    const Options::VideoOptions& video = options.videoOptions();
    double rotation = video.rotationAngle;
    // Brings a stored angle into the range from -180 to 180 with a single turn: 270 becomes -90
    // and -270 becomes 90, while exactly 180 stays. This is enough for the editor's limits of -360
    // to 360.
    if (rotation > 180.0)
        rotation -= 360.0;
    if (rotation < -180.0)
        rotation += 360.0;
    setValue(m_videoRotationControl, rotation);
    setChecked(m_recordVideoButton, options.getUseVideo());
    setChecked(m_mirrorCameraControl, video.mirrorCameraRecordings);
    // Reads the two controls, so it has to follow the lines that set them.
    showOrientationInPreview();
    // Without the blocker, loading the stored placement would run onPlacementChosen, mark the page
    // and request an update.
    const QSignalBlocker blocker(m_videoPlacementControl);
    m_videoPlacementControl->setCurrentIndex(options.windowLayout.videoPlacement);
}

void VideoSettingsPage::OnCbnSelchangeVideoInputdevice()
{
    // The format box still lists the formats of the previous device, so its index means nothing
    // for the new one and -1 is passed instead. fillDeviceLists then shows the new device's
    // formats with the one the options hold as selected.
    m_host.options().videoOptions().selectDevice(m_videoInputDeviceControl->currentIndex(), -1);
    fillDeviceLists();
    m_host.applyVideoOptions();
    m_optionsChanged = true;
    SetModified();
    // Told last, when the options already describe the new camera.
    m_host.onCameraSettingsChanged();
}

void VideoSettingsPage::OnCbnSelchangeVideoResolution()
{
    m_host.options().videoOptions().selectDevice(
        m_videoInputDeviceControl->currentIndex(), m_videoResolutionControl->currentIndex());
    m_host.applyVideoOptions();
    m_optionsChanged = true;
    SetModified();
    // The new format may have another aspect ratio. The device handler gets the same through
    // fillDeviceLists.
    updatePreviewShape();
    m_host.onCameraSettingsChanged();
}

// Stores the angle before the host is told, since the views take their orientation from the
// options. The preview is turned as well and its box reshaped, because the enclosing box depends
// on the angle.
void VideoSettingsPage::OnChangeVideoRotation(double degrees)
{
    m_host.options().videoOptions().rotationAngle = degrees;
    m_optionsChanged = true;
    SetModified();
    m_host.applyVideoOptions();
    showOrientationInPreview();
    updatePreviewShape();
}

// Works like the rotation handler but leaves the box alone: mirroring does not change the aspect
// ratio.
void VideoSettingsPage::OnChangeVideoMirror(bool mirrored)
{
    m_host.options().videoOptions().mirrorCameraRecordings = mirrored;
    m_optionsChanged = true;
    SetModified();
    m_host.applyVideoOptions();
    showOrientationInPreview();
}

void VideoSettingsPage::onRecordVideoToggled(bool checked)
{
    m_host.options().useVideo = checked;
    m_optionsChanged = true;
    SetModified();
}

void VideoSettingsPage::onPlacementChosen(int index)
{
    m_host.options().windowLayout.videoPlacement = index;
    SetModified();
    m_host.requestUpdate(3, false);
}

// Prefers the device the engine's camera really has open. If there is none, the selected list
// entry supplies the name and the id stays empty. Without a name there is nothing to open, and the
// user is told so.
void VideoSettingsPage::OnBnClickedVideoWebcamsettings()
{
    QByteArray id;
    QString name;
    if (!m_host.cameraDevice(id, name)) {
        id.clear();
        name.clear();
        const Options::VideoOptions::CaptureDevice* device
            = m_host.options().videoOptions().getCaptureDevice(m_videoInputDeviceControl->currentIndex());
        if (device)
            name = QString::fromStdString(device->name);
    }
    if (name.isEmpty()) {
        showWarning(tr("No camera is selected."));
        return;
    }
    if (!m_host.runCameraSettings(id, name, this))
        showWarning(tr("The selected camera does not expose any adjustable settings through the system."));
}

// Can run twice for one showing of the page. While the permission is undetermined it returns and
// is called again once the user has answered, then taking the branch for the answer.
void VideoSettingsPage::startPreview()
{
    if (!m_preview)
        return;
    // The answer may arrive after the page is gone. The guarded pointer is null by then and the
    // callback does nothing.
    QPointer<VideoSettingsPage> guard(this);
    const VideoPageHost::CameraPermission permission = m_host.requestCameraPermission([guard] {
        if (guard)
            guard->startPreview();
    });
    switch (permission) {
    case VideoPageHost::CameraPermission::Undetermined:
        return;
    case VideoPageHost::CameraPermission::Denied:
        if (!g_deniedShown) {
            g_deniedShown = true;
            showWarning(tr("Access to the camera was denied. To use the video features, allow camera access for "
                           "this application in your system's privacy settings."));
        } else {
            logWarningText("VideoSettingsPage: camera permission denied; preview unavailable");
        }
        return;
    case VideoPageHost::CameraPermission::Granted:
        break;
    }
    Options::VideoOptions& video = m_host.options().videoOptions();
    // A list that is still empty is read again now that access is granted, so that the boxes do
    // not stay empty beside a working camera.
    if (video.devices.empty()) {
        video.enumerateDevices(m_host.cameraList());
        fillDeviceLists();
    }
    m_host.setLivePreviewActive(true);
    m_preview->setSink(m_host.cameraSink());
    updatePreviewShape();
}

// Detaches the preview from the frames before the shared camera is given up. Both the hide event
// and the destructor call it, so it has to cope with a preview that is already stopped.
void VideoSettingsPage::stopPreview()
{
    if (m_preview)
        m_preview->detach();
    m_host.setLivePreviewActive(false);
}

void VideoSettingsPage::showEvent(QShowEvent* event)
{
    OptionsPage::showEvent(event);
    startPreview();
}

void VideoSettingsPage::hideEvent(QHideEvent* event)
{
    stopPreview();
    OptionsPage::hideEvent(event);
}

// Runs when the timer fires after cameras have come or gone. The name shown is remembered first,
// since fillDeviceLists clears the box.
void VideoSettingsPage::refreshDevices()
{
    logMessageText("VideoSettingsPage: video inputs changed - refreshing the device list");
    const QString before = m_videoInputDeviceControl->currentText();
    m_host.options().videoOptions().enumerateDevices(m_host.cameraList());
    fillDeviceLists();
    // Nothing more to do while the page is hidden, as the preview is not running, or when the same
    // camera name is still selected, so an unrelated camera does not interrupt the picture.
    if (!isVisible() || m_videoInputDeviceControl->currentText() == before)
        return;
    // With no camera left the preview is dropped; otherwise another camera has become current and
    // the shared camera has to follow it.
    if (m_videoInputDeviceControl->count() == 0) {
        m_preview->detach();
        m_host.setLivePreviewActive(false);
    } else {
        m_host.onCameraSettingsChanged();
    }
}

// The edits have already gone into the options and to the views. Nothing is restored here; the
// views are only made to follow what the options hold at this moment, and only if a handler
// recorded a change.
void VideoSettingsPage::OnCancel()
{
    if (m_optionsChanged)
        m_host.applyVideoOptions();
}
