// FileManager's opening of sources that libsndfile cannot read in place, through the cache.
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <cmath>

// Starts from Failed and upgrades the result only on proof: Converted needs both a prepared copy
// and one that checkSoundFile accepts. The video fields may be filled in even when preparing
// fails, which is what lets a source without usable audio become SilentVideo below.
FileManager::CacheOpening FileManager::openThroughCache(const std::string& path, CacheFileEntry* cache,
    MediaProgressListener* listener, const AudioCacheFolder::Converter& converter)
{
    CacheOpening cached;
    cached.result = CacheOpening::Failed;
    if (cache == nullptr || cache->folder == nullptr)
        return cached;
    if (cache->path.isEmpty())
        cache->path = QString::fromStdString(path);
    std::string comment;
    const bool prepared = cache->folder->prepareUncompressed(*cache, listener, &cached.hasVideo,
        &cached.videoWidth, &cached.videoHeight, &comment, &cached.duration, converter);
    if (prepared) {
        const std::string copy = cache->uncompressedPath().toStdString();
        if (checkSoundFile(copy, nullptr, &cached.writable)) {
            cached.result = CacheOpening::Converted;
            cached.copyPath = copy;
            cached.sourceBits = cache->bitDepth;
            return cached;
        }
    }
    // The comparisons with the duration also turn away NaN, and the upper limit is the largest
    // int32_t.
    if (cached.hasVideo && cached.duration > 0.0 && cached.duration <= 2147483647.0)
        cached.result = CacheOpening::SilentVideo;
    return cached;
}

void FileManager::adoptCacheOpening(const CacheOpening& cached)
{
    m_hasVideo = cached.hasVideo;
    m_videoWidth = cached.videoWidth;
    m_videoHeight = cached.videoHeight;
    m_sourceBits = cached.sourceBits;
}

bool FileManager::openSilentVideo(const std::string& path, const CacheOpening& cached)
{
    // Held to the end, so other users of this mutex never see the manager between the reset and
    // the new silent track.
    QMutexLocker lock(&m_mutex);
    reset(false);
    adoptCacheOpening(cached);
    m_documentPath = path;
    if (!createRecordingFile())
        return false;
    // Part frames round up: 2.5 s at 44100 Hz gives 110250. The clamp comes before the cast
    // because converting an out-of-range double is undefined; 50000 s at 48000 Hz would be
    // 2400000000 frames and becomes 2147483647.
    const double frames = std::ceil(cached.duration * getSampleRate());
    m_dataManager.resetToFile(getRecordingFileNumber(), static_cast<int32_t>(std::min(frames, 2147483647.0)));
    m_openedDocument = true;
    Logger::logf(3, "Opened video %s with a silent track", path.c_str());
    return true;
}
