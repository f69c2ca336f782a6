/*
 * Builds the page's three controls and moves values between them and the records that the host
 * returns by reference. The constructor fills the controls and only then connects them;
 * readOptions copies settings to controls, and writeOptions copies all of the controls back in one
 * go. Each edit goes through a handler that calls writeOptions first and then tells the host what
 * to apply, with separate paths for the sample rate and the intensity scale. The page keeps no
 * copy of the settings, so readOptions has to run after construction, and after a change made
 * elsewhere, for the rate box to show the stored rate.
 */
#include "ToneGenerator/Window/ToneGeneratorSettings.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

ToneGeneratorSettings::ToneGeneratorSettings(ToneGeneratorWindowHost& host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_samplingRate(new QComboBox(this))
    , m_resonanceIntensityTop(new NumericEditWidget(this))
    , m_resonanceIntensityRange(new NumericEditWidget(this))
{
    setObjectName(QStringLiteral("ToneGeneratorSettings"));
    setWindowTitle(tr("Form"));
    resize(663, 498);

    m_samplingRate->setObjectName(QStringLiteral("m_samplingRate"));
    m_samplingRate->setEditable(false);
    m_samplingRate->setMinimumWidth(100);
    m_resonanceIntensityTop->setObjectName(QStringLiteral("m_resonanceIntensityTop"));
    m_resonanceIntensityRange->setObjectName(QStringLiteral("m_resonanceIntensityRange"));

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(12);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    auto* rateRow = new QHBoxLayout;
    auto* rateLabel = new QLabel(tr("Sampling Rate:"), this);
    rateLabel->setObjectName(QStringLiteral("label"));
    auto* hzLabel = new QLabel(QStringLiteral("Hz"), this);
    hzLabel->setObjectName(QStringLiteral("label_2"));
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(m_samplingRate);
    rateRow->addWidget(hzLabel);
    rateRow->addStretch();
    grid->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    grid->addLayout(rateRow, 1, 0);
    grid->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);

    auto* group = new QGroupBox(tr("Resonance Intensity Scale"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* groupGrid = new QGridLayout(group);
    auto* topLabel = new QLabel(tr("Top:"), group);
    topLabel->setObjectName(QStringLiteral("label_3"));
    auto* rangeLabel = new QLabel(tr("Range:"), group);
    rangeLabel->setObjectName(QStringLiteral("label_4"));
    groupGrid->addWidget(topLabel, 0, 0);
    groupGrid->addWidget(m_resonanceIntensityTop, 0, 1);
    groupGrid->addWidget(rangeLabel, 1, 0);
    groupGrid->addWidget(m_resonanceIntensityRange, 1, 1);
    grid->addWidget(group, 5, 0);
    // The expanding spacer in the last row takes up spare height, so the rows above stay together
    // at the top.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    setTabOrder(m_samplingRate, m_resonanceIntensityTop);
    setTabOrder(m_resonanceIntensityTop, m_resonanceIntensityRange);

    const Options::AnalyzerData& analyzer = m_host.analyzerOptions();
    // The cast drops any fraction toward zero, since the editors are set up here for whole
    // decibels.
    m_resonanceIntensityTop->initInteger(
        -100, 50, static_cast<int>(analyzer.resonanceIntensityTop), NumericUnit::Decibel);
    m_resonanceIntensityRange->initInteger(
        10, 250, static_cast<int>(analyzer.resonanceIntensityRange), NumericUnit::Decibel);
    m_resonanceIntensityTop->setToolTip(QString());
    m_resonanceIntensityRange->setToolTip(QString());

    // This is a local copy, so sorting it leaves the source list alone.
    std::vector<int> rates = DeviceOptionsManager::getStandardSampleRates();
    std::sort(rates.begin(), rates.end());
    for (int rate : rates)
        m_samplingRate->addItem(QString::number(rate));
    // A device rate outside the standard list gets its own entry, or readOptions could not find
    // it. It goes after the sorted rates whatever its size: with 44100 and 48000 listed, 37800
    // would come last.
    const int deviceRate = m_host.deviceOptions().waveGeneratorSamplingRate2;
    if (std::find(rates.begin(), rates.end(), deviceRate) == rates.end())
        m_samplingRate->addItem(QString::number(deviceRate));

    // Connected last because the first addItem on an empty combo box selects that entry and emits
    // currentIndexChanged; connected earlier, filling the list would store the lowest rate in the
    // settings.
    connect(m_samplingRate, &QComboBox::currentIndexChanged, this, [this] { onSampleRateChanged(); });
    connect(m_resonanceIntensityTop, &NumericEditWidget::valueChanged, this, [this] { onIntensityChanged(); });
    connect(m_resonanceIntensityRange, &NumericEditWidget::valueChanged, this, [this] { onIntensityChanged(); });
}

// Matches the rate by its text, which works because QString::number writes plain digits both here
// and when the list is filled.
void ToneGeneratorSettings::readOptions()
{
    const int index
        = m_samplingRate->findText(QString::number(m_host.deviceOptions().waveGeneratorSamplingRate2));
    // findText returns -1 for a rate that is not listed; passing that on would clear the
    // selection, so the previous choice stays.
    if (index >= 0) {
        // Without the block, selecting the entry would run onSampleRateChanged and notify
        // listeners about a mere refresh. The earlier state is restored, not simply cleared, in
        // case a caller had already blocked the signals.
        const bool wasBlocked = m_samplingRate->blockSignals(true);
        m_samplingRate->setCurrentIndex(index);
        m_samplingRate->blockSignals(wasBlocked);
    }
    const Options::AnalyzerData& analyzer = m_host.analyzerOptions();
    m_resonanceIntensityTop->setValue(analyzer.resonanceIntensityTop);
    m_resonanceIntensityRange->setValue(analyzer.resonanceIntensityRange);
}

void ToneGeneratorSettings::writeOptions()
{
    bool ok = false;
    const int rate = m_samplingRate->currentText().toInt(&ok);
    // An empty combo box gives text that does not parse, so ok is false and both stored rates keep
    // their values.
    if (ok && rate >= 1) {
        // Device and generator get the same rate together, so that they agree after each write.
        m_host.deviceOptions().waveGeneratorSamplingRate2 = rate;
        m_host.toneGeneratorOptions().sampleRate = rate;
    }
    Options::AnalyzerData& analyzer = m_host.analyzerOptions();
    analyzer.setResonanceIntensityTop(m_resonanceIntensityTop->spinBox()->value());
    analyzer.setResonanceIntensityRange(m_resonanceIntensityRange->spinBox()->value());
}

void ToneGeneratorSettings::onSampleRateChanged()
{
    // Read before writeOptions overwrites it; going from 44100 to 48000 applies the device
    // settings, while an unchanged rate skips that step and only sends the notification.
    const int before = m_host.deviceOptions().waveGeneratorSamplingRate2;
    writeOptions();
    if (m_host.deviceOptions().waveGeneratorSamplingRate2 != before)
        m_host.applyDeviceSettings();
    m_host.mainOptions().notifyOptionsChanged(nullptr);
}

void ToneGeneratorSettings::onIntensityChanged()
{
    writeOptions();
    m_host.applyToneGeneratorOptions();
}
