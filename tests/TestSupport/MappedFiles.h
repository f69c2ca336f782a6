#pragma once

// The files a process has mapped, shared libraries and plug-ins among them, as /proc/<pid>/maps
// lists them; "self" is the calling process.

#include <string>
#include <vector>

namespace TestSupport {

std::vector<std::string> mappedFiles(const std::string& process = "self");
// Those of Qt's multimedia back ends: the plug-ins of Qt's "multimedia" plug-in folder.
std::vector<std::string> qtMultimediaPlugins(const std::string& process = "self");

} // namespace TestSupport
