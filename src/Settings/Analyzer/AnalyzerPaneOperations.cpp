// The analyzer pane operations of the option set.

#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace Options {

namespace {

// The pane bits of analyzerDisplayMode: 1 is the spectrum alone, 2 the spectrogram alone, 3 both
// and 0 neither.
constexpr unsigned kSpectrumPane = 1u;
constexpr unsigned kSpectrogramPane = 2u;

bool spectrumPaneHasContent(const AnalyzerDisplayType& type)
{
    return type.displaySpectrum || type.isPitchInSpectrum();
}

// A pane that already shows the spectrum or the pitch is left alone, so a choice of pitch without
// spectrum survives the pane being opened.
void giveSpectrumPaneContent(AnalyzerDisplayType& type)
{
    if (!spectrumPaneHasContent(type))
        type.displaySpectrum = true;
}

} // namespace

void KalventGraphOptions::setAnalyzerDisplayMode(unsigned mode)
{
    analyzerDisplayMode = mode;
    applyPaneRule();
}

void KalventGraphOptions::toggleSpectrogramPane()
{
    analyzerDisplayMode ^= kSpectrogramPane;
    // Hiding the spectrogram while it is the only pane would leave none: 2 ^ 2 is 0, so the mode
    // falls back to 1 and the spectrum pane is made to show something. From 3 the result is 1 and
    // this branch is skipped.
    if ((analyzerDisplayMode & (kSpectrumPane | kSpectrogramPane)) == 0) {
        analyzerDisplayMode = kSpectrumPane;
        giveSpectrumPaneContent(*m_analyzerDisplayType);
    }
}

void KalventGraphOptions::toggleSpectrumPane()
{
    analyzerDisplayMode ^= kSpectrumPane;
    applyPaneRule();
}

void KalventGraphOptions::toggleDisplaySpectrogram()
{
    // Copied by value before the change, because checkAnalyzerPanes needs both states to tell what
    // was just switched on.
    const AnalyzerDisplayType previous = *m_analyzerDisplayType;
    m_analyzerDisplayType->displaySpectrogram = !previous.displaySpectrogram;
    checkAnalyzerPanes(previous);
}

void KalventGraphOptions::toggleSpectrogramPitch()
{
    const AnalyzerDisplayType previous = *m_analyzerDisplayType;
    // Flips bit 2 and leaves bit 1, which toggleSpectrumPitch flips, as it is: 1 becomes 3, and 3
    // becomes 1.
    m_analyzerDisplayType->displayPitch = previous.displayPitch ^ 2;
    checkAnalyzerPanes(previous);
}

void KalventGraphOptions::toggleDisplaySpectrum()
{
    const AnalyzerDisplayType previous = *m_analyzerDisplayType;
    m_analyzerDisplayType->displaySpectrum = !previous.displaySpectrum;
    checkAnalyzerPanes(previous);
}

void KalventGraphOptions::toggleSpectrumPitch()
{
    const AnalyzerDisplayType previous = *m_analyzerDisplayType;
    m_analyzerDisplayType->displayPitch = previous.displayPitch ^ 1;
    checkAnalyzerPanes(previous);
}

void KalventGraphOptions::showAverageSpectrum(bool on)
{
    const AnalyzerDisplayType previous = *m_analyzerDisplayType;
    m_analyzerDisplayType->displayAverageSpectrum = on;
    checkAnalyzerPanes(previous);
}

void KalventGraphOptions::toggleUnfilteredSpectrum()
{
    const AnalyzerDisplayType previous = *m_analyzerDisplayType;
    m_analyzerDisplayType->unfilteredSpectrum = !previous.unfilteredSpectrum;
    checkAnalyzerPanes(previous);
}

// Opens a hidden pane when a curve belonging to it has just gone from off to on. It reacts to the
// change and not to the state, so a pane hidden while its content is on stays hidden when some
// unrelated option changes. It sets pane bits but clears none.
void KalventGraphOptions::checkAnalyzerPanes(const AnalyzerDisplayType& previous)
{
    AnalyzerDisplayType& now = *m_analyzerDisplayType;
    const unsigned modeBefore = analyzerDisplayMode;

    if ((analyzerDisplayMode & kSpectrogramPane) == 0) {
        const bool spectrogramOn = !previous.displaySpectrogram && now.displaySpectrogram;
        const bool pitchOn = !previous.isPitchInSpectrogram() && now.isPitchInSpectrogram();
        if (spectrogramOn || pitchOn)
            analyzerDisplayMode |= kSpectrogramPane;
    }
    if ((analyzerDisplayMode & kSpectrumPane) == 0) {
        const bool spectrumOn = !previous.displaySpectrum && now.displaySpectrum;
        const bool pitchOn = !previous.isPitchInSpectrum() && now.isPitchInSpectrum();
        if (spectrumOn || pitchOn)
            analyzerDisplayMode |= kSpectrumPane;
    }
    if ((modeBefore & kSpectrumPane) == 0 && (analyzerDisplayMode & kSpectrumPane) != 0)
        giveSpectrumPaneContent(now);
}

} // namespace Options
