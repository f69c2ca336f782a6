#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Documents/StorePitchSource.h"
#include "Settings/Options/KalventGraphOptions.h"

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

void FileSessionImplementation::invalidateCachesInRange(const FrameRange& range)
{
    m_pitch->updateFrameRange(range);
}

void FileSessionImplementation::rebindPitchSource()
{
    // The old source may be the store a command now holds: no worker may read it any more.
    m_pitch->abortAndWait();
    auto source = std::make_unique<StorePitchSource>(*m_primary);
    m_pitch->setSource(source.get(), false, false);
    m_pitchSource = std::move(source);
}
