#pragma once

#include "AudioFiles/Cache/CacheFileKind.h"

#include <array>
#include <cstdint>
#include <string>

// What the cache database knows of one source file's cache files. The cache owns it;
// CacheFileDB::getCacheFiles fills it. Main thread only.
struct CacheFileRecord {
    enum Kind {
        Uncompressed = CacheUncompressed,
        Peak = CachePeaks,
        Pitch = CachePitch,
        Resampled = CacheResampled,
        KindCount = CacheKindCount
    };

    struct Entry {
        std::string name;
        int64_t size = 0;
    };

    // The source file (UTF-8); replaced by its normalised form.
    std::string path;
    int64_t fileId = -1;
    // The file's size and modification time match the stored ones.
    bool unchanged = false;
    std::array<Entry, KindCount> entries;

    // Also clears the entries.
    void setFile(int64_t id, bool isUnchanged)
    {
        fileId = id;
        unchanged = isUnchanged;
        entries = {};
    }
};
