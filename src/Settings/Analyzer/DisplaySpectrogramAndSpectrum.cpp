/*
 * Chooses which piano and ambitus views belong to the spectrum pane. Every query and toggle asks
 * sharesSideViews again, so a change of axis orientation in the layout takes effect at the next
 * call and no state is kept here.
 */
#include "Settings/Analyzer/DisplaySpectrogramAndSpectrum.h"

#include "Settings/Layout/WindowLayout.h"

namespace AnalyzerDisplayModes {

bool DisplaySpectrogramAndSpectrum::sharesSideViews(const Options::WindowLayout& layout)
{
    return layout.spectrogramFrequencyVertical == layout.spectrumFrequencyVertical;
}

bool DisplaySpectrogramAndSpectrum::isSpectrumPianoVisible(const Options::WindowLayout& layout) const
{
    // The base is named explicitly to skip DisplaySpectrogram's override, which would lead back to
    // the shared views.
    return sharesSideViews(layout) ? isPianoVisible(layout)
                                   : AnalyzerDisplayMode::isSpectrumPianoVisible(layout);
}

bool DisplaySpectrogramAndSpectrum::isSpectrumAmbitusVisible(const Options::WindowLayout& layout) const
{
    return sharesSideViews(layout) ? isAmbitusVisible(layout)
                                   : AnalyzerDisplayMode::isSpectrumAmbitusVisible(layout);
}

void DisplaySpectrogramAndSpectrum::toggleSpectrumPiano(Options::WindowLayout& layout) const
{
    if (sharesSideViews(layout))
        togglePiano(layout);
    else
        AnalyzerDisplayMode::toggleSpectrumPiano(layout);
}

void DisplaySpectrogramAndSpectrum::toggleSpectrumAmbitus(Options::WindowLayout& layout) const
{
    if (sharesSideViews(layout))
        toggleAmbitus(layout);
    else
        AnalyzerDisplayMode::toggleSpectrumAmbitus(layout);
}

} // namespace AnalyzerDisplayModes
