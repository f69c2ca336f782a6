/*
 * Sends the spectrum-side piano and ambitus calls to the general ones, so both names reach the
 * same views, and fills the hover record from the peak search on the plain spectrum curve.
 */
#include "Settings/Analyzer/DisplaySpectrogram.h"

#include "Settings/Analyzer/AnalyzerHoverRecord.h"
#include "Settings/Analyzer/AnalyzerSpectrumModel.h"

namespace AnalyzerDisplayModes {

bool DisplaySpectrogram::isSpectrumPianoVisible(const Options::WindowLayout& layout) const
{
    return isPianoVisible(layout);
}

bool DisplaySpectrogram::isSpectrumAmbitusVisible(const Options::WindowLayout& layout) const
{
    return isAmbitusVisible(layout);
}

void DisplaySpectrogram::toggleSpectrumPiano(Options::WindowLayout& layout) const
{
    togglePiano(layout);
}

void DisplaySpectrogram::toggleSpectrumAmbitus(Options::WindowLayout& layout) const
{
    toggleAmbitus(layout);
}

void DisplaySpectrogram::probeHover(AnalyzerHoverRecord& record) const
{
    const AnalyzerSpectrumModel* model = record.model;
    // Returning here leaves the flags as the caller set them.
    if (model == nullptr || !model->hasValidData())
        return;
    record.active = true;
    record.hasValue = true;
    // An empty or level buffer keeps the readout active but without a value.
    if (model->curveLength(AnalyzerSpectrumModel::Spectrum) == 0 || !model->bufferHasLevels()) {
        record.hasValue = false;
        return;
    }
    // Without a peak map the value stands as the pointer's own, not a peak's.
    if (!model->hasPeakMap())
        return;
    model->findPeak(AnalyzerSpectrumModel::Spectrum, record.interpolate, record.frequency, record.amplitude,
        record.position);
}

} // namespace AnalyzerDisplayModes
