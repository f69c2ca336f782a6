/*
 * Listens on a Unix socket and, unless connections are to be left waiting, accepts them on a
 * thread that polls the listener together with a stop pipe. The constructor has both descriptors
 * ready before that thread starts. The destructor wakes and joins the thread before it closes
 * anything, which is why the connection list needs no lock.
 */
#include "TestSupport/SilentSocketServer.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace TestSupport {

namespace {

bool isAbstract(const std::string& name)
{
    return !name.empty() && name.front() == '@';
}

} // namespace

SilentSocketServer::SilentSocketServer(const std::string& name, Behaviour behaviour)
    : m_name(name)
    , m_behaviour(behaviour)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // An abstract name is marked by a leading zero byte: "@bus" becomes that byte and "bus", 4
    // bytes in all.
    const std::string bytes = isAbstract(name) ? std::string(1, '\0') + name.substr(1) : name;
    if (bytes.size() >= sizeof(address.sun_path))
        throw std::runtime_error("socket name too long: " + name);
    std::memcpy(address.sun_path, bytes.data(), bytes.size());
    // A socket file left by an earlier run would make bind fail with "address in use".
    if (!isAbstract(name))
        std::filesystem::remove(name);
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The exact length matters for abstract names, where trailing zero bytes would count as part
    // of the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + bytes.size());
    // A queue of one: a server that never takes fills it with its first client.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(m_listener, behaviour == Behaviour::NeverTakes ? 0 : 16) != 0 || ::pipe2(m_stop, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot listen at " + name + ": " + std::strerror(errno));
    if (behaviour != Behaviour::NeverTakes)
        m_thread = std::thread([this] { serve(); });
}

SilentSocketServer::~SilentSocketServer()
{
    if (m_thread.joinable()) {
        // The byte makes the pipe readable, which ends a poll that otherwise waits without limit.
        const char stop = 0;
        (void)!::write(m_stop[1], &stop, 1);
        m_thread.join();
    }
    for (int fd : m_connections)
        ::close(fd);
    for (int fd : { m_listener, m_stop[0], m_stop[1] }) {
        if (fd >= 0)
            ::close(fd);
    }
    if (!isAbstract(m_name)) {
        std::error_code ignored;
        std::filesystem::remove(m_name, ignored);
    }
}

std::string SilentSocketServer::address() const
{
    return isAbstract(m_name) ? "unix:abstract=" + m_name.substr(1) : "unix:path=" + m_name;
}

int SilentSocketServer::taken() const
{
    return m_taken.load();
}

void SilentSocketServer::serve()
{
    pollfd fds[2] = { { m_listener, POLLIN, 0 }, { m_stop[0], POLLIN, 0 } };
    for (;;) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // Stop is looked at before the listener, so waiting clients cannot delay the shutdown.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Connections closed at once are counted too.
        ++m_taken;
        if (m_behaviour == Behaviour::ClosesAtOnce)
            ::close(connection);
        else
            m_connections.push_back(connection);
    }
}

} // namespace TestSupport
