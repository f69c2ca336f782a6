#pragma once

#include "Settings/Options/OptionsChangeListener.h"

#include <QWidget>

class NumericEditWidget;
class QComboBox;
class ToneGeneratorWindowHost;

// The settings tab of the tone generator window: the generator's sample rate
// and the top and range of the resonance intensity scale. Every control shows
// and edits a field of the host's device, analyzer or generator settings; a
// change is written and applied at once.
//
// Threads: main thread only. The host outlives the page.
class ToneGeneratorSettings : public QWidget, public Options::OptionsChangeListener {
    Q_OBJECT

public:
    explicit ToneGeneratorSettings(ToneGeneratorWindowHost& host, QWidget* parent = nullptr);

    // Shows the current settings; emits nothing.
    virtual void readOptions();
    // Writes the controls into the settings without applying them.
    void writeOptions();
    void optionsChanged() override { readOptions(); }

    QComboBox* sampleRateCombo() const { return m_samplingRate; }
    NumericEditWidget* intensityTopEditor() const { return m_resonanceIntensityTop; }
    NumericEditWidget* intensityRangeEditor() const { return m_resonanceIntensityRange; }

private:
    void onSampleRateChanged();
    void onIntensityChanged();

    ToneGeneratorWindowHost& m_host;
    QComboBox* m_samplingRate;
    NumericEditWidget* m_resonanceIntensityTop;
    NumericEditWidget* m_resonanceIntensityRange;
};
