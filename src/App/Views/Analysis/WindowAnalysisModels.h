#pragma once

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"

#include <QObject>

#include <atomic>
#include <functional>

class PitchDataSource;
class WaveViewModelDataSource;

// The analysis models of one document window, which its time-line event manager's update threads
// compute: the spectrogram column model and the cursor spectrum model over the document's
// analysis source, each with an analyzer of its own so that neither thread waits for the other,
// and a third model that answers for any frame at once on the main thread.
// Threads: set-up on the main thread, while the threads that compute the models are stopped (the
// owner stops them before configure); the column model's refill request may come from the render
// thread and reaches the main thread as a queued call. The source is not owned.
class WindowAnalysisModels : public QObject {
public:
    WindowAnalysisModels();

    // Whether the source, sample rate and set-up differ from those the models were prepared for.
    bool needsConfigure(const WaveViewModelDataSource* source, int spectrogramWindowFunction,
        int spectrumPoints, int spectrumFrames, int spectrumWindowFunction) const;
    // Prepares both models again for a new source, sample rate or set-up; the update threads must
    // be stopped. spectrumPoints (a power of two) is the spectrum's transform size, spectrumFrames
    // its window.
    void configure(const WaveViewModelDataSource* source, int spectrogramWindowFunction, int spectrumPoints,
        int spectrumFrames, int spectrumWindowFunction);
    const WaveViewModelDataSource* source() const { return m_source; }
    // The cursor spectrum's smoothed curve, on or off, over a radius that may follow the pitch the
    // pitch source gives (any thread may ask it); the source also gives each spectrum its
    // fundamental. Only a change reaches the spectrum model.
    void setSmoothing(bool on, const Options::SmoothingRadius& radius, const PitchDataSource* pitch);

    // Whether the spectrum can be computed (a source with a rate and a transform size).
    bool hasSpectrum() const { return m_source && m_sampleRate > 0 && m_spectrumPoints > 0; }
    // The spectrum of the window centred on frame, computed at once on the main thread in the
    // set-up of the cursor spectrum, with an analyzer of its own so that no update thread waits;
    // null while there is no source. It stays until the next call.
    const SpectrumRecord* spectrumAround(int32_t frame, int32_t dataLength);

    SpectrogramColumnModel& columns() { return m_columns; }
    CursorSpectrumModel& spectrum() { return m_spectrum; }
    int spectrumPoints() const { return m_spectrumPoints; }

    // Main thread, once the painter has asked for every column again (its ring texture started
    // empty): the owner requests them.
    std::function<void()> onRefill;

private:
    const WaveViewModelDataSource* m_source = nullptr;
    int m_sampleRate = 0;
    int m_spectrogramWindowFunction = -1;
    int m_spectrumPoints = 0;
    int m_spectrumFrames = 0;
    int m_spectrumWindowFunction = -1;
    bool m_smoothingOn = false;
    Options::SmoothingRadius m_smoothingRadius;
    const PitchDataSource* m_pitch = nullptr;
    // A refill is queued to the main thread (set by the render thread, cleared on the main thread).
    std::atomic<bool> m_refillQueued { false };
    FrequencyAnalyzer m_spectrogramAnalyzer;
    FrequencyAnalyzer m_spectrumAnalyzer;
    FrequencyAnalyzer m_probeAnalyzer;
    SpectrogramColumnModel m_columns;
    CursorSpectrumModel m_spectrum;
    CursorSpectrumModel m_probe;
};
