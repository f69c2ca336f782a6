/*
 * Handles one harmonic of a slider: finds its line, converts between its frequency and the
 * slider's, and builds its tone. Setting a harmonic's frequency retunes the whole slider, since
 * the fundamental is what gets written. Without a slider, the setters do nothing and the getters
 * give 0, false or a cleared tone.
 */
#include "Guides/Sliders/Model/SliderHarmonicRef.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Guides/Sliders/Model/SliderLine.h"

ToneSelection clearedTone()
{
    ToneSelection tone;
    tone.id = -1;
    tone.frequency = 0.0f;
    tone.channel = -1;
    tone.side = 0;
    tone.kind = 0;
    return tone;
}

SliderHarmonicRef::SliderHarmonicRef(int32_t index, SliderLine* s, int32_t n, Line* l)
    : sliderIndex(index)
    , slider(s)
    , line(l)
    , harmonic(n)
{
    // The lookup can still find nothing, so users of line test it as well as slider.
    if (!line && slider)
        line = slider->lineForHarmonic(n);
}

SliderHarmonicRef SliderHarmonicRef::topOvertone(int32_t index, SliderLine* slider)
{
    return SliderHarmonicRef(index, slider, slider ? slider->numOvertones : 0);
}

float SliderHarmonicRef::frequency() const
{
    if (!slider)
        return 0.0f;
    // On a 100 Hz slider harmonic 2 gives 300 Hz, and harmonic -1 gives 100 / 2 = 50 Hz.
    if (harmonic >= 0)
        return slider->frequency * static_cast<float>(harmonic + 1);
    return slider->frequency / static_cast<float>(1 - harmonic);
}

void SliderHarmonicRef::setFrequency(bool snap, float g)
{
    if (!slider)
        return;
    // At least 1 Hz; NaN gives 1 Hz too.
    float f = g >= 1.0f ? g : 1.0f;
    // Snapping comes before the conversion, so the harmonic itself lands on the note and not
    // necessarily the fundamental.
    if (snap)
        f = static_cast<float>(FrequencyConverter::getInstance().getNearestTemperedFrequency(f));
    // Inverts frequency(): 300 Hz at harmonic 2 sets the slider to 100 Hz.
    if (harmonic < 0)
        slider->frequency = f * static_cast<float>(1 - harmonic);
    else
        slider->frequency = f / static_cast<float>(harmonic + 1);
    slider->linesDirty = true;
}

void SliderHarmonicRef::setSelected(bool on)
{
    if (slider && line)
        slider->setHarmonicSelected(*line, on);
}

void SliderHarmonicRef::toggleSelected()
{
    setSelected(!isSelected());
}

bool SliderHarmonicRef::isSelected() const
{
    return slider && line && line->selected;
}

ToneSelection SliderHarmonicRef::toneSelection() const
{
    if (!slider || !line)
        return clearedTone();
    ToneSelection tone = clearedTone();
    // Sliders lie 1000 ids apart, with negative harmonics just below: slider 2 has 3000 for its
    // fundamental and 2999 for harmonic -1.
    tone.id = 1000 + 1000 * sliderIndex + harmonic;
    tone.side = slider->toneSide();
    tone.frequency = line->frequency;
    return tone;
}
