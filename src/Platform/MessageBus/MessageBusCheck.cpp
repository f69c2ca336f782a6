#include "Platform/MessageBus/MessageBusCheck.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Answer = MessageBusCheck::Answer;

const char* const kSessionVariable = "DBUS_SESSION_BUS_ADDRESS";
const char* const kSystemVariable = "DBUS_SYSTEM_BUS_ADDRESS";
// libdbus's own system bus on Debian.
const char* const kSystemBusDefault = "unix:path=/var/run/dbus/system_bus_socket";
// The first bytes of every client: the credentials byte, then a request for the mechanisms, which
// a bus answers with the list.
const char kAskForMechanisms[] = { '\0', 'A', 'U', 'T', 'H', '\r', '\n' };

class Socket {
public:
    Socket()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The socket address of a "unix" entry (path or abstract name); none when the entry names neither
// or the name is too long, as libdbus then refuses the entry.
std::optional<std::pair<sockaddr_un, socklen_t>> unixAddress(DBusAddressEntry* entry)
{
    const char* path = dbus_address_entry_get_value(entry, "path");
    const char* abstract = dbus_address_entry_get_value(entry, "abstract");
    const char* name = path ? path : abstract;
    if (!name)
        return std::nullopt;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract && !path ? 1 : 0; // an abstract name follows a NUL byte
    const size_t length = std::strlen(name);
    if (offset + length >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path + offset, name, length);
    return std::make_pair(address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + length));
}

// Connects within the deadline; nullopt when the socket refuses (libdbus goes on to the next
// entry), false when the listener's queue stayed full until the deadline (a blocking connect, as
// libdbus makes, would wait there).
std::optional<bool> connectBefore(const Socket& socket, const sockaddr_un& address, socklen_t length,
    Clock::time_point deadline)
{
    for (;;) {
        if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return std::nullopt;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// How a connected bus answers the request for its mechanisms: any reply, or a close, within the
// deadline (libdbus fails at once on a close).
Answer answerBefore(const Socket& socket, Clock::time_point deadline)
{
    if (::send(socket.fd(), kAskForMechanisms, sizeof kAskForMechanisms, MSG_NOSIGNAL)
        != static_cast<ssize_t>(sizeof kAskForMechanisms))
        return Answer::Refuses;
    pollfd readable { socket.fd(), POLLIN, 0 };
    for (;;) {
        const int ready = ::poll(&readable, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return ready == 0 ? Answer::Silent : Answer::Refuses;
        char byte = 0;
        const ssize_t got = ::recv(socket.fd(), &byte, 1, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return got > 0 ? Answer::Answers : Answer::Refuses;
    }
}

Answer probeEntry(DBusAddressEntry* entry, Clock::time_point deadline, bool& taken)
{
    taken = false;
    const std::optional<std::pair<sockaddr_un, socklen_t>> address = unixAddress(entry);
    if (!address)
        return Answer::Refuses;
    Socket socket;
    if (socket.fd() < 0)
        return Answer::Refuses;
    const std::optional<bool> connected = connectBefore(socket, address->first, address->second, deadline);
    if (!connected)
        return Answer::Refuses;
    taken = true;
    return *connected ? answerBefore(socket, deadline) : Answer::Silent;
}

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The bus that libdbus takes for the session when no address is set: the user's own socket
// "bus" in the runtime folder. Empty when there is none.
std::string runtimeSessionBus()
{
    const std::string runtime = environmentValue("XDG_RUNTIME_DIR");
    if (runtime.empty())
        return {};
    const std::string path = runtime + "/bus";
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != ::getuid())
        return {};
    char* escaped = dbus_address_escape_value(path.c_str());
    if (!escaped)
        return {};
    std::string address = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return address;
}

std::string boundText(std::chrono::milliseconds bound)
{
    return std::to_string(bound.count()) + " ms";
}

} // namespace

MessageBusCheck::Answer MessageBusCheck::probe(const std::string& address, std::chrono::milliseconds bound)
{
    const Clock::time_point deadline = Clock::now() + bound;
    DBusError error;
    dbus_error_init(&error);
    DBusAddressEntry** entries = nullptr;
    int count = 0;
    if (!dbus_parse_address(address.c_str(), &entries, &count, &error)) {
        dbus_error_free(&error);
        return Answer::Refuses;
    }
    Answer answer = Answer::Refuses;
    for (int i = 0; i < count; ++i) {
        const std::string method = dbus_address_entry_get_method(entries[i]);
        if (method != "unix") {
            // libdbus refuses a kind it does not know and goes on; the kinds it knows are not tried here.
            if (method == "tcp" || method == "nonce-tcp" || method == "unixexec" || method == "autolaunch"
                || method == "launchd") {
                answer = Answer::Unchecked;
                break;
            }
            continue;
        }
        bool taken = false;
        answer = probeEntry(entries[i], deadline, taken);
        if (taken)
            break;
    }
    dbus_address_entries_free(entries);
    return answer;
}

std::vector<std::string> MessageBusCheck::checkBuses(std::chrono::milliseconds bound)
{
    struct Bus {
        const char* name;
        const char* variable;
        std::string address;
        Answer answer = Answer::Refuses;
    };
    Bus session { "session", kSessionVariable, environmentValue(kSessionVariable) };
    if (session.address.empty())
        session.address = runtimeSessionBus();
    Bus system { "system", kSystemVariable, environmentValue(kSystemVariable) };
    if (system.address.empty())
        system.address = kSystemBusDefault;

    std::future<Answer> systemAnswer
        = std::async(std::launch::async, [&system, bound] { return probe(system.address, bound); });
    if (!session.address.empty())
        session.answer = probe(session.address, bound);
    system.answer = systemAnswer.get();

    std::vector<std::string> report;
    if (session.address.empty()) {
        ::setenv(kSessionVariable, kTurnedOffAddress, 1);
        report.push_back("no session bus is set (DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR/bus): none is "
                         "launched, the program runs without one");
    }
    for (const Bus* bus : { &session, &system }) {
        if (bus->address.empty())
            continue;
        const std::string which = std::string("the ") + bus->name + " bus at " + bus->address;
        switch (bus->answer) {
        case Answer::Answers:
            report.push_back(which + " answers");
            break;
        case Answer::Refuses:
            report.push_back(which + " takes no connection: the program runs without it");
            break;
        case Answer::Silent:
            ::setenv(bus->variable, kTurnedOffAddress, 1);
            report.push_back(which + " does not answer within " + boundText(bound)
                + ": the program runs without it");
            break;
        case Answer::Unchecked:
            report.push_back(which + " is not checked (not a Unix socket)");
            break;
        }
    }
    return report;
}
