/*
 * Builds and runs the options page that chooses what the spectrogram and spectrum panes show, with
 * settings following two paths. The view boxes, the axis directions and the smoothing controls
 * write straight into the program's options when toggled and ask the engine for an update. The
 * spectrum type, fill, normalising and text boxes only mark the page as modified, and their state
 * reaches the options in OnOK. A table of live boxes pairs each checkbox with a function that
 * reads its option and one that applies a click; connectControls wires the second and
 * updateControls uses the first. The form has to be built before it is read, and it is read for
 * the first time before its signals are connected.
 */
#include "Dialogs/Options/AnalyzerView/AnalyzerOutputOptionsDialog.h"

#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace OptionsForm;

namespace {

// Bits of the analyzer display mode, tested separately: a mode of 3 has both panes on, 2 only the
// long-term one and 1 only the short-term one. The pitch option is tested the same way further
// down, with 2 for the spectrogram and 1 for the spectrum.
constexpr uint32_t kLongTermPane = 1u << 1;
constexpr uint32_t kShortTermPane = 1u << 0;
// Strip numbers passed to tileIcon. The orientation strip feeds the four axis radio buttons, the
// pane strip the two bold pane headings.
constexpr int kOrientationStrip = 9;
constexpr int kPaneStrip = 4;

// Gives the form's labels their own translation context. Labels go through Texts::tr, whereas most
// tooltips use the dialog's own tr(), so moving a text from one to the other changes the context
// it is looked up in and can lose its translation.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AnalyzerOutputOptionsForm)
};

// Returns a reference into the program's options, not a copy. An assignment through it changes the
// live settings at once, which the immediate controls and OnOK both depend on.
Options::AnalyzerDisplayType& display()
{
    return options().analyzerDisplayType();
}

// Like display(), a reference to the live layout: the lambdas that call it see the layout as it is
// at that moment, not as it was when the form was built.
Options::WindowLayout& windowLayout()
{
    return options().windowLayout;
}

// Makes a layout go on reserving the widget's space while it is hidden, so that hiding it does not
// shift its neighbours. Null is accepted because a colour swatch may not have been created.
void keepSizeWhenHidden(QWidget* widget)
{
    if (!widget)
        return;
    // sizePolicy() returns a copy, so the changed policy has to be set again for the flag to take
    // effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Shows or hides a widget that may be null, which lets swatches and ordinary controls share one
// list.
void showWidget(QWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

// Fetches one tile of an icon strip. When the strip is not available the result is an empty icon,
// and the button simply shows its text.
QIcon tileIcon(int strip, int tile)
{
    IconTile* icons = getIconTile(strip);
    return icons ? getThemedIcon(icons, tile) : QIcon();
}

} // namespace

// The order matters. The controls must exist before init and readOptions touch them, and the
// signals are connected only after the first read. Several live handlers flip an option whatever
// the box says, so a signal raised by that first fill would change the settings instead of showing
// them.
AnalyzerOutputOptionsDialog::AnalyzerOutputOptionsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    buildForm();
    // The editor is set up in hertz before readOptions gives it its first value. This matches
    // updateControls, which keeps the absolute radius selected.
    m_smoothedCurveRadius->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 500, 50, 1);
    readOptions();
    connectControls();
    // These keep their place in the grid while hidden. The mean pitch box and its swatch are not
    // in the list, so their row takes no space once readOptions hides them. The casts give the
    // list elements one common type, which the braced list needs.
    for (QWidget* widget : { m_pitchOnSpectrogramColor, m_pitchOnSpectrumColor, m_spectrogramPeaksColor,
             m_spectrogramResonancesColor, static_cast<QWidget*>(m_displaySpectrogramPeaks),
             static_cast<QWidget*>(m_displaySpectrogramGeneratorResonances),
             static_cast<QWidget*>(m_verticalSpectrogramFrequency),
             static_cast<QWidget*>(m_horizontalSpectrogramFrequency),
             static_cast<QWidget*>(m_checkBoxPlaceholder) })
        keepSizeWhenHidden(widget);
    // Both radius choices stay hidden without reserving space. Their state is still set in
    // updateControls, with absolute as the fixed choice.
    m_radiusRelative->hide();
    m_radiusAbsolute->hide();
    // Hidden, but with its size retained by the loop above, so it holds the height of row 9 in the
    // left grid, the row where the right grid has its "Below Spectrogram" box.
    m_checkBoxPlaceholder->hide();
}

// Creates the widgets in three blocks: long-term view on the left, short-term view on the right,
// spectrum type and text display below. The table of live boxes is filled last because its entries
// copy the checkbox pointers, which must be set by then. It should run once per dialog, since the
// type buttons are appended to a list that is not cleared here.
void AnalyzerOutputOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("AnalyzerOutputOptionsForm"));
    setWindowTitle(Texts::tr("Form"));
    resize(671, 552);
    DisplayPagesHost& host = DisplayPagesHost::current();
    // Asks the page host for a swatch tied to one colour table entry. The host may return null, so
    // the members holding swatches may be null as well and later code has to allow for that.
    auto swatch = [&](QWidget* parent, int entry, const char* name) {
        QWidget* widget = host.makeColourSwatch(parent, entry);
        if (widget)
            widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    // Puts a control in column 0 and its colour, if there is one, in column 1. A null colour
    // leaves the cell empty.
    auto row = [](QGridLayout* grid, int r, QWidget* control, QWidget* colour) {
        grid->addWidget(control, r, 0);
        if (colour)
            grid->addWidget(colour, r, 1);
    };
    auto* outer = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;

    auto* left = new QFrame(this);
    left->setFrameShape(QFrame::StyledPanel);
    auto* leftLayout = new QVBoxLayout(left);
    m_longTermViewButton = named(new QCheckBox(Texts::tr("Long-Term View"), left), "m_longTermViewButton");
    leftLayout->addWidget(m_longTermViewButton);
    auto* leftGrid = new QGridLayout;
    // The left margin of 20 indents the options under the pane's heading checkbox, which sits
    // outside the grid.
    leftGrid->setContentsMargins(20, 0, 0, 0);
    m_analyzerSpectrogramButton
        = named(new QCheckBox(Texts::tr("Spectrogram"), left), "m_analyzerSpectrogramButton");
    m_displayPitchOnSpectrogramButton
        = named(new QCheckBox(Texts::tr("Pitch"), left), "m_displayPitchOnSpectrogramButton");
    // The pitch swatches of both panes use the same colour table entry, so they stand for one
    // shared colour and not for one per pane.
    m_pitchOnSpectrogramColor = swatch(left, ColorTable::PitchLine, "m_pitchOnSpectrogramColor");
    m_displayMeanPitchOnSpectrogram
        = named(new QCheckBox(Texts::tr("Mean Pitch"), left), "m_displayMeanPitchOnSpectrogram");
    m_meanPitchColor = swatch(left, ColorTable::MeanPitchLine, "m_meanPitchColor");
    m_displaySpectrogramPeaks = named(new QCheckBox(Texts::tr("Peaks"), left), "m_displaySpectrogramPeaks");
    m_spectrogramPeaksColor = swatch(left, ColorTable::PeaksLine, "m_spectrogramPeaksColor");
    m_displaySpectrogramGeneratorResonances = named(
        new QCheckBox(Texts::tr("Generator Resonances"), left), "m_displaySpectrogramGeneratorResonances");
    m_spectrogramResonancesColor
        = swatch(left, ColorTable::ResonanceCurveLine, "m_spectrogramResonancesColor");
    m_pianoOnSpectrogram = named(new QCheckBox(Texts::tr("Piano"), left), "m_pianoOnSpectrogram");
    m_staffViewOnSpectrogram = named(new QCheckBox(Texts::tr("Staff View"), left), "m_staffViewOnSpectrogram");
    m_verticalSpectrogramFrequency
        = named(new QRadioButton(Texts::tr("Vertical"), left), "m_verticalSpectrogramFrequency");
    m_horizontalSpectrogramFrequency
        = named(new QRadioButton(Texts::tr("Horizontal"), left), "m_horizontalSpectrogramFrequency");
    m_checkBoxPlaceholder = named(new QCheckBox(Texts::tr("spacer"), left), "m_checkBoxPlaceholder");
    row(leftGrid, 0, m_analyzerSpectrogramButton, nullptr);
    row(leftGrid, 1, m_displayPitchOnSpectrogramButton, m_pitchOnSpectrogramColor);
    row(leftGrid, 2, m_displayMeanPitchOnSpectrogram, m_meanPitchColor);
    row(leftGrid, 3, m_displaySpectrogramPeaks, m_spectrogramPeaksColor);
    row(leftGrid, 4, m_displaySpectrogramGeneratorResonances, m_spectrogramResonancesColor);
    row(leftGrid, 5, m_pianoOnSpectrogram, new QLabel(left));
    row(leftGrid, 6, m_staffViewOnSpectrogram, new QLabel(left));
    row(leftGrid, 7, m_verticalSpectrogramFrequency, nullptr);
    row(leftGrid, 8, m_horizontalSpectrogramFrequency, nullptr);
    row(leftGrid, 9, m_checkBoxPlaceholder, nullptr);
    leftLayout->addLayout(leftGrid);
    leftLayout->addStretch(1);
    // The group makes the two directions exclusive. connectControls relies on this, as it listens
    // to the vertical button only.
    auto* spectrogramOrientation = new QButtonGroup(this);
    spectrogramOrientation->setObjectName(QStringLiteral("m_spectrogramOrientationButtonGroup"));
    spectrogramOrientation->addButton(m_verticalSpectrogramFrequency);
    spectrogramOrientation->addButton(m_horizontalSpectrogramFrequency);
    panels->addWidget(left);
    panels->addStretch(1);

    auto* right = new QFrame(this);
    right->setFrameShape(QFrame::StyledPanel);
    auto* rightLayout = new QVBoxLayout(right);
    m_secondarySpectrumButton
        = named(new QCheckBox(Texts::tr("Short-Term View"), right), "m_secondarySpectrumButton");
    rightLayout->addWidget(m_secondarySpectrumButton);
    auto* rightRow = new QHBoxLayout;
    auto* rightGrid = new QGridLayout;
    rightGrid->setContentsMargins(20, 0, 0, 0);
    m_analyzerSpectrumButton = named(new QCheckBox(Texts::tr("Spectrum"), right), "m_analyzerSpectrumButton");
    m_spectrumLineColor = swatch(right, ColorTable::SpectrumLine, "m_spectrumLineColor");
    m_displayPitchOnSpectrumButton
        = named(new QCheckBox(Texts::tr("Pitch"), right), "m_displayPitchOnSpectrumButton");
    m_pitchOnSpectrumColor = swatch(right, ColorTable::PitchLine, "m_pitchOnSpectrumColor");
    m_unfilteredSpectrumCheckbox
        = named(new QCheckBox(Texts::tr("Unfiltered Spectrum"), right), "m_unfilteredSpectrumCheckbox");
    m_unfilteredSpectrumColor
        = swatch(right, ColorTable::UnfilteredSpectrumLine, "m_unfilteredSpectrumColor");
    m_resonanceCurveCheckbox
        = named(new QCheckBox(Texts::tr("Generator Resonances"), right), "m_resonanceCurveCheckbox");
    m_resonanceCurveColor = swatch(right, ColorTable::ResonanceCurveLine, "m_resonanceCurveColor");
    m_displayAverageSpectrumButton
        = named(new QCheckBox(Texts::tr("Average Spectra"), right), "m_displayAverageSpectrumButton");
    m_ltasColor = swatch(right, ColorTable::AverageSpectrumLine, "m_ltasColor");
    m_pianoOnSpectrum = named(new QCheckBox(Texts::tr("Piano"), right), "m_pianoOnSpectrum");
    m_staffViewOnSpectrum = named(new QCheckBox(Texts::tr("Staff View"), right), "m_staffViewOnSpectrum");
    m_verticalSpectrumFrequency
        = named(new QRadioButton(Texts::tr("Vertical"), right), "m_verticalSpectrumFrequency");
    m_horizontalSpectrumFrequency
        = named(new QRadioButton(Texts::tr("Horizontal"), right), "m_horizontalSpectrumFrequency");
    m_horzSpectrumStacked = named(new QCheckBox(Texts::tr("Below Spectrogram"), right), "m_horzSpectrumStacked");
    row(rightGrid, 0, m_analyzerSpectrumButton, m_spectrumLineColor);
    row(rightGrid, 1, m_displayPitchOnSpectrumButton, m_pitchOnSpectrumColor);
    row(rightGrid, 2, m_unfilteredSpectrumCheckbox, m_unfilteredSpectrumColor);
    row(rightGrid, 3, m_resonanceCurveCheckbox, m_resonanceCurveColor);
    row(rightGrid, 4, m_displayAverageSpectrumButton, m_ltasColor);
    row(rightGrid, 5, m_pianoOnSpectrum, new QLabel(right));
    row(rightGrid, 6, m_staffViewOnSpectrum, new QLabel(right));
    row(rightGrid, 7, m_verticalSpectrumFrequency, nullptr);
    row(rightGrid, 8, m_horizontalSpectrumFrequency, nullptr);
    // Spans both columns, so the long label can run on under the swatches instead of widening the
    // first column.
    rightGrid->addWidget(m_horzSpectrumStacked, 9, 0, 1, 2);
    rightRow->addLayout(rightGrid);
    auto* separator = named(new QFrame(right), "m_separatorLine1");
    separator->setFrameShape(QFrame::VLine);
    rightRow->addWidget(separator);
    m_smoothedCurvesGroupBox
        = named(new QGroupBox(Texts::tr("Smoothed Curves"), right), "m_smoothedCurvesGroupBox");
    auto* smoothGrid = new QGridLayout(m_smoothedCurvesGroupBox);
    m_smoothedSpectrumCheckbox = named(
        new QCheckBox(Texts::tr("Short-Term Spectrum"), m_smoothedCurvesGroupBox), "m_smoothedSpectrumCheckbox");
    m_smoothedCurveColor
        = swatch(m_smoothedCurvesGroupBox, ColorTable::SmoothedCurveLine, "m_smoothedCurveColor");
    m_smoothedAverageSpectraCheckbox
        = named(new QCheckBox(Texts::tr("Average Spectra"), m_smoothedCurvesGroupBox),
            "m_smoothedAverageSpectraCheckbox");
    m_smoothedCurveRadius = named(new NumericEditWidget(m_smoothedCurvesGroupBox), "m_smoothedCurveRadius");
    m_radiusRelative = named(
        new QRadioButton(Texts::tr("Relative (% of pitch)"), m_smoothedCurvesGroupBox), "m_radiusRelative");
    m_radiusAbsolute
        = named(new QRadioButton(Texts::tr("Absolute (Hz)"), m_smoothedCurvesGroupBox), "m_radiusAbsolute");
    row(smoothGrid, 0, m_smoothedSpectrumCheckbox, m_smoothedCurveColor);
    smoothGrid->addWidget(m_smoothedAverageSpectraCheckbox, 1, 0);
    smoothGrid->addWidget(new QLabel(Texts::tr("Radius:"), m_smoothedCurvesGroupBox), 2, 0);
    smoothGrid->addWidget(m_smoothedCurveRadius, 2, 1);
    smoothGrid->addWidget(m_radiusRelative, 3, 0);
    smoothGrid->addWidget(m_radiusAbsolute, 4, 0);
    // The radius buttons have a group of their own, separate from the axis direction pair in the
    // same panel.
    auto* radiusGroup = new QButtonGroup(this);
    radiusGroup->setObjectName(QStringLiteral("m_smoothingRadiusButtonGroup"));
    radiusGroup->addButton(m_radiusRelative);
    radiusGroup->addButton(m_radiusAbsolute);
    rightRow->addWidget(m_smoothedCurvesGroupBox);
    rightLayout->addLayout(rightRow);
    rightLayout->addStretch(1);
    auto* spectrumOrientation = new QButtonGroup(this);
    spectrumOrientation->setObjectName(QStringLiteral("m_spectrumOrientationButtonGroup"));
    spectrumOrientation->addButton(m_verticalSpectrumFrequency);
    spectrumOrientation->addButton(m_horizontalSpectrumFrequency);
    panels->addWidget(right);
    panels->addStretch(1);
    outer->addLayout(panels);

    auto* bottom = new QHBoxLayout;
    auto* typeGroup = named(new QGroupBox(Texts::tr("Spectrum Type"), this), "spectrumTypeGroup");
    auto* typeGrid = new QGridLayout(typeGroup);
    auto* typeRow = new QHBoxLayout;
    // Builds one spectrum type button and records it together with the option value it stands for.
    // readOptions and OnOK work from that list, so a new type needs no more than another call
    // here.
    auto typeButton = [&](const char* name, const char* tip, const char* icon, int value) {
        auto* button = named(new QToolButton(typeGroup), name);
        button->setText(QStringLiteral("\u2026"));
        // The tip arrives as a variable, which the translation tools cannot extract. That is why
        // the callers wrap the literal in QT_TRANSLATE_NOOP with the context that Texts uses; the
        // two contexts must stay equal.
        button->setToolTip(Texts::tr(tip));
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        typeRow->addWidget(button);
        m_spectrumTypes.emplace_back(button, value);
        return button;
    };
    // The last argument is the stored option value, not a position: the four buttons stand for 0,
    // 2, 4 and 5. Renumbering them would change the meaning of settings already stored.
    m_spectrum_outline_only
        = typeButton("m_spectrum_outline_only", QT_TRANSLATE_NOOP("AnalyzerOutputOptionsForm", "Outline only"), ":/res/spectrum_outline_no_fill@2x.png", 0);
    m_spectrum_outline_monochrome_fill = typeButton("m_spectrum_outline_monochrome_fill",
        QT_TRANSLATE_NOOP("AnalyzerOutputOptionsForm", "Outline and Monochrome Fill"), ":/res/spectrum_outline_and_monochrome_fill@2x.png", 2);
    m_spectrum_outline_fill
        = typeButton("m_spectrum_outline_fill", QT_TRANSLATE_NOOP("AnalyzerOutputOptionsForm", "Stacked Fill"), ":/res/spectrum_outline_and_fill@2x.png", 4);
    m_spectrum_peak_fill
        = typeButton("m_spectrum_peak_fill", QT_TRANSLATE_NOOP("AnalyzerOutputOptionsForm", "Peak Fill"), ":/res/spectrum_PeakFill@2x.png", 5);
    typeRow->addStretch(1);
    typeGrid->addLayout(typeRow, 0, 0);
    m_useSpectrumTransparency
        = named(new QCheckBox(Texts::tr("Use gradient fill"), typeGroup), "m_useSpectrumTransparency");
    m_normalizeSpectrumButton
        = named(new QCheckBox(Texts::tr("Normalize Spectrum"), typeGroup), "m_normalizeSpectrumButton");
    typeGrid->addWidget(m_useSpectrumTransparency, 1, 0);
    typeGrid->addWidget(m_normalizeSpectrumButton, 3, 0);
    bottom->addWidget(typeGroup);
    bottom->addStretch(1);
    auto* textGroup
        = named(new QGroupBox(Texts::tr("Pitch and Cursor Text Display"), this), "m_pitchAndCursorTextGroup");
    auto* textGrid = new QGridLayout(textGroup);
    textGrid->setHorizontalSpacing(12);
    textGrid->setVerticalSpacing(6);
    m_trackPitchOn2ndSpectrumButton
        = named(new QCheckBox(Texts::tr("Note name"), textGroup), "m_trackPitchOn2ndSpectrumButton");
    m_trackFreqOn2ndSpectrum
        = named(new QCheckBox(Texts::tr("Frequency"), textGroup), "m_trackFreqOn2ndSpectrum");
    m_trackIntensityOn2ndSpectrum
        = named(new QCheckBox(Texts::tr("Intensity"), textGroup), "m_trackIntensityOn2ndSpectrum");
    m_trackPitchNoteDisplay
        = named(new QCheckBox(Texts::tr("Highlight current note"), textGroup), "m_trackPitchNoteDisplay");
    m_displayHarmonicLabels
        = named(new QCheckBox(Texts::tr("Label harmonics"), textGroup), "m_displayHarmonicLabels");
    textGrid->addWidget(m_trackPitchOn2ndSpectrumButton, 0, 0);
    textGrid->addWidget(m_trackFreqOn2ndSpectrum, 0, 1);
    textGrid->addWidget(m_trackIntensityOn2ndSpectrum, 0, 2);
    textGrid->addWidget(m_trackPitchNoteDisplay, 3, 0, 1, 3);
    textGrid->addWidget(m_displayHarmonicLabels, 4, 0, 1, 3);
    bottom->addWidget(textGroup);
    bottom->addStretch(1);
    outer->addLayout(bottom);
    outer->addStretch(1);

    // Both headings get a bold copy of the checkbox's own font, so family and size stay as the
    // style set them.
    QFont bold = m_longTermViewButton->font();
    bold.setWeight(QFont::Bold);
    m_longTermViewButton->setFont(bold);
    m_secondarySpectrumButton->setFont(bold);

    m_longTermViewButton->setToolTip(
        tr("<b>Long-Term View</b><br/>Show the Long-Term View: spectrogram and pitch."));
    m_analyzerSpectrogramButton->setToolTip(
        tr("The spectrogram shows how the frequency intensities change over time."));
    m_displayPitchOnSpectrogramButton->setToolTip(tr("Show the fundamental pitch on the spectrogram."));
    m_displayMeanPitchOnSpectrogram->setToolTip(tr("Show the mean fundamental frequency over time."));
    m_displaySpectrogramPeaks->setToolTip(tr("Show the spectral peaks on the Spectrogram."));
    m_pianoOnSpectrogram->setToolTip(tr("Show the Piano next to the Spectrogram."));
    m_staffViewOnSpectrogram->setToolTip(tr("Show the Staff View next to the Spectrogram."));
    m_verticalSpectrogramFrequency->setToolTip(
        tr("Spectrogram has vertical frequency axis, and horizontal time axis."));
    m_horizontalSpectrogramFrequency->setToolTip(
        tr("Spectrogram has horizontal frequency axis, and vertical time axis."));
    m_secondarySpectrumButton->setToolTip(
        tr("<b>Short-Term View</b><br/>Show the Short-Term View: spectrum, average spectrum and pitch."));
    m_analyzerSpectrumButton->setToolTip(
        tr("The spectrum displays the intensities of each frequency at the current time position."));
    m_displayPitchOnSpectrumButton->setToolTip(
        tr("Show the current fundamental pitch on top of the spectrum."));
    m_unfilteredSpectrumCheckbox->setToolTip(tr("Show the unfiltered spectrum behind the filtered one."));
    m_resonanceCurveCheckbox->setToolTip(
        tr("Show the resonance curve of the Sound Generator on the Spectrum."));
    m_displayAverageSpectrumButton->setToolTip(
        tr("Show the average spectrum of the selection and of the checked markers."));
    m_pianoOnSpectrum->setToolTip(tr("Show the Piano next to the Spectrum."));
    m_staffViewOnSpectrum->setToolTip(tr("Show the Staff View next to the Spectrum."));
    m_verticalSpectrumFrequency->setToolTip(
        tr("Spectrum has vertical frequency axis, and horizontal intensity axis."));
    m_horizontalSpectrumFrequency->setToolTip(
        tr("Spectrum has horizontal frequency axis, and vertical intensity axis."));
    m_horzSpectrumStacked->setToolTip(
        tr("Show a horizontal spectrum below the spectrogram instead of next to it."));
    m_smoothedSpectrumCheckbox->setToolTip(tr("Display the smoothed short-term spectrum."));
    m_smoothedAverageSpectraCheckbox->setToolTip(
        tr("Smooth the average spectra of the selection and of the checked markers."));
    m_smoothedCurveRadius->setToolTip(tr("Radius over which the curve is averaged for smoothing."));
    m_radiusRelative->setToolTip(tr("Smoothing radius as a percentage of the fundamental."));
    m_radiusAbsolute->setToolTip(tr("Smoothing radius in Hz, independent of the pitch."));
    m_useSpectrumTransparency->setToolTip(tr("Fill the spectrum with a gradient that fades with intensity."));
    m_normalizeSpectrumButton->setToolTip(tr("Scale the spectrum so that its loudest point is at 0 dB."));
    m_trackPitchOn2ndSpectrumButton->setToolTip(
        tr("Show the note name of the current pitch on the Short-Term View."));
    m_trackFreqOn2ndSpectrum->setToolTip(
        tr("Show the frequency of the current pitch on the Short-Term View."));
    m_trackIntensityOn2ndSpectrum->setToolTip(
        tr("Show the intensity of the current pitch on the Short-Term View."));
    m_trackPitchNoteDisplay->setToolTip(
        tr("Highlight the note at the cursor on the Piano and the Staff View."));
    m_displayHarmonicLabels->setToolTip(
        tr("Label each detected harmonic with its number (H1, H2, etc.) on the spectrum."));

    using Layout = Options::WindowLayout;
    // Makes a reader for one visibility bit. The bit is captured by value and the layout is looked
    // up on each call, so the reader follows later changes to the layout.
    auto visibility
        = [](uint32_t bit) { return [bit] { return (windowLayout().windowVisibility & bit) != 0; }; };
    // Looks up the display mode object at the time of the click. std::cref keeps a reference where
    // a plain auto return would copy the object.
    auto mode = [] { return std::cref(options().getAnalyzerDisplayMode()); };
    // Each entry holds a checkbox, a function that reads its option and a function that applies a
    // click. Those that ignore their bool argument flip the option, so they give the right result
    // only if box and option agreed before the click; updateControls keeps them in step. A new
    // immediate box needs just an entry here, as wiring and refreshing loop over the table.
    m_liveBoxes = {
        { m_longTermViewButton, [] { return (options().analyzerDisplayMode & kLongTermPane) != 0; },
            [](bool) { options().toggleSpectrogramPane(); } },
        { m_analyzerSpectrogramButton, [] { return display().displaySpectrogram; },
            [](bool) { options().toggleDisplaySpectrogram(); } },
        { m_displayPitchOnSpectrogramButton, [] { return (display().displayPitch & 2) != 0; },
            [](bool) { options().toggleSpectrogramPitch(); } },
        { m_pianoOnSpectrogram, visibility(Layout::PianoBit),
            [mode](bool) { mode().get().togglePiano(windowLayout()); } },
        { m_staffViewOnSpectrogram, visibility(Layout::AmbitusViewBit),
            [mode](bool) { mode().get().toggleAmbitus(windowLayout()); } },
        { m_secondarySpectrumButton, [] { return (options().analyzerDisplayMode & kShortTermPane) != 0; },
            [](bool) { options().toggleSpectrumPane(); } },
        { m_analyzerSpectrumButton, [] { return display().displaySpectrum; },
            [](bool) { options().toggleDisplaySpectrum(); } },
        { m_displayPitchOnSpectrumButton, [] { return (display().displayPitch & 1) != 0; },
            [](bool) { options().toggleSpectrumPitch(); } },
        { m_unfilteredSpectrumCheckbox, [] { return display().unfilteredSpectrum; },
            [](bool) { options().toggleUnfilteredSpectrum(); } },
        { m_resonanceCurveCheckbox, [] { return display().resonanceCurve; },
            [](bool on) {
                // The setter is called only when the value really changes, so a repeated signal
                // with the same state does nothing.
                if (display().resonanceCurve != on)
                    display().setResonanceCurve(on);
            } },
        { m_pianoOnSpectrum, visibility(Layout::SpectrumPianoBit),
            [mode](bool) { mode().get().toggleSpectrumPiano(windowLayout()); } },
        { m_staffViewOnSpectrum, visibility(Layout::SpectrumAmbitusViewBit),
            [mode](bool) { mode().get().toggleSpectrumAmbitus(windowLayout()); } },
        { m_horzSpectrumStacked, [] { return windowLayout().horzSpectrumStacked; },
            [](bool on) { windowLayout().horzSpectrumStacked = on; } },
    };
}

// Wires the controls in two groups. The first writes to the live options and requests an update at
// once; the second only marks the page as modified and leaves the writing to OnOK.
void AnalyzerOutputOptionsDialog::connectControls()
{
    // The apply function is copied into the connection, so the handler does not depend on the
    // table entry it came from.
    for (const LiveBox& live : m_liveBoxes)
        connect(live.box, &QCheckBox::toggled, this, [this, apply = live.apply](bool on) {
            apply(on);
            // All boxes are read again after a click, because applying one option may alter
            // others; the page then shows what the options hold, not what was clicked.
            liveRefresh();
        });
    // Listening to the vertical button covers both directions. Choosing Horizontal makes the group
    // uncheck Vertical, which raises toggled with false, and that is the value stored.
    connect(m_verticalSpectrogramFrequency, &QRadioButton::toggled, this, [this](bool on) {
        windowLayout().setSpectrogramFrequencyVertical(on);
        // The pane headings show the axis direction in their icons, and updateControls does not
        // touch icons, so they are refreshed separately.
        refreshGroupIcons();
        liveRefresh();
    });
    connect(m_verticalSpectrumFrequency, &QRadioButton::toggled, this, [this](bool on) {
        windowLayout().setSpectrumFrequencyVertical(on);
        refreshGroupIcons();
        liveRefresh();
    });
    // The smoothing switch and radius are stored directly but skip liveRefresh, since no other
    // control on the page is derived from them.
    connect(m_smoothedSpectrumCheckbox, &QCheckBox::toggled, this, [](bool on) {
        display().displaySmoothedCurve = on;
        engine().requestUpdate(2, false);
    });
    connect(m_smoothedCurveRadius, &NumericEditWidget::valueChanged, this, [this] {
        options().analyzerData.setSmoothedCurveRadius(m_smoothedCurveRadius->spinBox()->value());
        engine().requestUpdate(2, false);
    });
    // clicked is raised by the user but not by setChecked, so selecting the stored type in
    // readOptions does not count as an edit.
    for (const auto& [button, value] : m_spectrumTypes)
        connect(button, &QToolButton::clicked, this, &AnalyzerOutputOptionsDialog::SetModified);
    // toggled also fires when code changes a box, so filling these boxes can mark the page as
    // modified; readOptions clears the mark at its end.
    for (QCheckBox* box : { m_useSpectrumTransparency, m_normalizeSpectrumButton,
             m_trackPitchOn2ndSpectrumButton, m_trackFreqOn2ndSpectrum, m_trackIntensityOn2ndSpectrum,
             m_trackPitchNoteDisplay, m_displayHarmonicLabels })
        connect(box, &QCheckBox::toggled, this, &AnalyzerOutputOptionsDialog::SetModified);
}

// Common tail of the immediate handlers. It must come after the option has been written, because
// the controls are refilled from the options.
void AnalyzerOutputOptionsDialog::liveRefresh()
{
    updateControls();
    engine().requestUpdate(3, false);
}

// Picks the heading icons from the axis directions: tile 0 or 14 for the spectrogram pane and 1 or
// 15 for the spectrum pane, the lower number meaning a vertical frequency axis.
void AnalyzerOutputOptionsDialog::refreshGroupIcons()
{
    m_longTermViewButton->setIcon(tileIcon(kPaneStrip, windowLayout().spectrogramFrequencyVertical ? 0 : 14));
    m_secondarySpectrumButton->setIcon(
        tileIcon(kPaneStrip, windowLayout().spectrumFrequencyVertical ? 1 : 15));
}

// Loads the page from the options. It sets what only a full read needs, such as type buttons,
// icons and hidden controls, and leaves the state that can change while the page is open to
// updateControls.
void AnalyzerOutputOptionsDialog::readOptions()
{
    for (const auto& [button, value] : m_spectrumTypes) {
        button->setIconSize(QSize(32, 32));
        button->setStyleSheet(QStringLiteral("padding: %1px;").arg(1));
    }
    // Auto-exclusive buttons cannot all be unchecked while exclusive; a type without a button checks none.
    for (const auto& [button, value] : m_spectrumTypes)
        button->setAutoExclusive(false);
    // With a stored type of 4 only the stacked fill button ends up checked; with 3 no comparison
    // matches and none is checked.
    for (const auto& [button, value] : m_spectrumTypes)
        setChecked(button, value == display().spectrumType2);
    // Exclusivity comes back only after the states are set, so that from here on a click on one
    // type releases the previous one.
    for (const auto& [button, value] : m_spectrumTypes)
        button->setAutoExclusive(true);
    setChecked(m_useSpectrumTransparency, display().useSpectrumTransparency);
    setChecked(m_trackPitchOn2ndSpectrumButton, display().trackPitchOn2ndSpectrum);
    setChecked(m_trackFreqOn2ndSpectrum, display().showFreqOn2ndSpectrum);
    setChecked(m_trackIntensityOn2ndSpectrum, display().showIntensityOn2ndSpectrum);
    setChecked(m_trackPitchNoteDisplay, display().trackPitchNoteDispatch);
    // These options are not offered on the page, but their boxes still exist: updateControls fills
    // them and OnOK reads them.
    for (QWidget* widget : { static_cast<QWidget*>(m_displayMeanPitchOnSpectrogram), m_meanPitchColor,
             static_cast<QWidget*>(m_displaySpectrogramPeaks), m_spectrogramPeaksColor,
             static_cast<QWidget*>(m_displaySpectrogramGeneratorResonances), m_spectrogramResonancesColor })
        showWidget(widget, false);
    m_verticalSpectrogramFrequency->setIcon(tileIcon(kOrientationStrip, 2));
    m_verticalSpectrumFrequency->setIcon(tileIcon(kOrientationStrip, 2));
    m_horizontalSpectrogramFrequency->setIcon(tileIcon(kOrientationStrip, 3));
    m_horizontalSpectrumFrequency->setIcon(tileIcon(kOrientationStrip, 3));
    // The direction buttons of the spectrogram appear only if the options ask for them. The
    // constructor makes them retain their size, so the panel keeps its height either way.
    m_verticalSpectrogramFrequency->setVisible(options().showSpectrogramOrientation);
    m_horizontalSpectrogramFrequency->setVisible(options().showSpectrogramOrientation);
    refreshGroupIcons();
    updateControls();
    m_displayAverageSpectrumButton->setEnabled(false);
    m_displayAverageSpectrumButton->hide();
    showWidget(m_ltasColor, false);
    m_smoothedAverageSpectraCheckbox->hide();
    // Must stay last: filling the controls is not an edit, and a mark left over from it would make
    // OnOK write without any change by the user.
    clearModified();
}

// Copies from the options to the controls and never the other way. It runs on a full read and
// after each immediate change, so it has to be repeatable without altering a setting.
void AnalyzerOutputOptionsDialog::updateControls()
{
    for (const LiveBox& live : m_liveBoxes)
        setChecked(live.box, live.shown());
    // Both buttons of a pair are set because Qt ignores unchecking the checked button of an
    // exclusive group. Going from vertical to horizontal, the first call alone has no effect;
    // checking the other button in the second call moves the choice.
    setChecked(m_verticalSpectrogramFrequency, windowLayout().spectrogramFrequencyVertical);
    setChecked(m_horizontalSpectrogramFrequency, !windowLayout().spectrogramFrequencyVertical);
    setChecked(m_verticalSpectrumFrequency, windowLayout().spectrumFrequencyVertical);
    setChecked(m_horizontalSpectrumFrequency, !windowLayout().spectrumFrequencyVertical);
    // The form keeps the mean pitch off: its accessor is fixed to false.
    setChecked(m_displayMeanPitchOnSpectrogram, false);
    setChecked(m_displaySpectrogramPeaks, display().displaySpectrogramPeaks);
    setChecked(m_displaySpectrogramGeneratorResonances, display().displaySpectrogramGeneratorResonances);
    setChecked(m_displayAverageSpectrumButton, false);
    setChecked(m_smoothedAverageSpectraCheckbox, display().displaySmoothedAverageSpectra);
    setChecked(m_smoothedSpectrumCheckbox, display().displaySmoothedCurve);
    setChecked(m_radiusRelative, false);
    setChecked(m_radiusAbsolute, true);
    updateSmoothingRadius();
    setChecked(m_normalizeSpectrumButton, display().normalizeSpectrum);
    setChecked(m_displayHarmonicLabels, display().harmonicsLabel);
    // Stacking is offered only when the spectrogram's frequency axis is vertical and the
    // spectrum's is horizontal. In other combinations the box is greyed but keeps showing the
    // stored value.
    m_horzSpectrumStacked->setEnabled(
        windowLayout().spectrogramFrequencyVertical && !windowLayout().spectrumFrequencyVertical);
}

// Shows the stored radius with the editor's signals blocked. Otherwise setting the value could run
// the valueChanged handler, which writes the radius back and requests another update.
void AnalyzerOutputOptionsDialog::updateSmoothingRadius()
{
    const QSignalBlocker blocker(m_smoothedCurveRadius);
    m_smoothedCurveRadius->setValue(options().analyzerData.getSmoothedCurveRadius());
}

// Stores the deferred settings. The immediate ones are already in the options, so an unmodified
// page has nothing left to write and returns without an engine update.
void AnalyzerOutputOptionsDialog::OnOK()
{
    if (!isModified())
        return;
    // If no type button is checked, the loop stores nothing and the previous type survives: a
    // stored 3, which has no button, is still 3 after OK.
    for (const auto& [button, value] : m_spectrumTypes) {
        if (button->isChecked()) {
            display().spectrumType2 = value;
            break;
        }
    }
    Options::AnalyzerDisplayType& shown = display();
    shown.useSpectrumTransparency = m_useSpectrumTransparency->isChecked();
    shown.normalizeSpectrum = m_normalizeSpectrumButton->isChecked();
    shown.trackPitchOn2ndSpectrum = m_trackPitchOn2ndSpectrumButton->isChecked();
    shown.showFreqOn2ndSpectrum = m_trackFreqOn2ndSpectrum->isChecked();
    shown.showIntensityOn2ndSpectrum = m_trackIntensityOn2ndSpectrum->isChecked();
    shown.trackPitchNoteDispatch = m_trackPitchNoteDisplay->isChecked();
    // updateControls keeps this hidden box unchecked, so OK stores false here.
    shown.showMeanPitchLine = m_displayMeanPitchOnSpectrogram->isChecked();
    // The peaks and resonances boxes are hidden but were filled from the options, so these two
    // lines write the loaded values back.
    shown.displaySpectrogramPeaks = m_displaySpectrogramPeaks->isChecked();
    shown.displaySpectrogramGeneratorResonances = m_displaySpectrogramGeneratorResonances->isChecked();
    shown.harmonicsLabel = m_displayHarmonicLabels->isChecked();
    clearModified();
    // Requested after the last field is written, so that the update works with the complete set of
    // new values.
    engine().requestUpdate(4, false);
}
