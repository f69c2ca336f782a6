#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Test processes that run side by side share one X display and so one clipboard: a test that
// uses the clipboard holds this lock, one per display, for as long as it runs.
class ClipboardTestLock {
public:
    ClipboardTestLock()
    {
        const char* display = std::getenv("DISPLAY");
        std::string name = "/tmp/tsv-clipboard-tests";
        for (const char* c = display != nullptr ? display : ""; *c != '\0'; ++c)
            name += (*c == ':' || *c == '/') ? '_' : *c;
        m_fd = ::open((name + ".lock").c_str(), O_CREAT | O_RDWR, 0600);
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~ClipboardTestLock()
    {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    ClipboardTestLock(const ClipboardTestLock&) = delete;
    ClipboardTestLock& operator=(const ClipboardTestLock&) = delete;

private:
    int m_fd = -1;
};
