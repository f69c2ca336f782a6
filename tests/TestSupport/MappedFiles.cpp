/*
 * Reads the kernel's list of a process's mappings into distinct paths, in order of first
 * appearance, from which the plug-in query picks by folder; a list that cannot be opened gives no
 * paths.
 */
#include "TestSupport/MappedFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace TestSupport {

std::vector<std::string> mappedFiles(const std::string& process)
{
    std::vector<std::string> files;
    std::ifstream maps("/proc/" + process + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // address perms offset device inode path
        std::istringstream fields(line);
        std::string address, perms, offset, device, inode, path;
        fields >> address >> perms >> offset >> device >> inode;
        // Takes the rest of the line, so that a path with spaces stays whole.
        std::getline(fields >> std::ws, path);
        // Anonymous mappings have no path, and entries such as [heap] no leading slash.
        if (!path.empty() && path.front() == '/' && std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(path);
    }
    return files;
}

std::vector<std::string> qtMultimediaPlugins(const std::string& process)
{
    std::vector<std::string> plugins;
    for (const std::string& path : mappedFiles(process))
        if (path.find("/plugins/multimedia/") != std::string::npos)
            plugins.push_back(path);
    return plugins;
}

} // namespace TestSupport
