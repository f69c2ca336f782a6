/*
 * Edits how pinching on the trackpad zooms and whether gesture help is shown. Values travel from
 * the option set to the controls in readOptions and back in OnOK; in between, user changes call
 * SetModified and refresh the texts that depend on them. The system's own pinch setting is read as
 * well, but it just enables or disables controls and is not written.
 */
#include "Dialogs/Options/Trackpad/TrackpadDialog.h"

#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"
#include "Dialogs/Options/Trackpad/TrackpadPinchSetting.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Sliders/TSYSlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Gives the form's strings the translation context "TrackpadForm", while a plain tr in the class
// uses the context of the class. Moving a string from one to the other changes where its
// translation is looked up.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrackpadForm)
};

// Requires a current engine, as the call goes straight through the pointer.
Options::KalventGraphOptions& options()
{
    return AppEngine::current()->getOptions();
}

// Changes a copy of the font and sets it back, as font() gives no writable access. The widget is
// returned with its own type, so the call can wrap a creation inside an assignment.
template <typename Widget> Widget* bold(Widget* widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Bold);
    widget->setFont(font);
    return widget;
}

} // namespace

TrackpadDialog::TrackpadDialog(QWidget* parent)
    : OptionsPage(parent)
{
    // The order matters: buildForm creates the controls, readOptions fills them, and the
    // connections come last so that the first fill does not reach SetModified.
    buildForm();
    readOptions();
    // One connection covers both radio buttons, since choosing either of them toggles this one.
    connect(m_directionalPinch, &QRadioButton::toggled, this, [this] {
        SetModified();
        updateModifierTexts();
    });
    connect(m_showGestureHelp, &QCheckBox::toggled, this, &TrackpadDialog::SetModified);
    connect(m_pinchSensitivity, &QSlider::valueChanged, this, [this] {
        updateSensitivityText();
        SetModified();
    });
    // Refreshes the text without marking the page as modified.
    connect(m_pinchSensitivity, &TSYSlider::updateLabel, this, &TrackpadDialog::updateSensitivityText);
    connect(m_defaultSettingsButton, &QPushButton::clicked, this, &TrackpadDialog::resetToDefaults);
    m_directionalPinch->setToolTip(
        tr("Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both."));
    m_simplePinch->setToolTip(
        tr("Ignore the pinch direction and zoom the primary axis, like the mouse wheel."));
    m_showGestureHelp->setToolTip(
        tr("While pinching or scrolling, show an arrow over the view that names what the gesture changes."));
    // The key name does not depend on any option, so it is set once here and not in
    // updateModifierTexts.
    m_flipKeyLabel->setText(NavigationOptionsDialog::modifierKeyLabel(Qt::AltModifier, true));
}

// Creates the widgets and lays them out, without connecting signals or reading options. Labels
// whose text depends on a setting or key are created empty and filled by the constructor or
// updateModifierTexts.
void TrackpadDialog::buildForm()
{
    const Form form = beginForm("TrackpadForm", Texts::tr("Trackpad"), 587, 360);
    auto* frame = form.frame;
    auto* layout = form.layout;
    layout->setContentsMargins(6, 6, 6, 0);

    auto* pinch = named(new QGroupBox(Texts::tr("Pinch to Zoom"), frame), "pinchGroupBox");
    auto* pinchLayout = new QVBoxLayout(pinch);
    m_systemPinchOffLabel
        = named(new QLabel(Texts::tr("Pinch to zoom is turned off in System Settings \u203a Trackpad "
                                  "\u203a Scroll & Zoom, so pinching has no effect here."),
                    pinch),
            "m_systemPinchOffLabel");
    QFont italic = m_systemPinchOffLabel->font();
    italic.setItalic(true);
    m_systemPinchOffLabel->setFont(italic);
    m_systemPinchOffLabel->setWordWrap(true);
    pinchLayout->addWidget(m_systemPinchOffLabel);
    auto* pinchGrid = new QGridLayout;
    pinchGrid->setHorizontalSpacing(10);
    pinchGrid->setVerticalSpacing(6);
    // Both radio buttons have the group box as parent, which makes Qt treat them as mutually
    // exclusive without a button group.
    m_directionalPinch
        = bold(named(new QRadioButton(Texts::tr("Directional pinch"), pinch), "m_directionalPinch"));
    m_directionalPinchLabel
        = named(new QLabel(Texts::tr("distinguish vertical, horizontal, and diagonal pinch"), pinch),
            "m_directionalPinchLabel");
    m_simplePinch = bold(named(new QRadioButton(Texts::tr("Simple pinch"), pinch), "m_simplePinch"));
    m_simplePinchLabel
        = named(new QLabel(Texts::tr("any pinch zooms the primary axis"), pinch), "m_simplePinchLabel");
    m_pinchSensitivityLabel = named(new QLabel(Texts::tr("Sensitivity"), pinch), "m_pinchSensitivityLabel");
    m_pinchSensitivity = named(new TSYSlider(pinch), "m_pinchSensitivity");
    m_pinchSensitivity->setOrientation(Qt::Horizontal);
    // The range is in percent and also limits what can be stored: setValue clamps, so an option of
    // 1000 shows as 400, and OnOK then writes 400.
    m_pinchSensitivity->setRange(25, 400);
    m_pinchSensitivity->setSingleStep(5);
    m_pinchSensitivity->setPageStep(25);
    m_pinchSensitivity->setValue(100);
    m_pinchSensitivityValue = named(new QLabel(Texts::tr("100 %"), pinch), "m_pinchSensitivityValue");
    // Keeps the column from shrinking below 48 pixels, so that going from "100 %" to "25 %" does
    // not make the slider jump.
    m_pinchSensitivityValue->setMinimumWidth(48);
    pinchGrid->addWidget(m_directionalPinch, 0, 0);
    // The descriptions span columns 1 and 2, which the sensitivity row splits between the slider
    // and its value.
    pinchGrid->addWidget(m_directionalPinchLabel, 0, 1, 1, 2);
    pinchGrid->addWidget(m_simplePinch, 1, 0);
    pinchGrid->addWidget(m_simplePinchLabel, 1, 1, 1, 2);
    pinchGrid->addWidget(m_pinchSensitivityLabel, 2, 0);
    pinchGrid->addWidget(m_pinchSensitivity, 2, 1);
    pinchGrid->addWidget(m_pinchSensitivityValue, 2, 2);
    pinchLayout->addLayout(pinchGrid);
    layout->addWidget(pinch);

    m_keyModifiersGroupBox
        = named(new QGroupBox(Texts::tr("Keyboard Modifiers"), frame), "m_keyModifiersGroupBox");
    auto* keyGrid = new QGridLayout(m_keyModifiersGroupBox);
    keyGrid->setHorizontalSpacing(10);
    keyGrid->setVerticalSpacing(6);
    keyGrid->setContentsMargins(10, 10, 10, 10);
    m_pinchHeaderLabel
        = bold(named(new QLabel(Texts::tr("Pinch"), m_keyModifiersGroupBox), "m_pinchHeaderLabel"));
    m_noModKeyLabel = named(new QLabel(Texts::tr("(no modifier)"), m_keyModifiersGroupBox), "m_noModKeyLabel");
    m_noModPinchLabel = named(new QLabel(m_keyModifiersGroupBox), "m_noModPinchLabel");
    m_noModPinchLabel->setWordWrap(true);
    m_flipKeyLabel = bold(named(new QLabel(m_keyModifiersGroupBox), "m_flipKeyLabel"));
    m_flipPinchLabel
        = named(new QLabel(Texts::tr("Zoom the other axis"), m_keyModifiersGroupBox), "m_flipPinchLabel");
    m_flipPinchLabel->setWordWrap(true);
    keyGrid->addWidget(m_pinchHeaderLabel, 0, 1);
    keyGrid->addWidget(m_noModKeyLabel, 1, 0);
    keyGrid->addWidget(m_noModPinchLabel, 1, 1);
    keyGrid->addWidget(m_flipKeyLabel, 2, 0);
    keyGrid->addWidget(m_flipPinchLabel, 2, 1);
    layout->addWidget(m_keyModifiersGroupBox);

    auto* help = named(new QGroupBox(Texts::tr("Gesture Help"), frame), "gestureHelpGroupBox");
    auto* helpRow = new QHBoxLayout(help);
    m_showGestureHelp = bold(named(new QCheckBox(Texts::tr("Show help overlay"), help), "m_showGestureHelp"));
    m_showGestureHelpLabel
        = named(new QLabel(Texts::tr("(also on the Help menu)"), help), "m_showGestureHelpLabel");
    helpRow->addWidget(m_showGestureHelp);
    helpRow->addWidget(m_showGestureHelpLabel);
    helpRow->addStretch(1);
    layout->addWidget(help);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_defaultSettingsButton
        = named(new QPushButton(Texts::tr("Reset to Defaults"), frame), "m_defaultSettingsButton");
    buttons->addWidget(m_defaultSettingsButton);
    layout->addLayout(buttons);
    // Takes up the spare height at the bottom, so the groups stay together at the top.
    layout->addStretch(1);

    // Each call places its second widget after its first, so the pairs form one chain and must
    // stay in this order.
    setTabOrder(m_directionalPinch, m_simplePinch);
    setTabOrder(m_simplePinch, m_pinchSensitivity);
    setTabOrder(m_pinchSensitivity, m_showGestureHelp);
    setTabOrder(m_showGestureHelp, m_defaultSettingsButton);
}

// Also queries the system pinch setting again, so a change made there shows at the next call.
void TrackpadDialog::readOptions()
{
    const Options::KalventGraphOptions& set = options();
    for (const auto& [button, checked] :
        { std::pair<QAbstractButton*, bool> { m_directionalPinch, set.enableDirectionalPinch },
            { m_simplePinch, !set.enableDirectionalPinch },
            { m_showGestureHelp, set.showTouchGestureHelp } }) {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
    {
        // Blocking keeps valueChanged from marking the page as modified. It also silences the text
        // update, which is why updateSensitivityText is called by hand below.
        const QSignalBlocker blocker(m_pinchSensitivity);
        m_pinchSensitivity->setValue(set.pinchSensitivityPercent);
    }
    const bool pinchOn = TrackpadPinchSetting::isPinchEnabled();
    m_systemPinchOffLabel->setVisible(!pinchOn);
    // Gesture help and the reset button stay usable with pinching off. Disabled controls keep
    // their values, so OnOK still stores them unchanged.
    for (QWidget* widget : std::initializer_list<QWidget*> { m_directionalPinch, m_simplePinch,
             m_directionalPinchLabel, m_simplePinchLabel, m_pinchSensitivityLabel, m_pinchSensitivity,
             m_pinchSensitivityValue, m_keyModifiersGroupBox })
        widget->setEnabled(pinchOn);
    updateSensitivityText();
    updateModifierTexts();
}

// Writes the value to the label, the tool tip and the slider's value tip together, so they agree:
// 150 gives "150 %" in the label and "Pinch sensitivity: 150%" in both tips.
void TrackpadDialog::updateSensitivityText()
{
    const int value = m_pinchSensitivity->value();
    m_pinchSensitivityValue->setText(tr("%1 %").arg(value));
    const QString tip = tr("Pinch sensitivity: %1%").arg(value);
    m_pinchSensitivity->setToolTip(tip);
    m_pinchSensitivity->updateValueTip(tip);
}

// Reads the radio button and not the option, so the texts follow a choice that has not been
// applied yet.
void TrackpadDialog::updateModifierTexts()
{
    const QString key = NavigationOptionsDialog::modifierKeyLabel(Qt::AltModifier, false);
    if (m_directionalPinch->isChecked()) {
        m_noModPinchLabel->setText(tr("Zoom the axis you pinch along"));
        m_flipPinchLabel->setToolTip(
            tr("Hold %1 while pinching to zoom the other axis: a horizontal pinch then "
               "zooms the vertical axis, and a vertical pinch the horizontal one.")
                .arg(key));
    } else {
        m_noModPinchLabel->setText(tr("Zoom primary axis"));
        m_flipPinchLabel->setToolTip(tr(
            "Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the "
            "spectrum.")
                                         .arg(key));
    }
}

// Changes the controls alone; the option set keeps its values until OnOK.
void TrackpadDialog::resetToDefaults()
{
    for (const auto& [button, checked] : { std::pair<QAbstractButton*, bool> { m_directionalPinch, true },
             { m_simplePinch, false }, { m_showGestureHelp, true } }) {
        // With the signals blocked, the reset reports one change through the SetModified call at
        // the end instead of one for each control.
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
    {
        const QSignalBlocker blocker(m_pinchSensitivity);
        m_pinchSensitivity->setValue(100);
    }
    // The blocked signals would have refreshed these texts, so both updates are made here.
    updateSensitivityText();
    updateModifierTexts();
    SetModified();
}

void TrackpadDialog::OnOK()
{
    Options::KalventGraphOptions& set = options();
    set.enableDirectionalPinch = m_directionalPinch->isChecked();
    set.pinchSensitivityPercent = m_pinchSensitivity->value();
    // The old value must be read before it is overwritten, as the main window is updated just when
    // the help setting changes. The new value is already stored when that update runs.
    const bool helpBefore = set.showTouchGestureHelp;
    set.showTouchGestureHelp = m_showGestureHelp->isChecked();
    if (set.showTouchGestureHelp != helpBefore)
        DisplayPagesHost::current().updateMainWindowControls();
}
