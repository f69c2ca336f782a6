#include "Session/Document/FileSessionImplementation.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Audio/Playback/StreamFilterCache.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Documents/StorePitchSource.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Filters/FilteredPitchSource.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <algorithm>
#include <utility>

namespace {

// A filter added without a frequency and without a pitch to take.
constexpr double kDefaultFilterHertz = 200.0;
// Pixels of the axis a filter is sized on while the window's axis has none.
constexpr int kFallbackAxisPixels = 512;

} // namespace

void FileSessionImplementation::startPitchTrack(bool useCacheFiles)
{
    const Options::KalventGraphOptions& options = m_engine.getOptions();
    // The workers take the new parameters only while idle.
    m_pitch->abortAndWait();
    m_pitch->setUp(options.analyzerData, options.vibratoDisplaySettings, true);
    // A cache file made for other audio or settings is refused and the track computed anew; the
    // cache folder builds in the background then, and the file is saved when the track is done.
    if (useCacheFiles && m_cache && m_cache->folder && !m_cache->path.isEmpty()
        && m_cache->folder->loadOrBuild(*m_cache, *m_pitch, nullptr))
        return;
    // Without audio there is nothing to wait for: no background update, no busy indicator.
    m_pitch->recalculate(false, m_primary->getEndFrame() > 0);
}

void FileSessionImplementation::followPitchSettings()
{
    const Options::KalventGraphOptions& options = m_engine.getOptions();
    if (!m_pitch->isSetUpFor(options.analyzerData, options.vibratoDisplaySettings))
        startPitchTrack(false);
}

void FileSessionImplementation::followStoreRate(FileSessionViewData* window)
{
    const auto rate = static_cast<int>(m_primary->getSampleRate());
    for (SessionHandle* each : m_windows)
        each->viewData().timeLine().setSampleRate(rate);
    if (window)
        window->timeLine().setSampleRate(rate);
    if (!m_pitch->isSetUpForSourceRate())
        startPitchTrack(false);
}

void FileSessionImplementation::resumePitchTrack()
{
    // Which slices were done is not known here: the whole track, so that none stays empty.
    recomputePitchOver(FrameRange());
}

void FileSessionImplementation::pausePitchJobs()
{
    m_pitchPaused = m_pitchPaused || m_pitch->isUpdating();
    m_pitch->abortAndWait();
}

void FileSessionImplementation::resumePausedPitch()
{
    if (std::exchange(m_pitchPaused, false))
        resumePitchTrack();
}

void FileSessionImplementation::rebindPitchSource()
{
    // The old source may be the store a command now holds, or a filter on its way out: no worker
    // may read it any more.
    m_pitch->abortAndWait();
    std::unique_ptr<PitchAudioSource> source;
    if (m_filtered)
        source = std::make_unique<FilteredPitchSource>(*m_filtered, m_primarySource);
    else
        source = std::make_unique<StorePitchSource>(*m_primary);
    // The filtered stream is dear to read: the views' requests compute only what they show.
    m_pitch->setSource(source.get(), m_filtered != nullptr, false);
    m_pitchSource = std::move(source);
}

void FileSessionImplementation::recomputePitchOver(const FrameRange& frames)
{
    m_pitch->updateFrameRange(frames.isEmpty() ? FrameRange(0, m_primary->getEndFrame()) : frames);
}

double FileSessionImplementation::windowPitch(FileSessionViewData& window)
{
    const FrameRange& selection = window.timeLine().selection();
    if (!selection.isEmpty())
        return std::max(0.0, m_pitch->medianPitch(selection));
    double pitch = 0.0;
    double mean = 0.0;
    // Nothing is written where the track has no slice.
    m_pitch->pitchAndMeanAt(window.timeLine().playbackCursorFrame(), &pitch, &mean);
    if (mean > 0.0)
        return mean;
    return pitch > 0.0 ? pitch : 0.0;
}

bool FileSessionImplementation::addFrequencyFilter(FileSessionViewData& window, double frequency)
{
    FrequencyFilterData* filters = sliderFilters();
    if (!filters)
        return false;
    if (frequency == 0.0) {
        frequency = windowPitch(window);
        if (!(frequency > 0.0))
            frequency = kDefaultFilterHertz;
    }
    LinLogConverter axis = window.drawTables.axis(0);
    if (axis.pixelLength() < 1.0)
        axis.setPixelSize(kFallbackAxisPixels);
    filters->addFilterAt(axis, frequency);
    return true;
}
