#pragma once

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Updates/FreqViewSpectrogramUpdateThread.h"
#include "Analysis/Updates/FreqViewSpectrumUpdateThread.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"

#include <QObject>

#include <atomic>
#include <functional>

class FreqViewRequestRecord;
class PitchDataSource;
class WaveViewModelDataSource;

// The analysis of one document window: its spectrogram column model and its cursor spectrum
// model over the document's analysis source, each driven by an update thread of the window, with
// an analyzer of its own so that neither thread waits for the other. The news of new columns and
// of a new spectrum reaches the main thread as queued calls, where the newest spectrum becomes
// the displayed one before the callbacks run. A third model answers for any frame at once.
// Threads: everything on the main thread but the model steps, which run on the update threads
// (or at once on the main thread in synchronous mode), and the column model's refill request,
// which may come from the render thread and reaches the main thread as a queued call. The source
// is not owned; setSource replaces it while no thread runs. The destructor stops both threads
// before the models go.
class WindowAnalysis : public QObject,
                       private FreqViewSpectrogramUpdateThread::Owner,
                       private FreqViewSpectrumUpdateThread::Owner {
public:
    WindowAnalysis();
    ~WindowAnalysis() override;

    // A new source, sample rate or set-up stops the threads and prepares both models again.
    // spectrumPoints (a power of two) is the spectrum's transform size, spectrumFrames its window.
    void configure(const WaveViewModelDataSource* source, int spectrogramWindowFunction, int spectrumPoints,
        int spectrumFrames, int spectrumWindowFunction);
    const WaveViewModelDataSource* source() const { return m_source; }
    // The cursor spectrum's smoothed curve, on or off, over a radius that may follow the pitch the
    // pitch source gives (any thread may ask it); the source also gives each spectrum its
    // fundamental. Only a change reaches the spectrum model.
    void setSmoothing(bool on, const Options::SmoothingRadius& radius, const PitchDataSource* pitch);

    void requestColumns(const FreqViewRequestRecord& record);
    // The spectrum of the window ending at frame; -1 keeps the last one.
    void requestSpectrum(int32_t frame, int32_t dataLength, bool force);
    void stop();
    // Synchronous mode (a capture of the views): both threads end, and every request is computed
    // at once on the calling thread, its callback included, so that the next picture drawn holds
    // it. Switching it off lets the threads take over again.
    void setSynchronous(bool on);
    bool isSynchronous() const { return m_columnThread.isSynchronous(); }
    // Synchronous mode: hands the computed columns to the painter; false while it has not taken
    // the ones before (a frame must be drawn first).
    bool handOverColumns();
    // Every spectrogram column asked for is computed and drawn: no request waits or runs, and the
    // painter has drawn all that the steps published.
    bool columnsDrawn();

    // The spectrum of the window centred on frame, computed at once on the main thread in the
    // set-up of the cursor spectrum, with an analyzer of its own so that no update thread waits;
    // null while there is no source. It stays until the next call.
    const SpectrumRecord* spectrumAround(int32_t frame, int32_t dataLength);

    SpectrogramColumnModel& columns() { return m_columns; }
    CursorSpectrumModel& spectrum() { return m_spectrum; }
    int spectrumPoints() const { return m_spectrumPoints; }

    // Main thread, after new columns or a new displayed spectrum.
    std::function<void()> onColumns;
    std::function<void()> onSpectrum;
    // Main thread, once the painter has asked for every column again (its ring texture started
    // empty): the owner requests them.
    std::function<void()> onRefill;

private:
    void callUpdateSpectrogramRangeThreaded(const FrameRange& frames) override;
    void callUpdateSpectrumThreaded() override;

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
    // Last: they stop before the models go.
    FreqViewSpectrogramUpdateThread m_columnThread;
    FreqViewSpectrumUpdateThread m_spectrumThread;
};
