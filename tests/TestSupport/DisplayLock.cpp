/*
 * Takes an exclusive flock on a file named for the resource and the display, and holds it until
 * the object goes.
 */
#include "TestSupport/DisplayLock.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// In the run's own runtime folder when it has one.
std::string lockPath(const char* resource)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("DISPLAY");
    std::string path = runtime && *runtime ? runtime : "/tmp";
    path += std::string("/tsv-") + resource + "-";
    // Keeps the name a single path component: display ":0" and resource "clipboard" end in
    // "tsv-clipboard-_0.lock".
    for (const char* c = display ? display : ""; *c; ++c)
        path += (*c == '/' || *c == ':') ? '_' : *c;
    return path + ".lock";
}

} // namespace

// O_CLOEXEC keeps a program that the test starts from inheriting the descriptor, which would hold
// the lock past the destructor.
DisplayLock::DisplayLock(const char* resource)
    : m_fd(::open(lockPath(resource).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (m_fd < 0)
        throw std::runtime_error("cannot open the lock " + lockPath(resource));
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_fd);
            throw std::runtime_error("cannot take the lock " + lockPath(resource));
        }
    }
}

DisplayLock::~DisplayLock()
{
    ::close(m_fd); // releases the lock
}

} // namespace TestSupport
