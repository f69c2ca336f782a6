/*
 * Prepares one window's spectrogram, cursor spectrum and probe models and answers single-frame
 * spectra from the probe. The owner asks needsConfigure, stops its update threads if the answer is
 * true, and then calls configure, which does not compare or stop anything itself. Smoothing
 * settings are kept here so that they outlast a new set-up.
 */
#include "App/Views/Analysis/WindowAnalysisModels.h"

#include "Core/Frames/WaveViewModelDataSource.h"

#include <QMetaObject>

WindowAnalysisModels::WindowAnalysisModels()
    : m_columns(m_spectrogramAnalyzer)
    , m_spectrum(m_spectrumAnalyzer)
    , m_probe(m_probeAnalyzer)
{
    m_columns.setRefillListener([this] {
        // Only the request that turns the flag from false to true queues a call; later ones are
        // covered by it.
        if (m_refillQueued.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Reset ahead of onRefill, so that a request arriving during the callback is not
                // lost.
                m_refillQueued = false;
                if (onRefill)
                    onRefill();
            },
            Qt::QueuedConnection);
    });
}

bool WindowAnalysisModels::needsConfigure(const WaveViewModelDataSource* source,
    int spectrogramWindowFunction, int spectrumPoints, int spectrumFrames, int spectrumWindowFunction) const
{
    // A null source counts as rate 0, which equals the initial state: no source at first asks for
    // a set-up only if another value differs.
    const int rate = source ? source->getSampleRate() : 0;
    return source != m_source || rate != m_sampleRate
        || spectrogramWindowFunction != m_spectrogramWindowFunction || spectrumPoints != m_spectrumPoints
        || spectrumFrames != m_spectrumFrames || spectrumWindowFunction != m_spectrumWindowFunction;
}

void WindowAnalysisModels::configure(const WaveViewModelDataSource* source, int spectrogramWindowFunction,
    int spectrumPoints, int spectrumFrames, int spectrumWindowFunction)
{
    const int rate = source ? source->getSampleRate() : 0;
    m_source = source;
    m_sampleRate = rate;
    m_spectrogramWindowFunction = spectrogramWindowFunction;
    m_spectrumPoints = spectrumPoints;
    m_spectrumFrames = spectrumFrames;
    m_spectrumWindowFunction = spectrumWindowFunction;
    m_columns.setSource(source);
    m_columns.configure(spectrogramWindowFunction, source != nullptr);
    // When this is false the spectrum models are left as they were, and hasSpectrum, which tests
    // the same members, keeps spectrumAround from using the probe.
    if (rate > 0 && spectrumPoints > 0) {
        {
            QMutexLocker lock(&m_spectrumAnalyzer.mutex());
            m_spectrumAnalyzer.initialize(rate, spectrumPoints, spectrumFrames, spectrumWindowFunction, 0.0);
        }
        m_spectrum.configure(source, 10, false, 0.5, 30.0);
        m_spectrum.setSources(source, nullptr);
        m_spectrum.setSmoothing(m_smoothingOn, m_smoothingRadius);
        {
            QMutexLocker lock(&m_probeAnalyzer.mutex());
            m_probeAnalyzer.initialize(rate, spectrumPoints, spectrumFrames, spectrumWindowFunction, 0.0);
        }
        m_probe.configure(source, 10, false, 0.5, 30.0);
        m_probe.setSources(source, nullptr);
    }
}

const SpectrumRecord* WindowAnalysisModels::spectrumAround(int32_t frame, int32_t dataLength)
{
    if (!hasSpectrum())
        return nullptr;
    // Moves from the centre to the window's end: for 2048 spectrum frames, frame 5000 is computed
    // as 6024.
    m_probe.compute(frame + m_spectrumFrames / 2, dataLength, false);
    m_probe.publish();
    return &m_probe.acquireLatest();
}

void WindowAnalysisModels::setSmoothing(
    bool on, const Options::SmoothingRadius& radius, const PitchDataSource* pitch)
{
    // Compared on its own, because the return below would otherwise hide a new pitch source behind
    // unchanged smoothing.
    if (pitch != m_pitch) {
        m_pitch = pitch;
        m_spectrum.setPitchSource(pitch);
    }
    if (on == m_smoothingOn && radius == m_smoothingRadius)
        return;
    m_smoothingOn = on;
    m_smoothingRadius = radius;
    m_spectrum.setSmoothing(on, radius);
}
