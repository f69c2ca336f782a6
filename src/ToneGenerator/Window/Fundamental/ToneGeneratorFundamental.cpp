/*
 * Builds the form for the generator's waveform, pitch movement, click track and overtones, and
 * connects it to a preset held by pointer. The constructor creates the widgets, gives them the
 * preset's values and connects their signals last. After that loadFromOptions copies the preset
 * into the form and storeToOptions copies the form back, while the control handlers mostly adjust
 * what is visible and emit signals. m_updating holds back the general change signals while code
 * sets the controls. The lower frequency is also reported to the host as a note, and a focus tone
 * from the dispatcher can move it.
 */
#include "ToneGenerator/Window/Fundamental/ToneGeneratorFundamental.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Midi/ToneSelection.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"
#include "ToneGenerator/Window/Harmonics/HarmonicAmplitudeEditor.h"
#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/ContextMenuButton.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Ranges/FreqRangeWidgetController.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Tone = Options::ToneGeneratorOptions;

// Pitch types in display order with their stored values.
struct PitchItem {
    const char* text;
    int value;
};
// The texts are only marked for translation here and translated by tr in fillCombos, so their
// context must be the class name. The stored value travels with the combo item as its data, which
// lets rows be reordered without changing what a preset means.
constexpr PitchItem kPitchItems[] = {
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Constant Pitch"), Tone::ConstantPitch },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Single Step"), Tone::SingleStep },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Use note sliders"), Tone::NoteSliders },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Major triad"), Tone::MajorTriad },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Major scale"), Tone::MajorScale },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Minor triad"), Tone::MinorTriad },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Minor scale"), Tone::MinorScale },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Fifth + Fourth"), Tone::FifthFourth },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Intervals"), Tone::Intervals },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Sweep (linear)"), Tone::SweepLinear },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Sweep (log)"), Tone::SweepLog },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Semitone steps"), Tone::SemitoneSteps },
    { QT_TRANSLATE_NOOP("ToneGeneratorFundamental", "Click Track"), Tone::ClickTrack },
};

NumericEditWidget* numberField(QWidget* parent, const char* name)
{
    auto* field = new NumericEditWidget(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

// Sets a check box without reporting the click handlers.
void setChecked(QCheckBox* box, bool on)
{
    // setChecked does not emit clicked in any case; the blocker also holds back toggled and the
    // state change signal.
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}

} // namespace

// The preset and the host are used throughout the widget's life, the host even in the destructor,
// so both must outlive it. buildForm has to come first because the steps after it dereference the
// widgets it creates.
ToneGeneratorFundamental::ToneGeneratorFundamental(
    ToneGeneratorWindowHost& host, Options::ToneGeneratorOptions* preset, QWidget* parent)
    : QWidget(parent)
    , ToneSelectionView(host.toneDispatcher(), &m_ownSelection)
    , m_host(host)
    , m_preset(preset)
{
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Later visibility changes touch only the Mac button of each pair, so these two stay hidden
    // once they are hidden here.
    m_loadSliderPitchButtonWin->hide();
    m_swapFromToButtonWin->hide();
    m_loadSliderPitchButtonMac->setAttribute(Qt::WA_MacSmallSize);
    m_swapFromToButtonMac->setAttribute(Qt::WA_MacSmallSize);
    m_swapFromToButtonMac->setIcon(createStandaloneThemedIcon(QStringLiteral("swap@2x.png")));

    // From here on the from and to values belong to the controller, which gets both note combos,
    // both frequency fields, the octave box and the swap button. The form asks it for from() and
    // to() instead of reading the fields.
    m_range = new FreqRangeWidgetController(this, m_minNoteCombo, m_maxNoteCombo, m_editSpinScaleMin,
        m_editSpinScaleMax, m_octavesOnly, m_swapFromToButtonMac);
    m_range->initRange(
        m_preset->fundamentalFrom, m_preset->fundamentalTo, Tone::kMaxFundamental, Tone::kMaxFundamental);

    // The fields set up here keep one unit and range for good. The harmonics number and the
    // spacing factor are missing because their unit, range or preset member depends on a combo;
    // their handlers initialise them below.
    m_editSpinBreathiness->init(
        NumericUnit::Percent, 2, NumericScale::Linear, 0, 100, m_preset->breathiness, 1);
    m_editSpinScaleTransition->init(
        NumericUnit::Percent, 0, NumericScale::Linear, 0, 100, m_preset->transitionFraction, 1);
    m_clickTrackTempo->init(
        NumericUnit::None, 0, NumericScale::Logarithmic, 1, 1000, m_preset->clickTempo, 1);
    m_clickTrackBeatsPerMeasure->init(
        NumericUnit::None, 0, NumericScale::Linear, 1, 20, m_preset->beatsPerMeasure, 1);
    m_clickDuration->init(
        NumericUnit::Millisecond, 0, NumericScale::Linear, 1, 100, m_preset->clickDuration, 1);
    m_editSpinAmplitudeDBDelta->init(
        NumericUnit::Decibel, 2, NumericScale::Linear, -32, 32, m_preset->harmonicAmplitudeDelta, 0.1);
    // These fields come and go with the choice in the combo beside them. Keeping their space stops
    // the harmonics grid from shifting each time.
    for (QWidget* keep : { static_cast<QWidget*>(m_editSpinNumHarmonics),
             static_cast<QWidget*>(m_editSpinLacunarity), static_cast<QWidget*>(m_editSpinAmplitudeDBDelta) })
        setRetainSizeWhenHidden(keep, true, false);

    // One menu serves both the bar editor and the arrow button next to it, so the two cannot
    // differ. The form is its parent and deletes it.
    m_harmonicsMenu = new QMenu(this);
    m_matchHarmonics = m_harmonicsMenu->addAction(tr("Match harmonics of current spectrum"));
    m_harmonicsMenu->addSeparator();
    m_resonancesApplied = m_harmonicsMenu->addAction(tr("Resonances are applied"));
    m_resonancesApplied->setCheckable(true);
    m_resonancesApplied->setChecked(m_preset->applyFormantFilter);
    m_harmonicAmplitudeEditor->setContextMenu(m_harmonicsMenu);
    m_harmonicEditorContextMenuButton->setContextMenu(m_harmonicsMenu);
    // The editor works on the same preset object as the form, so it has to be given the preset
    // before its bars are built.
    m_harmonicAmplitudeEditor->setOptions(m_preset);
    m_harmonicAmplitudeEditor->refreshBars(true);

    // The handlers are called directly below to set visibility and ranges for the starting values.
    // With the flag set they do not announce this as a change by the user.
    m_updating = true;
    // The combos must have their items and current rows before the handlers run, because each
    // handler decides by the current row or its data.
    fillCombos();
    onOvertoneNumberTypeChanged();
    onOvertoneSpacingTypeChanged();
    showAmplitudeDelta(m_preset->overtoneAmplitudeType);
    onFundamentalTypeChanged();
    onWaveformTypeChanged();
    publishGeneratorNote();
    emit hasChangedFundamentalFrequency();
    const QString sliderTip
        = tr("Read the notes from your note sliders into the list below, and use them as the "
             "pitch sequence for playback.");
    m_loadSliderPitchButtonWin->setToolTip(sliderTip);
    m_loadSliderPitchButtonMac->setToolTip(sliderTip);
    // Connected last, so that filling the combos and initialising the fields above does not run
    // the handlers a second time.
    connectControls();
    m_updating = false;
}

ToneGeneratorFundamental::~ToneGeneratorFundamental()
{
    // Withdraws the note; 0 is also what is sent while the window is not visible.
    m_host.setGeneratorNote(0);
}

// Only creates and arranges the widgets. Preset values and number ranges come later in the
// constructor, so nothing here may rely on them. Parents and layouts own what is created, and the
// members are plain pointers into that tree.
void ToneGeneratorFundamental::buildForm()
{
    setObjectName(QStringLiteral("ToneGeneratorFundamental"));
    setWindowTitle(tr("Fundamental & Overtones"));
    auto* outer = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    m_waveformTypeCombo = new QComboBox(this);
    m_waveformTypeCombo->setObjectName(QStringLiteral("m_waveformTypeCombo"));
    m_waveformTypeCombo->setToolTip(tr("The waveform the sound is built from."));
    m_breathinessLabel = new QLabel(tr("White Noise (Breathiness):"), this);
    m_editSpinBreathiness = numberField(this, "m_editSpinBreathiness");
    m_editSpinBreathiness->setToolTip(tr("Amount of white noise, for example to simulate a breathy voice."));
    top->addWidget(new QLabel(tr("Fundamental:"), this), 0, 0);
    top->addWidget(m_waveformTypeCombo, 0, 1);
    top->addWidget(m_breathinessLabel, 0, 2);
    top->addWidget(m_editSpinBreathiness, 0, 3);
    top->setColumnStretch(4, 1);
    outer->addLayout(top);
    // Kept as a member because onWaveformTypeChanged turns it into an expanding spacer when the
    // rest of the form is hidden. The layout owns it once it is added.
    m_topSpacer = new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);
    outer->addItem(m_topSpacer);

    m_scaleRangeGroupBox = new QGroupBox(tr("Pitch"), this);
    m_scaleRangeGroupBox->setObjectName(QStringLiteral("m_scaleRange_groupBox"));
    auto* pitch = new QGridLayout(m_scaleRangeGroupBox);
    m_fundamentalTypeCombo = new FontStyleComboBox(m_scaleRangeGroupBox);
    m_fundamentalTypeCombo->setObjectName(QStringLiteral("m_fundamentalTypeCombo"));
    m_fundamentalTypeCombo->setToolTip(
        tr("Select the movement of the pitch between the <b>from</b> and the <b>to</b> note."));
    m_smoothnessLabel = new QLabel(tr("Smoothness:"), m_scaleRangeGroupBox);
    m_editSpinScaleTransition = numberField(m_scaleRangeGroupBox, "m_editSpinScaleTransition");
    m_editSpinScaleTransition->setToolTip(tr("How gradually the pitch moves from one note to the next."));
    m_loadSliderPitchButtonWin = new QToolButton(m_scaleRangeGroupBox);
    m_loadSliderPitchButtonWin->setObjectName(QStringLiteral("m_loadSliderPitchButtonWin"));
    m_loadSliderPitchButtonWin->setText(tr("Load from Note Sliders"));
    m_loadSliderPitchButtonMac = new QPushButton(tr("Load from Note Sliders"), m_scaleRangeGroupBox);
    m_loadSliderPitchButtonMac->setObjectName(QStringLiteral("m_loadSliderPitchButtonMac"));
    m_returnToStart = new QCheckBox(tr("Return to start"), m_scaleRangeGroupBox);
    m_returnToStart->setObjectName(QStringLiteral("m_returnToStart"));
    m_returnToStart->setToolTip(tr("Move back to the <b>from</b> note after reaching the <b>to</b> note."));
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(tr("Type:"), m_scaleRangeGroupBox));
    typeRow->addWidget(m_fundamentalTypeCombo);
    typeRow->addWidget(m_smoothnessLabel);
    typeRow->addWidget(m_editSpinScaleTransition);
    typeRow->addWidget(m_returnToStart);
    typeRow->addWidget(m_loadSliderPitchButtonWin);
    typeRow->addWidget(m_loadSliderPitchButtonMac);
    typeRow->addStretch();
    // The grid has five columns. The type row, the slider text and the click track block span all
    // of them, while the rows between form the table of from and to values.
    pitch->addLayout(typeRow, 0, 0, 1, 5);

    m_sliderPitchText = new QTextEdit(m_scaleRangeGroupBox);
    m_sliderPitchText->setObjectName(QStringLiteral("m_sliderPitchText"));
    // The text is for display only: refreshSliderList replaces it as a whole from the preset's
    // steps, so there is no typing to undo.
    m_sliderPitchText->setReadOnly(true);
    m_sliderPitchText->setUndoRedoEnabled(false);
    m_sliderPitchText->setLineWrapMode(QTextEdit::WidgetWidth);
    pitch->addWidget(m_sliderPitchText, 1, 0, 1, 5);

    m_fromLabel = new QLabel(tr("from:"), m_scaleRangeGroupBox);
    m_fromLabel->setObjectName(QStringLiteral("m_fromLabel"));
    m_toLabel = new QLabel(tr("to:"), m_scaleRangeGroupBox);
    m_toLabel->setObjectName(QStringLiteral("m_toLabel"));
    m_noteLabel = new QLabel(tr("Note:"), m_scaleRangeGroupBox);
    m_frequencyLabel = new QLabel(tr("Frequency:"), m_scaleRangeGroupBox);
    m_minNoteCombo = new QComboBox(m_scaleRangeGroupBox);
    m_minNoteCombo->setObjectName(QStringLiteral("m_minNoteCombo"));
    m_minNoteCombo->setToolTip(tr("Set note from which the pitch movement starts."));
    m_maxNoteCombo = new QComboBox(m_scaleRangeGroupBox);
    m_maxNoteCombo->setObjectName(QStringLiteral("m_maxNoteCombo"));
    m_maxNoteCombo->setToolTip(tr("Set the note where the pitch movement ends."));
    m_editSpinScaleMin = numberField(m_scaleRangeGroupBox, "m_editSpinScaleMin");
    m_editSpinScaleMin->setToolTip(tr("Set the frequency where the pitch movement starts."));
    m_editSpinScaleMax = numberField(m_scaleRangeGroupBox, "m_editSpinScaleMax");
    m_editSpinScaleMax->setToolTip(tr("Set the frequency where the pitch movement ends."));
    m_swapFromToButtonWin = new QToolButton(m_scaleRangeGroupBox);
    m_swapFromToButtonWin->setObjectName(QStringLiteral("m_swapFromToButtonWin"));
    m_swapFromToButtonMac = new QPushButton(m_scaleRangeGroupBox);
    m_swapFromToButtonMac->setObjectName(QStringLiteral("m_swapFromToButtonMac"));
    m_swapFromToButtonMac->setToolTip(tr("Swap from and to"));
    m_swapFromToButtonWin->setToolTip(tr("Swap from and to"));
    m_octavesOnly = new QCheckBox(tr("One octave"), m_scaleRangeGroupBox);
    m_octavesOnly->setObjectName(QStringLiteral("m_octavesOnly"));
    m_octavesOnly->setToolTip(tr("The pitch movement spans exactly one octave."));
    m_addSliders = new QCheckBox(tr("Add slider for each note"), m_scaleRangeGroupBox);
    m_addSliders->setObjectName(QStringLiteral("m_addSliders"));
    m_addSliders->setToolTip(tr("Insert a note slider for each generated note."));
    // Row 2 holds the column titles, row 3 the from values and row 4 the to values. Each row has
    // its label in column 0, the note in column 1 and the frequency in column 2.
    pitch->addWidget(m_noteLabel, 2, 1);
    pitch->addWidget(m_frequencyLabel, 2, 2);
    pitch->addWidget(m_fromLabel, 3, 0);
    pitch->addWidget(m_minNoteCombo, 3, 1);
    pitch->addWidget(m_editSpinScaleMin, 3, 2);
    pitch->addWidget(m_swapFromToButtonWin, 3, 3);
    // Both swap buttons share one cell, which works because only one of them is ever visible.
    pitch->addWidget(m_swapFromToButtonMac, 3, 3);
    pitch->addWidget(m_octavesOnly, 3, 4);
    pitch->addWidget(m_toLabel, 4, 0);
    pitch->addWidget(m_maxNoteCombo, 4, 1);
    pitch->addWidget(m_editSpinScaleMax, 4, 2);
    pitch->addWidget(m_addSliders, 4, 4);

    // Holds only the settings that a click track alone has. The frequencies of its two clicks use
    // the from and to fields above, which onFundamentalTypeChanged relabels.
    m_clickTrackWidget = new QWidget(m_scaleRangeGroupBox);
    m_clickTrackWidget->setObjectName(QStringLiteral("m_clickTrackWidget"));
    auto* click = new QGridLayout(m_clickTrackWidget);
    m_clickTrackTempo = numberField(m_clickTrackWidget, "m_clickTrackTempo");
    m_clickTrackBeatsPerMeasure = numberField(m_clickTrackWidget, "m_clickTrackBeatsPerMeasure");
    m_clickDuration = numberField(m_clickTrackWidget, "m_clickDuration");
    click->addWidget(new QLabel(tr("Tempo (Beats per Minute):"), m_clickTrackWidget), 0, 0);
    click->addWidget(m_clickTrackTempo, 0, 1);
    click->addWidget(new QLabel(tr("Beats per Measure:"), m_clickTrackWidget), 1, 0);
    click->addWidget(m_clickTrackBeatsPerMeasure, 1, 1);
    click->addWidget(new QLabel(tr("Minimum Click Duration:"), m_clickTrackWidget), 2, 0);
    click->addWidget(m_clickDuration, 2, 1);
    pitch->addWidget(m_clickTrackWidget, 5, 0, 1, 5);
    outer->addWidget(m_scaleRangeGroupBox);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    auto* harmonicsPage = new QWidget(m_stackedWidget);
    auto* harmonicsLayout = new QVBoxLayout(harmonicsPage);
    harmonicsLayout->setSpacing(22);
    const int styleMargin = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    // Takes one pixel off the style's margin but never goes below zero: a margin of 9 gives 8, and
    // a margin of 0 gives 0 and not -1.
    harmonicsLayout->setContentsMargins(0, std::max(0, styleMargin - 1), 0, 0);
    m_groupBoxOvertones = new QGroupBox(tr("Harmonics"), harmonicsPage);
    m_groupBoxOvertones->setObjectName(QStringLiteral("m_groupBox_Overtones"));
    auto* harmonics = new QGridLayout(m_groupBoxOvertones);
    m_overtoneNumberCombo = new FontStyleComboBox(m_groupBoxOvertones);
    m_overtoneNumberCombo->setObjectName(QStringLiteral("m_overtoneNumberCombo"));
    m_overtoneNumberCombo->setMinimumWidth(200);
    m_overtoneNumberCombo->setToolTip(
        tr("Number of overtones: from 1 (the fundamental only) to all below the maximum frequency."));
    m_editSpinNumHarmonics = numberField(m_groupBoxOvertones, "m_editSpinNumHarmonics");
    m_overtoneSpacingCombo = new FontStyleComboBox(m_groupBoxOvertones);
    m_overtoneSpacingCombo->setObjectName(QStringLiteral("m_overtoneSpacingCombo"));
    m_overtoneSpacingCombo->setToolTip(tr("Distance or ratio between successive overtones."));
    m_editSpinLacunarity = numberField(m_groupBoxOvertones, "m_editSpinLacunarity");
    m_overtoneAmplitudeCombo = new FontStyleComboBox(m_groupBoxOvertones);
    m_overtoneAmplitudeCombo->setObjectName(QStringLiteral("m_overtoneAmplitudeCombo"));
    m_overtoneAmplitudeCombo->setToolTip(
        tr("Intensity change between successive overtones, in dB. 0: all equally "
           "loud; negative: higher overtones are quieter."));
    m_editSpinAmplitudeDBDelta = numberField(m_groupBoxOvertones, "m_editSpinAmplitudeDBDelta");
    m_editSpinAmplitudeDBDelta->setToolTip(
        tr("Specify the change of intensity (in dB) of successive overtones."));
    // The width follows the longest entry, and the Minimum policy keeps the layout from squeezing
    // a combo below it. The vertical policy is passed through unchanged.
    for (QComboBox* combo :
        { static_cast<QComboBox*>(m_overtoneNumberCombo), static_cast<QComboBox*>(m_overtoneSpacingCombo),
            static_cast<QComboBox*>(m_overtoneAmplitudeCombo) }) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setSizePolicy(QSizePolicy::Minimum, combo->sizePolicy().verticalPolicy());
    }
    harmonics->addWidget(new QLabel(tr("Number:"), m_groupBoxOvertones), 0, 0);
    harmonics->addWidget(m_overtoneNumberCombo, 0, 1);
    harmonics->addWidget(m_editSpinNumHarmonics, 0, 2);
    harmonics->addWidget(new QLabel(tr("Spacing:"), m_groupBoxOvertones), 1, 0);
    harmonics->addWidget(m_overtoneSpacingCombo, 1, 1);
    harmonics->addWidget(m_editSpinLacunarity, 1, 2);
    harmonics->addWidget(new QLabel(tr("Amplitude:"), m_groupBoxOvertones), 2, 0);
    harmonics->addWidget(m_overtoneAmplitudeCombo, 2, 1);
    harmonics->addWidget(m_editSpinAmplitudeDBDelta, 2, 2);
    m_harmonicAmplitudeEditor = new HarmonicAmplitudeEditor(m_groupBoxOvertones);
    m_harmonicAmplitudeEditor->setObjectName(QStringLiteral("m_harmonicAmplitudeEditor"));
    m_harmonicAmplitudeEditor->setMinimumSize(300, 100);
    m_harmonicEditorContextMenuButton = new ContextMenuButton(m_groupBoxOvertones);
    m_harmonicEditorContextMenuButton->setObjectName(QStringLiteral("m_harmonicEditorContextMenuButton"));
    m_harmonicEditorContextMenuButton->setArrowType(Qt::DownArrow);
    // The bar editor spans the three setting rows, and its column is the one that takes up extra
    // width.
    harmonics->addWidget(m_harmonicAmplitudeEditor, 0, 3, 3, 1);
    harmonics->addWidget(m_harmonicEditorContextMenuButton, 0, 4, Qt::AlignTop);
    harmonics->setColumnStretch(3, 1);
    harmonicsLayout->addWidget(m_groupBoxOvertones);
    m_stackedWidget->addWidget(harmonicsPage);
    // The empty second page is shown for white noise, which has no overtones to set;
    // onWaveformTypeChanged switches to it by index 1.
    m_stackedWidget->addWidget(new QWidget(m_stackedWidget));
    outer->addWidget(m_stackedWidget, 1);
}

void ToneGeneratorFundamental::fillCombos()
{
    m_waveformTypeCombo->addItem(tr("Sine Wave"));
    m_waveformTypeCombo->addItem(tr("White Noise"));
    // The row number is itself the stored waveform type, so the two items must stay in this order.
    m_waveformTypeCombo->setCurrentIndex(m_preset->waveformType);
    // The last argument becomes the item's data, which currentFundamentalType reads and
    // selectFundamentalType searches for.
    for (const PitchItem& item : kPitchItems)
        m_fundamentalTypeCombo->addStyledItem(
            tr(item.text), false, item.value == Tone::NoteSliders, item.value);
    selectFundamentalType(m_preset->fundamentalType);
    // In the three overtone combos the row number is the stored type. The handlers and
    // storeToOptions compare it with plain numbers, for example 2 for "Up to frequency:" and 4 for
    // "Custom", so inserting or moving an entry would change the meaning of stored presets and of
    // those comparisons.
    m_overtoneNumberCombo->addItems(
        { tr("Specify max amount:"), tr("Up to maximum"), tr("Up to frequency:") });
    m_overtoneSpacingCombo->addItems(
        { tr("Harmonic Series"), tr("Octaves"), tr("Multiply by:"), tr("Fundamental factor:") });
    m_overtoneAmplitudeCombo->addItems({ tr("Tilt (dB/Octave):"), tr("dB/Overtone:"),
        tr("Half intensity/Octave"), tr("Flat"), tr("Custom") });
    m_overtoneNumberCombo->setCurrentIndex(m_preset->overtoneNumberType);
    m_overtoneSpacingCombo->setCurrentIndex(m_preset->overtoneSpacingType);
    m_overtoneAmplitudeCombo->setCurrentIndex(m_preset->overtoneAmplitudeType);
    setChecked(m_returnToStart, m_preset->returnToStart);
    setChecked(m_octavesOnly, m_preset->limitToOneOctave);
    setChecked(m_addSliders, m_preset->addSliderPerNote);
}

// Called once, at the end of construction; a second call would make each handler run twice. The
// octave box and the swap button have no connection here because they were handed to the range
// controller, whose hasChanged signal is connected instead.
void ToneGeneratorFundamental::connectControls()
{
    connect(m_waveformTypeCombo, &QComboBox::currentIndexChanged, this, [this] { onWaveformTypeChanged(); });
    connect(m_fundamentalTypeCombo, &QComboBox::currentIndexChanged, this,
        [this] { onFundamentalTypeChanged(); });
    connect(m_overtoneNumberCombo, &QComboBox::currentIndexChanged, this,
        [this] { onOvertoneNumberTypeChanged(); });
    connect(m_overtoneSpacingCombo, &QComboBox::currentIndexChanged, this,
        [this] { onOvertoneSpacingTypeChanged(); });
    connect(m_overtoneAmplitudeCombo, &QComboBox::currentIndexChanged, this,
        [this] { onOvertoneAmplitudeTypeChanged(); });
    // This field needs its own connection, because a count of 1 leaves no overtones and has to
    // disable the spacing and amplitude controls.
    connect(m_editSpinNumHarmonics, &NumericEditWidget::valueChanged, this, [this](double value) {
        applyEnablingRule();
        onValueChanged(value != 0.0);
    });
    // The comparison with zero decides whether the layout signal goes out too: a breathiness of 5
    // emits hasChangedLayout and hasChanged, a breathiness of 0 only hasChanged.
    for (NumericEditWidget* field : { m_editSpinBreathiness, m_editSpinScaleTransition, m_editSpinLacunarity,
             m_editSpinAmplitudeDBDelta, m_clickTrackTempo, m_clickTrackBeatsPerMeasure, m_clickDuration })
        connect(field, &NumericEditWidget::valueChanged, this,
            [this](double value) { onValueChanged(value != 0.0); });
    // The boxes report clicked and not toggled, so only the user sets these handlers off and not a
    // setChecked from code.
    connect(m_returnToStart, &QCheckBox::clicked, this, [this] { onReturnToStartClicked(); });
    connect(m_addSliders, &QCheckBox::clicked, this, [this](bool on) { onValueChanged(on); });
    connect(m_loadSliderPitchButtonWin, &QToolButton::clicked, this, [this] { onLoadFromNoteSliders(); });
    connect(m_loadSliderPitchButtonMac, &QPushButton::clicked, this, [this] { onLoadFromNoteSliders(); });
    connect(m_range, &FreqRangeWidgetController::hasChanged, this, [this] { onFrequencyRangeChanged(); });
    connect(m_harmonicAmplitudeEditor, &HarmonicAmplitudeEditor::onSetCustomAmplitudes, this,
        [this] { onHarmonicsEdited(); });
    connect(m_matchHarmonics, &QAction::triggered, this, [this] { matchHarmonicsOfCurrentSpectrum(); });
}

int ToneGeneratorFundamental::currentFundamentalType() const
{
    // Reads the item's data and not its row, since the two need not agree. With no current item
    // the data is invalid and the result is 0.
    return m_fundamentalTypeCombo->currentData().toInt();
}

// A type that is not in the list leaves the current choice as it is.
void ToneGeneratorFundamental::selectFundamentalType(int type)
{
    const int row = m_fundamentalTypeCombo->findData(type);
    if (row >= 0)
        m_fundamentalTypeCombo->setCurrentIndex(row);
}

void ToneGeneratorFundamental::showAmplitudeDelta(int amplitudeType)
{
    // Only the two types that work with a dB step, tilt per octave (0) and dB per overtone (1),
    // use the field. It is refilled from the preset each time it appears, so switching to "Flat"
    // and back brings the stored step back.
    const bool shown = amplitudeType == 0 || amplitudeType == 1;
    m_editSpinAmplitudeDBDelta->setVisible(shown);
    if (shown)
        m_editSpinAmplitudeDBDelta->setValue(m_preset->harmonicAmplitudeDelta);
}

void ToneGeneratorFundamental::loadFromOptions()
{
    // The former state is restored at the end, so a load that happens inside another update does
    // not end that update early.
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_waveformTypeCombo->setCurrentIndex(m_preset->waveformType);
    selectFundamentalType(m_preset->fundamentalType);
    m_editSpinScaleTransition->setValue(m_preset->transitionFraction);
    setChecked(m_returnToStart, m_preset->returnToStart);
    setChecked(m_octavesOnly, m_preset->limitToOneOctave);
    setChecked(m_addSliders, m_preset->addSliderPerNote);
    m_range->setFromTo(true, m_preset->fundamentalFrom, m_preset->fundamentalTo);
    m_clickTrackTempo->setValue(m_preset->clickTempo);
    m_clickTrackBeatsPerMeasure->setValue(m_preset->beatsPerMeasure);
    m_clickDuration->setValue(m_preset->clickDuration);
    m_editSpinBreathiness->setValue(m_preset->breathiness);
    m_overtoneNumberCombo->setCurrentIndex(m_preset->overtoneNumberType);
    m_overtoneSpacingCombo->setCurrentIndex(m_preset->overtoneSpacingType);
    m_overtoneAmplitudeCombo->setCurrentIndex(m_preset->overtoneAmplitudeType);
    // Called by hand because a combo emits nothing when its row stays the same. If the preset
    // changes from 10 to 20 harmonics while the type remains 0, only this call brings the 20 into
    // the field. The waveform handler needs no such call, as it depends on the row alone.
    onOvertoneNumberTypeChanged();
    onOvertoneSpacingTypeChanged();
    showAmplitudeDelta(m_preset->overtoneAmplitudeType);
    // The combo handlers above may have rerun with the preset's old dependent values.
    onFundamentalTypeChanged();
    // The bars are drawn from the preset and not from the controls, so they need a refresh of
    // their own.
    m_harmonicAmplitudeEditor->scheduleRefresh();
    m_updating = wasUpdating;
}

// Copies the visible state of the controls into the preset without emitting a signal of the form.
// Each overtone type is stored before the field that belongs to it, because the type just stored
// decides which preset member receives the field's value.
void ToneGeneratorFundamental::storeToOptions()
{
    Options::ToneGeneratorOptions& p = *m_preset;
    p.setWaveformType(m_waveformTypeCombo->currentIndex());
    p.setFundamentalType(currentFundamentalType());
    p.transitionFraction = m_editSpinScaleTransition->spinBox()->value();
    // While "Intervals" forces the boxes, the preset keeps the user's choice.
    if (currentFundamentalType() != Tone::Intervals) {
        p.returnToStart = m_returnToStart->isChecked();
        p.limitToOneOctave = m_octavesOnly->isChecked();
    }
    p.setFundamentalFrom(m_range->from());
    p.setFundamentalTo(m_range->to());
    p.addSliderPerNote = m_addSliders->isChecked();
    p.clickTempo = m_clickTrackTempo->spinBox()->value();
    // The cast cuts off any fraction; the field is set up with no decimals, so whole numbers are
    // expected here.
    p.beatsPerMeasure = static_cast<int>(m_clickTrackBeatsPerMeasure->spinBox()->value());
    p.clickDuration = static_cast<int>(m_clickDuration->spinBox()->value());
    p.breathiness = m_editSpinBreathiness->spinBox()->value();
    // One field holds either a count or a frequency. With type 0 a value of 20 goes to
    // numHarmonics, with type 2 a value of 5000 goes to maxHarmonicFrequency. With type 1 the
    // field is hidden and both members keep their last values, ready for when the user switches
    // back.
    p.setOvertoneNumberType(m_overtoneNumberCombo->currentIndex());
    if (p.overtoneNumberType == 0)
        p.numHarmonics = static_cast<int>(m_editSpinNumHarmonics->spinBox()->value());
    else if (p.overtoneNumberType == 2)
        p.maxHarmonicFrequency = static_cast<int>(m_editSpinNumHarmonics->spinBox()->value());
    // The shared factor field works the same way: type 2 stores it as lacunarity and type 3 as
    // addFactor. For the harmonic series and for octaves it is hidden, and neither member is
    // touched.
    p.setOvertoneSpacingType(m_overtoneSpacingCombo->currentIndex());
    if (p.overtoneSpacingType == 2)
        p.lacunarity = m_editSpinLacunarity->spinBox()->value();
    else if (p.overtoneSpacingType == 3)
        p.addFactor = m_editSpinLacunarity->spinBox()->value();
    // The dB step is written only for the types that show it, so the hidden field cannot overwrite
    // the stored step.
    p.setOvertoneAmplitudeType(m_overtoneAmplitudeCombo->currentIndex());
    if (p.overtoneAmplitudeType == 0 || p.overtoneAmplitudeType == 1)
        p.harmonicAmplitudeDelta = m_editSpinAmplitudeDBDelta->spinBox()->value();
    m_harmonicAmplitudeEditor->scheduleRefresh();
    // Here the tick follows the preset and not the other way round. The blocker keeps this from
    // looking like a change made in the menu.
    const QSignalBlocker blocker(m_resonancesApplied);
    m_resonancesApplied->setChecked(p.applyFormantFilter);
}

// White noise has no pitch, harmonics or added breath noise, so all of those controls disappear
// and only the waveform choice remains.
void ToneGeneratorFundamental::onWaveformTypeChanged()
{
    const bool noise = m_waveformTypeCombo->currentIndex() == Tone::WhiteNoise;
    m_breathinessLabel->setVisible(!noise);
    m_editSpinBreathiness->setVisible(!noise);
    m_scaleRangeGroupBox->setVisible(!noise);
    m_stackedWidget->setCurrentIndex(noise ? 1 : 0);
    // The expanding spacer takes up the height that the hidden pitch box leaves. A changed spacer
    // size has no effect until the layout is invalidated, hence the call below.
    m_topSpacer->changeSize(20, 6, QSizePolicy::Minimum, noise ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
    // The layout signal goes first, so a listener can adjust the window size before it handles the
    // changed setting.
    if (!m_updating) {
        emit hasChangedLayout();
        emit hasChanged();
    }
}

void ToneGeneratorFundamental::onFundamentalTypeChanged()
{
    // The flags sort the types by which controls they need. A constant pitch sets none of them,
    // note sliders set only sliders, a major triad sets moving and stepped, a logarithmic sweep
    // only moving. A click track sets click and moving, because it uses both frequencies, but not
    // stepped.
    const int t = currentFundamentalType();
    const bool sliders = t == Tone::NoteSliders;
    const bool click = t == Tone::ClickTrack;
    const bool moving = t != Tone::ConstantPitch && !sliders;
    const bool stepped = moving && t != Tone::SweepLinear && t != Tone::SweepLog && !click;

    m_loadSliderPitchButtonMac->setVisible(sliders);
    m_sliderPitchText->setVisible(sliders);
    // A constant pitch still needs one note and frequency, so these stay for every type except
    // note sliders, which take their pitches from the list. The casts give the mixed widget types
    // a common element type for the loop.
    for (QWidget* w : { static_cast<QWidget*>(m_noteLabel), static_cast<QWidget*>(m_frequencyLabel),
             static_cast<QWidget*>(m_minNoteCombo), static_cast<QWidget*>(m_editSpinScaleMin) })
        w->setVisible(!sliders);
    // Smoothness and a slider per note make sense only where the pitch moves through separate
    // notes, so sweeps and click tracks do not show them.
    for (QWidget* w : { static_cast<QWidget*>(m_smoothnessLabel),
             static_cast<QWidget*>(m_editSpinScaleTransition), static_cast<QWidget*>(m_addSliders) })
        w->setVisible(stepped);
    m_returnToStart->setVisible(moving && !click);
    // These stay visible for a click track too, where from and to stand for the strong and the
    // weak click, as the labels set below say.
    for (QWidget* w : { static_cast<QWidget*>(m_fromLabel), static_cast<QWidget*>(m_toLabel),
             static_cast<QWidget*>(m_maxNoteCombo), static_cast<QWidget*>(m_editSpinScaleMax),
             static_cast<QWidget*>(m_swapFromToButtonMac), static_cast<QWidget*>(m_octavesOnly) })
        w->setVisible(moving);
    m_clickTrackWidget->setVisible(click);
    m_groupBoxOvertones->setVisible(!click);
    m_fromLabel->setText(click ? tr("Strong click:") : tr("from:"));
    m_toLabel->setText(click ? tr("Weak click:") : tr("to:"));
    if (m_scaleRangeGroupBox->layout())
        m_scaleRangeGroupBox->layout()->invalidate();

    {
        // "Intervals" forces return to start on and one octave off, and locks both boxes. Any
        // other type shows the preset's values again, which storeToOptions left alone in the
        // meantime: a user who had one octave ticked finds it ticked after leaving "Intervals".
        // The blockers keep these forced states from being taken for the user's choice.
        const QSignalBlocker blockReturn(m_returnToStart);
        const QSignalBlocker blockOctaves(m_octavesOnly);
        const bool intervals = t == Tone::Intervals;
        m_returnToStart->setEnabled(!intervals);
        m_octavesOnly->setEnabled(!intervals);
        m_returnToStart->setChecked(intervals || m_preset->returnToStart);
        m_octavesOnly->setChecked(!intervals && m_preset->limitToOneOctave);
    }
    // The list may have changed in the preset while the text was hidden, so it is rewritten
    // whenever this type is selected.
    if (sliders)
        refreshSliderList();
    if (!m_updating) {
        emit hasChangedLayout();
        emit hasChanged();
    }
    // Not held back by m_updating, unlike the two signals above, so listeners also receive it
    // during a load.
    emit hasChangedFundamentalType();
}

void ToneGeneratorFundamental::onOvertoneNumberTypeChanged()
{
    // The field changes its meaning with the type, so unit, scale, range and value are set anew
    // each time: a count from 1 to 100, or a frequency from 1 to 24000 Hz on a logarithmic scale.
    // The value comes from the preset member that belongs to the type.
    switch (m_overtoneNumberCombo->currentIndex()) {
    case 0:
        m_editSpinNumHarmonics->show();
        m_editSpinNumHarmonics->setToolTip(m_overtoneNumberCombo->toolTip());
        m_editSpinNumHarmonics->init(
            NumericUnit::None, 0, NumericScale::Linear, 1, 100, m_preset->numHarmonics, 1);
        break;
    case 2:
        m_editSpinNumHarmonics->show();
        m_editSpinNumHarmonics->setToolTip(toRichToolTip(
            tr("Add overtones up to this frequency (or half the sampling rate, whichever is lower).")));
        m_editSpinNumHarmonics->init(
            NumericUnit::Hertz, 0, NumericScale::Logarithmic, 1, 24000, m_preset->maxHarmonicFrequency, 1);
        break;
    // Covers "Up to maximum", which needs no number, and also a combo without a current row.
    default:
        m_editSpinNumHarmonics->hide();
        break;
    }
    // Has to follow the switch, since the rule reads the value that init has just put into the
    // field.
    applyEnablingRule();
    if (!m_updating)
        emit hasChanged();
}

void ToneGeneratorFundamental::onOvertoneSpacingTypeChanged()
{
    // Types 2 and 3 share the field but apply it differently, as the tool tips explain. With a
    // fundamental of 100 Hz and a factor of 2, the third frequency is 400 Hz for type 2, which
    // doubles twice, and 600 Hz for type 3, which is 3 * 2 * 100.
    const int type = m_overtoneSpacingCombo->currentIndex();
    if (type == 2) {
        m_editSpinLacunarity->show();
        m_editSpinLacunarity->setToolTip(
            tr("<p>A factor of 2.0 gives octaves.</p><p><code>frequency(n)&nbsp;=&nbsp;"
               "factor*frequency(n-1)</code></p>"));
        m_editSpinLacunarity->init(
            NumericUnit::None, 2, NumericScale::Linear, 1.0, 5.0, m_preset->lacunarity, 0.01);
    } else if (type == 3) {
        m_editSpinLacunarity->show();
        m_editSpinLacunarity->setToolTip(
            tr("<p>A factor of 1.0 gives the harmonic series.</p><p><code>frequency(n)"
               "&nbsp;=&nbsp;n*factor*fundamental</code></p>"));
        m_editSpinLacunarity->init(
            NumericUnit::None, 2, NumericScale::Linear, 0.0, 5.0, m_preset->addFactor, 0.01);
    } else {
        m_editSpinLacunarity->hide();
    }
    if (!m_updating)
        emit hasChanged();
}

// Adjusts only the dB field. The preset gets the new type in storeToOptions.
void ToneGeneratorFundamental::onOvertoneAmplitudeTypeChanged()
{
    showAmplitudeDelta(m_overtoneAmplitudeCombo->currentIndex());
    if (!m_updating)
        emit hasChanged();
}

void ToneGeneratorFundamental::applyEnablingRule()
{
    // Spacing and amplitude relate overtones to each other, so they mean nothing for a lone
    // fundamental. A count of 1 disables the four controls and a count of 2 enables them. The
    // other number types enable them whatever the field holds, because its value is then not a
    // count.
    const bool meaningful
        = m_overtoneNumberCombo->currentIndex() != 0 || m_editSpinNumHarmonics->spinBox()->value() > 1.0;
    for (QWidget* w : { static_cast<QWidget*>(m_overtoneSpacingCombo),
             static_cast<QWidget*>(m_editSpinLacunarity), static_cast<QWidget*>(m_overtoneAmplitudeCombo),
             static_cast<QWidget*>(m_editSpinAmplitudeDBDelta) })
        w->setEnabled(meaningful);
}

// Common end of the simple controls. While the form is being filled nothing is emitted; otherwise
// the layout signal, if wanted, precedes the change signal.
void ToneGeneratorFundamental::onValueChanged(bool layoutChanged)
{
    if (m_updating)
        return;
    if (layoutChanged)
        emit hasChangedLayout();
    emit hasChanged();
}

void ToneGeneratorFundamental::onReturnToStartClicked()
{
    if (!m_updating)
        emit hasChanged();
    // Returning to the start alters the course of the pitch, so listeners are told about it as
    // they are about a new pitch type.
    emit hasChangedFundamentalType();
}

void ToneGeneratorFundamental::onLoadFromNoteSliders()
{
    // The host receives the preset itself to fill in. If it reports failure, the text is left as
    // it was.
    if (m_host.loadCustomStepsFromActiveDocument(*m_preset))
        refreshSliderList();
}

// Shows the preset's steps one per line, numbered from 1 and named by the host. Without steps it
// shows a hint on how to get some.
void ToneGeneratorFundamental::refreshSliderList()
{
    if (m_preset->customSteps.empty()) {
        m_sliderPitchText->setPlainText(
            tr("Create some note sliders, then click \"Load from note sliders\" to import them."));
        return;
    }
    QString text;
    int position = 1;
    // The number is inserted before the label on purpose: a label containing a percent sign and a
    // digit would otherwise be open to replacement by the next arg call.
    for (float frequency : m_preset->customSteps)
        text += QStringLiteral("%1: %2\n").arg(position++).arg(m_host.sliderLabel(frequency));
    m_sliderPitchText->setPlainText(text);
}

void ToneGeneratorFundamental::onHarmonicsEdited()
{
    // The preset is switched to custom amplitudes (4) before the combo follows, so anything that
    // reacts to the combo or the signal already finds the new type.
    m_preset->overtoneAmplitudeType = 4;
    // Moving the combo runs its handler, which hides the dB field; the flag keeps it from emitting
    // hasChanged as well. It stays set during hasChangedHarmonics, so controls that a listener
    // sets in response do not report changes either. It is cleared at the end and not restored, so
    // this should not be called from within another update.
    m_updating = true;
    m_overtoneAmplitudeCombo->setCurrentIndex(4);
    emit hasChangedHarmonics();
    m_updating = false;
}

// Takes over the levels that the host measures at the cursor as custom amplitudes. Without an
// active document it does nothing, and without levels it tells the user what is needed; in both
// cases the preset stays untouched.
void ToneGeneratorFundamental::matchHarmonicsOfCurrentSpectrum()
{
    if (m_host.activeDocument() == 0)
        return;
    const std::vector<double> levels = m_host.harmonicLevelsAtCursor();
    if (levels.empty()) {
        QMessageBox::warning(this, tr("Match harmonics"),
            tr("To match the harmonics, show the spectrum and place the cursor on a pitch."),
            QMessageBox::Ok);
        return;
    }
    std::vector<double> amplitudes;
    amplitudes.reserve(levels.size());
    // Turns a level in dB into an amplitude factor: 0 dB gives 1, -20 dB gives 10 to the power of
    // -1, or 0.1, and 20 dB gives 10.
    for (double level : levels)
        amplitudes.push_back(std::pow(10.0, 0.05 * level));
    m_preset->setCustomAmplitudes(amplitudes);
    m_preset->overtoneAmplitudeType = 4;
    // The bars read the preset, so they are rebuilt only after both the amplitudes and the type
    // are stored.
    m_harmonicAmplitudeEditor->refreshBars(true);
    m_updating = true;
    m_overtoneAmplitudeCombo->setCurrentIndex(4);
    emit hasChangedHarmonics();
    m_updating = false;
}

// Reports the note of the from frequency to the host, but only while the window is on screen. A
// hidden window and a frequency with a negative note index both give 0, so an index of -1 is sent
// as 0 and an index of 40 as 40.
void ToneGeneratorFundamental::publishGeneratorNote()
{
    int note = 0;
    if (window()->isVisible()) {
        const int index = FrequencyConverter::getInstance().noteIndex(m_range->from());
        note = index < 0 ? 0 : index;
    }
    m_host.setGeneratorNote(note);
}

void ToneGeneratorFundamental::onFrequencyRangeChanged()
{
    // The host gets the new note before the signal goes out, so a listener that asks the host sees
    // the current one. m_updating plays no part here.
    publishGeneratorNote();
    emit hasChangedFundamentalFrequency();
}

// Lets the from frequency follow the focus tone. Only channel 0 and kind 1 count, and a tone
// without a valid note is ignored. m_inToneChange stops the recursion that would arise if the new
// range or the published note led to another tone notification.
void ToneGeneratorFundamental::onTonesChanged(int channel, int kind, const ToneSelection& focusTone)
{
    if (m_inToneChange || channel != 0 || kind != 1)
        return;
    const int focusNote = focusTone.noteNumber();
    if (focusNote < 0)
        return;
    m_inToneChange = true;
    // The comparison is by note and not by frequency: if the from value already lies on the focus
    // note, its exact frequency is kept. Otherwise from takes the tone's frequency, while to is
    // passed back unchanged.
    if (FrequencyConverter::getInstance().noteIndex(m_range->from()) != focusNote) {
        m_range->setFromTo(true, focusTone.frequency, m_range->to());
        onFrequencyRangeChanged();
    }
    // Also needed when the range did not change, so that the host has the note in that case as
    // well.
    publishGeneratorNote();
    m_inToneChange = false;
}

void ToneGeneratorFundamental::onTonesChanged(ToneSelectionLists* /*owner*/, int channel, int change)
{
    // Adds the channel's focus tone to the notification and hands it to the overload above, with
    // the change as its kind. Without a dispatcher there is no focus tone to ask for, and the
    // notification is dropped.
    if (ToneDispatcher* tones = dispatcher())
        onTonesChanged(channel, change, tones->focusTone(channel));
}

void ToneGeneratorFundamental::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As a child widget the form watches its top-level window, because the note must go when that
    // window closes. The check runs at each show, since the form may have been moved to another
    // window; the filter is then taken off the old one, so that only one window is watched. A form
    // that is its own window relies on hideEvent.
    if (window() != this && window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    // Comes after the base call and the window check, when the window counts as visible and the
    // real note is sent instead of 0.
    publishGeneratorNote();
}

bool ToneGeneratorFundamental::eventFilter(QObject* watched, QEvent* event)
{
    // Only listens: the event is passed on to the base class, so the window still handles its own
    // hiding.
    if (watched == m_watchedWindow && event->type() == QEvent::Hide)
        m_host.setGeneratorNote(0);
    return QWidget::eventFilter(watched, event);
}

void ToneGeneratorFundamental::hideEvent(QHideEvent* event)
{
    // If only the form is hidden, for example behind another page, while its window stays on
    // screen, the note is kept. It is withdrawn only when the window is gone too.
    if (!window()->isVisible())
        m_host.setGeneratorNote(0);
    QWidget::hideEvent(event);
}
