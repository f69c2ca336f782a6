#pragma once

#include "Analysis/Spectrum/FreqViewModelSpectrogram.h"
#include "Analysis/Spectrum/SpectrogramResultPool.h"
#include "Analysis/Spectrum/SpectrumPeakFinder.h"
#include "Core/Frames/FrameRange.h"
#include "Core/Frames/RangeModel.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FrequencyAnalyzer;
class WaveViewModelDataSource;

// Turns a window's frequency-view request into spectrogram columns. The model keeps a ring of as
// many columns as the view is wide: when the view scrolls or the data grows only the entering
// columns are computed, and each step's columns are written into the exchange's write slot as
// blocks for the painter to upload. While the request's data end is open (a take records), a column
// is computed only once the whole of its window has arrived.
//
// Threads: update (commitChanges) runs on the window's spectrogram update thread with the
// analyzer's mutex held (the thread takes it; so does step); setSource, configure and setPeakSearch
// come from the main thread and take the same mutex for a change, so they never change the source
// or the set-up under a running step.
// requestFullRecompute may be called from any thread (the render thread after a failed prepare or
// on a new device generation), and so may requestRefill, which calls the refill listener on the
// asking thread.
// The exchange has its own mutex for the render thread. Source and analyzer are not owned and must
// outlive the model.
class SpectrogramColumnModel : public RangeModel, public FreqViewModelSpectrogram {
public:
    explicit SpectrogramColumnModel(FrequencyAnalyzer& analyzer);

    void setSource(const WaveViewModelDataSource* source);
    // The analysis set-up: window function and whether columns are computed at all. A new set-up
    // makes every published column stale.
    void configure(int32_t windowFunction, bool enabled);
    // The spectral peaks each column carries for the peak marks, as the settings' peak search
    // finds them: numSpectrogramPeaks pairs (Hz, dB) in its secondary rows while shown, none
    // otherwise. A change recomputes every column.
    void setPeakSearch(const Options::AnalyzerData& settings, bool shown);

    // What one pass of the update thread does: takes the analyzer's mutex, updates, resets the
    // ranges and publishes the record. Returns whether the record is still waiting for the painter.
    bool step(const FreqViewRequestRecord& request);
    // One computation step; the caller holds the analyzer's mutex.
    void update(const FreqViewRequestRecord& request, bool resetAfter);

    // FreqViewModelSpectrogram, as the update thread drives it: a request that is a frequency
    // views' record is computed (update) and told the columns computed; another kind computes
    // nothing. setClean resets the ranges.
    Analyzer& analyzer() override;
    void commitChanges(FreqViewModelInput& request, bool final) override;
    void setClean() override { RangeModel::reset(); }
    SpectrogramData& spectrogramData() override { return m_exchange; }

    // The painter could not show the last record (failed prepare, new device): the next step
    // recomputes every column and marks its record for a full upload.
    void requestFullRecompute() { m_fullRecomputeRequested.store(true, std::memory_order_release); }
    // The painter's ring texture is empty (new texture, new device): as requestFullRecompute, and
    // the listener is told so that a step comes without waiting for another change.
    void requestRefill();
    // Set by the owner before any thread asks; it must not block.
    void setRefillListener(std::function<void()> listener) { m_refillListener = std::move(listener); }

    // Frames the valid columns with data need: [c0 H, c1 H), W - H longer when windows overlap.
    FrameRange frameRangeOfValidColumns() const;

    SpectrogramResultPool& exchange() { return m_exchange; }
    int32_t windowLength() const { return m_windowLength; }
    int32_t framesPerColumn() const { return m_framesPerColumn; }
    int32_t binCount() const { return m_binCount; }
    // Columns computed by the last step.
    int32_t computedColumnCount() const { return m_computedColumns; }
    // The frame buffer's length in frames.
    int32_t frameBufferFrames() const { return static_cast<int32_t>(m_frameBuffer.size()); }

private:
    void setUpGeometry();
    // Frames needed to analyse columns [c0, c1).
    int32_t framesForColumns(int32_t columns) const;
    void ensureFrameBuffer(int32_t frames);
    // Reads the frames of range into the frame buffer at frame position; returns the frames used.
    int32_t readFrames(const FrameRange& range, int32_t position);
    void computeColumns(SpectrogramResultSlot& slot, const FrameRange& range, int32_t position, bool placeAfter);

    FrequencyAnalyzer& m_analyzer;
    const WaveViewModelDataSource* m_source = nullptr;
    int32_t m_windowFunction = 2;
    bool m_enabled = true;
    // The peak search of the columns, made for each analyzer set-up while peaks are shown.
    Options::AnalyzerData m_peakSettings;
    int32_t m_peakCount = 0;
    std::unique_ptr<SpectrumPeakFinder> m_peakFinder;

    int32_t m_columnCount = 0;
    int32_t m_windowLength = 512;
    int32_t m_framesPerColumn = 512;
    int32_t m_binCount = 0;
    // The geometry the analyzer and the buffer were last set up for (0: never).
    int32_t m_preparedWindow = 0;
    int32_t m_preparedSampleRate = 0;
    double m_colorMapTop = 0.0;
    double m_colorMapRange = 100.0;

    std::vector<float> m_frameBuffer;
    std::vector<float> m_spectrum;
    SpectrogramResultPool m_exchange;
    int32_t m_exchangeGeneration = -1;
    std::atomic<bool> m_fullRecomputeRequested { false };
    std::function<void()> m_refillListener;
    int32_t m_computedColumns = 0;
    // The columns the last step computed span (the update thread's report).
    FrameRange m_computedRange;
};
