#pragma once

#include <QString>

#include <cstdint>

// What a cache generator reads and marks of one source file's cache record. The cache folder's
// entry implements it; kinds are the cache folder's file kinds (2: pitch cache).
// Threads: main thread only, like the cache folder.
class CacheFileEntryBase {
public:
    virtual ~CacheFileEntryBase() = default;

    // The cache folder path, ending with a slash; empty when the entry has no folder.
    virtual QString cacheFolderPath() const = 0;
    // The source's number in the cache database; -1 until it is known.
    virtual int64_t fileId() const = 0;
    // Whether the source is known to be unchanged since its cache files were made.
    virtual bool isSourceUnchanged() const = 0;
    // The bare file name of the cache file of a kind; empty when none was made.
    virtual QString cacheName(int kind) const = 0;
    virtual bool isValid(int kind) const = 0;
    virtual void setValid(int kind, bool valid) = 0;
};
