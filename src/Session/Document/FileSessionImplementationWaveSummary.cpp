#include "Session/Document/FileSessionImplementation.h"

#include "Analysis/Pitch/PitchCache.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/DocumentWaveSummary.h"

#include <algorithm>

bool FileSessionImplementation::loadWaveSummary(bool useCacheFiles, WaveViewLoadListener* listener)
{
    if (!m_waveSummary)
        return true;
    // One summary per stored channel, as the window views read it.
    const int channels = std::max(1, m_primary->getChannelCount());
    m_waveSummary->reset(channels);
    // The cache folder reads a valid file (it refuses one of other audio or a damaged one) and
    // otherwise builds the summary and writes the file; a cancelled build writes none.
    const bool built = useCacheFiles && m_cache && m_cache->folder && !m_cache->path.isEmpty()
        ? m_cache->folder->loadOrBuild(*m_cache, m_waveSummary->cacheGenerator(), listener)
        : m_waveSummary->initialize(listener);
    if (!built)
        m_waveSummary->reset(channels); // no half-built summary for the views
    return built;
}

void FileSessionImplementation::invalidateCachesInRange(const FrameRange& range)
{
    m_recordingCache.reset();
    if (m_waveSummary)
        m_waveSummary->framesChanged(range);
    m_pitch->updateFrameRange(range);
}

void FileSessionImplementation::refreshCachesAfterRangeChange(const FrameRange& range, int32_t newLength)
{
    // The store's end is the document's before the summary reads it.
    m_primary->setMinimumEndFrame(documentLength());
    m_recordingCache.reset();
    if (m_waveSummary) {
        if (range.isEmpty())
            m_waveSummary->framesInserted(FrameRange(range.start, range.start + newLength));
        else if (newLength == 0)
            m_waveSummary->framesRemoved(range);
        else
            m_waveSummary->rangeReplaced(range, newLength);
    }
    // Everything after the range has moved.
    m_pitch->invalidateFrom(range.start);
    adjustOtherWindowsAfterEdit(range, newLength, false);
}

void FileSessionImplementation::refreshCachesAfterCrop(const FrameRange& range)
{
    m_primary->setMinimumEndFrame(documentLength());
    m_recordingCache.reset();
    if (m_waveSummary)
        m_waveSummary->croppedTo(range);
    m_pitch->recalculate(false, true);
    adjustOtherWindowsAfterEdit(range, 0, true);
}
