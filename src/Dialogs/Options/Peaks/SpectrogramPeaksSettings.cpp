/*
 * Lets the user choose whether and how spectral peaks are marked on the spectrogram, and carries
 * the choices to and from the engine's options. The constructor sets up the editors, fills them
 * through readOptions and then connects their change signals to SetModified. OnOK relies on that
 * mark: it returns at once when nothing was edited, and otherwise stores the values, requests an
 * update and clears the mark. The display switch is kept in the analyzer display type, the other
 * values in analyzerData.
 */
#include "Dialogs/Options/Peaks/SpectrogramPeaksSettings.h"

#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Display/DisplayPagesHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace OptionsForm;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SpectrogramPeaksSettings)
};

} // namespace

SpectrogramPeaksSettings::SpectrogramPeaksSettings(QWidget* parent)
    : OptionsPage(parent)
{
    setObjectName(QStringLiteral("SpectrogramPeaksSettings"));
    setWindowTitle(Texts::tr("Peaks"));
    resize(400, 536);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_displaySpectrogramPeaks
        = named(new QCheckBox(Texts::tr("Display peaks on Spectrogram"), this), "m_displaySpectrogramPeaks");
    grid->addWidget(m_displaySpectrogramPeaks, 0, 0, 1, 4);
    grid->addWidget(new QLabel(Texts::tr("Color:"), this), 1, 0);
    // May be null, in which case the colour row shows its label alone and the member stays null
    // for later users to check.
    m_spectrogramPeaksColor = DisplayPagesHost::current().makeColourSwatch(this, ColorTable::PeaksLine);
    if (m_spectrogramPeaksColor) {
        m_spectrogramPeaksColor->setObjectName(QStringLiteral("m_spectrogramPeaksColor"));
        grid->addWidget(m_spectrogramPeaksColor, 1, 1);
    }
    m_numPeaks = named(new NumericEditWidget(this), "m_numPeaks");
    m_minIntensity = named(new NumericEditWidget(this), "m_minIntensity");
    m_frequencyLabel = named(new QLabel(Texts::tr("Frequency Range:"), this), "m_frequencyLabel");
    m_minFrequency = named(new NumericEditWidget(this), "m_minFrequency");
    m_toLabel = named(new QLabel(Texts::tr("to:"), this), "m_toLabel");
    m_maxFrequency = named(new NumericEditWidget(this), "m_maxFrequency");
    m_useSmoothedCurves = named(new QCheckBox(Texts::tr("Use smoothed curves"), this), "m_useSmoothedCurves");
    grid->addWidget(new QLabel(Texts::tr("Number of Peaks:"), this), 2, 0);
    grid->addWidget(m_numPeaks, 2, 1);
    grid->addWidget(new QLabel(Texts::tr("Min Intensity:"), this), 3, 0);
    grid->addWidget(m_minIntensity, 3, 1);
    grid->addWidget(m_frequencyLabel, 4, 0);
    grid->addWidget(m_minFrequency, 4, 1);
    grid->addWidget(m_toLabel, 4, 2);
    grid->addWidget(m_maxFrequency, 4, 3);
    grid->addWidget(m_useSmoothedCurves, 5, 0, 1, 4);
    outer->addLayout(grid);
    outer->addStretch(1);
    setTabOrder(m_displaySpectrogramPeaks, m_numPeaks);
    setTabOrder(m_numPeaks, m_minIntensity);
    setTabOrder(m_minIntensity, m_minFrequency);
    setTabOrder(m_minFrequency, m_maxFrequency);
    setTabOrder(m_maxFrequency, m_useSmoothedCurves);

    // The editors are initialised before readOptions runs, so the stored values are set last and
    // replace whatever init put there.
    m_numPeaks->init(NumericUnit::None, 0, NumericScale::Linear, 0, 12, 2, 1);
    m_minIntensity->init(NumericUnit::Decibel, 0, NumericScale::Linear, -120, 0, -60, 1);
    m_minFrequency->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 10, 1);
    m_maxFrequency->init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, 0, 20000, 10000, 1);
    m_displaySpectrogramPeaks->setToolTip(
        tr("Mark the strongest spectral peaks of each analysis frame on the Spectrogram."));
    m_numPeaks->setToolTip(tr("Number of strongest spectral peaks to detect per analysis frame."));
    m_minIntensity->setToolTip(
        tr("Minimum peak intensity in dB. Spectral peaks below this level are ignored."));
    m_minFrequency->setToolTip(tr("Lowest frequency to consider when detecting peaks."));
    m_maxFrequency->setToolTip(tr("Highest frequency to consider when detecting peaks."));
    // Hidden, but readOptions still fills it and OnOK writes it back, so an apply carries the
    // stored choice through unchanged.
    m_useSmoothedCurves->hide();
    // A call from a constructor runs this class's own readOptions, even if a subclass overrides
    // it.
    readOptions();
    connect(m_displaySpectrogramPeaks, &QCheckBox::toggled, this, &SpectrogramPeaksSettings::SetModified);
    connect(m_useSmoothedCurves, &QCheckBox::toggled, this, &SpectrogramPeaksSettings::SetModified);
    for (NumericEditWidget* editor : { m_numPeaks, m_minIntensity, m_minFrequency, m_maxFrequency })
        connect(editor, &NumericEditWidget::valueChanged, this, &SpectrogramPeaksSettings::SetModified);
}

// Pairs each control with its stored value in two tables, one for check boxes and one for editors.
// A new setting needs an entry here, a line in OnOK and a connection to SetModified, or its edits
// are not noticed.
void SpectrogramPeaksSettings::readOptions()
{
    const Options::AnalyzerData& data = options().analyzerData;
    for (const auto& [box, checked] : { std::pair<QCheckBox*, bool> { m_displaySpectrogramPeaks,
                                            options().analyzerDisplayType().displaySpectrogramPeaks },
             { m_useSmoothedCurves, data.useSmoothedCurvesForPeaks } }) {
        // The blocker lasts for one pass of the loop. On the first fill nothing is connected yet,
        // but on a later one the change signal would reach SetModified and make a mere refill look
        // like an edit.
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    const std::pair<NumericEditWidget*, double> values[] = {
        { m_numPeaks, data.numSpectrogramPeaks },
        { m_minIntensity, data.minPeakIntensity },
        { m_minFrequency, data.minPeakFrequency },
        { m_maxFrequency, data.maxPeakFrequency },
    };
    for (const auto& [editor, value] : values) {
        const QSignalBlocker blocker(editor);
        editor->setValue(value);
    }
}

void SpectrogramPeaksSettings::OnOK()
{
    if (!isModified())
        return;
    options().analyzerDisplayType().setDisplaySpectrogramPeaks(m_displaySpectrogramPeaks->isChecked());
    Options::AnalyzerData& data = options().analyzerData;
    // The cast cuts off a fraction and does not round: 4.9 would be stored as 4.
    data.numSpectrogramPeaks = static_cast<int>(valueOf(m_numPeaks));
    data.minPeakIntensity = valueOf(m_minIntensity);
    data.minPeakFrequency = valueOf(m_minFrequency);
    data.maxPeakFrequency = valueOf(m_maxFrequency);
    data.useSmoothedCurvesForPeaks = m_useSmoothedCurves->isChecked();
    // Requested once and after all values are stored, so even an update that ran at once would
    // find the complete set.
    engine().requestUpdate(4, false);
    // Cleared at the end, so a second OnOK without new edits returns at the check at the top and
    // requests no further update.
    clearModified();
}
