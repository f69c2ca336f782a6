#pragma once

#include "AudioFiles/Cache/CacheFileRecord.h"

#include <cstdint>
#include <set>
#include <string>

// The records of the cache files of each source file, kept by the marker database, which
// implements this. Every operation returns its failure value when there is no database.
// Threads: main thread only.
class CacheFileDB {
public:
    virtual ~CacheFileDB() = default;

    virtual bool isOpen() const = 0;
    // Fills the record; true when the file was already known. An unknown file is
    // registered and gets unchanged true and empty entries.
    virtual bool getCacheFiles(CacheFileRecord& record) = 0;
    virtual bool setCacheFileName(int64_t fileId, const std::string& name, int kind) = 0;
    // Stores the file's present size and modification time; true when the stored ones now
    // match the file on disk.
    virtual bool updateFile(int64_t fileId) = 0;
    // After the program rewrote the file: stores its new size and time and marks its
    // caches to be made anew. Whether the file exists.
    virtual bool restampRewrittenFile(const std::string& path) = 0;
    // The count most recently used files with caches, and every file that a running
    // instance has open; true when the set is not empty.
    virtual bool getMostRecentFiles(uint32_t count, std::set<int64_t>& fileIds) = 0;
    virtual bool updateCacheFileSize(int64_t fileId, int kind, int64_t size) = 0;
    virtual bool clearCacheFilesTable() = 0;
    virtual bool markFileAccessed(int64_t fileId) = 0;
};
