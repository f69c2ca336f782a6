/*
 * Edits the EGG display and contact quotient options on one page. The constructor makes the colour
 * map choices, builds the form, fills it from the options and only then connects the controls. A
 * connected edit goes through SetModified and the base page's timer to OnOK, which writes the
 * controls back and requests an engine update. The criterion level also takes a shorter path that
 * stores it at once. The table from flags pairs check boxes with option fields and serves reading
 * and writing alike, so both directions stay in step.
 */
#include "Dialogs/Options/Egg/EggSettingsDialog.h"

#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace OptionsForm;

namespace {

// Supplies a static tr with the translation context EggSettingsDialog. Renaming the context would
// detach the form's texts from their existing translations.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EggSettingsDialog)
};

} // namespace

EggSettingsDialog::EggSettingsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    DisplayPagesHost& host = DisplayPagesHost::current();
    // Both choices must exist before buildForm, which takes their widgets and places them in the
    // wavegram group.
    m_eggColourMap = host.makeColourMapChoice(this);
    m_dEggColourMap = host.makeColourMapChoice(this);
    buildForm();
    m_audioDelay->init(NumericUnit::Millisecond, 2, NumericScale::Linear, -0.5, 9.0, 0, 0.1);
    m_numPeriods->init(NumericUnit::None, 1, NumericScale::Linear, 1.0, 3.0, 1.0, 0.1);
    m_smoothingRadius->init(NumericUnit::Percent, 2, NumericScale::Linear, 0, 5.0, 0, 0.1);
    m_criterionLevelWidget->init(NumericUnit::Percent, 0, NumericScale::Linear, 0, 100, 0, 1);
    // The controls are filled before the connections below exist, so the first fill cannot be
    // taken for an edit by the user.
    readOptions();

    for (const Flag& flag : flags())
        if (flag.box != m_showSecondaryShortTermEGG)
            connect(flag.box, &QCheckBox::clicked, this, &EggSettingsDialog::SetModified);
    // These three have no row in flags: two stand for window visibility bits and one belongs to
    // the contact quotient options.
    for (QCheckBox* box : { m_CQHistoryButton, m_shortTermAudioEggButton, m_usedEGGPeaks })
        connect(box, &QCheckBox::clicked, this, &EggSettingsDialog::SetModified);
    connect(m_smoothingRadius, &NumericEditWidget::valueChanged, this, &EggSettingsDialog::SetModified);
    // The criterion level skips the modified flag and the 500 ms wait: a new value goes straight
    // into the options and an update is requested. The control works in percent and the option in
    // fractions, so 45 is stored as 0.45.
    connect(m_criterionLevelWidget, &NumericEditWidget::valueChanged, this, [this] {
        options().tqOptions.criterionLevel = valueOf(m_criterionLevelWidget) / 100.0;
        engine().requestUpdate(2, false);
    });
    // A choice calls this when the user picks another map, not when setCurrentName runs, so
    // readOptions and resetToDefaults can set names without reporting an edit here.
    m_eggColourMap->changed = [this] { SetModified(); };
    m_dEggColourMap->changed = [this] { SetModified(); };
    connect(m_defaultSettingsButton, &QPushButton::clicked, this, &EggSettingsDialog::resetToDefaults);
}

// The page's members are destroyed before the QWidget base deletes the child widgets, so the
// colour map choices go before the widgets still parented to the form.
EggSettingsDialog::~EggSettingsDialog() = default;

// Creates the controls, lays them out and sets their tool tips; it puts no option values in them.
// Two framed panels stand side by side at the top, and a grid with the signal, contact quotient
// and wavegram groups and the reset button lies below. It must run once, before anything that uses
// the control pointers, flags included.
void EggSettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("EggSettingsDialog"));
    setWindowTitle(Texts::tr("Dialog"));
    resize(660, 883);
    DisplayPagesHost& host = DisplayPagesHost::current();
    auto row = [&](QGridLayout* grid, int r, QCheckBox* box, int colourEntry) {
        grid->addWidget(box, r, 0);
        if (colourEntry >= 0)
            if (QWidget* swatch = host.makeColourSwatch(box->parentWidget(), colourEntry))
                grid->addWidget(swatch, r, 1);
    };
    auto* outer = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;

    auto* left = new QFrame(this);
    left->setFrameShape(QFrame::StyledPanel);
    auto* leftLayout = new QVBoxLayout(left);
    m_CQHistoryButton = named(new QCheckBox(Texts::tr("EGG History"), left), "m_CQHistoryButton");
    leftLayout->addWidget(m_CQHistoryButton);
    auto* leftGrid = new QGridLayout;
    // The left margin of 20 indents the detail boxes under the check box that heads the panel.
    leftGrid->setContentsMargins(20, 0, 0, 0);
    m_eggHistoryWavegram = named(new QCheckBox(Texts::tr("EGG Wavegram"), left), "m_eggHistoryWavegram");
    m_eggHistoryDEGGWavegram
        = named(new QCheckBox(Texts::tr("dEGG Wavegram"), left), "m_eggHistoryDEGGWavegram");
    m_eggHistoryCQ = named(new QCheckBox(Texts::tr("Contact Quotient (CQ)"), left), "m_eggHistoryCQ");
    m_eggHistoryDEGGMax = named(new QCheckBox(Texts::tr("Close / dEGG Max"), left), "m_eggHistoryDEGGMax");
    m_eggHistoryDEGGMin = named(new QCheckBox(Texts::tr("Open / dEGG Min"), left), "m_eggHistoryDEGGMin");
    m_showSecondaryShortTermEGG
        = named(new QCheckBox(Texts::tr("Mini Short-Term EGG"), left), "m_showSecondaryShortTermEGG");
    row(leftGrid, 0, m_eggHistoryWavegram, -1);
    row(leftGrid, 1, m_eggHistoryDEGGWavegram, -1);
    row(leftGrid, 2, m_eggHistoryCQ, ColorTable::CqHistoryLine);
    row(leftGrid, 3, m_eggHistoryDEGGMax, ColorTable::DEggMaximumHistoryLine);
    row(leftGrid, 4, m_eggHistoryDEGGMin, ColorTable::DEggMinimumHistoryLine);
    auto* line = named(new QFrame(left), "line_2");
    line->setFrameShape(QFrame::HLine);
    // The separator takes row 5 across both columns, so the next box goes to row 6.
    leftGrid->addWidget(line, 5, 0, 1, 2);
    row(leftGrid, 6, m_showSecondaryShortTermEGG, -1);
    leftLayout->addLayout(leftGrid);
    leftLayout->addStretch(1);
    panels->addWidget(left);

    auto* right = new QFrame(this);
    right->setFrameShape(QFrame::StyledPanel);
    auto* rightLayout = new QVBoxLayout(right);
    m_shortTermAudioEggButton
        = named(new QCheckBox(Texts::tr("Short-Term Audio / EGG"), right), "m_shortTermAudioEggButton");
    rightLayout->addWidget(m_shortTermAudioEggButton);
    auto* rightGrid = new QGridLayout;
    rightGrid->setContentsMargins(20, 0, 0, 0);
    m_shortTermAudio = named(new QCheckBox(Texts::tr("Audio"), right), "m_shortTermAudio");
    m_shortTermAudioDerivative
        = named(new QCheckBox(Texts::tr("Audio Derivative"), right), "m_shortTermAudioDerivative");
    m_shortTermEGG = named(new QCheckBox(Texts::tr("Electroglottograph (EGG)"), right), "m_shortTermEGG");
    m_shortTermDEGG = named(new QCheckBox(Texts::tr("EGG Derivative (dEGG)"), right), "m_shortTermDEGG");
    m_cyclePosCursor = named(new QCheckBox(Texts::tr("Cursor Line"), right), "m_cyclePosCursor");
    m_eggOnTop = named(new QCheckBox(Texts::tr("EGG on top"), right), "m_eggOnTop");
    // Audio and EGG share one colour entry, and the two derivatives share another. The swatches in
    // rows 0 and 2 therefore edit the same colour, as do those in rows 1 and 3.
    row(rightGrid, 0, m_shortTermAudio, ColorTable::EggAndAudioLine);
    row(rightGrid, 1, m_shortTermAudioDerivative, ColorTable::DerivativeLine);
    row(rightGrid, 2, m_shortTermEGG, ColorTable::EggAndAudioLine);
    row(rightGrid, 3, m_shortTermDEGG, ColorTable::DerivativeLine);
    row(rightGrid, 4, m_cyclePosCursor, -1);
    auto* line3 = named(new QFrame(right), "line_3");
    line3->setFrameShape(QFrame::HLine);
    rightGrid->addWidget(line3, 5, 0, 1, 2);
    row(rightGrid, 6, m_eggOnTop, -1);
    m_audioDelay = named(new NumericEditWidget(right), "m_audioDelay");
    m_numPeriods = named(new NumericEditWidget(right), "m_numPeriods");
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(Texts::tr("Audio Delay:"), right));
    side->addWidget(m_audioDelay);
    side->addWidget(new QLabel(Texts::tr("Periods Shown:"), right));
    side->addWidget(m_numPeriods);
    side->addStretch(1);
    auto* rightRow = new QHBoxLayout;
    rightRow->addLayout(rightGrid);
    auto* vline = new QFrame(right);
    vline->setFrameShape(QFrame::VLine);
    rightRow->addWidget(vline);
    rightRow->addLayout(side);
    rightLayout->addLayout(rightRow);
    rightLayout->addStretch(1);
    panels->addWidget(right);
    outer->addLayout(panels);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(12);
    auto* signal = named(new QGroupBox(Texts::tr("Signal"), this), "groupBox_signal");
    auto* signalGrid = new QGridLayout(signal);
    m_invertAudioDisplayPolarity
        = named(new QCheckBox(Texts::tr("Audio"), signal), "m_invertAudioDisplayPolarity");
    m_invertEGGDisplayPolarity = named(new QCheckBox(Texts::tr("EGG"), signal), "m_invertEGGDisplayPolarity");
    m_smoothingRadius = named(new NumericEditWidget(signal), "m_smoothingRadius");
    signalGrid->addWidget(new QLabel(Texts::tr("Invert Displayed Polarity:"), signal), 0, 0);
    signalGrid->addWidget(m_invertAudioDisplayPolarity, 0, 1);
    signalGrid->addWidget(m_invertEGGDisplayPolarity, 0, 2);
    signalGrid->addWidget(new QLabel(Texts::tr("Smoothing Radius:"), signal), 1, 0);
    signalGrid->addWidget(m_smoothingRadius, 1, 1);
    grid->addWidget(signal, 0, 0);
    auto* cq = named(new QGroupBox(Texts::tr("Contact Quotient Determination"), this), "groupBox_CQ");
    auto* cqRow = new QHBoxLayout(cq);
    m_usedEGGPeaks = named(new QCheckBox(Texts::tr("Use dEGG peaks"), cq), "m_usedEGGPeaks");
    m_criterionLevelLabel = named(new QLabel(Texts::tr("Criterion Level:"), cq), "m_criterionLevelLabel");
    m_criterionLevelWidget = named(new NumericEditWidget(cq), "m_criterionLevelWidget");
    cqRow->addWidget(m_usedEGGPeaks);
    cqRow->addWidget(m_criterionLevelLabel);
    cqRow->addWidget(m_criterionLevelWidget);
    cqRow->addStretch(1);
    grid->addWidget(cq, 1, 0);
    auto* wavegrams = named(new QGroupBox(Texts::tr("Wavegrams"), this), "groupBox_wavegrams");
    auto* wavegramGrid = new QGridLayout(wavegrams);
    wavegramGrid->addWidget(new QLabel(Texts::tr("EGG Wavegram Colormap:"), wavegrams), 0, 0);
    wavegramGrid->addWidget(new QLabel(Texts::tr("dEGG Wavegram Colormap:"), wavegrams), 1, 0);
    // The two widgets were made with the page as parent, so they move into the group box here. The
    // choice objects stay with the page, which still needs them to read and set the names.
    for (const auto& [choice, name, r] : { std::tuple { m_eggColourMap.get(), "m_eggWavegramColormap", 0 },
             std::tuple { m_dEggColourMap.get(), "m_dEggWavegramColormap", 1 } }) {
        QWidget* widget = choice->widget();
        widget->setParent(wavegrams);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setMinimumWidth(300);
        wavegramGrid->addWidget(widget, r, 1);
    }
    grid->addWidget(wavegrams, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_defaultSettingsButton
        = named(new QPushButton(Texts::tr("Reset to Defaults"), this), "m_defaultSettingsButton");
    buttons->addWidget(m_defaultSettingsButton);
    grid->addLayout(buttons, 3, 0);
    outer->addLayout(grid);
    outer->addStretch(1);

    // The cursor box is hidden but keeps its space, so row 4 stays open and the separator below
    // does not move up. It has no row in flags, so its state is neither read from nor written to
    // the options.
    QSizePolicy keep = m_cyclePosCursor->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_cyclePosCursor->setSizePolicy(keep);
    m_cyclePosCursor->hide();
    // The two polarity boxes are hidden but stay in flags. readOptions loads them and OnOK writes
    // the same values back, so the stored polarity survives an apply. Dropping the load while
    // keeping the write would reset it to unchecked.
    m_invertAudioDisplayPolarity->hide();
    m_invertEGGDisplayPolarity->hide();
    // The two boxes that head the panels get a bold copy of the font; the detail boxes keep the
    // normal one.
    QFont bold = m_CQHistoryButton->font();
    bold.setWeight(QFont::Bold);
    m_CQHistoryButton->setFont(bold);
    m_shortTermAudioEggButton->setFont(bold);

    // Qt recognises the tags in a tool tip by itself and shows such a text as rich text, so
    // translations have to keep the tags intact.
    m_CQHistoryButton->setToolTip(
        tr("<b>EGG History</b><br/>Show the EGG History: Contact Quotient and Wavegram over time."));
    m_eggHistoryWavegram->setToolTip(tr("Show the EGG signal as a Wavegram."));
    m_eggHistoryDEGGWavegram->setToolTip(tr("Show the dEGG signal as a Wavegram."));
    m_eggHistoryCQ->setToolTip(tr("Show the Contact Quotient over time."));
    m_eggHistoryDEGGMax->setToolTip(tr("Show the peak closing velocities over time."));
    m_eggHistoryDEGGMin->setToolTip(tr("Show the peak opening velocities over time."));
    m_showSecondaryShortTermEGG->setToolTip(
        tr("Show a small Short-Term EGG view next to the Wavegrams of the EGG History."));
    m_shortTermAudioEggButton->setToolTip(
        tr("<b>Short-Term Audio / EGG</b><br/>Show a Short-Term View of the audio and EGG signals."));
    m_shortTermAudio->setToolTip(tr("Show the audio waveform."));
    m_shortTermAudioDerivative->setToolTip(tr("Show the derivative of the audio waveform."));
    m_shortTermEGG->setToolTip(tr("Show the EGG signal."));
    m_shortTermDEGG->setToolTip(tr("Show the derivative of the EGG signal (dEGG)."));
    m_eggOnTop->setToolTip(tr("Draw the EGG signal on top of the audio waveform on the Short-Term View."));
    m_audioDelay->setToolTip(
        tr("Audio offset that compensates for the delay between the EGG and the microphone."));
    m_numPeriods->setToolTip(
        tr("How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too."));
    m_invertAudioDisplayPolarity->setToolTip(
        tr("Invert the displayed polarity of the audio waveform on the Short-Term View."));
    m_invertEGGDisplayPolarity->setToolTip(
        tr("Invert the displayed polarity of the EGG signal on the Short-Term View."));
    m_smoothingRadius->setToolTip(tr("Smoothing applied to the EGG signal before computing derivatives, as a "
                                     "percentage of the cycle length."));
    m_usedEGGPeaks->setToolTip(
        tr("Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level."));
    m_criterionLevelWidget->setToolTip(tr(
        "<b>Criterion Level</b><br/>The EGG signal counts as closed above this level and as open below it."));
    m_defaultSettingsButton->setToolTip(
        tr("Reset the Smoothing Radius and the Contact Quotient Determination to their defaults."));
}

// Pairs each listed box with the address of its field in the live options. The table is built anew
// on each call and used at once; the pointers must not be kept, as they are good only while that
// options object lives. A new row here is enough for a box to be loaded by readOptions and stored
// by OnOK. The boxes must already exist, so buildForm comes first.
std::vector<EggSettingsDialog::Flag> EggSettingsDialog::flags()
{
    Options::EggDisplaySettings& egg = options().eggDisplaySettings;
    return {
        { m_eggHistoryWavegram, &egg.eggHistoryShowWavegram },
        { m_eggHistoryDEGGWavegram, &egg.eggHistoryShowDEggWavegram },
        { m_eggHistoryCQ, &egg.eggHistoryShowCQ },
        { m_eggHistoryDEGGMax, &egg.eggHistoryShowMax },
        { m_eggHistoryDEGGMin, &egg.eggHistoryShowMin },
        { m_showSecondaryShortTermEGG, &egg.showSecondaryShortTermEgg },
        { m_shortTermAudio, &egg.displayShortTermAudio },
        { m_shortTermAudioDerivative, &egg.displayShortTermDAudio },
        { m_shortTermEGG, &egg.displayShortTermEgg },
        { m_shortTermDEGG, &egg.displayShortTermDEgg },
        { m_eggOnTop, &egg.shortTermEggOnTop },
        { m_invertAudioDisplayPolarity, &egg.invertDisplayAudio },
        { m_invertEGGDisplayPolarity, &egg.invertDisplayEGG },
    };
}

// Overwrites the controls with the stored options, so edits not yet applied are lost. It can run
// again at any time after the form is built.
void EggSettingsDialog::readOptions()
{
    const Options::WindowLayout& layout = options().windowLayout;
    const Options::EggDisplaySettings& egg = options().eggDisplaySettings;
    for (const Flag& flag : flags()) {
        // The blocker lasts for one pass of the loop, so the box changes without emitting signals
        // and can emit again afterwards.
        const QSignalBlocker blocker(flag.box);
        flag.box->setChecked(*flag.field);
    }
    // These two states come from bits of the visibility mask instead of bool fields. The
    // short-term box stands for two bits and is checked when either is set: with the EGG bit
    // alone, it still shows as checked.
    for (const auto& [box, checked] :
        { std::pair {
              m_CQHistoryButton, (layout.windowVisibility & Options::WindowLayout::EggHistoryBit) != 0 },
            std::pair { m_shortTermAudioEggButton,
                (layout.windowVisibility
                    & (Options::WindowLayout::ShortTermAudioBit | Options::WindowLayout::ShortTermEggBit))
                    != 0 } }) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    setValue(m_audioDelay, egg.eggAudioDelay);
    updateNumPeriods();
    fillCriterionControls();
    m_eggColourMap->setCurrentName(egg.EggColorMap2);
    m_dEggColourMap->setCurrentName(egg.DEggColorMap);
    // Clearing comes last, so a change reported while the controls were being filled does not
    // leave the page modified. If the apply timer is still running from an earlier edit, OnOK then
    // finds the flag clear and returns.
    clearModified();
}

// Shared by readOptions and resetToDefaults, so both show the stored values in the same way. The
// criterion level is a fraction in the options and a percentage in the control: 0.45 shows as 45.
// OnOK divides by 100 again, and the two conversions must stay matched.
void EggSettingsDialog::fillCriterionControls()
{
    const Options::TQOptions& tq = options().tqOptions;
    setValue(m_smoothingRadius, tq.smoothingRadius);
    setValue(m_criterionLevelWidget, tq.criterionLevel * 100.0);
    const QSignalBlocker blocker(m_usedEGGPeaks);
    m_usedEGGPeaks->setChecked(tq.useDEGGPeaks);
}

// Refreshes this one field from the options and leaves the other controls alone, so unlike
// readOptions it does not discard edits still waiting there.
void EggSettingsDialog::updateNumPeriods()
{
    setValue(m_numPeriods, options().eggDisplaySettings.numPeriodsToDisplay);
}

// Writes the default contact quotient options straight into the live options, without waiting for
// OnOK. The controls are refilled before SetModified because a later OnOK copies them back; old
// values left in them would undo the reset.
void EggSettingsDialog::resetToDefaults()
{
    options().tqOptions.setDefaults();
    fillCriterionControls();
    const Options::EggDisplaySettings& egg = options().eggDisplaySettings;
    // The colour maps return to their stored names, not to defaults, so a pick that has not been
    // applied yet is dropped.
    m_eggColourMap->setCurrentName(egg.EggColorMap2);
    m_dEggColourMap->setCurrentName(egg.DEggColorMap);
    SetModified();
}

// Writes the form into the options and asks the engine to update. An unmodified page returns at
// once, so it neither overwrites options changed elsewhere nor causes a needless update.
void EggSettingsDialog::OnOK()
{
    if (!isModified())
        return;
    Options::WindowLayout& layout = options().windowLayout;
    layout.setEggHistoryVisible(m_CQHistoryButton->isChecked());
    layout.setShortTermViewsVisible(m_shortTermAudioEggButton->isChecked());
    // Covers the hidden polarity boxes too, which still hold what readOptions loaded.
    for (const Flag& flag : flags())
        *flag.field = flag.box->isChecked();
    Options::EggDisplaySettings& egg = options().eggDisplaySettings;
    egg.eggAudioDelay = valueOf(m_audioDelay);
    Options::TQOptions& tq = options().tqOptions;
    tq.smoothingRadius = valueOf(m_smoothingRadius);
    // Stores the level again, although its own handler may have done so already; both use the same
    // division, so the result agrees.
    tq.criterionLevel = valueOf(m_criterionLevelWidget) / 100.0;
    tq.useDEGGPeaks = m_usedEGGPeaks->isChecked();
    egg.EggColorMap2 = m_eggColourMap->currentName();
    egg.DEggColorMap = m_dEggColourMap->currentName();
    // Requested after the last field is written, so the update does not start from a half-stored
    // set of options.
    engine().requestUpdate(4, false);
    clearModified();
}
