/*
 * Keeps one window's spectrogram and cursor spectrum models set up, passes requests for them to
 * two update threads and brings the news back to the main thread. Requests are dropped until
 * configure has been given a source. Finished work arrives as onColumns and onSpectrum, while
 * refill requests are gathered into a single queued onRefill.
 */
#include "App/Views/Analysis/WindowAnalysis.h"

#include "Core/Frames/WaveViewModelDataSource.h"
#include "Rhi/Base/RhiRenderLock.h"

#include <QMetaObject>

WindowAnalysis::WindowAnalysis()
    : m_columns(m_spectrogramAnalyzer)
    , m_spectrum(m_spectrumAnalyzer)
    , m_probe(m_probeAnalyzer)
    , m_columnThread(this, &m_columns)
    , m_spectrumThread(this, &m_spectrum)
{
    m_columns.setRefillListener([this] {
        // exchange returns the former value: of three refill requests made before the main thread
        // runs, the first queues a call and the other two return here.
        if (m_refillQueued.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the callback, so a request made while onRefill runs queues a call
                // of its own.
                m_refillQueued = false;
                if (onRefill)
                    onRefill();
            },
            Qt::QueuedConnection);
    });
}

WindowAnalysis::~WindowAnalysis()
{
    stop();
}

void WindowAnalysis::configure(const WaveViewModelDataSource* source, int spectrogramWindowFunction,
    int spectrumPoints, int spectrumFrames, int spectrumWindowFunction)
{
    const int rate = source ? source->getSampleRate() : 0;
    // The rate is compared apart from the pointer, since the same source object may come to report
    // another rate. An unchanged set-up returns before the threads are stopped.
    if (source == m_source && rate == m_sampleRate && spectrogramWindowFunction == m_spectrogramWindowFunction
        && spectrumPoints == m_spectrumPoints && spectrumFrames == m_spectrumFrames
        && spectrumWindowFunction == m_spectrumWindowFunction)
        return;
    stop();
    m_source = source;
    m_sampleRate = rate;
    m_spectrogramWindowFunction = spectrogramWindowFunction;
    m_spectrumPoints = spectrumPoints;
    m_spectrumFrames = spectrumFrames;
    m_spectrumWindowFunction = spectrumWindowFunction;
    m_columns.setSource(source);
    m_columns.configure(spectrogramWindowFunction, source != nullptr);
    // Without a rate or transform size both spectrum models keep their former set-up;
    // requestSpectrum and spectrumAround test the same values and refuse.
    if (rate > 0 && spectrumPoints > 0) {
        {
            QMutexLocker lock(&m_spectrumAnalyzer.mutex());
            m_spectrumAnalyzer.initialize(rate, spectrumPoints, spectrumFrames, spectrumWindowFunction, 0.0);
        }
        m_spectrum.configure(source, 10, false, 0.5, 30.0);
        m_spectrum.setSources(source, nullptr);
        // Applied again here because setSmoothing passes on changes only and would not repeat an
        // unchanged setting.
        m_spectrum.setSmoothing(m_smoothingOn, m_smoothingRadius);
        {
            QMutexLocker lock(&m_probeAnalyzer.mutex());
            m_probeAnalyzer.initialize(rate, spectrumPoints, spectrumFrames, spectrumWindowFunction, 0.0);
        }
        m_probe.configure(source, 10, false, 0.5, 30.0);
        m_probe.setSources(source, nullptr);
    }
}

const SpectrumRecord* WindowAnalysis::spectrumAround(int32_t frame, int32_t dataLength)
{
    if (!m_source || m_sampleRate <= 0 || m_spectrumPoints <= 0)
        return nullptr;
    // The model takes the window's end, so half a window is added to the centre: with 4096
    // spectrum frames, a centre of 10000 becomes 12048.
    m_probe.compute(frame + m_spectrumFrames / 2, dataLength, false);
    m_probe.publish();
    return &m_probe.acquireLatest();
}

void WindowAnalysis::setSmoothing(bool on, const Options::SmoothingRadius& radius, const PitchDataSource* pitch)
{
    // Handled before the smoothing test, so a new pitch source reaches the model even when the
    // switch and radius stay the same.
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

void WindowAnalysis::requestColumns(const FreqViewRequestRecord& record)
{
    if (m_source)
        m_columnThread.updateFreqViewModel(record);
}

void WindowAnalysis::requestSpectrum(int32_t frame, int32_t dataLength, bool force)
{
    if (m_source && m_sampleRate > 0 && m_spectrumPoints > 0 && frame >= 0)
        m_spectrumThread.setSpectrumPos(frame, dataLength, false, force);
}

void WindowAnalysis::stop()
{
    m_columnThread.shutDown();
    m_spectrumThread.shutDown();
}

void WindowAnalysis::setSynchronous(bool on)
{
    // The column thread's mode stands for both, since both are switched together below.
    if (on == isSynchronous())
        return;
    if (on) {
        m_columnThread.shutDown();
        m_spectrumThread.shutDown();
    }
    m_spectrumThread.setSynchronous(on);
    m_columnThread.setSynchronous(on);
}

bool WindowAnalysis::handOverColumns()
{
    // publish returns true while columns still wait, hence the negation. Outside synchronous mode
    // the answer is true without publishing, so a caller that loops on it ends.
    return !isSynchronous() || !m_columns.exchange().publish();
}

bool WindowAnalysis::columnsDrawn()
{
    // Idleness is tested first: a step still running could publish more columns after the exchange
    // had been looked at.
    return m_columnThread.isIdle() && !m_columns.exchange().holdsUndrawnColumns();
}

void WindowAnalysis::callUpdateSpectrumThreaded()
{
    // A synchronous step calls on the main thread: the news is taken at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            {
                // Painters read the displayed spectrum on the render thread under this lock.
                QMutexLocker lock(&RhiRenderLock::instance().updateMutex());
                m_spectrum.acquireLatest();
            }
            // Called after the lock is released, so painters are not held up by the callback.
            if (onSpectrum)
                onSpectrum();
        },
        Qt::AutoConnection);
}

void WindowAnalysis::callUpdateSpectrogramRangeThreaded(const FrameRange&)
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (onColumns)
                onColumns();
        },
        Qt::AutoConnection);
}
