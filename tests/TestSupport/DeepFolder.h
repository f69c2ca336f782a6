#pragma once

// A folder whose path has an exact length, made of nested folders of at most 200 characters
// each, for tests of paths longer than a library or a buffer takes. Header-only.

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Creates it below base; the path has length characters (base's included).
inline std::filesystem::path makeDeepFolder(const std::filesystem::path& base, size_t length)
{
    std::string path = base.string();
    if (length < path.size() + 2)
        throw std::invalid_argument("makeDeepFolder: base is longer than the path");
    while (path.size() < length) {
        const size_t left = length - path.size();
        size_t part = std::min<size_t>(200, left - 1);
        // Never leave a single character: a folder's name needs "/" and one more.
        if (left - (part + 1) == 1)
            --part;
        path += "/" + std::string(part, 'd');
    }
    std::filesystem::create_directories(path);
    return path;
}

} // namespace TestSupport
