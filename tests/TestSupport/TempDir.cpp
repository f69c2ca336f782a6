/*
 * Gives tests a scratch folder and helpers that write, read, list and copy whole files. The
 * helpers throw on failure so that a broken setup stops the test, while the destructor drops
 * errors because it must not throw. filesUnder reads through readFile, so two folders can be
 * compared as maps of their bytes.
 */
#include "TestSupport/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace TestSupport {

TempDir::TempDir()
{
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string;
    // afterwards it holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "tsv-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // A folder without the owner's write or search bit can't be emptied, so those bits come back
    // before remove_all.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

void writeFile(const std::filesystem::path& path, const std::string& contents)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), std::streamsize(contents.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = readFile(entry.path());
    return files;
}

void copyFolderWithLinks(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    // Names with the same device and inode are one file; the value is where its first name was
    // copied to.
    std::map<std::pair<dev_t, ino_t>, fs::path> copied;
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            // The iterator yields a folder before its contents, so the target folder exists when
            // its files are copied.
            fs::create_directories(target);
            continue;
        }
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) != 0)
            throw std::runtime_error("cannot read " + entry.path().string());
        // try_emplace keeps an existing entry: if a and b share an inode and a comes first, a is
        // copied and b is linked to that copy.
        const auto [earlier, first] = copied.try_emplace({ info.st_dev, info.st_ino }, target);
        if (first)
            fs::copy_file(entry.path(), target);
        else
            fs::create_hard_link(earlier->second, target);
    }
}

} // namespace TestSupport
