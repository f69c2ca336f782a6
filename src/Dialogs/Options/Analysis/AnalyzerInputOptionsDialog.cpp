/*
 * Shows the analyzer's spectral and pitch settings on an options page and writes them to the live
 * options when applied. Edits with effects on other controls go into m_working, a copy of the live
 * record, from which limits, texts and combos are then rebuilt; loading a profile replaces that
 * copy as a whole. OnOK stops the engine and applyToLiveRecord transfers the page. The
 * constructor's order matters: the form must exist before the base class gets its combo, and the
 * FFT sizes before initControls fills the controls.
 */
#include "Dialogs/Options/Analysis/AnalyzerInputOptionsDialog.h"

#include "Analysis/Pitch/Tartini3.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Core/Log/WarningPresenter.h"
#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Cursors/WaitCursor.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Texts/StringTable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Translates under the context AnalyzerInputOptionsForm, separate from the dialog's own tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AnalyzerInputOptionsForm)
};

// The window functions in the order offered: stored number and text number.
constexpr struct {
    // Stored in windowFunction2 and kept as the item's data, so the order of the list is free to
    // differ from the numbers: 5 comes second.
    int function;
    uint32_t text;
} kWindowFunctions[] = { { 0, 131 }, { 5, 138 }, { 1, 132 }, { 2, 133 }, { 3, 134 }, { 4, 135 }, { 6, 136 },
    { 7, 137 }, { 8, 139 }, { 9, 140 }, { 10, 141 }, { 11, 142 } };

// Uses numberLocale because QString::number would ignore the locale and write a point.
QString fixed(double value, int decimals)
{
    return numberLocale().toString(value, 'f', decimals);
}

// Values up to 1 Hz get a second decimal: 44100 / 8192 is shown as 5.4, but 8000 / 8192 as 0.98.
QString frequencyText(double hz)
{
    return fixed(hz, hz > 1.0 ? 1 : 2);
}

// A size that isn't in the list gives index 0 rather than -1, and so does an empty list.
int indexOf(const std::vector<int>& sizes, int size)
{
    const auto it = std::find(sizes.begin(), sizes.end(), size);
    return it == sizes.end() ? 0 : static_cast<int>(it - sizes.begin());
}

// Resumes the engine state it was given, also when applying failed.
class StateResumer {
public:
    StateResumer(AppEngine& engine, AppEngineState* state)
        : m_engine(engine)
        , m_state(state)
    {
    }
    ~StateResumer() { m_engine.resumeState(m_state); }
    StateResumer(const StateResumer&) = delete;
    StateResumer& operator=(const StateResumer&) = delete;

private:
    AppEngine& m_engine;
    AppEngineState* m_state;
};

} // namespace

AnalyzerInputOptionsDialog::AnalyzerInputOptionsDialog(DeviceOptionsDialogParent* parent)
    : OptionsPage(dynamic_cast<QWidget*>(parent))
    , SchemaEditorBase(AnalyzerDataTable::instance())
    , m_parent(parent)
    , m_options(&AppEngine::current()->getOptions())
    , m_working(m_options->analyzerData)
    , m_deviceOptions(parent->getDeviceOptions())
{
    // A table without a current profile gets one made from the live values, so that the profile
    // list has an entry.
    if (!manager().current()) {
        std::string name = "Default";
        manager().addSchema(name, m_working, false);
    }
    buildForm();
    // The combo exists from buildForm on, and the base class must know it before itemAdded writes
    // through comboBox().
    setComboBox(schemeListCombo);
    reload(false);
    // The FFT sizes 2^8 to 2^13, that is 256 to 8192. Both size indexes and the rows of both
    // resolution combos count along this list, so it must be complete before initControls looks
    // sizes up in it.
    for (int e = 8; e <= 13; ++e)
        m_sizes.push_back(1 << e);
    initControls();
}

// Creates the widgets, their layout, tool tips and tab order. Ranges, values and most connections
// follow in initControls; the profile row connects itself.
void AnalyzerInputOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("AnalyzerInputOptionsForm"));
    setWindowTitle(Texts::tr("Analyzer Settings"));
    resize(595, 601);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    auto* title = new QLabel(Texts::tr("Analyzer Settings"), frame);
    title->setObjectName(QStringLiteral("m_titleLabel"));
    setTitleLabel(title);
    layout->addWidget(title);


    auto* spectral = named(new QGroupBox(Texts::tr("Spectral Analysis"), frame), "groupBox_spectral");
    auto* grid = new QGridLayout(spectral);
    grid->setVerticalSpacing(2);
    m_frequencyResolution = named(new FontStyleComboBox(spectral), "m_frequencyResolution");
    // fillFftSizeCombo replaces this text with the number of points of the selected row.
    m_pointsPerTransform
        = named(new QLabel(Texts::tr("(8192 points per transform)"), spectral), "m_pointsPerTransform");
    grid->addWidget(new QLabel(Texts::tr("Spectrogram Resolution:"), spectral), 0, 0);
    grid->addWidget(m_frequencyResolution, 0, 1);
    grid->addWidget(m_pointsPerTransform, 0, 2);
    m_frequencyResolutionHD = named(new FontStyleComboBox(spectral), "m_frequencyResolutionHD");
    m_pointsPerTransformHDCtrl
        = named(new QLabel(Texts::tr("(8192 points per transform)"), spectral), "m_pointsPerTransformHDCtrl");
    grid->addWidget(new QLabel(Texts::tr("Spectrum Resolution:"), spectral), 1, 0);
    grid->addWidget(m_frequencyResolutionHD, 1, 1);
    grid->addWidget(m_pointsPerTransformHDCtrl, 1, 2);

    // A nested grid gives the two window editors columns of their own under their headings,
    // without adding columns to the outer grid.
    auto* windows = new QGridLayout;
    windows->setVerticalSpacing(0);
    m_spectrogramWindowLabel = named(new QLabel(Texts::tr("Spectrogram"), spectral), "m_spectrogramWindowLabel");
    m_spectrumWindowLabel = named(new QLabel(Texts::tr("Spectrum"), spectral), "m_spectrumWindowLabel");
    windows->addWidget(m_spectrogramWindowLabel, 0, 2);
    windows->addWidget(m_spectrumWindowLabel, 0, 3);
    m_timeResolutionType = named(new FontStyleComboBox(spectral), "m_timeResolutionType");
    m_updatesPerSecondCtrl = named(new NumericEditWidget(spectral), "m_updatesPerSecondCtrl");
    m_updatesPerSecondCtrl2 = named(new NumericEditWidget(spectral), "m_updatesPerSecondCtrl2");
    windows->addWidget(new QLabel(Texts::tr("FFT Time Window:"), spectral), 1, 0);
    windows->addWidget(m_timeResolutionType, 1, 1);
    windows->addWidget(m_updatesPerSecondCtrl, 1, 2);
    windows->addWidget(m_updatesPerSecondCtrl2, 1, 3);
    m_linkTimeWindows = named(new QCheckBox(Texts::tr("Link time windows"), spectral), "m_linkTimeWindows");
    m_samplesPerBufferCtrl = named(
        new QLabel(Texts::tr("Updates / second (83 ms, 3680 samples)"), spectral), "m_samplesPerBufferCtrl");
    m_samplesPerBufferCtrl->setContentsMargins(10, 0, 0, 0);
    windows->addWidget(m_linkTimeWindows, 2, 1);
    // Spans both editor columns, since the summary describes both windows when they aren't linked.
    windows->addWidget(m_samplesPerBufferCtrl, 2, 2, 1, 2);
    grid->addLayout(windows, 2, 0, 1, 3);

    m_windowFunction = named(new FontStyleComboBox(spectral), "m_windowFunction");
    m_windowFunction->setMinimumWidth(75);
    m_windowFunction->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(new QLabel(Texts::tr("FFT-Window Function:"), spectral), 3, 0);
    grid->addWidget(m_windowFunction, 3, 1);
    m_avgSpectrumPitchDuration = named(new NumericEditWidget(spectral), "m_avgSpectrumPitchDuration");
    m_ltasResolutionLabel = named(new QLabel(Texts::tr("LTAS Overlap:"), spectral), "m_ltasResolutionLabel");
    m_ltasTimeResolution = named(new NumericEditWidget(spectral), "m_ltasTimeResolution");
    grid->addWidget(new QLabel(Texts::tr("Spectrum Averaging:"), spectral), 4, 0);
    grid->addWidget(m_avgSpectrumPitchDuration, 4, 1);
    // initControls hides both widgets of this row, but the editor's value is still loaded and
    // applied with the others.
    auto* ltas = new QHBoxLayout;
    ltas->addWidget(m_ltasResolutionLabel);
    ltas->addWidget(m_ltasTimeResolution);
    grid->addLayout(ltas, 4, 2);
    layout->addWidget(spectral);

    auto* pitch = named(new QGroupBox(Texts::tr("Pitch Detection"), frame), "groupBox_pitch");
    auto* pitchGrid = new QGridLayout(pitch);
    m_pitchResolutionCombo = named(new FontStyleComboBox(pitch), "m_pitchResolutionCombo");
    m_pitchSamplesPerBufferCtrl
        = named(new QLabel(Texts::tr("updates / second"), pitch), "m_pitchSamplesPerBufferCtrl");
    pitchGrid->addWidget(new QLabel(Texts::tr("Pitch Detection Time Window:"), pitch), 0, 0);
    pitchGrid->addWidget(m_pitchResolutionCombo, 0, 1);
    // Spans two columns because the row below needs them for the word between the limits and the
    // upper limit.
    pitchGrid->addWidget(m_pitchSamplesPerBufferCtrl, 0, 2, 1, 2);
    m_lowestFrequency = named(new NumericEditWidget(pitch), "m_lowestFrequency");
    m_highestFrequency = named(new NumericEditWidget(pitch), "m_highestFrequency");
    pitchGrid->addWidget(new QLabel(Texts::tr("Frequency range to detect:"), pitch), 1, 0);
    pitchGrid->addWidget(m_lowestFrequency, 1, 1);
    pitchGrid->addWidget(new QLabel(Texts::tr("to"), pitch), 1, 2);
    pitchGrid->addWidget(m_highestFrequency, 1, 3);
    m_minimumClarity = named(new NumericEditWidget(pitch), "m_minimumClarity");
    m_minimumIntensity = named(new NumericEditWidget(pitch), "m_minimumIntensity");
    pitchGrid->addWidget(new QLabel(Texts::tr("Minimum Clarity:"), pitch), 2, 0);
    pitchGrid->addWidget(m_minimumClarity, 2, 1);
    pitchGrid->addWidget(new QLabel(Texts::tr("Minimum Intensity:"), pitch), 2, 2);
    pitchGrid->addWidget(m_minimumIntensity, 2, 3);
    m_preferHarmonicFundamental
        = named(new QCheckBox(Texts::tr("Prefer harmonic fundamental"), pitch), "m_preferHarmonicFundamental");
    pitchGrid->addWidget(m_preferHarmonicFundamental, 3, 0, 1, 2);
    layout->addWidget(pitch);
    layout->addStretch(1);
    // Added after the stretch, which pushes the profile row to the bottom of the page.
    buildProfileRow(layout, frame);

    m_frequencyResolution->setToolTip(
        tr("<b>Frequency Resolution = Analyzer Accuracy</b><br/>Smallest difference in Hz "
           "the analyzer can distinguish.<br/><b>Caution:</b> A finer resolution needs more "
           "processing power."));
    m_frequencyResolutionHD->setToolTip(
        tr("<b>Spectrum Frequency Resolution</b><br/>The spectrum can use a finer "
           "frequency resolution than the spectrogram, for precise measurements at "
           "little extra cost."));
    m_timeResolutionType->setToolTip(
        tr("<b>Time Window Format</b><br/>How the spectrum time window is entered: as "
           "updates per second, milliseconds, or the maximum duration for the selected "
           "frequency resolution."));
    const QString windowTip
        = tr("<b>Spectrum Time Window Value</b><br/>The time window each spectrum is calculated "
             "from. More updates per second give finer time resolution but coarser frequency "
             "resolution.");
    m_updatesPerSecondCtrl->setToolTip(windowTip);
    m_updatesPerSecondCtrl2->setToolTip(windowTip);
    m_linkTimeWindows->setToolTip(
        tr("Use the same time window for the spectrogram and the spectrum. Uncheck to set "
           "the spectrum window separately."));
    m_windowFunction->setToolTip(tr("Applied to each buffer to reduce frequency leakage."));
    m_avgSpectrumPitchDuration->setToolTip(
        tr("<b>Spectrum Averaging Duration</b><br/>The spectrum is averaged over "
           "this sliding time window during recording and playback to reduce "
           "flickering. Shorter durations react faster, longer ones are more "
           "stable."));
    m_ltasTimeResolution->setToolTip(
        tr("<b>Long-Term Average Spectrum Overlap</b><br/>Spectra per second from which "
           "the average spectrum of the selected time range is calculated."));
    m_pitchResolutionCombo->setToolTip(
        tr("<b>Pitch Detection Time Window</b><br/>The window length in samples, with "
           "the lowest detectable pitch. Longer windows detect lower pitches but react "
           "more slowly."));
    m_lowestFrequency->setToolTip(
        tr("<b>Lowest Frequency</b><br/>Pitch detection ignores frequencies below this value."));
    m_highestFrequency->setToolTip(
        tr("<b>Highest Frequency</b><br/>Pitch detection ignores frequencies above this value."));
    m_minimumClarity->setToolTip(
        tr("<b>Minimum Clarity Threshold</b><br/>Accept a detected pitch only above this "
           "clarity. Higher values give fewer but more reliable results."));
    m_minimumIntensity->setToolTip(
        tr("<b>Minimum Intensity Threshold</b><br/>Detect a pitch only above this level, "
           "in dB, to ignore weak signals and background noise."));
    m_preferHarmonicFundamental->setToolTip(
        tr("<b>Prefer Harmonic Fundamental</b><br/>Detect the fundamental of "
           "harmonic sounds rather than their loudest harmonic."));

    // Each call places its second widget right after its first, so the chain has to be built in
    // this order, each link starting where the one before ended. It comes after buildProfileRow
    // because the last two links use the widgets made there.
    setTabOrder(m_frequencyResolution, m_frequencyResolutionHD);
    setTabOrder(m_frequencyResolutionHD, m_timeResolutionType);
    setTabOrder(m_timeResolutionType, m_updatesPerSecondCtrl);
    setTabOrder(m_updatesPerSecondCtrl, m_windowFunction);
    setTabOrder(m_windowFunction, m_avgSpectrumPitchDuration);
    setTabOrder(m_avgSpectrumPitchDuration, m_ltasTimeResolution);
    setTabOrder(m_ltasTimeResolution, m_pitchResolutionCombo);
    setTabOrder(m_pitchResolutionCombo, m_lowestFrequency);
    setTabOrder(m_lowestFrequency, m_highestFrequency);
    setTabOrder(m_highestFrequency, m_minimumClarity);
    setTabOrder(m_minimumClarity, m_minimumIntensity);
    setTabOrder(m_minimumIntensity, m_preferHarmonicFundamental);
    setTabOrder(m_preferHarmonicFundamental, schemeListCombo);
    setTabOrder(schemeListCombo, m_manageProfileButton);

    m_frequencyResolution->twoColumnLayout = true;
    m_frequencyResolutionHD->twoColumnLayout = true;
}

// Builds the profile combo and the button whose menu reloads, saves, renames and deletes profiles.
// The base class does the table work; the page supplies the record to save and takes the one to
// load.
void AnalyzerInputOptionsDialog::buildProfileRow(QLayout* layout, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QCoreApplication::translate("SchemaEditorTexts", "Profile:"), parent));
    // The adjusted forms line up with the page's other controls on high-resolution screens.
    schemeListCombo = named(new AdjustedComboBox(parent), "schemeListCombo");
    schemeListCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(schemeListCombo, 1);
    m_manageProfileButton = named(new AdjustedPushButton2(parent), "m_manageProfileButton");
    m_manageProfileButton->setText(tr("Manage Profile"));
    m_manageProfileButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    row->addWidget(m_manageProfileButton);
    // The cast relies on the caller passing a box layout, as buildForm does with its QVBoxLayout.
    static_cast<QBoxLayout*>(layout)->addLayout(row);

    schemeListCombo->setToolTip(
        tr("<b>Profile Selection</b><br/>Predefined or user-defined profiles with settings for a purpose, "
           "such as singing, speech or non-harmonic instruments."));
    m_manageProfileButton->setToolTip(
        tr("<b>Manage Profiles</b><br/>Reload, save, rename, or delete user-defined profiles."));

    auto* menu = new QMenu(m_manageProfileButton);
    // Puts the stored record of the current profile back on the page, dropping edits not yet
    // applied; without a current profile nothing happens.
    connect(menu->addAction(tr("Reload")), &QAction::triggered, this, [this] {
        if (const Options::AnalyzerData* current = manager().current())
            loadSchema(*current);
    });
    // What is saved is the record last applied, not the page's unapplied edits.
    connect(menu->addAction(tr("Save")), &QAction::triggered, this,
        [this] { saveCurrent(m_options->analyzerData, false); });
    connect(menu->addAction(QCoreApplication::translate("SchemaEditorTexts", "Rename / Copy")),
        &QAction::triggered, this, [this] { renameOrCopy(); });
    connect(menu->addAction(QCoreApplication::translate("SchemaEditorTexts", "Delete")), &QAction::triggered,
        this, [this] { deleteCurrent(); });
    // With a menu set, a click on the button opens it, so no clicked handler is needed.
    m_manageProfileButton->setMenu(menu);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // list in code doesn't load a profile.
    connect(schemeListCombo, &QComboBox::activated, this, [this] { select(true); });
}

// Shows the profile's description as the row's secondary text; an empty description leaves the
// role unset.
void AnalyzerInputOptionsDialog::itemAdded(int row, const std::string&, const Options::AnalyzerData& record)
{
    if (!record.description.empty())
        comboBox()->setItemData(row, QString::fromStdString(record.description), ComboSecondaryTextRole);
}

// Gives the controls units, ranges, entries and values, and connects them at the end, so that this
// first fill doesn't mark the page as modified.
void AnalyzerInputOptionsDialog::initControls()
{
    // Edited in milliseconds although the record keeps ltasDuration in seconds; updateControls and
    // applyToLiveRecord convert.
    m_avgSpectrumPitchDuration->init(NumericUnit::Millisecond, 0, NumericScale::Logarithmic, 0, 2000, 0, 1);
    m_ltasTimeResolution->init(NumericUnit::StepsPerSecond, 1, NumericScale::Linear, 1, 25, 10, 1);
    // Both limits share one range, 0 to 20000 Hz, so onPitchRangeChanged can swap their values
    // without either being clipped.
    m_lowestFrequency->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 0, 1);
    m_highestFrequency->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 0, 1);
    m_minimumClarity->init(NumericUnit::Percent, 1, NumericScale::Linear, 0, 100, 0, 1);
    m_minimumIntensity->init(NumericUnit::Decibel, 1, NumericScale::Linear, -100, 0, -50, 1);
    {
        const QSignalBlocker blockFunctions(m_windowFunction);
        const QSignalBlocker blockFormats(m_timeResolutionType);
        for (const auto& entry : kWindowFunctions)
            m_windowFunction->addItem(StringTable::stringById(entry.text), entry.function);
        // The item data is the stored windowSizeType. updateControls also uses the type as a row
        // number, so these entries must stay in the order 0, 1, 2.
        m_timeResolutionType->addItem(tr("Updates per Second"), 0);
        m_timeResolutionType->addItem(tr("Milliseconds"), 1);
        m_timeResolutionType->addItem(tr("Maximum Frequency Resolution"), 2);
    }
    updateControls();
    // Until this flag is set updateResolutionDisplays returns at once, so the call at the end of
    // updateControls had no effect and the next line does the first fill.
    m_initialised = true;
    updateResolutionDisplays(true, true);
    m_ltasResolutionLabel->hide();
    m_ltasTimeResolution->hide();

    connect(m_frequencyResolution, &QComboBox::currentIndexChanged, this,
        &AnalyzerInputOptionsDialog::onSpectrogramResolutionChanged);
    connect(m_frequencyResolutionHD, &QComboBox::currentIndexChanged, this,
        &AnalyzerInputOptionsDialog::onSpectrumResolutionChanged);
    connect(m_windowFunction, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
    connect(m_timeResolutionType, &QComboBox::currentIndexChanged, this,
        &AnalyzerInputOptionsDialog::onTimeWindowFormatChanged);
    // clicked isn't emitted by setChecked, so the handler runs for the user's clicks and not for
    // refreshes.
    connect(
        m_linkTimeWindows, &QCheckBox::clicked, this, &AnalyzerInputOptionsDialog::onLinkTimeWindowsClicked);
    connect(m_updatesPerSecondCtrl, &NumericEditWidget::valueChanged, this,
        &AnalyzerInputOptionsDialog::onSpectrogramWindowChanged);
    connect(m_updatesPerSecondCtrl2, &NumericEditWidget::valueChanged, this,
        &AnalyzerInputOptionsDialog::onSpectrumWindowChanged);
    connect(m_pitchResolutionCombo, &QComboBox::currentIndexChanged, this,
        &AnalyzerInputOptionsDialog::onPitchWindowChanged);
    // No other control depends on these values, so a change need only mark the page;
    // applyToLiveRecord reads them from the editors.
    for (NumericEditWidget* editor :
        { m_avgSpectrumPitchDuration, m_ltasTimeResolution, m_minimumClarity, m_minimumIntensity })
        connect(editor, &NumericEditWidget::valueChanged, this, [this] { SetModified(); });
    connect(m_lowestFrequency, &NumericEditWidget::valueChanged, this,
        &AnalyzerInputOptionsDialog::onPitchRangeChanged);
    connect(m_highestFrequency, &NumericEditWidget::valueChanged, this,
        &AnalyzerInputOptionsDialog::onPitchRangeChanged);
    // toggled is emitted by setChecked as well, which is why updateControls blocks this box while
    // setting it.
    connect(m_preferHarmonicFundamental, &QCheckBox::toggled, this, [this] { SetModified(); });
}

// The active session decides the rate once it holds frames; without an engine, a session or frames
// the device's rate counts. The displayed resolutions hang on it: 8192 points mean 5.4 Hz at 44100
// but 11.7 Hz at 96000.
int AnalyzerInputOptionsDialog::currentSampleRate() const
{
    AppEngine* engine = AppEngine::current();
    if (engine && engine->hasActiveSession()) {
        FileManager& store = engine->getCurrentSession()->fileManager();
        if (store.getEndFrame() > 0)
            return static_cast<int>(store.getSampleRate());
    }
    return m_deviceOptions->getSampleRate();
}

// Puts a record on the page without touching the live options. The page then counts as modified,
// so that OnOK applies the record.
void AnalyzerInputOptionsDialog::loadSchema(const Options::AnalyzerData& record)
{
    // A load arriving while OnOK runs would replace the very values that applyToLiveRecord is
    // taking from the controls.
    if (m_applying)
        return;
    m_working = record;
    updateControls();
    SetModified();
}

// Returns the page to the live record. As this goes through loadSchema, it also marks the page as
// modified and does nothing while OnOK is applying.
void AnalyzerInputOptionsDialog::readOptions()
{
    loadSchema(m_options->analyzerData);
}

// Copies m_working into the controls. The size indexes are looked up first because the refresh at
// the end fills the resolution combos from them.
void AnalyzerInputOptionsDialog::updateControls()
{
    m_spectrogramSizeIndex = indexOf(m_sizes, m_working.numPointsPerTransform);
    m_spectrumSizeIndex = indexOf(m_sizes, m_working.numPointsPerHDTransform);
    {
        const QSignalBlocker block(m_windowFunction);
        // A function number missing from the table leaves the selection as it was.
        for (size_t i = 0; i < std::size(kWindowFunctions); ++i)
            if (kWindowFunctions[i].function == m_working.windowFunction2)
                m_windowFunction->setCurrentIndex(static_cast<int>(i));
    }
    {
        const QSignalBlocker block(m_timeResolutionType);
        const int type = m_working.windowSizeType;
        // A type outside the list is shown as the first entry; m_working keeps its own value.
        m_timeResolutionType->setCurrentIndex(type >= 0 && type < m_timeResolutionType->count() ? type : 0);
    }
    updateTimeWindowControls();
    // Seconds become whole milliseconds: 0.25 is shown as 250.
    m_avgSpectrumPitchDuration->setValue(std::round(m_working.ltasDuration * 1000.0));
    m_ltasTimeResolution->setValue(m_working.ltasTimeResolution);
    m_lowestFrequency->setValue(m_working.lowestFrequency);
    m_highestFrequency->setValue(m_working.highestFrequency);
    // The record holds clarity as a fraction and the editor shows percent, so 0.8 appears as 80.
    m_minimumClarity->setValue(m_working.minimumClarity * 100.0);
    m_minimumIntensity->setValue(m_working.minimumIntensity);
    {
        const QSignalBlocker block(m_preferHarmonicFundamental);
        m_preferHarmonicFundamental->setChecked(m_working.preferHarmonicFundamental);
    }
    updateResolutionDisplays(true, true);
}

// Rebuilds what is derived from m_working and the sample rate. frequencyPart covers the window
// summary and both FFT size combos, pitchPart the pitch label and combo; callers ask for the parts
// their change concerns.
void AnalyzerInputOptionsDialog::updateResolutionDisplays(bool frequencyPart, bool pitchPart)
{
    // m_refreshing turns away a nested call, should filling a control lead back here.
    if (!m_initialised || m_refreshing)
        return;
    m_refreshing = true;
    const QSignalBlocker blockSpectrogram(m_frequencyResolution);
    const QSignalBlocker blockSpectrum(m_frequencyResolutionHD);
    if (frequencyPart) {
        updateWindowSummary();
        fillFftSizeCombo(m_frequencyResolution, m_pointsPerTransform, m_spectrogramSizeIndex, 0);
        // The spectrogram's index doubles as the number of rows to grey, which marks the sizes
        // below the spectrogram's. With 1024 points, index 2, the rows for 256 and 512 turn grey.
        fillFftSizeCombo(
            m_frequencyResolutionHD, m_pointsPerTransformHDCtrl, m_spectrumSizeIndex, m_spectrogramSizeIndex);
    }
    if (pitchPart) {
        updatePitchWindowLabel();
        fillPitchWindowCombo();
    }
    m_refreshing = false;
}

// Fills one resolution combo with rate / size for each FFT size: at 48000 Hz, 256 points give
// 187.5 Hz and 8192 give 5.9 Hz. selected must be a valid index of m_sizes, as the label's number
// is read from there.
void AnalyzerInputOptionsDialog::fillFftSizeCombo(
    FontStyleComboBox* combo, QLabel* label, int selected, int greyed)
{
    // clear and the first addItem change the current index; unblocked, that would run the
    // resolution handlers and overwrite the chosen size.
    const QSignalBlocker block(combo);
    const double rate = currentSampleRate();
    combo->clear();
    for (int size : m_sizes) {
        combo->addItem(QStringLiteral("%1 Hz").arg(frequencyText(rate / size)));
        combo->setItemData(combo->count() - 1, QStringLiteral("%1 points").arg(size), ComboSecondaryTextRole);
    }
    for (int i = 0; i < greyed && i < combo->count(); ++i) {
        combo->setItemData(i, true, ComboHeaderRole);
        combo->setItemData(i, QColor(Qt::gray), Qt::ForegroundRole);
    }
    combo->setCurrentIndex(selected);
    // Text 143 serves as a printf format here, so its translations have to keep the integer
    // placeholder.
    label->setText(
        QString::asprintf(StringTable::stringById(143).toUtf8().constData(), m_sizes[size_t(selected)]));
}

// Sets unit, range, value and visibility of the two window editors from m_working. The record
// keeps updates per second; format 1 shows the inverse in milliseconds, so 20 updates appear as 50
// ms, and format 2 has no value to enter, so both editors are hidden.
void AnalyzerInputOptionsDialog::updateTimeWindowControls()
{
    {
        const QSignalBlocker block(m_linkTimeWindows);
        m_linkTimeWindows->setChecked(m_working.linkWindowSizes);
    }
    const bool linked = m_working.linkWindowSizes;
    const double rate = currentSampleRate();
    // The lowest update rate corresponds to a window as long as the transform: 44100 / 8192 = 5.38
    // per second, or 185.8 ms.
    const double firstMinimum = rate / m_working.numPointsPerTransform;
    // While linked, the second editor is hidden but still gets the limit and value of the first.
    const double secondMinimum = linked ? firstMinimum : rate / m_working.numPointsPerHDTransform;
    const double firstValue = m_working.updatesPerSecond;
    const double secondValue
        = linked ? m_working.updatesPerSecond : m_working.spectrumWindow.updatesPerSecond;
    const int format = m_working.windowSizeType;
    // init sets a value, and a change signal from it could send the displayed, rounded number back
    // into m_working through the window handlers.
    const QSignalBlocker blockFirst(m_updatesPerSecondCtrl);
    const QSignalBlocker blockSecond(m_updatesPerSecondCtrl2);
    if (format == 0 || format == 1) {
        m_updatesPerSecondCtrl->setVisible(true);
        m_updatesPerSecondCtrl2->setVisible(!linked);
    }
    if (format == 0) {
        m_updatesPerSecondCtrl->init(
            NumericUnit::None, 2, NumericScale::Logarithmic, firstMinimum, 1000, firstValue, 1);
        m_updatesPerSecondCtrl2->init(
            NumericUnit::None, 2, NumericScale::Logarithmic, secondMinimum, 1000, secondValue, 1);
    } else if (format == 1) {
        // Inverting swaps the limits: the highest rate, 1000 per second, becomes the shortest
        // window of 1 ms, and the lowest rate becomes the longest window.
        m_updatesPerSecondCtrl->init(NumericUnit::Millisecond, 2, NumericScale::Logarithmic, 1.0,
            1000.0 / firstMinimum, 1000.0 / firstValue, 0.1);
        m_updatesPerSecondCtrl2->init(NumericUnit::Millisecond, 2, NumericScale::Logarithmic, 1.0,
            1000.0 / secondMinimum, 1000.0 / secondValue, 0.1);
    } else if (format == 2) {
        m_updatesPerSecondCtrl->setVisible(false);
        m_updatesPerSecondCtrl2->setVisible(false);
    }
    // The headings tell two visible editors apart, so they go when there is a single one or none.
    const bool labels = (format == 0 || format == 1) && !linked;
    m_spectrogramWindowLabel->setVisible(labels);
    m_spectrumWindowLabel->setVisible(labels);
}

// Takes the figures from getWindowTiming rather than from the editors, so there is a summary in
// format 2 as well, where the editors are hidden. Linked windows give one line, separate ones a
// line each with its name in front.
void AnalyzerInputOptionsDialog::updateWindowSummary()
{
    const double rate = currentSampleRate();
    auto summary = [&](bool forSpectrum) {
        double durationMs = 0.0;
        int points = 0;
        const double updates = m_working.getWindowTiming(rate, durationMs, points, forSpectrum);
        return StringTable::stringById(218).arg(
            fixed(updates, 2), fixed(durationMs, 1), QString::number(points));
    };
    QString text = summary(false);
    if (!m_working.linkWindowSizes)
        text = StringTable::stringById(102) + QLatin1Char(' ') + text + QLatin1Char('\n')
            + StringTable::stringById(101) + QLatin1Char(' ') + summary(true);
    m_samplesPerBufferCtrl->setText(text);
}

// Sets up a local detector with a copy of m_working and asks it for its filter size, so that the
// label shows the length the detector itself arrives at for these settings.
void AnalyzerInputOptionsDialog::updatePitchWindowLabel()
{
    const int rate = currentSampleRate();
    tartini::Tartini3 detector;
    detector.initTartini(rate, Options::AnalyzerData(m_working));
    const int window = detector.getPitchFilterSize();
    // The window's length in milliseconds, then in samples: 2048 samples at 44100 Hz last 46.4 ms.
    m_pitchSamplesPerBufferCtrl->setText(StringTable::stringById(144).arg(
        fixed(1000.0 / (double(rate) / window), 1), QString::number(window)));
}

// Offers the powers of two between the exponents given for the sample rate, so the choice can
// change with the rate: exponents 9 to 11 would list 512, 1024 and 2048. The size is kept as item
// data for onPitchWindowChanged.
void AnalyzerInputOptionsDialog::fillPitchWindowCombo()
{
    const QSignalBlocker block(m_pitchResolutionCombo);
    const double rate = currentSampleRate();
    const auto [low, high] = Options::AnalyzerData::getPitchWindowExponents(rate);
    m_pitchResolutionCombo->clear();
    const int wanted = m_working.getPitchWindowSize(rate);
    int selected = 0;
    for (int e = low; e <= high; ++e) {
        const int size = 1 << e;
        // The frequency shown is the one whose single period fills the window: 44100 / 1024 = 43.1
        // Hz.
        m_pitchResolutionCombo->addItem(
            QStringLiteral("%1 Hz ").arg(frequencyText(rate / size)) + tr("min"), size);
        m_pitchResolutionCombo->setItemData(m_pitchResolutionCombo->count() - 1,
            QStringLiteral("%1 samples").arg(size), ComboSecondaryTextRole);
        // If the record's window size isn't offered at this rate, the first row stays selected.
        if (size == wanted)
            selected = m_pitchResolutionCombo->count() - 1;
    }
    m_pitchResolutionCombo->setCurrentIndex(m_pitchResolutionCombo->count() > 0 ? selected : -1);
    m_pitchResolutionCombo->twoColumnLayout = true;
}

// Stores the chosen size and then reads the spectrum size back from m_working, because the setter
// may have changed it too. The window editors and displays follow, as their limits and texts
// depend on both sizes.
void AnalyzerInputOptionsDialog::onSpectrogramResolutionChanged()
{
    m_spectrogramSizeIndex = m_frequencyResolution->currentIndex();
    // currentIndex is -1 without a selection; the smallest size is used then.
    m_working.setNumPointsPerTransform(m_sizes[size_t(std::max(0, m_spectrogramSizeIndex))]);
    m_spectrumSizeIndex = indexOf(m_sizes, m_working.numPointsPerHDTransform);
    updateTimeWindowControls();
    updateResolutionDisplays(true, true);
    SetModified();
}

// Changes the spectrum size and leaves the spectrogram's index alone. The editors are set up again
// because, with separate windows, the second one's limit is the rate divided by this size.
void AnalyzerInputOptionsDialog::onSpectrumResolutionChanged()
{
    m_spectrumSizeIndex = m_frequencyResolutionHD->currentIndex();
    m_working.setNumPointsPerHDTransform(m_sizes[size_t(std::max(0, m_spectrumSizeIndex))]);
    updateTimeWindowControls();
    updateResolutionDisplays(true, true);
    SetModified();
}

// The editors come first, since the format decides their unit and range. The pitch displays are
// left out, as the format concerns the spectral windows.
void AnalyzerInputOptionsDialog::onTimeWindowFormatChanged()
{
    m_working.setWindowSizeType(m_timeResolutionType->currentData().toInt());
    updateTimeWindowControls();
    updateResolutionDisplays(true, false);
    SetModified();
}

// Refreshes the editors and the summary but not the resolution combos, whose rows depend on the
// sample rate and the sizes.
void AnalyzerInputOptionsDialog::onLinkTimeWindowsClicked()
{
    m_working.setLinkWindowSizes(m_linkTimeWindows->isChecked());
    updateTimeWindowControls();
    updateWindowSummary();
    SetModified();
}

// value is in the unit of the current format, updates per second or milliseconds. The editors
// aren't set up again here, so the one being typed in is left undisturbed.
void AnalyzerInputOptionsDialog::onSpectrogramWindowChanged(double value)
{
    m_working.setWindowValue(value);
    updateResolutionDisplays(true, false);
    SetModified();
}

void AnalyzerInputOptionsDialog::onSpectrumWindowChanged(double value)
{
    // Linked windows share one value, kept in the record itself; a separate spectrum window has
    // its own in spectrumWindow.
    if (m_working.linkWindowSizes)
        m_working.setWindowValue(value);
    else
        m_working.spectrumWindow.setWindowValue(value);
    updateResolutionDisplays(true, false);
    SetModified();
}

// Turns the chosen length in samples into the updates per second that the record keeps. The
// refresh then works the length back from that value and selects its row.
void AnalyzerInputOptionsDialog::onPitchWindowChanged()
{
    m_working.setPitchUpdatesPerSecondFromWindow(
        m_pitchResolutionCombo->currentData().toDouble(), currentSampleRate());
    updateResolutionDisplays(false, true);
    SetModified();
}

// Puts limits entered the wrong way round in order: 500 to 80 becomes 80 to 500.
void AnalyzerInputOptionsDialog::onPitchRangeChanged()
{
    // Both values are read before either editor is set. Should setValue call this slot again
    // midway, the two editors hold the same value and nothing is swapped.
    const double low = m_lowestFrequency->spinBox()->value();
    const double high = m_highestFrequency->spinBox()->value();
    if (high < low) {
        m_lowestFrequency->setValue(high);
        m_highestFrequency->setValue(low);
    }
    SetModified();
}

// Writes the page into the live record, mostly from the controls; the FFT sizes come from the size
// indexes and the pitch window from m_working. The caller has to stop recording and playback
// first, as OnOK does.
void AnalyzerInputOptionsDialog::applyToLiveRecord()
{
    Options::AnalyzerData& live = m_options->analyzerData;
    live.setLinkWindowSizes(m_linkTimeWindows->isChecked());
    live.setNumPointsPerTransform(m_sizes[size_t(m_spectrogramSizeIndex)]);
    live.setNumPointsPerHDTransform(m_sizes[size_t(m_spectrumSizeIndex)]);
    // The format goes in before the window values, because the editors deliver a bare number in
    // updates or milliseconds and the record has to know which by then.
    live.trySetWindowSizeType(m_timeResolutionType->currentData().toInt());
    live.setWindowValue(m_updatesPerSecondCtrl->spinBox()->value());
    if (!live.linkWindowSizes)
        live.spectrumWindow.setWindowValue(m_updatesPerSecondCtrl2->spinBox()->value());
    // Accepts 0 to 11, the numbers used in kWindowFunctions; a function added there with a higher
    // number needs this limit raised.
    if (const int function = m_windowFunction->currentData().toInt(); function >= 0 && function < 12)
        live.windowFunction2 = function;
    live.ltasDuration = m_avgSpectrumPitchDuration->spinBox()->value() / 1000.0;
    live.ltasTimeResolution = m_ltasTimeResolution->spinBox()->value();
    // Taken from m_working because the combo holds samples, which onPitchWindowChanged has already
    // converted. The clamp stores a value of 3 as 5.
    live.pitchUpdatesPerSecond = std::clamp(m_working.pitchUpdatesPerSecond, 5.0, 1000.0);
    live.lowestFrequency = m_lowestFrequency->spinBox()->value();
    live.highestFrequency = m_highestFrequency->spinBox()->value();
    live.minimumClarity = m_minimumClarity->spinBox()->value() / 100.0;
    live.minimumIntensity = m_minimumIntensity->spinBox()->value();
    live.preferHarmonicFundamental = m_preferHarmonicFundamental->isChecked();
}

// Applies a modified page: the engine is stopped, the live record written and an update requested,
// then the engine's former state is resumed.
void AnalyzerInputOptionsDialog::OnOK()
{
    // The profile chosen on the page becomes the program's current one, applied or not.
    AnalyzerDataTable::instance() = manager();
    if (!isModified())
        return;
    // Makes loadSchema, and with it readOptions, return at once until the work is done. It is
    // reset after the catch block, so a failure doesn't leave the page locked.
    m_applying = true;
    AppEngine& engine = *AppEngine::current();
    try {
        // Locals are destroyed in reverse order, so the engine resumes before the wait cursor
        // goes. After an exception both have happened by the time the warning is shown.
        const WaitCursor wait;
        // The state is fetched before the stop below, so what gets resumed is the state from
        // before the change.
        const StateResumer resume(engine, engine.getCurrentState());
        engine.stopRecordingAndPlayback(true);
        applyToLiveRecord();
        engine.requestUpdate(4, false);
        // Comes last, so that the page stays modified after an exception and a later OnOK tries
        // again.
        clearModified();
    } catch (const std::exception& error) {
        // A timer slot must not let an exception reach the event loop.
        logErrorText(error.what());
        if (WarningPresenter* presenter = WarningPresenter::installed())
            presenter->presentWarning(QCoreApplication::applicationName(), QString::fromUtf8(error.what()));
    }
    m_applying = false;
}

// The displays depend on the sample rate as well as on m_working, so they are rebuilt while the
// user's edits stay.
void AnalyzerInputOptionsDialog::samplingRateChanged()
{
    updateResolutionDisplays(true, true);
}

// Another session can change what currentSampleRate returns; the session passed in isn't needed
// for that.
void AnalyzerInputOptionsDialog::onActiveSessionChanged(FileSession*)
{
    updateResolutionDisplays(true, true);
}

// An opened file can bring a different rate, or the first frames, which make the session's rate
// count instead of the device's.
void AnalyzerInputOptionsDialog::onFileOpened(FileSession*)
{
    updateResolutionDisplays(true, true);
}
