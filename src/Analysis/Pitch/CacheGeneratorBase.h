#pragma once

#include <QString>

class CacheFileEntryBase;
class WaveViewLoadListener;

// Data that keeps a copy of itself in a file of the cache folder. The cache folder reads the file
// when the entry marks it valid, else lets the generator build its data and saves it afterwards.
// Threads: main thread only.
class CacheGeneratorBase {
public:
    // The cache folder's file kind (1 wave peaks, 2 pitch).
    virtual int cacheKind() const = 0;
    virtual ~CacheGeneratorBase() = default;
    // Builds the data; *deferred tells whether it finishes later in the background (the file is
    // then saved by whoever learns of the end). The listener, when given, hears the progress.
    virtual bool generate(bool* deferred, WaveViewLoadListener* listener) = 0;
    // path is UTF-8. True when the data was taken from the file.
    virtual bool readCacheFile(const char* path) = 0;
    virtual void writeCacheFile(const char* path) = 0;
    // Empty when the entry has no folder.
    virtual QString cacheFilePath(const CacheFileEntryBase& entry) const = 0;
    // Whether the entry's file of this kind is marked valid and exists.
    virtual bool isCacheValid(const CacheFileEntryBase& entry) const = 0;
    virtual void setCacheValid(CacheFileEntryBase& entry, bool valid) = 0;
};
