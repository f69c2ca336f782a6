#pragma once

#include <string>
#include <vector>

// A place where a higher layer installs what a lower one declares for it: a host, a source, a
// registered window. The file that keeps a point's pointer also defines one InstallationPoint
// beside it, so that every point linked into a program is listed and the program's start-up can
// be checked to leave none of them empty.
//
// Threads: points are made during static initialisation and live until the process ends; the
// list is read on the main thread.
class InstallationPoint {
public:
    using Check = bool (*)();

    // Joins the list; installed answers whether something is installed now.
    InstallationPoint(const char* name, Check installed);
    InstallationPoint(const InstallationPoint&) = delete;
    InstallationPoint& operator=(const InstallationPoint&) = delete;

    const char* name() const { return m_name; }
    bool isInstalled() const { return m_installed(); }

    // Every point of the program, in the order they were made.
    static const std::vector<const InstallationPoint*>& all();
    // The names of the points that nothing is installed at now.
    static std::vector<std::string> uninstalledNames();

private:
    static std::vector<const InstallationPoint*>& list();

    const char* m_name;
    Check m_installed;
};
