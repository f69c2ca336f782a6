#pragma once

#include "Analysis/Pitch/CacheFileEntryBase.h"
#include "AudioFiles/Cache/CacheFileKind.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>

class AudioCacheFolder;
class CacheFileDB;
class QFile;

// One source file's cache record: the bare names of its cache files, which of them are usable,
// and its row in the cache database. Held by its document, handed to the audio store.
// Threads: main thread only. The folder and database are not owned and outlive the entry; the
// entry tells the folder while it lives, so that clearing the cache spares the files it names.
class CacheFileEntry : public CacheFileEntryBase {
public:
    CacheFileEntry(const QString& sourcePath, AudioCacheFolder* cacheFolder, CacheFileDB* cacheDatabase);
    CacheFileEntry(const std::string& sourcePath, AudioCacheFolder* cacheFolder, CacheFileDB* cacheDatabase)
        : CacheFileEntry(QString::fromStdString(sourcePath), cacheFolder, cacheDatabase)
    {
    }
    CacheFileEntry(const char* sourcePath, AudioCacheFolder* cacheFolder, CacheFileDB* cacheDatabase)
        : CacheFileEntry(QString::fromUtf8(sourcePath), cacheFolder, cacheDatabase)
    {
    }
    CacheFileEntry(const CacheFileEntry&) = delete;
    CacheFileEntry& operator=(const CacheFileEntry&) = delete;
    ~CacheFileEntry() override;

    // A fresh entry for another source with the same folder and database.
    void resetTo(const QString& sourcePath);

    bool isUncompressedValid() const { return isKindValid(CacheUncompressed); }
    bool isPeakValid() const { return isKindValid(CachePeaks); }
    bool isPitchValid() const { return isKindValid(CachePitch); }
    bool isResampledValid() const { return isKindValid(CacheResampled); }
    bool isKindValid(int kind) const;

    QString uncompressedPath() const { return kindPath(CacheUncompressed); }
    QString peakPath() const { return kindPath(CachePeaks); }
    QString pitchPath() const { return kindPath(CachePitch); }
    QString resampledPath() const { return kindPath(CacheResampled); }
    QString kindPath(int kind) const;

    QString newUncompressedPath();
    QString newResampledPath(int rate);
    void setResampledSize(int64_t size);
    void markAccessed();
    void restampSource();
    // The database lookup's report of a recorded file of the kind.
    void setCacheName(int kind, const QString& name, int64_t storedSize);
    void clearCacheNames();

    // CacheFileEntryBase.
    QString cacheFolderPath() const override;
    int64_t fileId() const override { return id; }
    bool isSourceUnchanged() const override { return sourceUnchanged; }
    QString cacheName(int kind) const override;
    bool isValid(int kind) const override;
    void setValid(int kind, bool flag) override;

    QString path;
    QString audioPath;
    int64_t id = -1;
    bool sourceUnchanged = false;
    bool sourceRewritten = false;
    bool keepExisting = false;
    std::array<QString, CacheKindCount> names;
    uint32_t bitDepth = 0;
    std::array<bool, CacheKindCount> valid {};
    AudioCacheFolder* folder;
    CacheFileDB* database;
};
