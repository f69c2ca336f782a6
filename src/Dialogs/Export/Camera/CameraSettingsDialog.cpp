/*
 * Builds a settings window from whatever controls a camera reports and applies each change to the
 * device at once. The constructor asks the UvcCameraControls object for every control in a fixed
 * table and makes a slider, check box or combo box for those that exist. Each widget is stored in
 * a map by control id, and its change signal writes to the camera. Restoring defaults therefore
 * only sets the widgets and lets those signals do the writing. Initial values are set before the
 * signals are connected, so opening the dialog changes nothing on the camera.
 */
#include "Dialogs/Export/Camera/CameraSettingsDialog.h"

#include "Video/Camera/UvcCameraControls.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One titled box of the dialog. The title is an untranslated literal that buildControls() passes
// to tr(), and the ids give the order of the rows.
struct Group {
    const char* title;
    std::vector<int> controls;
};

// The table decides which controls can appear at all: a control the camera offers but no group
// lists gets no row of its own.
const std::vector<Group>& groups()
{
    static const std::vector<Group> table {
        { QT_TRANSLATE_NOOP("CameraSettingsDialog", "Exposure"), { ExposureTime, AutoExposure, Gain } },
        { QT_TRANSLATE_NOOP("CameraSettingsDialog", "Focus / Zoom"), { Focus, AutoFocus, Zoom } },
        { QT_TRANSLATE_NOOP("CameraSettingsDialog", "White balance"), { WhiteBalance, AutoWhiteBalance } },
        { QT_TRANSLATE_NOOP("CameraSettingsDialog", "Image"),
            { Brightness, Contrast, Saturation, Sharpness, Gamma, Hue, BacklightCompensation,
                PowerLineFrequency } },
    };
    return table;
}

// Returns the untranslated literal; rowLabel() translates it. Every id in groups() has a case
// here, and an id added there needs one too, or its row has no name.
const char* controlName(int id)
{
    switch (id) {
    case ExposureTime:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Exposure time");
    case AutoExposure:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Auto exposure");
    case Gain:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Gain");
    case Focus:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Focus");
    case AutoFocus:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Auto focus");
    case Zoom:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Zoom");
    case WhiteBalance:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "White balance");
    case AutoWhiteBalance:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Auto white balance");
    case Brightness:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Brightness");
    case Contrast:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Contrast");
    case Saturation:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Saturation");
    case Sharpness:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Sharpness");
    case Gamma:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Gamma");
    case Hue:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Hue");
    case BacklightCompensation:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Backlight compensation");
    case PowerLineFrequency:
        return QT_TRANSLATE_NOOP("CameraSettingsDialog", "Power line frequency");
    default:
        return "";
    }
}

} // namespace

CameraSettingsDialog::CameraSettingsDialog(
    const QByteArray& cameraId, const QString& cameraName, QWidget* parent)
    : CameraSettingsDialog(UvcCameraControls::open(cameraId, cameraName), parent)
{
}

// The controls may be null, for instance when the camera could not be opened; the dialog then
// shows a message in place of rows.
CameraSettingsDialog::CameraSettingsDialog(std::unique_ptr<UvcCameraControls> controls, QWidget* parent)
    : QDialog(parent)
    , m_controls(std::move(controls))
{
    setObjectName(QStringLiteral("CameraSettingsDialog"));
    setWindowTitle(tr("Camera Settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Must come before the sizing below, which measures the finished layout.
    buildControls();
    if (!restoreWindowGeometry(this)) {
        sizeToContent();
        centerOnScreen(this);
    }
}

// Defined where UvcCameraControls is a complete type, as deleting it through the unique_ptr
// requires.
CameraSettingsDialog::~CameraSettingsDialog() = default;

QString CameraSettingsDialog::rowLabel(int id) const
{
    return tr(controlName(id)) + QLatin1Char(':');
}

void CameraSettingsDialog::buildControls()
{
    m_mainLayout = new QVBoxLayout(this);
    for (const Group& group : groups()) {
        auto* form = new QFormLayout;
        for (int id : group.controls) {
            UvcControlInfo info;
            // Skips controls the camera lacks. A null m_controls ends here for every id, so the
            // row builders can use the pointer unchecked.
            if (!m_controls || !m_controls->controlInfo(id, info))
                continue;
            const UvcControlEntry& entry = uvcControlEntry(id);
            // A switch that makes an offered control automatic is that control's Auto box.
            if (entry.kind == Toggle) {
                bool shownAsAuto = false;
                // Searches all control ids, not just this group's. If Focus names AutoFocus as its
                // automatic partner and the camera has Focus, AutoFocus gets no row here; without
                // Focus it gets a plain check box row.
                for (int other = 0; other < NoUvcControl && !shownAsAuto; ++other)
                    shownAsAuto = uvcControlEntry(other).autoControl == id && m_controls->hasControl(other);
                if (shownAsAuto)
                    continue;
            }
            if (entry.kind == Range)
                addSliderRow(form, info);
            else if (entry.kind == Toggle)
                addCheckBoxRow(form, info);
            else
                addComboRow(form, info);
        }
        // An empty form has no parent yet to delete it, so it is deleted by hand, and its group
        // box is never made.
        if (form->rowCount() == 0) {
            delete form;
            continue;
        }
        auto* box = new QGroupBox(tr(group.title), this);
        box->setLayout(form);
        m_mainLayout->addWidget(box);
        m_hasAdjustableSettings = true;
    }
    if (!m_hasAdjustableSettings) {
        auto* label = new QLabel(tr("This camera does not expose any adjustable settings."), this);
        label->setWordWrap(true);
        m_mainLayout->insertWidget(0, label);
    }
    m_mainLayout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::RestoreDefaults, this);
    // The Close button has the reject role, so it ends in done(), which saves the geometry.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (QPushButton* restore = buttons->button(QDialogButtonBox::RestoreDefaults)) {
        restore->setEnabled(m_hasAdjustableSettings);
        connect(restore, &QPushButton::clicked, this, &CameraSettingsDialog::restoreDefaults);
    }
    m_mainLayout->addWidget(buttons);
    setMinimumWidth(400);
}

// Builds the row of a ranged control: an optional Auto box, the slider and a value text.
void CameraSettingsDialog::addSliderRow(QFormLayout* form, const UvcControlInfo& info)
{
    auto* container = new QWidget(this);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    const int partner = uvcControlEntry(info.id).autoControl;
    UvcControlInfo partnerInfo;
    QCheckBox* autoBox = nullptr;
    // The Auto box appears only if the camera also reports the partner control. It is stored under
    // the partner's id, which lets restoreDefaults() find it.
    if (partner != NoUvcControl && m_controls->controlInfo(partner, partnerInfo)) {
        autoBox = new QCheckBox(tr("Auto"), container);
        row->addWidget(autoBox);
        m_checkBoxes.insert(partner, autoBox);
    }
    auto* slider = new QSlider(Qt::Horizontal, container);
    slider->setRange(info.minimum, info.maximum);
    // A reported step of 0 or below becomes 1, so the arrow keys still move the slider.
    slider->setSingleStep(info.step < 2 ? 1 : info.step);
    slider->setValue(info.current);
    row->addWidget(slider, 1);
    auto* value = new QLabel(valueText(info.id, info.current), container);
    value->setMinimumWidth(72);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    m_sliders.insert(info.id, slider);
    m_valueLabels.insert(info.id, value);
    const int id = info.id;
    // Runs for changes made by code as well as by the user, which is what restoreDefaults() relies
    // on.
    connect(slider, &QSlider::valueChanged, this, [this, id, value](int v) {
        m_controls->setCurrent(id, v);
        value->setText(valueText(id, v));
    });
    if (autoBox) {
        // The box is checked before its signal is connected, so applyAuto() does not run here and
        // the slider has to be enabled or disabled directly.
        autoBox->setChecked(partnerInfo.current != 0);
        slider->setEnabled(!autoBox->isChecked());
        connect(
            autoBox, &QCheckBox::toggled, this, [this, partner, id](bool on) { applyAuto(partner, id, on); });
    }
    form->addRow(rowLabel(info.id), container);
}

// The automatic switch is written first, and the manual value is handled after it. Turning
// automatic off sends the slider's position, so the camera takes the value shown. Turning it on
// reads the camera's value back into the slider.
void CameraSettingsDialog::applyAuto(int automatic, int manual, bool on)
{
    m_controls->setCurrent(automatic, on ? 1 : 0);
    QSlider* slider = m_sliders.value(manual);
    if (!slider)
        return;
    slider->setEnabled(!on);
    if (!on) {
        m_controls->setCurrent(manual, slider->value());
        return;
    }
    int current = 0;
    if (m_controls->getCurrent(manual, current)) {
        // Blocked so that showing the value just read does not write it back to the camera. The
        // slider's handler is silent too, so the label is updated by hand.
        const QSignalBlocker block(slider);
        slider->setValue(current);
        if (QLabel* label = m_valueLabels.value(manual))
            label->setText(valueText(manual, current));
    }
}

void CameraSettingsDialog::addCheckBoxRow(QFormLayout* form, const UvcControlInfo& info)
{
    auto* box = new QCheckBox(this);
    box->setChecked(info.current != 0);
    m_checkBoxes.insert(info.id, box);
    const int id = info.id;
    connect(box, &QCheckBox::toggled, this, [this, id](bool on) { m_controls->setCurrent(id, on ? 1 : 0); });
    form->addRow(rowLabel(info.id), box);
}

// Each text's index is the control value it stands for. A camera reporting the range 0 to 2 gets
// the first three entries, without "Auto".
void CameraSettingsDialog::addComboRow(QFormLayout* form, const UvcControlInfo& info)
{
    auto* combo = new QComboBox(this);
    const QString texts[] = { tr("Disabled"), tr("50 Hz"), tr("60 Hz"), tr("Auto") };
    for (int value = 0; value < 4; ++value) {
        if (value >= info.minimum && value <= info.maximum)
            combo->addItem(texts[value], value);
    }
    // Looked up by data and not by index: with a minimum of 1, the item at index 0 carries value
    // 1.
    const int index = combo->findData(info.current);
    if (index >= 0)
        combo->setCurrentIndex(index);
    m_comboBoxes.insert(info.id, combo);
    const int id = info.id;
    // Connected after filling and selecting, since both change the current index and would
    // otherwise write to the camera.
    connect(combo, &QComboBox::currentIndexChanged, this,
        [this, id, combo] { m_controls->setCurrent(id, combo->currentData().toInt()); });
    form->addRow(rowLabel(info.id), combo);
}

// Sets the widgets, not the device; their handlers then write the values and refresh the texts. A
// widget already at its default emits no signal and causes no write.
void CameraSettingsDialog::restoreDefaults()
{
    if (!m_controls)
        return;
    for (const UvcControlInfo& info : m_controls->controls()) {
        if (QSlider* slider = m_sliders.value(info.id)) {
            slider->setValue(info.defaultValue);
        } else if (QCheckBox* box = m_checkBoxes.value(info.id)) {
            box->setChecked(info.defaultValue != 0);
        } else if (QComboBox* combo = m_comboBoxes.value(info.id)) {
            const int index = combo->findData(info.defaultValue);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
    }
}

// Exposure is shown as photographers read it: 333 is 0.0333 s and gives "1/30 s", while 15000
// gives "1.5 s". Zero or negative values are shown as the plain number, which also keeps the
// division below from meeting zero.
QString CameraSettingsDialog::valueText(int id, int value)
{
    if (id == ExposureTime) {
        // The control counts in units of 100 microseconds.
        const double seconds = value * 0.0001;
        if (seconds <= 0.0)
            return QString::number(value);
        if (seconds >= 1.0)
            return tr("%1 s").arg(seconds, 0, 'g', 3);
        return QStringLiteral("1/%1 s").arg(int(1.0 / seconds + 0.5));
    }
    if (id == WhiteBalance)
        return QStringLiteral("%1 K").arg(value);
    return QString::number(value);
}

void CameraSettingsDialog::sizeToContent()
{
    QSize size = sizeHint();
    size.setWidth(std::max(size.width(), minimumWidth()));
    // Prefers the screen of the parent's window, where the dialog is expected to open, then its
    // own, then the primary one. With no screen at all the size stays uncapped.
    QScreen* screen = parentWidget() ? parentWidget()->window()->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        size.setWidth(std::min(size.width(), area.width()));
        size.setHeight(std::min(size.height(), area.height() - 60));
    }
    resize(size);
}

// Accepting, rejecting and closing the visible window all pass through here, so one override
// covers them. The geometry is saved before the base class hides the dialog.
void CameraSettingsDialog::done(int result)
{
    saveWindowGeometry(this);
    QDialog::done(result);
}
