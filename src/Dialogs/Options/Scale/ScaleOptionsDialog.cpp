/*
 * Edits the frequency range and scale, note names, concert pitch, background lines and colours by
 * frequency. Range and scale are edited on m_axis, a copy of the engine's axis, which the
 * controller shows in the note combos and frequency editors; OnOK commits the copy, and
 * readOptions overwrites it with the engine's axis. Notation and concert pitch are written to the
 * shared FrequencyConverter at once, and the two label boxes trigger their commands at once. Most
 * other choices stay in the widgets or in m_lineTypeLin and m_lineTypeLog until OnOK.
 */
#include "Dialogs/Options/Scale/ScaleOptionsDialog.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/Range/ScaleWidgetController.h"
#include "MainWindow/Toolbars/ToolbarFrequencyEditor.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Controls/ZiviriveLabel.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Texts/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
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

using namespace OptionsForm;

namespace {

// The row of "Fixed increments" in m_backgroundLineType. It has to follow if the order of the
// entries added in the constructor changes.
constexpr int kFixedIncrements = 2;
constexpr int kTemperedLineColour = 10;
constexpr int kLabelIconStrip = 10;

// Form strings are looked up under ScaleOptionsForm, while plain tr() in the members uses the
// class name as its context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScaleOptionsForm)
};

// Returns the shared instance by reference, so a write through it is seen by the converter's other
// users before OnOK.
FrequencyConverter& notes()
{
    return FrequencyConverter::getInstance();
}

// Blocks the signals of the given button only. It is meant for showing a stored state, which
// should not run that button's own handler.
void setCheckedSilently(QAbstractButton* button, bool checked)
{
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

} // namespace

// The widgets are built and filled first and most handlers are connected afterwards. The axis copy
// is taken in the initializer list, so it is ready before the controller receives its address.
ScaleOptionsDialog::ScaleOptionsDialog(QWidget* parent)
    : OptionsPage(parent)
    , m_axis(engineAxis())
{
    // Must exist before buildForm, which moves its widget into the colour group.
    m_colourMap = DisplayPagesHost::current().makeColourMapChoice(this);
    buildForm();
    setTitleLabel(m_titleLabel);

    Options::AnalyzerDisplayType& display = options().analyzerDisplayType();
    m_colourMap->setCurrentName(display.pitchFrequencyColorMap);
    m_colorPitchByFrequency->setChecked(display.colorPitchByFrequency);
    m_colorPianoLabels->hide();
    m_colorStaffViewNotes->hide();
    m_colorSliderLabels->hide();

    m_controller = new ScaleWidgetController(
        this, m_minNoteCombo, m_maxNoteCombo, m_editSpinScaleMin, m_editSpinScaleMax);
    m_controller->setEngineAxis(&engineAxis());
    connect(m_controller, &ScaleWidgetController::commitScaleChange, this, &ScaleOptionsDialog::SetModified);

    m_sharpLabel->setText(QString(QChar(0xF023)));
    m_flatLabel->setText(QString(QChar(0xF062)));
    (notes().useSharpAccidental ? m_sharpButton : m_flatButton)->setChecked(true);
    m_drawTemperedButton->setChecked(options().drawTempered);
    // The controller is given the page's copy to work on, so range edits do not touch the engine's
    // axis before OnOK. It has to be set before initWidgets fills the combos and editors.
    m_controller->setConverter(&m_axis);
    m_controller->initWidgets();
    setCheckedSilently(m_scaleLogButton, m_axis.scaleMode() != 0);
    setCheckedSilently(m_scaleLinearButton, m_axis.scaleMode() == 0);
    // The pitch may go from 340 to 540 Hz, 100 Hz either side of 440, in steps of 0.1.
    m_editSpinConcertPitch->init(
        NumericUnit::Hertz, 2, NumericScale::Linear, 340.0, 540.0, notes().a1Freq, 0.1);
    // Strings 145 to 148 become rows 0 to 3. The row is used directly as the notation number, here
    // and in onNotationChosen, so the order of these strings must match the converter's numbering.
    for (uint32_t text = 145; text <= 148; ++text)
        m_pitchNotationList->addItem(StringTable::stringById(text));
    m_pitchNotationList->setCurrentIndex(notes().notation);
    DisplayPagesHost& host = DisplayPagesHost::current();
    m_displayNote->setChecked(host.sliderLabelsShowNoteName());
    m_displayFrequency->setChecked(host.sliderLabelsShowFrequency());
    // Without the icon strip the boxes simply keep their text.
    if (IconTile* strip = getIconTile(kLabelIconStrip)) {
        m_displayNote->setIcon(getThemedIcon(strip, 4));
        m_displayFrequency->setIcon(getThemedIcon(strip, 5));
        m_drawTemperedButton->setIcon(getThemedIcon(strip, 8));
    }
    // The lower limit of 1 Hz keeps the spacing above 0, which a logarithmic scale requires.
    m_editSpinLineSpacing->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 1.0, 10000.0,
        options().frequencyBackgroundLineSpacing, 10.0);
    m_backgroundLineType->addItems(
        { tr("Piano Notes"), tr("Frequency Scale Ticks"), tr("Fixed increments") });
    // Comes after the line-type entries were added, because it selects one of them and a row
    // cannot be selected in an empty combo.
    readOptions();

    // Connected only after the widgets are filled, so that the plain setChecked and
    // setCurrentIndex calls above do not reach these handlers. The linear button alone is enough:
    // the pair is exclusive, so it toggles once for each change of mode, and connecting both would
    // run the handler twice.
    connect(m_scaleLinearButton, &QRadioButton::toggled, this, &ScaleOptionsDialog::onScaleModeToggled);
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(m_drawTemperedButton) })
        connect(button, &QAbstractButton::toggled, this, &ScaleOptionsDialog::SetModified);
    // clicked comes from the user's action and not from setChecked, so showing stored values does
    // not mark the page modified. It also comes once per choice, where toggled would fire for both
    // buttons of the sharp and flat pair.
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(m_colorPitchByFrequency),
             static_cast<QAbstractButton*>(m_sharpButton), static_cast<QAbstractButton*>(m_flatButton) })
        connect(button, &QAbstractButton::clicked, this, &ScaleOptionsDialog::SetModified);
    connect(m_editSpinLineSpacing, &NumericEditWidget::valueChanged, this, &ScaleOptionsDialog::SetModified);
    m_colourMap->changed = [this] { SetModified(); };
    connect(
        m_backgroundLineType, &QComboBox::currentIndexChanged, this, &ScaleOptionsDialog::onLineTypeChosen);
    connect(
        m_pitchNotationList, &QComboBox::currentIndexChanged, this, &ScaleOptionsDialog::onNotationChosen);
    connect(m_editSpinConcertPitch, &NumericEditWidget::valueChanged, this,
        &ScaleOptionsDialog::onConcertPitchChanged);
    // The handler is called directly as well, so the 440 Hz reach the converter whether or not
    // setValue reports a change.
    connect(m_resetConcertPitch, &QPushButton::clicked, this, [this] {
        m_editSpinConcertPitch->setValue(440.0);
        onConcertPitchChanged(440.0);
    });
    // The actions apply the label flags themselves, so the page is not marked modified.
    connect(m_displayNote, &QCheckBox::toggled, this,
        [] { DisplayPagesHost::current().triggerCommand(DisplayPagesHost::kShowNoteNameCommand); });
    connect(m_displayFrequency, &QCheckBox::toggled, this,
        [] { DisplayPagesHost::current().triggerCommand(DisplayPagesHost::kShowFrequencyCommand); });
}

ScaleOptionsDialog::~ScaleOptionsDialog() = default;

// Gives the engine's live axis by reference. Code that wants to edit takes a copy, as m_axis does.
const LinLogConverter& ScaleOptionsDialog::engineAxis() const
{
    return engine().implementation()->frequencyScale();
}

// Creates and arranges the widgets and sets their tool tips; values and connections are left to
// the constructor. It needs m_colourMap to exist already.
void ScaleOptionsDialog::buildForm()
{
    const Form form = beginForm("ScaleOptionsForm", Texts::tr("Frequency Scale"), 515, 577);
    auto* frame = form.frame;
    auto* layout = form.layout;
    m_titleLabel = named(new QLabel(Texts::tr("Frequency Scale"), frame), "m_titleLabel");
    layout->addWidget(m_titleLabel);

    auto* top = new QHBoxLayout;
    auto* range = named(new QGroupBox(Texts::tr("Scale Range"), frame), "groupBox");
    auto* rangeGrid = new QGridLayout(range);
    m_minNoteCombo = named(new FontStyleComboBox(range), "m_minNoteCombo");
    m_maxNoteCombo = named(new FontStyleComboBox(range), "m_maxNoteCombo");
    m_editSpinScaleMin = named(new ToolbarFrequencyEditor(range), "m_editSpinScaleMin");
    m_editSpinScaleMax = named(new ToolbarFrequencyEditor(range), "m_editSpinScaleMax");
    rangeGrid->addWidget(named(new QLabel(Texts::tr("from:"), range), "label_2"), 0, 0);
    rangeGrid->addWidget(named(new QLabel(Texts::tr("to:"), range), "label_3"), 0, 2);
    rangeGrid->addWidget(m_minNoteCombo, 1, 0);
    rangeGrid->addWidget(m_maxNoteCombo, 1, 2);
    rangeGrid->addWidget(m_editSpinScaleMin, 3, 0);
    rangeGrid->addWidget(m_editSpinScaleMax, 3, 2);
    top->addWidget(range);
    auto* mapping = named(new QGroupBox(Texts::tr("Frequency Display"), frame), "groupBox_2");
    auto* mappingLayout = new QVBoxLayout(mapping);
    // Radio buttons with the same parent exclude each other, so this pair works without a button
    // group. A further radio button in this box would join the pair.
    m_scaleLinearButton = named(new QRadioButton(Texts::tr("Linear"), mapping), "m_scaleLinearButton");
    m_scaleLogButton = named(new QRadioButton(Texts::tr("Logarithmic"), mapping), "m_scaleLogButton");
    mappingLayout->addWidget(m_scaleLinearButton);
    mappingLayout->addWidget(m_scaleLogButton);
    top->addWidget(mapping);
    layout->addLayout(top);

    auto* musical = named(new QGroupBox(Texts::tr("Musical Notes"), frame), "groupBox_4");
    auto* musicalGrid = new QGridLayout(musical);
    m_displayNote = named(new QCheckBox(Texts::tr("Show note name"), musical), "m_displayNote");
    m_displayFrequency = named(new QCheckBox(Texts::tr("Show frequency"), musical), "m_displayFrequency");
    musicalGrid->addWidget(m_displayNote, 0, 0, 1, 2);
    musicalGrid->addWidget(m_displayFrequency, 0, 2, 1, 2);
    // Sharp and flat exclude each other through their common parent, independently of the linear
    // and logarithmic pair in the other box.
    m_sharpButton = named(new QRadioButton(musical), "m_sharpButton");
    m_sharpLabel = named(new ZiviriveLabel(musical), "m_sharpLabel");
    m_flatButton = named(new QRadioButton(musical), "m_flatButton");
    m_flatLabel = named(new ZiviriveLabel(musical), "m_flatLabel");
    auto* accidentals = new QHBoxLayout;
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_sharpButton, m_sharpLabel, m_flatButton, m_flatLabel })
        accidentals->addWidget(widget);
    accidentals->addStretch(1);
    musicalGrid->addWidget(named(new QLabel(Texts::tr("Accidental:"), musical), "label_4"), 1, 0);
    musicalGrid->addLayout(accidentals, 1, 1, 1, 3);
    m_editSpinConcertPitch = named(new NumericEditWidget(musical), "m_editSpinConcertPitch");
    m_resetConcertPitch = named(new QPushButton(Texts::tr("Reset to 440 Hz"), musical), "m_resetConcertPitch");
    musicalGrid->addWidget(named(new QLabel(Texts::tr("Concert Pitch A:"), musical), "label_5"), 2, 0);
    musicalGrid->addWidget(m_editSpinConcertPitch, 2, 1);
    musicalGrid->addWidget(m_resetConcertPitch, 2, 2);
    m_pitchNotationList = named(new QComboBox(musical), "m_pitchNotationList");
    musicalGrid->addWidget(named(new QLabel(Texts::tr("Notation System:"), musical), "label_6"), 3, 0);
    musicalGrid->addWidget(m_pitchNotationList, 3, 1, 1, 3);
    layout->addWidget(musical);

    auto* lines = named(new QGroupBox(Texts::tr("Background Lines"), frame), "groupBox_3");
    auto* linesRow = new QHBoxLayout(lines);
    m_drawTemperedButton
        = named(new QCheckBox(Texts::tr("Draw background lines:"), lines), "m_drawTemperedButton");
    linesRow->addWidget(m_drawTemperedButton);
    // The host may return no swatch. The row is then laid out without it, and its other widgets
    // keep their order.
    m_backgroundLineColor = DisplayPagesHost::current().makeColourSwatch(lines, kTemperedLineColour);
    if (m_backgroundLineColor) {
        m_backgroundLineColor->setObjectName(QStringLiteral("m_backgroundLineColor"));
        linesRow->addWidget(m_backgroundLineColor);
    }
    m_backgroundLineType = named(new QComboBox(lines), "m_backgroundLineType");
    m_editSpinLineSpacing = named(new NumericEditWidget(lines), "m_editSpinLineSpacing");
    linesRow->addWidget(m_backgroundLineType);
    linesRow->addWidget(m_editSpinLineSpacing);
    linesRow->addStretch(1);
    layout->addWidget(lines);

    m_colorByFrequencyGroup
        = named(new QGroupBox(Texts::tr("Color by Frequency"), frame), "m_colorByFrequencyGroup");
    auto* colourGrid = new QGridLayout(m_colorByFrequencyGroup);
    m_colorPitchByFrequency
        = named(new QCheckBox(Texts::tr("Pitch Line"), m_colorByFrequencyGroup), "m_colorPitchByFrequency");
    m_colorPianoLabels
        = named(new QCheckBox(Texts::tr("Piano Keys"), m_colorByFrequencyGroup), "m_colorPianoLabels");
    m_colorStaffViewNotes
        = named(new QCheckBox(Texts::tr("Staff View Notes"), m_colorByFrequencyGroup), "m_colorStaffViewNotes");
    m_colorSliderLabels
        = named(new QCheckBox(Texts::tr("Sliders"), m_colorByFrequencyGroup), "m_colorSliderLabels");
    colourGrid->addWidget(m_colorPitchByFrequency, 0, 0);
    colourGrid->addWidget(m_colorPianoLabels, 0, 1);
    colourGrid->addWidget(m_colorStaffViewNotes, 0, 2);
    colourGrid->addWidget(m_colorSliderLabels, 0, 3);
    colourGrid->addWidget(
        named(new QLabel(Texts::tr("Frequency Colormap:"), m_colorByFrequencyGroup), "label_7"), 1, 0);
    // The colour map widget was made before this group existed. setParent moves it in, and the
    // group then deletes it along with its other children.
    QWidget* colourMap = m_colourMap->widget();
    colourMap->setParent(m_colorByFrequencyGroup);
    colourMap->setObjectName(QStringLiteral("m_pitchFrequencyColormap"));
    colourMap->setMinimumWidth(300);
    colourGrid->addWidget(colourMap, 1, 1, 1, 3);
    layout->addWidget(m_colorByFrequencyGroup);
    layout->addStretch(1);

    m_minNoteCombo->setToolTip(tr("Set lowest displayed note."));
    m_maxNoteCombo->setToolTip(tr("Set highest displayed note."));
    m_editSpinScaleMin->setToolTip(tr("Lowest displayed frequency"));
    m_editSpinScaleMax->setToolTip(tr("Highest displayed frequency"));
    m_scaleLinearButton->setToolTip(tr("Harmonics are evenly spaced."));
    m_scaleLogButton->setToolTip(tr("Piano keys are evenly spaced."));
    m_displayNote->setToolTip(
        tr("Show the nearest piano note and the difference in cents next to each note slider label."));
    m_displayFrequency->setToolTip(tr("Display the frequency of each note slider label in Hertz."));
    m_sharpButton->setToolTip(tr("Use the sharp symbol as accidental."));
    m_flatButton->setToolTip(tr("Use the flat symbol as accidental."));
    m_editSpinConcertPitch->setToolTip(
        tr("Set the concert pitch that is used to calculate all note frequencies."));
    m_resetConcertPitch->setToolTip(tr("Reset the concert pitch to the standard 440 Hz."));
    m_pitchNotationList->setToolTip(tr("Select the notation system for the piano keys and note names."));
    m_drawTemperedButton->setToolTip(tr("Display background lines of the selected type."));
    m_backgroundLineType->setToolTip(tr("Choose what the background lines on the frequency scale represent: "
                                        "piano notes, frequency-scale ticks, or fixed-Hz increments."));
    m_editSpinLineSpacing->setToolTip(tr("Set spacing between background lines in Hz."));
    m_colorPitchByFrequency->setToolTip(tr("Color the pitch line by frequency, with the colormap below."));
}

// Each scale remembers its own line type, and the reference lets the caller read or replace the
// one for the current mode. With 2 stored for linear and 0 for logarithmic, switching to
// logarithmic shows row 0 and hides the spacing; switching back shows row 2 and the spacing again.
int& ScaleOptionsDialog::currentLineType()
{
    return m_axis.scaleMode() == 1 ? m_lineTypeLog : m_lineTypeLin;
}

// Signals are blocked because onLineTypeChosen would mark the page modified although only the view
// changes. As that handler does not run, the visibility of the spacing editor is set here too.
void ScaleOptionsDialog::showLineType()
{
    const int type = currentLineType();
    {
        const QSignalBlocker blocker(m_backgroundLineType);
        m_backgroundLineType->setCurrentIndex(type);
    }
    m_editSpinLineSpacing->setVisible(type == kFixedIncrements);
}

void ScaleOptionsDialog::readOptions()
{
    // Drops range and scale edits that were not committed. The object is overwritten in place, so
    // the address given to the controller stays valid, and the refresh below shows the new range.
    m_axis = engineAxis();
    // A checked button of an exclusive pair cannot be unchecked directly; it gives way when the
    // other one is checked. Both calls are made so that one of them passes true in either mode.
    setCheckedSilently(m_scaleLogButton, m_axis.scaleMode() != 0);
    setCheckedSilently(m_scaleLinearButton, m_axis.scaleMode() == 0);
    m_controller->refresh(false, false);
    DisplayPagesHost& host = DisplayPagesHost::current();
    setCheckedSilently(m_displayNote, host.sliderLabelsShowNoteName());
    setCheckedSilently(m_displayFrequency, host.sliderLabelsShowFrequency());
    setCheckedSilently(m_drawTemperedButton, options().drawTempered);
    // Both line types and the axis must be loaded before showLineType, which picks one of the two
    // by the scale mode.
    m_lineTypeLin = options().frequencyBackgroundLineTypeLin;
    m_lineTypeLog = options().frequencyBackgroundLineTypeLog;
    showLineType();
    m_editSpinLineSpacing->setValue(options().frequencyBackgroundLineSpacing);
    setCheckedSilently(m_sharpButton, notes().useSharpAccidental);
    setCheckedSilently(m_flatButton, !notes().useSharpAccidental);
}

// Writes the page's values whether or not it is modified; the flag decides only about the update
// request.
void ScaleOptionsDialog::OnOK()
{
    // Committed first, because the note combos are filled below from the engine's axis and should
    // show the range it now holds.
    engine().commitFrequencyRangeChange(m_axis);
    Options::KalventGraphOptions& set = options();
    set.drawTempered = m_drawTemperedButton->isChecked();
    set.frequencyBackgroundLineTypeLin = m_lineTypeLin;
    set.frequencyBackgroundLineTypeLog = m_lineTypeLog;
    set.frequencyBackgroundLineSpacing = m_editSpinLineSpacing->spinBox()->value();
    FrequencyConverter& converter = notes();
    // Accidental and pitch are both written before the tables are recalculated, so one pass covers
    // them. The note combos come after that, since their names depend on the accidental.
    converter.useSharpAccidental = m_sharpButton->isChecked();
    converter.a1Freq = static_cast<float>(m_editSpinConcertPitch->spinBox()->value());
    converter.recalculateAllTables();
    m_controller->fillNoteCombo(m_minNoteCombo, engineAxis().lowestNoteIndex());
    m_controller->fillNoteCombo(m_maxNoteCombo, engineAxis().highestNoteIndex());
    Options::AnalyzerDisplayType& display = set.analyzerDisplayType();
    display.pitchFrequencyColorMap = m_colourMap->currentName();
    display.colorPitchByFrequency = m_colorPitchByFrequency->isChecked();
    // The flag has to be read before clearModified, or the update would never be requested.
    if (isModified())
        engine().requestUpdate(4, false);
    clearModified();
}

void ScaleOptionsDialog::frequencyRangeChanged()
{
    m_controller->refresh(false, false);
}

void ScaleOptionsDialog::onScaleModeToggled()
{
    // Only the page's copy changes mode here. This must come before showLineType, which chooses
    // the remembered line type by the new mode.
    m_axis.setScaleMode(m_scaleLinearButton->isChecked() ? 0 : 1, true);
    m_controller->setConverter(&m_axis);
    m_controller->refresh(false, true);
    showLineType();
    SetModified();
}

void ScaleOptionsDialog::onLineTypeChosen(int type)
{
    // Stores the row for the current scale only; the line type of the other scale stays as it was.
    // Both reach the options in OnOK.
    currentLineType() = type;
    m_editSpinLineSpacing->setVisible(type == kFixedIncrements);
    SetModified();
}

void ScaleOptionsDialog::onNotationChosen(int notation)
{
    FrequencyConverter& converter = notes();
    // Picking the notation already in use needs no new tables and does not mark the page modified.
    if (notation == converter.notation)
        return;
    // The notation comes first, then the tables, then the combos that show the names. The combos
    // use m_axis here, unlike in OnOK, so a range edited but not yet committed stays selected.
    converter.setNotationSystem(notation);
    converter.recalculateAllTables();
    m_controller->fillNoteCombo(m_minNoteCombo, m_axis.lowestNoteIndex());
    m_controller->fillNoteCombo(m_maxNoteCombo, m_axis.highestNoteIndex());
    SetModified();
}

// Takes effect in the shared converter at once, so the tables are recalculated before the
// controller refreshes the range widgets from them. OnOK writes the editor's value once more.
void ScaleOptionsDialog::onConcertPitchChanged(double hz)
{
    FrequencyConverter& converter = notes();
    converter.a1Freq = static_cast<float>(hz);
    converter.recalculateAllTables();
    m_controller->refresh(true, true);
}
