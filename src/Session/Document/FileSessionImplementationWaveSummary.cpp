#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/DocumentWaveSummary.h"

#include <algorithm>

bool FileSessionImplementation::loadWaveSummary(bool useCacheFiles)
{
    if (!m_waveSummary)
        return true;
    // One summary per stored channel, as the window views read it.
    m_waveSummary->reset(std::max(1, m_primary->getChannelCount()));
    // The cache folder reads a valid file (it refuses one of other audio or a damaged one) and
    // otherwise builds the summary and writes the file.
    if (useCacheFiles && m_cache && m_cache->folder && !m_cache->path.isEmpty())
        return m_cache->folder->loadOrBuild(*m_cache, m_waveSummary->cacheGenerator(), nullptr);
    return m_waveSummary->initialize(nullptr);
}
