#pragma once

#include <cstdint>
#include <string>

// One audio file of a document recorded for restoring.
struct SessionFileEntry {
    int32_t filenumber = 0;
    std::string fullpath;
    bool isTemp = false;
};
