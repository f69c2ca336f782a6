#pragma once

// The places of the long-name tests: file names as long as the file system allows, one of them
// multibyte, and a short name in a folder whose path has 3,004 characters.

#include <cstddef>
#include <ostream>
#include <string>

namespace LongPlaces {

struct Place {
    const char* name;
    size_t folderLength; // 0: a folder of the world's own
    std::string fileStem;
};

inline void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.name;
}

inline const Place places[] = {
    { "LongName", 0, std::string(246, 'n') },
    { "LongMultibyteName", 0, "ä" + std::string(244, 'm') },
    { "DeepFolder", 3004, "voice" },
};

} // namespace LongPlaces
