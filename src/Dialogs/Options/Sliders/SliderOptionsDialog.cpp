/*
 * Lets the user edit the note sliders: the controls are filled from the active slider data, the
 * display host and the shared options, and are written back in OnOK. The constructor builds the
 * form, sets the number ranges, reads the values and only then connects the signals. Most edits
 * just mark the page modified, while the note name and frequency boxes trigger their commands at
 * once. Slider data may be absent, so each access to it is guarded and the shared options are
 * handled either way. When the sliders or the active session change, the same read runs again.
 */
#include "Dialogs/Options/Sliders/SliderOptionsDialog.h"

#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace OptionsForm;

namespace {

constexpr int kIconStrip = 10;

// Gives the form's labels the translation context SliderOptionsForm; the tooltips go through the
// page's own tr instead.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SliderOptionsForm)
};

// Upper limit for the slider count field. It comes from the active slider data, or from the
// default when there is none.
int maxSliders()
{
    const SliderData* sliders = DisplayPagesHost::current().activeSliderData();
    return sliders ? sliders->maxSliders : SliderData::kDefaultMaxSliders;
}

} // namespace

SliderOptionsDialog::SliderOptionsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    // Must come first: it creates the controls that the rest of the constructor dereferences.
    buildForm();
    setTitleLabel(m_titleLabel);
    const SliderData* sliders = DisplayPagesHost::current().activeSliderData();
    // The limit is taken once, when the page is built. Without slider data the field starts at 0.
    m_editSpinNumSliders->init(
        NumericUnit::None, 0, NumericScale::Linear, 0, maxSliders(), sliders ? sliders->numSliders : 0, 1);
    m_editSpinSliderTransparency->init(
        NumericUnit::Percent, 0, NumericScale::Linear, 20, 90, options().sliderTransparencyValue, 1);
    // Reading before the connections below means that this first fill cannot mark the page
    // modified or trigger a label command.
    readOptions();
    // Set here and not in buildForm with the other tooltips, as its text is completed with the
    // label of the Alt key.
    m_snapModeTempered->setToolTip(
        tr("Note sliders move in piano-note steps. Hold %1 while dragging to move freely.")
            .arg(NavigationOptionsDialog::modifierKeyLabel(Qt::AltModifier, false)));

    // Entering a count above zero also fixates the sliders on screen. Going from 0 to 3 checks the
    // box, and the enabled rule then keeps the field usable; going back to 0 leaves the box as it
    // is.
    connect(m_editSpinNumSliders, &NumericEditWidget::valueChanged, this, [this](double value) {
        if (value > 0)
            setChecked(m_slidersSpatial, true);
        applyEnabledRule();
        SetModified();
    });
    // Unchecking the box while the count is 3 disables the count field; checking it again enables
    // it.
    connect(m_slidersSpatial, &QCheckBox::toggled, this, [this] {
        applyEnabledRule();
        SetModified();
    });
    // The commands apply the label flags themselves, so the page is not marked modified.
    connect(m_displayNote, &QCheckBox::toggled, this,
        [] { DisplayPagesHost::current().triggerCommand(DisplayPagesHost::kShowNoteNameCommand); });
    connect(m_displayFrequency, &QCheckBox::toggled, this,
        [] { DisplayPagesHost::current().triggerCommand(DisplayPagesHost::kShowFrequencyCommand); });
    connect(m_editSpinSliderTransparency, &NumericEditWidget::valueChanged, this,
        &SliderOptionsDialog::SetModified);
    // The clicked signal comes from the user's action and not from a programmatic check, so
    // selecting the stored mode in readOptions does not mark the page. It also fires once per
    // choice, where toggled would fire for both the old and the new button.
    for (QRadioButton* button : { m_snapModeNone, m_snapModeTempered, m_snapModePeak })
        connect(button, &QRadioButton::clicked, this, &SliderOptionsDialog::SetModified);
    for (QCheckBox* box : { m_transparentSliders, m_hideMiddleLabels, m_highlightNoteBoundaries,
             m_playTopLabels, m_playBottomLabels, m_playStereo, m_onlyUndertoneOctaves, m_playbackPlaySliders,
             m_showSliders, m_remoteControlSingleSlider, m_pianoSetsSlider })
        connect(box, &QCheckBox::toggled, this, &SliderOptionsDialog::SetModified);

    // Without the icon strip the boxes simply stay text only.
    if (IconTile* strip = getIconTile(kIconStrip)) {
        m_slidersSpatial->setIcon(getThemedIcon(strip, 2));
        m_displayNote->setIcon(getThemedIcon(strip, 4));
        m_displayFrequency->setIcon(getThemedIcon(strip, 5));
        m_transparentSliders->setIcon(getThemedIcon(strip, 7));
    }
}

// Creates the controls, lays them out and sets their tooltips and tab order, but gives them no
// values. Controls are parented to the frame or to their group box, which deletes them, so the
// member pointers do not own anything.
void SliderOptionsDialog::buildForm()
{
    const Form form = beginForm("SliderOptionsForm", Texts::tr("Note Sliders"), 581, 480);
    auto* frame = form.frame;
    auto* layout = form.layout;
    m_titleLabel = named(new QLabel(Texts::tr("Note Sliders"), frame), "m_titleLabel");
    layout->addWidget(m_titleLabel);

    auto* top = new QGridLayout;
    m_showSliders = named(new QCheckBox(Texts::tr("Show sliders"), frame), "m_showSliders");
    m_slidersSpatial = named(new QCheckBox(Texts::tr("Fixate sliders on screen"), frame), "m_slidersSpatial");
    m_editSpinNumSliders = named(new NumericEditWidget(frame), "m_editSpinNumSliders");
    top->addWidget(m_showSliders, 0, 0);
    top->addWidget(m_slidersSpatial, 1, 0);
    top->addWidget(named(new QLabel(Texts::tr("Number of Note Sliders:"), frame), "label_2"), 1, 1);
    top->addWidget(m_editSpinNumSliders, 1, 2);
    layout->addLayout(top);

    auto* labels = named(new QGroupBox(Texts::tr("Note Slider Labels"), frame), "groupBox");
    auto* labelGrid = new QGridLayout(labels);
    m_displayNote = named(new QCheckBox(Texts::tr("Note name"), labels), "m_displayNote");
    m_hideMiddleLabels = named(new QCheckBox(Texts::tr("Hide middle labels"), labels), "m_hideMiddleLabels");
    m_transparentSliders = named(new QCheckBox(Texts::tr("Transparency:"), labels), "m_transparentSliders");
    m_editSpinSliderTransparency = named(new NumericEditWidget(labels), "m_editSpinSliderTransparency");
    m_displayFrequency = named(new QCheckBox(Texts::tr("Frequency"), labels), "m_displayFrequency");
    m_onlyUndertoneOctaves
        = named(new QCheckBox(Texts::tr("Undertone octaves only"), labels), "m_onlyUndertoneOctaves");
    labelGrid->addWidget(m_displayNote, 0, 0);
    labelGrid->addWidget(m_hideMiddleLabels, 0, 1);
    // The box and its number field share one grid cell, so they stay side by side whatever the
    // widths of the other columns.
    auto* transparency = new QHBoxLayout;
    transparency->addWidget(m_transparentSliders);
    transparency->addWidget(m_editSpinSliderTransparency);
    labelGrid->addLayout(transparency, 0, 2);
    labelGrid->addWidget(m_displayFrequency, 1, 0);
    labelGrid->addWidget(m_onlyUndertoneOctaves, 1, 1);
    layout->addWidget(labels);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* snapping = named(new QGroupBox(Texts::tr("Snapping"), frame), "groupBox_2");
    auto* snapLayout = new QVBoxLayout(snapping);
    // The three buttons share the group box as parent, which makes them mutually exclusive in Qt
    // without a button group. Moving one to another parent would let two be checked at once.
    m_snapModeNone = named(new QRadioButton(Texts::tr("No snapping"), snapping), "m_snapModeNone");
    m_snapModeTempered
        = named(new QRadioButton(Texts::tr("Snap to nearest piano note"), snapping), "m_snapModeTempered");
    m_snapModePeak
        = named(new QRadioButton(Texts::tr("Snap to nearest peak in spectrum"), snapping), "m_snapModePeak");
    snapLayout->addWidget(m_snapModeNone);
    snapLayout->addWidget(m_snapModeTempered);
    snapLayout->addWidget(m_snapModePeak);
    left->addWidget(snapping);
    auto* editing = named(new QGroupBox(Texts::tr("Editing"), frame), "groupBox_3");
    auto* editLayout = new QVBoxLayout(editing);
    m_highlightNoteBoundaries
        = named(new QCheckBox(Texts::tr("Highlight note borders"), editing), "m_highlightNoteBoundaries");
    editLayout->addWidget(m_highlightNoteBoundaries);
    left->addWidget(editing);
    columns->addLayout(left);
    auto* playback = named(new QGroupBox(Texts::tr("Playback"), frame), "groupBox_4");
    auto* playLayout = new QVBoxLayout(playback);
    m_playbackPlaySliders
        = named(new QCheckBox(Texts::tr("Play sliders during playback"), playback), "m_playbackPlaySliders");
    m_playTopLabels = named(new QCheckBox(Texts::tr("Play top labels"), playback), "m_playTopLabels");
    m_playBottomLabels = named(new QCheckBox(Texts::tr("Play bottom labels"), playback), "m_playBottomLabels");
    m_playStereo = named(new QCheckBox(Texts::tr("Play multiple sliders in stereo"), playback), "m_playStereo");
    for (QCheckBox* box : { m_playbackPlaySliders, m_playTopLabels, m_playBottomLabels, m_playStereo })
        playLayout->addWidget(box);
    // Takes up the spare height, so the boxes stay together at the top when the left column is
    // taller.
    playLayout->addStretch(1);
    columns->addWidget(playback);
    layout->addLayout(columns);

    auto* practice = named(new QGroupBox(Texts::tr("Practice"), frame), "groupBox_5");
    auto* practiceLayout = new QVBoxLayout(practice);
    m_remoteControlSingleSlider
        = named(new QCheckBox(Texts::tr("Set single slider when playing tones in other view"), practice),
            "m_remoteControlSingleSlider");
    m_pianoSetsSlider
        = named(new QCheckBox(Texts::tr("Piano sets active note slider"), practice), "m_pianoSetsSlider");
    practiceLayout->addWidget(m_remoteControlSingleSlider);
    practiceLayout->addWidget(m_pianoSetsSlider);
    layout->addWidget(practice);
    layout->addStretch(1);

    m_showSliders->setToolTip(
        tr("Show the sliders on the spectrogram and spectrum. Hidden sliders are kept."));
    m_slidersSpatial->setToolTip(tr("Keep the sliders in place on the screen while the recording scrolls, "
                                    "instead of at times in the recording."));
    m_editSpinNumSliders->setToolTip(tr("Number of note sliders"));
    m_displayNote->setToolTip(
        tr("Show the nearest piano note and the difference in cents next to each note slider label."));
    m_hideMiddleLabels->setToolTip(
        tr("Show the note name and frequency only on the fundamental and the highest "
           "harmonic; the others show their number."));
    const QString transparencyTip
        = tr("Make the sliders in the Analyzer View transparent so the spectrogram shows through.");
    m_transparentSliders->setToolTip(transparencyTip);
    m_editSpinSliderTransparency->setToolTip(transparencyTip);
    m_displayFrequency->setToolTip(tr("Display the frequency of a note slider in Hertz."));
    m_onlyUndertoneOctaves->setToolTip(tr("Show only the undertones that are octaves of the fundamental."));
    m_snapModeNone->setToolTip(tr("Disable all snapping when moving sliders."));
    m_snapModePeak->setToolTip(
        tr("Snap moving sliders to the nearest spectral peak at the cursor position."));
    m_highlightNoteBoundaries->setToolTip(tr("Draw the borders between notes in a brighter color."));
    m_playbackPlaySliders->setToolTip(tr("<b>Slider Playback</b><br/>Play sliders during playback of the "
                                         "recording. Only for sliders placed on "
                                         "the recording, not for sliders pinned to the screen. The "
                                         "checkboxes below choose which labels play."));
    m_playTopLabels->setToolTip(tr("Clicking the fundamental of a note slider also plays its highest note."));
    m_playBottomLabels->setToolTip(tr("Play the fundamental during slider playback."));
    m_playStereo->setToolTip(
        tr("Play the left half of the sliders on the left channel and the right half on the right."));
    m_remoteControlSingleSlider->setToolTip(
        tr("When one of two views has a single slider, clicking a slider in "
           "the other view or a piano key sets its fundamental."));
    m_pianoSetsSlider->setToolTip(tr("Pressing a piano key sets the frequency of the active note slider."));

    // Keyboard order, which differs from creation order: the note border box is reached after the
    // playback boxes, although it is created before them.
    QWidget* order[]
        = { m_showSliders, m_slidersSpatial, m_editSpinNumSliders, m_displayNote, m_hideMiddleLabels,
              m_transparentSliders, m_editSpinSliderTransparency, m_displayFrequency, m_onlyUndertoneOctaves,
              m_snapModeNone, m_snapModeTempered, m_snapModePeak, m_playbackPlaySliders, m_playTopLabels,
              m_playBottomLabels, m_playStereo, m_highlightNoteBoundaries, m_remoteControlSingleSlider };
    // Starts at 1 because each step links a control to the one before it; for i = 1 the fixate box
    // follows the show box.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The count can be edited while the sliders are fixated, or while it is 0. With the box unchecked,
// a count of 3 locks the field, but a count of 0 leaves it open, so the user can still enter a
// number; that in turn checks the box through the valueChanged handler.
void SliderOptionsDialog::applyEnabledRule()
{
    m_editSpinNumSliders->setEnabled(
        m_slidersSpatial->isChecked() || m_editSpinNumSliders->spinBox()->value() == 0.0);
}

// Fills the controls from the current state. Without active slider data the controls in the first
// block keep what they show, while the label flags from the host and the shared options are still
// read.
void SliderOptionsDialog::readOptions()
{
    DisplayPagesHost& host = DisplayPagesHost::current();
    if (const SliderData* sliders = host.activeSliderData()) {
        const SliderData::LabelOptions& labels = sliders->options;
        setChecked(m_showSliders, labels.showSliders);
        // The box is the inverse of the stored flag: temporal sliders sit at times in the
        // recording, so they show as unchecked. OnOK inverts it again.
        setChecked(m_slidersSpatial, !sliders->temporal);
        {
            // Blocks the valueChanged handler, which would mark the page modified and, for any
            // count above zero, check the fixate box. Three temporal sliders would then show as
            // fixated.
            const QSignalBlocker blocker(m_editSpinNumSliders);
            m_editSpinNumSliders->setValue(sliders->numSliders);
        }
        setChecked(m_hideMiddleLabels, labels.hideMiddleLabels);
        setChecked(m_onlyUndertoneOctaves, labels.drawOnlyUndertoneOctaves);
        setChecked(m_playbackPlaySliders, labels.playbackPlay);
        setChecked(m_playTopLabels, labels.playTopLabels);
        setChecked(m_playBottomLabels, labels.playBottomLabels);
        setChecked(m_highlightNoteBoundaries, labels.highlightNoteBoundaries);
    }
    // The two label flags are asked of the host, not read from the slider data, so they are filled
    // even when there is none.
    setChecked(m_displayNote, host.sliderLabelsShowNoteName());
    setChecked(m_displayFrequency, host.sliderLabelsShowFrequency());
    const Options::KalventGraphOptions& set = options();
    setChecked(m_transparentSliders, set.drawTransparentSliders);
    {
        // Showing the stored value is not an edit; unblocked, a changed value would mark the page
        // modified.
        const QSignalBlocker blocker(m_editSpinSliderTransparency);
        m_editSpinSliderTransparency->setValue(set.sliderTransparencyValue);
    }
    setChecked(m_playStereo, set.playSlidersInStereo);
    setChecked(m_remoteControlSingleSlider, set.remoteControlSingleSlider);
    setChecked(m_pianoSetsSlider, set.pianoSetsActiveSlider);
    // Mode 1 selects piano notes and 2 selects peaks; any other stored value shows as no snapping.
    QRadioButton* snap = set.snapMode == 1 ? m_snapModeTempered
        : set.snapMode == 2                ? m_snapModePeak
                                           : m_snapModeNone;
    setChecked(snap, true);
    // Runs last because it depends on both the box and the count, and the blocked count signal has
    // not applied it.
    applyEnabledRule();
}

// Writes the controls back whether or not the page is modified; the modified state only decides
// whether the display is refreshed. Slider settings are written only if there is active slider
// data, the shared options in either case.
void SliderOptionsDialog::OnOK()
{
    DisplayPagesHost& host = DisplayPagesHost::current();
    if (SliderData* sliders = host.activeSliderData()) {
        SliderData::LabelOptions& labels = sliders->options;
        // The commands may have applied these two flags already; here they are set to what the
        // boxes show.
        labels.showFrequency = m_displayFrequency->isChecked();
        labels.showNoteName = m_displayNote->isChecked();
        labels.hideMiddleLabels = m_hideMiddleLabels->isChecked();
        labels.playTopLabels = m_playTopLabels->isChecked();
        labels.playBottomLabels = m_playBottomLabels->isChecked();
        labels.playbackPlay = m_playbackPlaySliders->isChecked();
        labels.showSliders = m_showSliders->isChecked();
        labels.drawOnlyUndertoneOctaves = m_onlyUndertoneOctaves->isChecked();
        labels.highlightNoteBoundaries = m_highlightNoteBoundaries->isChecked();
        // Inverted to match readOptions: an unchecked box asks for sliders placed in the
        // recording.
        sliders->setNoteSliderMode(!m_slidersSpatial->isChecked());
        // The cast drops any fraction, and the field is limited to 0 up to the maximum found when
        // the page was built.
        sliders->setNumSliders(static_cast<int>(m_editSpinNumSliders->spinBox()->value()), false);
    }
    Options::KalventGraphOptions& set = options();
    // Exactly one branch is expected to run, as the buttons exclude each other.
    if (m_snapModeNone->isChecked())
        set.applySnapChoice();
    else if (m_snapModeTempered->isChecked())
        set.snapMode = 1;
    else if (m_snapModePeak->isChecked())
        set.snapMode = 2;
    set.drawTransparentSliders = m_transparentSliders->isChecked();
    set.sliderTransparencyValue = static_cast<int>(m_editSpinSliderTransparency->spinBox()->value());
    set.remoteControlSingleSlider = m_remoteControlSingleSlider->isChecked();
    set.pianoSetsActiveSlider = m_pianoSetsSlider->isChecked();
    set.playSlidersInStereo = m_playStereo->isChecked();
    // Has to be tested before clearModified below, or the update would never be requested. The
    // host's flags are cleared only when a session is active, but the update is requested in both
    // cases.
    if (isModified()) {
        if (engine().hasActiveSession())
            host.clearActiveModifiedFlags();
        engine().requestUpdate(4, false);
    }
    clearModified();
}

// Repeats the whole read, so the shared options and the enabled state of the count field are
// refreshed along with the slider values.
void SliderOptionsDialog::onSlidersChanged()
{
    readOptions();
}

// The session argument is not used, since readOptions asks the host for the active slider data
// itself.
void SliderOptionsDialog::onActiveSessionChanged(FileSession*)
{
    // The controls showed the previous document's sliders; an edit made for it is not carried over.
    clearModified();
    readOptions();
}
