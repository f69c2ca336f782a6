/*
 * Reads the window session's current spectrum, axis, transform size and colour map options afresh
 * on each call, so the painters keep no copies of them.
 */
#include "App/Views/Session/WindowSpectrumPainterSource.h"

#include "App/Views/Session/WindowViewSession.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"

WindowSpectrumPainterSource::WindowSpectrumPainterSource(WindowViewSession& session)
    : m_session(session)
{
}

const SpectrumRecord* WindowSpectrumPainterSource::currentSpectrum()
{
    const SpectrumRecord& record = m_session.spectrumModel()->currentRecord();
    // An empty spectrum is reported as null; otherwise the pointer leads to the model's own
    // record.
    return record.spectrum().empty() ? nullptr : &record;
}

const LinLogConverter& WindowSpectrumPainterSource::frequencyAxis()
{
    return m_session.frequencyAxis(1);
}

double WindowSpectrumPainterSource::binsPerHz()
{
    const int rate = m_session.sampleRate();
    // With 4096 points at 48000 Hz this gives about 0.0853, so 1000 Hz lies near bin 85.3. Without
    // a sample rate it is 0.
    return rate > 0 ? m_session.analysis().spectrumPoints() / double(rate) : 0.0;
}

int WindowSpectrumPainterSource::analyzerBinCount()
{
    return m_session.analysis().spectrumPoints() / 2;
}

double WindowSpectrumPainterSource::levelTop()
{
    return m_session.options().analyzerData.colorMapTop;
}

double WindowSpectrumPainterSource::levelRange()
{
    return m_session.options().analyzerData.colorMapRange;
}
