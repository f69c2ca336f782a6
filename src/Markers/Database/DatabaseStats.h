#pragma once

#include <cstdint>
#include <string>

// The size of the marker database, for its clean-up.
struct DatabaseStats {
    int64_t fileCount = 0;
    // Files with more than their description marker, or with a text that is not blank.
    int64_t annotatedFileCount = 0;
    int64_t markerCount = 0;
    int64_t databaseBytes = 0;
};

// A file of the clean-up listing.
struct FilePathEntry {
    int64_t fileId = 0;
    std::string fullpath;
    bool annotated = false;
};
