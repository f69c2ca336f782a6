/*
 * Forwards each call to the window's session and keeps no copy, so every read sees the session's
 * present state. Layout, cursor and update level come from the session's one FreqViewModelInput,
 * which computeLayout(), resetUpdateLevel() and reticuleRangeChanged() also change; the analysis
 * cursor, the length and the display mode come from the session itself.
 */
#include "App/Views/Analysis/WindowFreqViewRequest.h"

#include "App/Views/Session/WindowViewSession.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Options/KalventGraphOptions.h"

const FreqViewModelInput& WindowFreqViewRequest::modelInput() const
{
    // This refers to the live record: a caller that needs values from before a later
    // computeLayout() must copy them first.
    return m_session.freqViewModelInput();
}

int32_t WindowFreqViewRequest::framesPerColumn() const
{
    return m_session.freqViewModelInput().framesPerColumn;
}

FrameRange WindowFreqViewRequest::visibleColumns() const
{
    return m_session.freqViewModelInput().visibleColumns;
}

int32_t WindowFreqViewRequest::scrollFrame() const
{
    return m_session.documentLength();
}

double WindowFreqViewRequest::secondsPerFrame() const
{
    return m_session.freqViewModelInput().secondsPerFrame;
}

int32_t WindowFreqViewRequest::cursorFrame() const
{
    return m_session.freqViewModelInput().cursorFrame;
}

bool WindowFreqViewRequest::cursorEnabled() const
{
    return m_session.freqViewModelInput().cursorShown;
}

int32_t WindowFreqViewRequest::analysisCursorFrame() const
{
    return m_session.analysisCursor();
}

int WindowFreqViewRequest::updateLevel() const
{
    return m_session.freqViewModelInput().updateLevel;
}

bool WindowFreqViewRequest::showsSpectrogram() const
{
    // Only the spectrum-only modes answer false, so a mode that shows both views counts as showing
    // the spectrogram.
    return !AnalyzerDisplayMode::forMode(int(m_session.options().analyzerDisplayMode)).isSpectrumOnly();
}

void WindowFreqViewRequest::computeLayout()
{
    m_session.freqViewModelInput().commit();
}

void WindowFreqViewRequest::resetUpdateLevel()
{
    m_session.freqViewModelInput().markClean();
}

void WindowFreqViewRequest::reticuleRangeChanged(int32_t frame)
{
    m_session.freqViewModelInput().reticuleRangeChanged(frame);
}
