#include "Session/Document/LongTermAverageSpectrum.h"

#include "Analysis/Spectrum/FreqViewModelLTAS.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <algorithm>
#include <cmath>

bool LongTermAverageSpectrum::compute(
    WaveViewModelDataSource& source, const Options::AnalyzerData& settings, FrameRange frames)
{
    m_levels.clear();
    m_fftSize = 0;
    m_sampleRate = 0.0;
    m_covered = FrameRange();
    const int rate = source.getSampleRate();
    const int32_t length = source.getLength();
    if (rate <= 0 || length <= 0)
        return false;
    frames = frames.isEmpty() ? FrameRange(0, length) : frames.intersection(FrameRange(0, length));
    if (frames.isEmpty())
        return false;

    FrequencyAnalyzer analyzer;
    analyzer.initializeAnalyzer(rate, settings, true);
    FreqViewModelLTAS average;
    average.init(&source, &analyzer, nullptr, analyzer.framesPerUpdate(), true, true, true);
    const double perSecond = settings.ltasTimeResolution > 0.0 ? settings.ltasTimeResolution : 10.0;
    const int32_t hop = std::max<int32_t>(2, static_cast<int32_t>(std::lround(rate / perSecond)));
    const int32_t window = analyzer.framesPerUpdate();
    average.setFramesPerSlice(hop);
    // Only windows wholly inside the frames count: the grid's windows end at multiples of the hop,
    // and its column mapping would take in a window that starts up to a hop before the range and
    // one that ends up to a hop after it. One frame inward of the exact bounds keeps the mapping's
    // rounding on the inner column.
    const int64_t firstEnd = (int64_t(frames.start) + window + hop - 1) / hop * hop;
    const int64_t lastEnd = int64_t(frames.end) / hop * hop;
    if (firstEnd > lastEnd)
        return false;
    std::vector<float> levels;
    average.setResultIntensity(levels);
    average.commitChanges(
        FrameRange(static_cast<int32_t>(firstEnd - window + 1), static_cast<int32_t>(lastEnd - 1)), length, false);
    if (!average.isReady() || levels.empty())
        return false;
    m_levels = std::move(levels);
    m_fftSize = analyzer.numberOfPoints();
    m_sampleRate = rate;
    m_covered = average.sampleSpan();
    return true;
}
