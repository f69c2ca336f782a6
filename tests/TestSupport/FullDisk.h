#pragma once

// Disks that fill at a chosen point, for tests of writers that must fail whole and lose nothing.
//
// FileSizeLimit lowers this process's RLIMIT_FSIZE, with SIGXFSZ ignored, so that write(2) past the
// size fails with EFBIG ("File too large") in every file the process writes; it needs no root.
// SmallDisk mounts a tmpfs of a chosen size on a fresh folder, so that writes there fail with
// ENOSPC ("No space left on device"); it needs the right to mount (root in a mount-capable
// machine) and reports in available() whether it got one. Both undo themselves when they go.
// Header-only so that any suite can use them. Threads: the limit is process-wide.

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace TestSupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before {};
    void (*m_signalBefore)(int) = SIG_DFL;
};

class SmallDisk {
public:
    // A tmpfs of the size (rounded up to whole pages by the kernel) on a new folder of the name
    // under parent.
    SmallDisk(const std::filesystem::path& parent, uint64_t bytes, const std::string& name = "small-disk")
        : m_path(parent / name)
    {
        std::error_code error;
        std::filesystem::create_directories(m_path, error);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        m_mounted = !error && ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return m_mounted; }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
};

} // namespace TestSupport
