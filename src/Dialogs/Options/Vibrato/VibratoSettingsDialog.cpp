/*
 * Edits the vibrato display settings and the vibrato time resolution held in the application's
 * options. The constructor builds the widgets, prepares the number editors, loads the stored
 * values and only then connects the signals, so loading does not count as an edit. Most controls
 * just mark the page as modified and are stored by OnOK, but a click on the rate or extent box
 * writes to the options at once, because the visibility of the Vibrato view is recomputed from
 * them. The state of the view box, the stored visibility bit and the enabling of the frame's other
 * controls are kept in step by syncViewCheckBoxes and updateViewEnabling.
 */
#include "Dialogs/Options/Vibrato/VibratoSettingsDialog.h"

#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OptionsForm;

namespace {

// Gives the free code here a static tr() in the context VibratoSettingsDialog. The row labels in
// buildForm are marked with the same context, so their lookup at run time finds the translation.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(VibratoSettingsDialog)
};

// Returns a reference into the options themselves, not a copy, so an assignment through it changes
// the settings immediately.
Options::VibratoDisplaySettings& vibrato()
{
    return options().vibratoDisplaySettings;
}

// Reads the stored visibility bit, not the check box. The two differ between a click on the box
// and the next OnOK, which is what onViewBoxClicked tests for.
bool vibratoViewShown()
{
    return (options().windowLayout.windowVisibility & Options::WindowLayout::VibratoViewBit) != 0;
}

} // namespace

VibratoSettingsDialog::VibratoSettingsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    // Must come first: the widget pointers have no initial values, and everything below uses them.
    buildForm();
    // Starts from the box's own font so that family and size stay as they are and only the weight
    // changes.
    QFont bold = m_displayVibratoView->font();
    bold.setWeight(QFont::Bold);
    m_displayVibratoView->setFont(bold);
    m_rateFrom->init(NumericUnit::Hertz, 2, NumericScale::Logarithmic, 0, 100, vibrato().rateFrom, 0.1);
    m_rateTo->init(NumericUnit::Hertz, 2, NumericScale::Logarithmic, 0, 100, vibrato().rateTo, 0.1);
    m_extentFrom->init(NumericUnit::Cent, 0, NumericScale::Logarithmic, 0, 1200, vibrato().extentFrom, 1);
    m_extentTo->init(NumericUnit::Cent, 0, NumericScale::Logarithmic, 0, 1200, vibrato().extentTo, 1);
    // The options hold the two durations in seconds while the editors work in milliseconds, so a
    // stored 0.25 is handed over as 250. fillControls and OnOK convert in the same way.
    m_meanInterval->init(
        NumericUnit::Millisecond, 0, NumericScale::Linear, 1, 2000, vibrato().meanInterval * 1000, 1);
    m_minimumPeriod->init(
        NumericUnit::Millisecond, 0, NumericScale::Linear, 1, 100, vibrato().minimumPeriod * 1000, 1);
    m_peakThreshold->init(
        NumericUnit::Cent, 1, NumericScale::Logarithmic, 0, 100, vibrato().peakThreshold, 0.1);
    m_maxMeanStep->init(NumericUnit::Cent, 1, NumericScale::Logarithmic, 0, 1200, vibrato().maxMeanStep, 1);
    m_vibratoTimeResolution->init(NumericUnit::StepsPerSecond, 1, NumericScale::Linear, 10, 200,
        options().analyzerData.vibratoTimeResolution, 1);
    // Runs before the connections below, so values set while loading cannot reach SetModified
    // through them.
    readOptions();
    for (NumericEditWidget* editor : editors())
        connect(editor, &NumericEditWidget::valueChanged, this, &VibratoSettingsDialog::SetModified);
    // Uses clicked rather than toggled because setChecked does not emit it. The box changes made
    // by syncViewCheckBoxes and updateViewEnabling therefore do not call these handlers again.
    connect(m_displayVibratoView, &QCheckBox::clicked, this, &VibratoSettingsDialog::onViewBoxClicked);
    connect(m_showRate, &QCheckBox::clicked, this, &VibratoSettingsDialog::onRateOrExtentClicked);
    connect(m_showExtent, &QCheckBox::clicked, this, &VibratoSettingsDialog::onRateOrExtentClicked);
    for (QCheckBox* box : { m_showMeanPitch, m_showVibratoCycles, m_highlightCurrentCycle })
        connect(box, &QCheckBox::clicked, this, &VibratoSettingsDialog::SetModified);
    connect(m_defaultSettingsButton, &QPushButton::clicked, this, &VibratoSettingsDialog::resetToDefaults);
}

// Creates the widgets and lays them out in three blocks, the framed view settings, the line
// options and the detection parameters, then sets the tab order and the tooltips. It loads no
// values; the constructor does that afterwards.
void VibratoSettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("VibratoSettingsDialog"));
    setWindowTitle(Texts::tr("Form"));
    DisplayPagesHost& host = DisplayPagesHost::current();
    // The host may return no swatch, so the name is set only on a real widget and the caller
    // receives null otherwise.
    auto swatch = [&](QWidget* parent, int entry, const char* name) {
        QWidget* widget = host.makeColourSwatch(parent, entry);
        if (widget)
            widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    // Skips a null swatch. Its grid cell then stays empty and the neighbouring controls keep their
    // columns.
    auto place = [](QGridLayout* grid, QWidget* widget, int row, int column) {
        if (widget)
            grid->addWidget(widget, row, column);
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 0);

    auto* top = new QHBoxLayout;
    m_vibratoViewFrame = named(new QFrame(this), "m_vibratoViewFrame");
    m_vibratoViewFrame->setFrameShape(QFrame::StyledPanel);
    m_vibratoViewFrame->setFrameShadow(QFrame::Plain);
    auto* frameLayout = new QVBoxLayout(m_vibratoViewFrame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    m_displayVibratoView
        = named(new QCheckBox(Texts::tr("Vibrato view"), m_vibratoViewFrame), "m_displayVibratoView");
    frameLayout->addWidget(m_displayVibratoView);
    auto* axes = new QGridLayout;
    axes->setVerticalSpacing(2);
    axes->setContentsMargins(11, 5, 0, 0);
    m_showRate = named(new QCheckBox(Texts::tr("Rate"), m_vibratoViewFrame), "m_showRate");
    m_vibratoRateColor = swatch(m_vibratoViewFrame, ColorTable::VibratoRateLine, "m_vibratoRateColor");
    m_rateFrom = named(new NumericEditWidget(m_vibratoViewFrame), "m_rateFrom");
    m_rateTo = named(new NumericEditWidget(m_vibratoViewFrame), "m_rateTo");
    m_showExtent = named(new QCheckBox(Texts::tr("Extent"), m_vibratoViewFrame), "m_showExtent");
    m_vibratoExtentColor = swatch(m_vibratoViewFrame, ColorTable::VibratoExtentLine, "m_vibratoExtentColor");
    m_extentFrom = named(new NumericEditWidget(m_vibratoViewFrame), "m_extentFrom");
    m_extentTo = named(new NumericEditWidget(m_vibratoViewFrame), "m_extentTo");
    axes->addWidget(new QLabel(Texts::tr("from:"), m_vibratoViewFrame), 0, 4);
    axes->addWidget(new QLabel(Texts::tr("to:"), m_vibratoViewFrame), 0, 6);
    axes->addWidget(m_showRate, 1, 0);
    place(axes, m_vibratoRateColor, 1, 2);
    axes->addWidget(m_rateFrom, 1, 4);
    axes->addWidget(m_rateTo, 1, 6);
    axes->addWidget(m_showExtent, 3, 0);
    place(axes, m_vibratoExtentColor, 3, 2);
    axes->addWidget(m_extentFrom, 3, 4);
    axes->addWidget(m_extentTo, 3, 6);
    frameLayout->addLayout(axes);
    top->addWidget(m_vibratoViewFrame);
    top->addStretch(1);
    outer->addLayout(top);

    auto* lines = new QGridLayout;
    m_showMeanPitch = named(new QCheckBox(Texts::tr("Show mean pitch"), this), "m_showMeanPitch");
    m_meanPitchColor = swatch(this, ColorTable::MeanPitchLine, "m_meanPitchColor");
    m_showVibratoCycles = named(new QCheckBox(Texts::tr("Show individual cycles"), this), "m_showVibratoCycles");
    m_cyclesColor = swatch(this, ColorTable::TemperedLine, "m_cyclesColor");
    m_highlightCurrentCycle
        = named(new QCheckBox(Texts::tr("Highlight current cycle"), this), "m_highlightCurrentCycle");
    lines->addWidget(m_showMeanPitch, 0, 0);
    place(lines, m_meanPitchColor, 0, 2);
    lines->addWidget(m_showVibratoCycles, 1, 0);
    place(lines, m_cyclesColor, 1, 2);
    lines->addWidget(m_highlightCurrentCycle, 1, 4);
    outer->addLayout(lines);
    outer->addSpacing(10);

    auto* detection = new QGridLayout;
    m_meanInterval = named(new NumericEditWidget(this), "m_meanInterval");
    m_minimumPeriod = named(new NumericEditWidget(this), "m_minimumPeriod");
    m_peakThreshold = named(new NumericEditWidget(this), "m_peakThreshold");
    m_maxMeanStep = named(new NumericEditWidget(this), "m_maxMeanStep");
    m_vibratoTimeResolution = named(new NumericEditWidget(this), "m_vibratoTimeResolution");
    // Each entry gives a label, its editor and its grid row. The labels are only marked for
    // translation here and are translated in the loop below. The array copies the editor pointers,
    // so the editors have to be created before it.
    const std::tuple<const char*, NumericEditWidget*, int> rows[] = {
        { QT_TRANSLATE_NOOP("VibratoSettingsDialog", "Mean Interval:"), m_meanInterval, 0 },
        { QT_TRANSLATE_NOOP("VibratoSettingsDialog", "Min. Period:"), m_minimumPeriod, 2 },
        { QT_TRANSLATE_NOOP("VibratoSettingsDialog", "Min. Extent:"), m_peakThreshold, 3 },
        { QT_TRANSLATE_NOOP("VibratoSettingsDialog", "Max. Mean Step:"), m_maxMeanStep, 4 },
        { QT_TRANSLATE_NOOP("VibratoSettingsDialog", "Time Resolution:"), m_vibratoTimeResolution, 6 },
    };
    for (const auto& [label, editor, r] : rows) {
        detection->addWidget(new QLabel(Texts::tr(label), this), r, 0);
        detection->addWidget(editor, r, 1);
    }
    outer->addLayout(detection);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_defaultSettingsButton
        = named(new QPushButton(Texts::tr("Reset to Defaults"), this), "m_defaultSettingsButton");
    buttons->addWidget(m_defaultSettingsButton);
    outer->addLayout(buttons);
    outer->addStretch(1);

    // Keyboard order of the controls, independent of the order in which they were created. The
    // colour swatches are left out, which also means no null pointer can get into the list.
    QWidget* order[] = { m_displayVibratoView, m_showRate, m_rateFrom, m_rateTo, m_showExtent, m_extentFrom,
        m_extentTo, m_showMeanPitch, m_showVibratoCycles, m_highlightCurrentCycle, m_meanInterval,
        m_minimumPeriod, m_peakThreshold, m_maxMeanStep, m_vibratoTimeResolution, m_defaultSettingsButton };
    // Links each widget to its predecessor, hence the start at 1: the 16 entries give 15 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_displayVibratoView->setToolTip(
        tr("<b>Vibrato view</b><br/>Show the Vibrato view: vibrato rate and extent."));
    m_showRate->setToolTip(tr("Show the vibrato rate."));
    m_showExtent->setToolTip(tr("Show the vibrato extent."));
    m_showMeanPitch->setToolTip(tr("Show the mean fundamental frequency over time."));
    m_showVibratoCycles->setToolTip(
        tr("Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view."));
    m_highlightCurrentCycle->setToolTip(
        tr("Highlight the cycle shown in the Statistics panel when it lists individual cycles."));
    m_rateFrom->setToolTip(tr("Lower bound of the vibrato-rate axis on the Vibrato view, in Hz."));
    m_rateTo->setToolTip(tr("Upper bound of the vibrato-rate axis on the Vibrato view, in Hz."));
    m_extentFrom->setToolTip(tr("Lower bound of the vibrato-extent axis on the Vibrato view, in cents."));
    m_extentTo->setToolTip(tr("Upper bound of the vibrato-extent axis on the Vibrato view, in cents."));
    m_meanInterval->setToolTip(
        tr("Sliding time window used to estimate the mean pitch around each vibrato cycle."));
    m_minimumPeriod->setToolTip(
        tr("Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored."));
    m_peakThreshold->setToolTip(tr("Minimum vibrato extent (in cents) required for a cycle to be detected."));
    m_maxMeanStep->setToolTip(
        tr("Maximum allowed change in mean pitch between consecutive cycles. Larger jumps "
           "break the vibrato into separate segments."));
    m_vibratoTimeResolution->setToolTip(
        tr("Vibrato analysis steps per second. Higher is finer but needs more processing."));
}

// Lists the number editors for the constructor, which connects each one to SetModified. An editor
// missing from this list could be changed without marking the page, and OnOK would then request no
// update for it.
std::vector<NumericEditWidget*> VibratoSettingsDialog::editors() const
{
    return { m_rateFrom, m_rateTo, m_extentFrom, m_extentTo, m_meanInterval, m_minimumPeriod, m_peakThreshold,
        m_maxMeanStep, m_vibratoTimeResolution };
}

// Loads the page from the options in two parts, since fillControls does not touch the view, rate
// and extent boxes. The stored visibility is taken as it is, without recomputing it. Clearing the
// mark comes last so that the page counts as unmodified once it is loaded.
void VibratoSettingsDialog::readOptions()
{
    fillControls();
    syncViewCheckBoxes(false);
    clearModified();
}

// Copies stored values into the editors and the three line boxes. They come from three places: the
// vibrato settings, the analyzer data for the time resolution, and the analyzer display type for
// the mean pitch and the cycles. resetToDefaults uses it as well, so it leaves the modified mark
// to its callers.
void VibratoSettingsDialog::fillControls()
{
    const Options::VibratoDisplaySettings& v = vibrato();
    setValue(m_rateFrom, v.rateFrom);
    setValue(m_rateTo, v.rateTo);
    setValue(m_extentFrom, v.extentFrom);
    setValue(m_extentTo, v.extentTo);
    // Seconds to milliseconds: a stored 0.25 shows as 250.
    setValue(m_meanInterval, v.meanInterval * 1000);
    setValue(m_minimumPeriod, v.minimumPeriod * 1000);
    setValue(m_peakThreshold, v.peakThreshold);
    setValue(m_maxMeanStep, v.maxMeanStep);
    setValue(m_vibratoTimeResolution, options().analyzerData.vibratoTimeResolution);
    setChecked(m_showMeanPitch, options().analyzerDisplayType().showMeanPitchLine);
    setChecked(m_showVibratoCycles, options().analyzerDisplayType().showVibratoCycles);
    setChecked(m_highlightCurrentCycle, v.highlightCurrentCycle);
}

// Brings the three view boxes in line with the options. With recompute set, the options first
// update the visibility bit from the rate and extent settings, so this has to happen before the
// bit is read. Loading passes false, which leaves the stored visibility untouched. The enabling
// comes last because it works from the boxes just set.
void VibratoSettingsDialog::syncViewCheckBoxes(bool recompute)
{
    if (recompute)
        options().updateVibratoViewVisibility();
    // The box shows the stored bit, so that an apply writes back what the user left alone.
    setChecked(m_displayVibratoView, vibratoViewShown());
    setChecked(m_showRate, vibrato().showRate);
    setChecked(m_showExtent, vibrato().showExtent);
    updateViewEnabling();
}

// Adapts the frame to the state of the view box on screen, which may not be stored yet.
void VibratoSettingsDialog::updateViewEnabling()
{
    const bool on = m_displayVibratoView->isChecked();
    // A shown view needs at least one curve, so the rate is ticked when neither is. This changes
    // only the box; the setting follows when OnOK stores it.
    if (on && !m_showRate->isChecked() && !m_showExtent->isChecked())
        setChecked(m_showRate, true);
    // Goes through the frame's direct children, which covers the labels and the swatches without
    // naming them. The view box is excepted, since once disabled it could not be used to switch
    // the view on again.
    for (QWidget* child : m_vibratoViewFrame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != m_displayVibratoView)
            child->setEnabled(on);
}

// Does not store anything; OnOK does. With the view stored as hidden, a first click ticks the box
// and marks the page. A second click returns to the stored state and adds no mark, but it does not
// remove the earlier one either.
void VibratoSettingsDialog::onViewBoxClicked()
{
    updateViewEnabling();
    if (m_displayVibratoView->isChecked() != vibratoViewShown())
        SetModified();
}

// Stores both boxes before the sync, because updateVibratoViewVisibility takes no arguments and
// can work only from what the options hold. The sync may then change the view box and the enabling
// of the frame.
void VibratoSettingsDialog::onRateOrExtentClicked()
{
    vibrato().setShowRate(m_showRate->isChecked());
    vibrato().setShowExtent(m_showExtent->isChecked());
    syncViewCheckBoxes(true);
    SetModified();
}

// Writes the defaults straight into the options and then shows them in the editors. The page is
// marked so that the next OnOK requests an update.
void VibratoSettingsDialog::resetToDefaults()
{
    vibrato().setDefaults();
    // The time resolution lives outside the vibrato settings, so its default is taken from a
    // freshly made AnalyzerData. Only this one field is copied; the other analyzer data stay as
    // they are.
    options().analyzerData.vibratoTimeResolution = Options::AnalyzerData().vibratoTimeResolution;
    fillControls();
    SetModified();
}

// Stores the controls whether or not the page is modified. The mark decides only whether the
// engine is asked for an update.
void VibratoSettingsDialog::OnOK()
{
    Options::VibratoDisplaySettings& v = vibrato();
    v.rateFrom = valueOf(m_rateFrom);
    v.rateTo = valueOf(m_rateTo);
    v.extentFrom = valueOf(m_extentFrom);
    v.extentTo = valueOf(m_extentTo);
    // Milliseconds back to the seconds the options use: 250 becomes 0.25.
    v.meanInterval = valueOf(m_meanInterval) / 1000;
    v.peakThreshold = valueOf(m_peakThreshold);
    v.minimumPeriod = valueOf(m_minimumPeriod) / 1000;
    v.maxMeanStep = valueOf(m_maxMeanStep);
    options().analyzerData.vibratoTimeResolution = valueOf(m_vibratoTimeResolution);
    v.highlightCurrentCycle = m_highlightCurrentCycle->isChecked();
    options().windowLayout.setVibratoViewVisible(m_displayVibratoView->isChecked());
    // Also stores a rate tick that updateViewEnabling set by itself, which no click handler has
    // written.
    v.showRate = m_showRate->isChecked();
    v.showExtent = m_showExtent->isChecked();
    options().analyzerDisplayType().setShowMeanPitchLine(m_showMeanPitch->isChecked());
    options().analyzerDisplayType().setShowVibratoCycles(m_showVibratoCycles->isChecked());
    // Comes after the assignments so that the update works with the new values. Clearing the mark
    // keeps a repeated OnOK without further edits from requesting another one.
    if (isModified()) {
        engine().requestUpdate(4, false);
        clearModified();
    }
}
