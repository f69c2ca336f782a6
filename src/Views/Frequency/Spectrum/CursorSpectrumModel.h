#pragma once

#include "Analysis/Spectrum/SpectrumViewModel.h"
#include "Settings/Analyzer/SmoothingRadius.h"
#include "Views/Frequency/Spectrum/GaussFilterConv.h"
#include "Views/Frequency/Spectrum/SpectrumRecord.h"

#include <QBasicMutex>

#include <array>
#include <cstdint>
#include <vector>

class FrequencyAnalyzer;
class PitchDataSource;
class WaveViewModelDataSource;

// The spectrum a window's spectrum views show: the spectrum of the window ending at the cursor, or
// the long-term average of the time before it, for the analysed audio and optionally the unfiltered
// one, with its extremes and a curve smoothed across frequency.
//
// Threads: the spectrum update thread computes into the write record and publishes it; the main
// thread takes the newest published record (acquireNewestSpectrum) and readers use that one. Three
// records circulate, so neither side waits for the other: the record lock guards only the three
// indices and the fresh flag. Computing, configure, setSources and the smoothing setters take the
// analyzer's mutex, the one the spectrogram update thread holds, so that one analyzer is never used
// by two at once. Sources, pitch source and analyzer are not owned and must outlive the model; the
// spectrum thread asks the pitch source, which must answer from any thread.
class CursorSpectrumModel : public SpectrumViewModel {
public:
    // The analyzer must be initialised (sample rate, points, window) before configure.
    explicit CursorSpectrumModel(FrequencyAnalyzer& analyzer);

    // Averaging step from windowsPerSecond (>= 1), smoothing width in Hz, average time in seconds.
    void configure(const WaveViewModelDataSource* source, int windowsPerSecond, bool smoothing,
        double averageSeconds, double smoothingHz);
    // The analysed audio and, when filters apply, the unfiltered audio (may be null).
    void setSources(const WaveViewModelDataSource* primary, const WaveViewModelDataSource* second);
    // Smoothing on or off and its radius; a relative radius takes the pitch in the middle of each
    // spectrum's frames from the pitch source. The records stay.
    void setSmoothing(bool on, const Options::SmoothingRadius& radius);
    // The pitch track that gives each spectrum its fundamental and a relative radius its pitch.
    // Null: no fundamental, and a relative radius takes its fixed width.
    void setPitchSource(const PitchDataSource* pitch);

    // Spectrum thread: computes the write record.
    void compute(int32_t cursorFrame, int32_t dataEnd, bool average);
    // Spectrum thread: the write record becomes the newest.
    void publish();
    // Main thread: takes the newest published record, when there is one, and returns the readers' one.
    const SpectrumRecord& acquireLatest();
    // The record readers use now (no lock, no change).
    const SpectrumRecord& currentRecord() const { return m_records[static_cast<std::size_t>(m_readIndex)]; }

    int32_t averageLength() const { return m_averageLength; }
    int32_t averageStep() const { return m_averageStep; }
    const GaussFilterConv<float>& smoothing() const { return m_smoothing; }

    // The window's time-line event manager passes its spectrum mode flag as the third value; the
    // cursor spectrum is always that of the one window ending at the frame (within the data).
    void commitSpectrum(int32_t frame, int32_t dataLength, bool modeFlag) override;
    bool isWriteBufferReady() const override;
    void commitWriteBuffer() override { publish(); }
    const ReadBuffer& getCurrentReadBufferFromUI() const override { return currentRecord().buffer; }
    int32_t setupCount() const override { return m_setupCount; }
    // Under the render lock: painters read the displayed record on the render thread.
    void acquireNewestSpectrum() override;
    double currentPitchFrequency() const override { return currentRecord().fundamental; }

private:
    // Power spectrum of the window [start, start + W) of source into power; returns its peak amplitude.
    float windowPower(const WaveViewModelDataSource& source, int32_t start, std::vector<float>& power);
    // dB spectrum of [first, end) as one window ending at end, or the average of windows.
    float computeInto(const WaveViewModelDataSource& source, int32_t first, int32_t end, bool average,
        std::vector<float>& out);
    void finish(SpectrumRecord& record, double pitch);
    // The kernel of a smoothing width in Hz, made again only when its size changes.
    void setKernelWidth(double hz);

    FrequencyAnalyzer& m_analyzer;
    const WaveViewModelDataSource* m_primary = nullptr;
    const WaveViewModelDataSource* m_second = nullptr;
    int32_t m_windowLength = 0;
    int32_t m_binCount = 0;
    int32_t m_averageLength = 0;
    int32_t m_averageStep = 0;
    GaussFilterConv<float> m_smoothing;
    bool m_smoothingOn = false;
    Options::SmoothingRadius m_radius;
    const PitchDataSource* m_pitch = nullptr;
    int32_t m_setupCount = 0;
    bool m_written = false;

    QBasicMutex m_recordLock;
    std::array<SpectrumRecord, 3> m_records;
    bool m_fresh = false;
    int32_t m_writeIndex = 0;
    int32_t m_readyIndex = 1;
    int32_t m_readIndex = 2;

    std::vector<float> m_samples;
    std::vector<float> m_power;
    std::vector<float> m_sum;
};
