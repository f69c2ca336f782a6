#pragma once

#include "Guides/Sliders/Model/SliderLine.h"

#include <QDialog>

#include <memory>

class FontStyleComboBox;
class FreqRangeWidgetController;
class NumericEditWidget;
class QLabel;
struct SliderHarmonicRef;

// The modal dialog in which the user types or picks the exact frequency of
// one harmonic of a note slider, as the fundamental or as that harmonic, as a
// note or in Hz; the rows stay coupled. It works on a private copy of the
// slider: after an accepted exec() the caller moves its slider to frequency().
//
// Threads: main thread only. The dialog owns its controllers.
class SetSliderFrequencyDialog : public QDialog {
    Q_OBJECT

public:
    // The reference's slider must exist.
    SetSliderFrequencyDialog(const SliderHarmonicRef& ref, QWidget* parent = nullptr);
    ~SetSliderFrequencyDialog() override;

    // The fundamental frequency of the private slider, Hz.
    float frequency() const { return m_slider.frequency; }

    QLabel* harmonicLabel() const { return m_harmonicLabel; }
    QLabel* subHarmonicLabel() const { return m_subHarmonicLabel; }
    NumericEditWidget* fundamentalEditor() const { return m_fundamentalFrequency; }
    NumericEditWidget* harmonicEditor() const { return m_harmonicFrequency; }
    NumericEditWidget* subHarmonicEditor() const { return m_subHarmonicFrequency; }
    FontStyleComboBox* fundamentalNotes() const { return m_fundamentalNote; }

private:
    void onFundamentalChanged();
    void onHarmonicChanged();

    QLabel* m_harmonicLabel;
    QLabel* m_fundamentalLabel;
    QLabel* m_subHarmonicLabel;
    FontStyleComboBox* m_harmonicNote;
    FontStyleComboBox* m_fundamentalNote;
    FontStyleComboBox* m_subHarmonicNote;
    NumericEditWidget* m_harmonicFrequency;
    NumericEditWidget* m_fundamentalFrequency;
    NumericEditWidget* m_subHarmonicFrequency;

    std::unique_ptr<FreqRangeWidgetController> m_fundamentalController;
    std::unique_ptr<FreqRangeWidgetController> m_harmonicController;
    std::unique_ptr<FreqRangeWidgetController> m_subharmonicController;
    SliderLine m_slider;
    // 0 the fundamental, n > 0 harmonic n + 1, n < 0 subharmonic 1 / (1 - n).
    int m_harmonic;
    double m_fundamentalMaximum = 20000.0;
    double m_harmonicMaximum = 20000.0;
};
