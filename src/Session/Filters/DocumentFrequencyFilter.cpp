// The document's frequency filtering of track 0: the spectral filter, the filtered source that
// stands for track 0 in the analysis and in what the player streams, and their upkeep.
#include "Session/Document/FileSessionImplementation.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Filters/SpectralFilter.h"
#include "Audio/Playback/StreamFilterCache.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Filters/FilteredStreamSource.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds of filtered audio the source keeps.
constexpr int32_t kFilteredSeconds = 60;
constexpr int32_t kSmallestFilter = 256;
constexpr int32_t kLargestFilter = 65536;

// The option's size as the power of two the filter uses, within the sizes it is offered in.
int32_t filterSize(int option)
{
    int32_t size = kSmallestFilter;
    while (size < option && size < kLargestFilter)
        size *= 2;
    return size;
}

// What changes the sound at once: the bands that count and the kind of filter. A band's edges
// moved change it gradually.
int filterShape(const FrequencyFilterData& filters)
{
    const auto counting = std::count_if(filters.filters.begin(), filters.filters.end(),
        [&](const FrequencyFilter& filter) { return filters.counts(filter); });
    return static_cast<int>(counting) * 4 + (filters.inclusive ? 2 : 0) + (filters.useCurve ? 1 : 0);
}

} // namespace

FrequencyFilterData* FileSessionImplementation::sliderFilters()
{
    return m_sliders ? m_sliders->frequencyFilters() : nullptr;
}

void FileSessionImplementation::stopWindowAnalysis()
{
    for (SessionHandle* window : m_windows)
        window->viewData().stopUpdateThreads();
}

void FileSessionImplementation::recomputeWindowAnalysis()
{
    for (SessionHandle* window : m_windows)
        if (const auto& recompute = window->viewData().recomputeAnalysis)
            recompute();
}

int32_t FileSessionImplementation::frequencyFilterFftSize() const
{
    return m_spectralFilter ? m_spectralFilter->fftSize() : 0;
}

bool FileSessionImplementation::filterFitsOptions() const
{
    return !m_spectralFilter
        || (m_spectralFilter->fftSize() == filterSize(m_engine.getOptions().frequencyFilterSize)
            && m_spectralFilter->samplingRate() == static_cast<int32_t>(m_primary->getSampleRate()));
}

void FileSessionImplementation::followFilterOptions(SessionHandle& window)
{
    if (!filterFitsOptions())
        updateFrequencyFilters(window);
}

void FileSessionImplementation::updateFrequencyFilters(SessionHandle& window)
{
    FrequencyFilterData* filters = sliderFilters();
    // A new size or, after another file, a new rate needs a new filter.
    if (!filterFitsOptions())
        removeFrequencyFilter();
    const bool on = filters && filters->active && !filters->filters.empty();
    if (on) {
        if (m_filtered)
            applyFrequencyFilterSettings(window);
        else
            installFrequencyFilter(window);
    } else if (m_filtered) {
        removeFrequencyFilter();
    }
    if (filters)
        filters->updateHasEnabledFilters();
}

void FileSessionImplementation::installFrequencyFilter(SessionHandle& window)
{
    const int rate = static_cast<int>(m_primary->getSampleRate());
    if (rate <= 0 || !sliderFilters())
        return;
    stopWindowAnalysis();
    const Options::KalventGraphOptions& options = m_engine.getOptions();
    auto filter = std::make_unique<SpectralFilter>(rate, filterSize(options.frequencyFilterSize));
    auto filtered = std::make_unique<StreamFilterCache>(&m_primarySource, filter.get(), kFilteredSeconds * rate, true);
    filtered->setCrossfadeLength(
        static_cast<int32_t>(std::lround(std::max(0, options.fadeInOutTimeMs2) / 1000.0 * rate)));
    // Filtering from its first frame: playback may fade over to it as soon as it is the source.
    filtered->setFilter(*sliderFilters(), window.selection());
    m_heardFilterShape = filterShape(*sliderFilters());
    auto stream = std::make_unique<FilteredStreamSource>(*filtered, m_primarySource);
    // The old objects (none on a first install) go at the end of this scope, after the mix that
    // may read them was rebuilt: the stream first, the filter last.
    m_spectralFilter.swap(filter);
    m_filtered.swap(filtered);
    m_filteredStream.swap(stream);
    Logger::logf(3, "frequency filter on (size %i) for '%s'", m_spectralFilter->fftSize(),
        displayName().toUtf8().constData());
    rebuildAnalysisSource();
    rebindPitchSource();
    applyFrequencyFilterSettings(window);
}

void FileSessionImplementation::removeFrequencyFilter()
{
    if (!m_filtered && !m_spectralFilter)
        return;
    stopWindowAnalysis();
    std::unique_ptr<SpectralFilter> filter = std::move(m_spectralFilter);
    std::unique_ptr<StreamFilterCache> filtered = std::move(m_filtered);
    std::unique_ptr<FilteredStreamSource> stream = std::move(m_filteredStream);
    m_heardFilterShape = -1;
    Logger::logf(3, "frequency filter off for '%s'", displayName().toUtf8().constData());
    rebuildAnalysisSource();
    recomputeWindowAnalysis();
    // The pitch of what was filtered is computed again from the unfiltered track.
    rebindPitchSource();
    recomputePitchOver(filtered ? filtered->filterRange() : FrameRange());
}

void FileSessionImplementation::applyFrequencyFilterSettings(SessionHandle& window)
{
    FrequencyFilterData* filters = sliderFilters();
    if (!m_filtered || !filters)
        return;
    // No worker result from the old bands may merge after the new ones are in place.
    m_pitch->abortAndWait();
    // A band added or removed, or another kind of filter, changes what is heard at once: playback
    // fades out before the change and in after it, as for a lane switched.
    const int shape = filterShape(*filters);
    const bool audible = shape != m_heardFilterShape;
    if (audible)
        m_engine.onPlaybackSourceChanging(*m_primary);
    m_filtered->setFilter(*filters, window.selection());
    m_heardFilterShape = shape;
    if (audible)
        m_engine.onPlaybackSourceChanged(*m_primary);
    recomputeWindowAnalysis();
    recomputePitchOver(window.selection());
}

PlaybackDataSource* FileSessionImplementation::playbackSourceFor(SessionHandle& window)
{
    if (m_filteredStream)
        followFilterRange(window);
    // What is heard is what the windows analyse: the mix of the active tracks when more than the
    // first one plays, else the filtered first track; null leaves the engine to read the store.
    if (m_mixed)
        return m_mixed.get();
    return m_filteredStream.get();
}

void FileSessionImplementation::followFilterRange(SessionHandle& window)
{
    const FrameRange before = m_filtered->filterRange();
    const FrameRange& selection = window.selection();
    if (m_filtered->setFilterRange(selection)) {
        recomputeWindowAnalysis();
        // What left the range and what entered it; an empty range filters all of the document.
        FrameRange changed;
        if (!before.isEmpty() && !selection.isEmpty()) {
            changed = before;
            changed.unite(selection);
        }
        recomputePitchOver(changed);
    }
}
