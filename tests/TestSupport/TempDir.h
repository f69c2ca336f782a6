#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace TestSupport {

// A fresh folder under the system temp folder, removed with everything in it
// when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Writes text (or bytes) to a file, creating its folder.
void writeFile(const std::filesystem::path& path, const std::string& contents);
std::string readFile(const std::filesystem::path& path);
// The bytes of every regular file under the folder, by path relative to it.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder);
// Copies the folder as it is now, what a process killed now leaves: files that are hard links of
// one another are linked again in the copy.
void copyFolderWithLinks(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace TestSupport
