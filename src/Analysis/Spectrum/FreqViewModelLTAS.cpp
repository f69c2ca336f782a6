/*
 * Computes the spectrum for a range of frames, either from one window or as an average over
 * columns, together with a pitch value and a sample peak. init comes first and setResultIntensity
 * after it, because init drops the output and no slice is computed without one. commitChanges
 * converts frames to columns and has the average remove and add those that differ;
 * commitSingleSpectrum analyses one window directly. Both commits clear the ready flag when they
 * cannot finish.
 */
#include "Analysis/Spectrum/FreqViewModelLTAS.h"

#include "Analysis/Pitch/DirectPitchFinder.h"
#include "Analysis/Spectrum/FileSegmentBoundaries.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Pitch/PitchDataSource.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Core/Frames/WaveViewModelDataSource.h"

#include <algorithm>
#include <cmath>

namespace {

// Shifts the values so that the largest becomes 0: -30 and -50 turn into 0 and -20. If the largest
// is -150 or lower they stay as they are, so an almost empty spectrum is not lifted to the top.
void normalise(float* values, int32_t count)
{
    if (count < 1)
        return;
    const float top = *std::max_element(values, values + count);
    if (top > -150.0f)
        for (int32_t i = 0; i < count; ++i)
            values[i] -= top;
}

} // namespace

FreqViewModelLTAS::FreqViewModelLTAS(AbortHook* abortHook)
    : m_abortHook(abortHook)
    , m_average(this, 0, nullptr)
{
}

FreqViewModelLTAS::~FreqViewModelLTAS() = default;

void FreqViewModelLTAS::init(WaveViewModelDataSource* source, FrequencyAnalyzer* analyzer,
    PitchDataSource* pitchTrack, int32_t window, bool normaliseToPeak, bool endAligned, bool analyzerDecibels)
{
    setReady(false);
    m_source = source;
    m_analyzer = analyzer;
    m_pitchTrack = pitchTrack;
    m_normaliseToPeak = normaliseToPeak;
    m_endAligned = endAligned;
    m_analyzerDecibels = analyzerDecibels;
    m_window = std::max(window, 0);
    // Half a window, but at least 1, so that a window of 0 or 1 does not give the grids a hop of
    // 0.
    m_hop = std::max(m_window / 2, 1);
    m_endAlignedGrid = SliceFrameCalculator(m_window, m_hop);
    m_centredGrid = SliceCalculatorCenterAligned(m_window, m_hop);
    m_bins = analyzer ? analyzer->numBins : 0;
    // The analyzer reads its own window length, so the buffer holds at least that many samples.
    const int32_t analyzerWindow = analyzer ? analyzer->framesPerUpdate() : 0;
    m_samples.assign(static_cast<std::size_t>(std::max(m_window, analyzerWindow)), 0.0f);
    // The bin count may have changed, so the output must be handed over again through
    // setResultIntensity, which sizes it.
    m_output = nullptr;
    m_average.setOutput(nullptr);
    m_average.reset(m_bins, true);
    m_peak = 0.0f;
}

// Column numbers depend on the hop, so sums made on the old grid are useless on the new one and
// are cleared. The same hop keeps them and returns false.
bool FreqViewModelLTAS::setFramesPerSlice(int32_t hop)
{
    if (hop == m_hop)
        return false;
    m_hop = hop;
    m_endAlignedGrid = SliceFrameCalculator(m_window, hop);
    m_centredGrid = SliceCalculatorCenterAligned(m_window, hop);
    clear();
    return true;
}

// Only the address is kept, so the vector must outlive its use here, and resizing it elsewhere
// would break the match with m_bins.
void FreqViewModelLTAS::setResultIntensity(std::vector<float>& output)
{
    m_output = &output;
    m_average.setOutput(&output);
    output.resize(static_cast<std::size_t>(m_bins));
}

void FreqViewModelLTAS::clear()
{
    setReady(false);
    m_sampleSpan = FrameRange();
    m_value = 0.0;
    m_peak = 0.0f;
    m_average.reset(m_bins, true);
}

FrameRange FreqViewModelLTAS::columnsOf(const FrameRange& frames, int32_t dataLength, bool openEnd) const
{
    return m_endAligned ? m_endAlignedGrid.getEnclosingSliceRange(frames, dataLength, openEnd)
                        : m_centredGrid.getEnclosingSliceRange(frames, dataLength, openEnd);
}

FrameRange FreqViewModelLTAS::framesOf(const FrameRange& columns) const
{
    return m_endAligned ? m_endAlignedGrid.coveredFrames(columns) : m_centredGrid.coveredFrames(columns);
}

float FreqViewModelLTAS::readWindow(int32_t start)
{
    // An analyzer with a longer window also reads the samples past m_window, so they must be zero.
    std::fill(m_samples.begin() + m_window, m_samples.end(), 0.0f);
    m_source->read(m_samples.data(), start, m_window, true, false);
    FrameRange cut;
    if (m_cuts && m_cuts->findRangeToDelete(FrameRange(start, start + m_window), cut)) {
        // Offsets 30 and 80 in a window of 100 leave samples 30 to 79. The cut precedes the peak
        // search, so a loud neighbouring segment does not count towards the peak.
        if (cut.start >= 0)
            std::fill(m_samples.begin(), m_samples.begin() + std::min(cut.start, m_window), 0.0f);
        if (cut.end >= 0 && cut.end < m_window)
            std::fill(m_samples.begin() + cut.end, m_samples.begin() + m_window, 0.0f);
    }
    float peak = 0.0f;
    for (int32_t i = 0; i < m_window; ++i)
        peak = std::max(peak, std::fabs(m_samples[i]));
    return peak;
}

// Returns null when aborted or not set up. Otherwise the result points into the shared output,
// which the next slice overwrites.
const float* FreqViewModelLTAS::getSpectrumSlice(int32_t column, double* pitch, float* peak)
{
    if (m_abortHook && m_abortHook->shouldAbort())
        return nullptr;
    if (!m_output || !m_source || !m_analyzer)
        return nullptr;
    const int32_t start
        = m_endAligned ? m_endAlignedGrid.windowStart(column) : m_centredGrid.windowStart(column);
    const float samplePeak = readWindow(start);
    if (peak)
        *peak = samplePeak;
    m_analyzer->calculateRMSSpectrum(m_samples.data(), m_output->data());
    // Centres the pitch track's window on this one: for lengths 1024 and 2048 it asks for the
    // pitch 512 frames after start.
    if (pitch && m_pitchTrack) {
        *pitch = m_pitchTrack->pitchAtFrame(start + (m_window - m_pitchTrack->windowLength()) / 2);
        m_value = *pitch;
    }
    return m_output->data();
}

void FreqViewModelLTAS::commitSingleSpectrum(int32_t position, int32_t dataLength, PitchRecord* pitch)
{
    // The window ends at position, limited to the data, so near the beginning of the data start is
    // negative. The span is recorded even if the checks below reject the request.
    const int32_t end = std::min(position, dataLength);
    const int32_t start = end - m_window;
    m_sampleSpan = FrameRange(start, end);
    if (dataLength == 0 || m_window == 0 || !m_output || !m_source || !m_analyzer) {
        setReady(false);
        return;
    }
    m_peak = readWindow(start);
    m_analyzer->calculatePowerSpectrum(m_samples.data(), m_output->data());
    if (m_normaliseToPeak)
        normalise(m_output->data(), m_bins);
    setReady(true);

    const auto centre = static_cast<int32_t>(std::lround(start + (end - start) * 0.5));
    // The pitch analyzer takes precedence over the track. If filling the caller's record fails,
    // the pitch value is 0.
    if (m_pitchAnalyzer) {
        if (pitch)
            m_value = m_pitchAnalyzer->calculatePitch(centre, *pitch) ? pitch->frequency : 0.0;
        else
            m_value = m_pitchAnalyzer->calculatePitch(centre);
    } else if (m_pitchTrack) {
        m_value = m_pitchTrack->pitchAtFrame(centre);
    } else {
        m_value = 0.0;
    }
}

void FreqViewModelLTAS::commitChanges(const FrameRange& frames, int32_t dataLength, bool incremental)
{
    setReady(false);
    m_value = 0.0;
    const bool openEnd = m_source && m_source->isEndOpen();
    const FrameRange columns = columnsOf(frames, dataLength, openEnd);
    if (columns.isEmpty()) {
        m_sampleSpan = FrameRange();
        m_average.reset(m_bins, true);
        m_value = 0.0;
        m_peak = 0.0f;
        return;
    }
    // Columns summed while the data ended earlier (or later) saw other samples than a leaving
    // column computed now would, so their sums are rebuilt rather than corrected.
    const bool dataChanged = dataLength != m_summedDataLength
        && m_sampleSpan.end > std::min(dataLength, m_summedDataLength) && m_average.count() > 0;
    if (!incremental || dataChanged)
        m_average.rebuild(columns);
    // Stored only now, because the test above needs the length that the existing sums were made
    // with.
    m_summedDataLength = dataLength;

    m_average.setRange(columns);
    const bool changed = m_average.pending() != 0;
    bool complete = true;
    // Adding is skipped if removing fails. An incomplete update leaves the model not ready, with
    // an empty span and with pitch and peak at 0.
    if (changed)
        complete = m_average.removeLeaving() && m_average.addEntering(m_normaliseToPeak);
    if (!complete) {
        m_sampleSpan = FrameRange();
        m_peak = 0.0f;
        return;
    }
    // With nothing pending there is no new spectrum and the flag stays false, yet pitch, peak and
    // span are still brought up to date.
    setReady(changed);
    m_value = m_average.meanPitch();
    m_peak = m_average.maxPeak();
    m_sampleSpan = framesOf(columns);
}

// Averages the span frames before end: end 1000 and span 400 cover 600 to 1000. Being incremental,
// a small move of end keeps the columns that both ranges share, unless the data length forces a
// rebuild.
void FreqViewModelLTAS::commitLTAS(int32_t end, int32_t dataLength, int32_t span)
{
    commitChanges(FrameRange(end - span, end), dataLength, true);
}

// Leaves the spectrum untouched unless init was given both an analyzer and analyzerDecibels.
void FreqViewModelLTAS::finalizeLogPowerSpectrum(double* spectrum, int32_t length) const
{
    if (m_analyzerDecibels && m_analyzer)
        m_analyzer->finalizeLogPowerSpectrum(spectrum, length);
}
