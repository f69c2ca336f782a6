#pragma once

#include "AudioFiles/Cache/CacheFileKind.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

class CacheFileDB;
class CacheFileEntry;
class CacheGeneratorBase;
class MediaProgressListener;
class QFile;
class WaveViewLoadListener;
namespace Options {
class KalventGraphOptions;
}

// The cache folder of the engine: rebuildable data kept per source file (uncompressed WAV
// copies of compressed and video sources, wave peaks, pitch caches, resampled copies) and the
// temp folder inside it. The folder lies in a folder of the user's own ("wendo-tqx-Cache/"
// under the parent folder, or under the user's private base when no parent or the shared
// system temporary folder is given).
// Threads: main thread only. Owned by the engine; it must outlive every CacheFileEntry made
// with it, which register themselves while they live.
class AudioCacheFolder {
public:
    // Decodes a source into a WAV file itself: (source, destination, listener, comment out,
    // duration out) -> success.
    using Converter = std::function<bool(const QString& source, const QString& destination,
        MediaProgressListener* listener, std::string* comment, double* duration)>;

    AudioCacheFolder(Options::KalventGraphOptions* options, CacheFileDB* database);
    AudioCacheFolder(const AudioCacheFolder&) = delete;
    AudioCacheFolder& operator=(const AudioCacheFolder&) = delete;

    void setParentFolder(const QString& folder);
    // Ends with a slash.
    QString cacheFolder();
    QString tempFolder();
    CacheFileDB* database() const { return m_database; }

    // Removes the cache folder and its records, except the files that live entries name (open
    // documents still read them).
    void clearCache();
    // Keeps the cache files of the sources used most recently and of live entries; removes
    // the other files with our own names. Files of other names are left alone.
    void prune();

    void makeCacheFileName(CacheFileEntry& entry, QString& name, int kind, const QString& suffix);
    // Whether makeCacheFileName made the name for the entry, the kind and the suffix.
    bool isCacheFileName(const CacheFileEntry& entry, const QString& name, int kind, const QString& suffix);
    bool assignCacheFileNames(CacheFileEntry& entry);
    // A source with pictures on a time line gets its sound placed on that time line, as ffmpeg
    // places its streams against each other: silence before a sound that starts after the
    // pictures' time 0, a trim of one that starts before it. Its copy's name carries
    // kPlacedSoundSuffix, so that a copy decoded without the placement is not used again.
    bool prepareUncompressed(CacheFileEntry& entry, MediaProgressListener* listener, bool* hasVideo,
        uint32_t* videoWidth, uint32_t* videoHeight, std::string* comment, double* duration,
        const Converter& converter = {});
    // timedPicture: the source's sound is placed on its pictures' time line, which only ffmpeg
    // reads, so the other decoders are left out.
    bool convertToWav(CacheFileEntry& entry, MediaProgressListener* listener, std::string* comment,
        double* durationOut, const Converter& converter, const QString& destination, double duration,
        bool timedPicture = false);
    bool decodeWithSoundFile(const QString& source, const QString& destination,
        MediaProgressListener* listener, std::string* comment, uint32_t* bitDepth);
    bool registerUncompressedCopy(CacheFileEntry& entry);
    // isCancelled, when given, is asked after a build that finished at once.
    bool loadOrBuild(CacheFileEntry& entry, CacheGeneratorBase& generator, WaveViewLoadListener* listener,
        const std::function<bool()>& isCancelled = {});
    void saveBuilt(CacheFileEntry& entry, CacheGeneratorBase& generator);
    static bool deleteFile(QFile& file);
    static bool deleteFile(const QString& path);
    // The source id in a cache file's name; -1 when the name is not one of ours.
    static int64_t cacheFileNumber(const QString& name);
    // The name suffix of the copy of a video's sound placed on the video's time line.
    static constexpr const char* kPlacedSoundSuffix = "_av";
    // The ffmpeg arguments of that placement.
    static QStringList placedSoundArguments();

    // CacheFileEntry's registration.
    void entryCreated(const CacheFileEntry* entry) { m_entries.insert(entry); }
    void entryDestroyed(const CacheFileEntry* entry) { m_entries.erase(entry); }

private:
    // Finds or makes the source's record: the normalised path, its id, whether it is unchanged
    // and the recorded cache files, each checked by CacheFileEntry::setCacheName.
    void lookupCacheFiles(CacheFileEntry& entry);
    bool isNamedByLiveEntry(const QString& name) const;
    bool ensureCacheFolder();
    // The bare name of the entry's cache file of the kind, with "XXXXXX" for its unique part.
    QString cacheFileTemplate(const CacheFileEntry& entry, int kind, const QString& suffix);
    // A video's copy decoded before its sound was placed goes, with what was built from that
    // sound, and the copy gets a name of the placed kind.
    void dropUnplacedCopy(CacheFileEntry& entry);
    void writeBuilt(CacheFileEntry& entry, CacheGeneratorBase& generator, const QString& path);
    QString findCompanionAudio(const CacheFileEntry& entry) const;

    Options::KalventGraphOptions* m_options;
    CacheFileDB* m_database;
    QString m_parentFolder;
    QString m_cacheFolderPath;
    std::set<const CacheFileEntry*> m_entries;
};
