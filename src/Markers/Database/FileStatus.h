#pragma once

#include <cstdint>
#include <string>

// An audio file's normalised path (absolute, forward slashes, links not followed) and
// what the disk says of it. A missing file has size 0 and time 0.
struct FileStatus {
    std::string path;
    std::string fileName;
    bool exists = false;
    int64_t size = 0;
    // Modification time in milliseconds since 1970 UTC.
    int64_t lastChange = 0;

    static std::string normalizedPath(const std::string& path);
    static FileStatus of(const std::string& path);
};
