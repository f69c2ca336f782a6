/*
 * Speaks JSON-RPC 2.0 over a Unix stream socket, one compact JSON object per line. Requests are
 * numbered by a counter that runs on across connections, and a reply is matched by that number.
 * Received bytes gather in m_pending until a newline completes a line; call() and
 * repliesUntilClosed() take lines out, while replied() only looks at them. Nothing can be sent
 * before connect() has succeeded.
 */
#include "RemoteClient.h"

#include "Polling.h"

#include <QJsonDocument>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

RemoteClient::~RemoteClient()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool RemoteClient::connect(const std::filesystem::path& socket, std::chrono::milliseconds deadline)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    // The terminating zero needs room too: with the 108 bytes of sun_path on Linux, 107 characters
    // fit and 108 are refused, before a former connection is touched.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // A connection to a former run is dropped with what it had left unread.
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_pending.clear();
    return waitUntil(
        [&] {
            // Each attempt takes a new socket, and SOCK_CLOEXEC keeps the connection from being
            // inherited by a program the test starts later.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0)
                return false;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
                ::close(fd);
                return false;
            }
            m_socket = fd;
            return true;
        },
        deadline);
}

std::string RemoteClient::requestLine(const QString& method, const QJsonObject& params)
{
    // The number is used up even when sending fails, so m_id is that of the request built last,
    // which call() and replied() look for.
    QJsonObject request { { "jsonrpc", "2.0" }, { "id", ++m_id }, { "method", method } };
    if (!params.isEmpty())
        request.insert("params", params);
    // Compact JSON holds no raw line break, since those inside strings are escaped, so the newline
    // marks the end of the request.
    return QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

bool RemoteClient::sendBytes(const std::string& bytes)
{
    if (m_socket < 0)
        return false;
    for (size_t sent = 0; sent < bytes.size();) {
        // A stream socket may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL,
        // writing to a program that has ended would raise SIGPIPE and end the test process.
        const ssize_t n = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool RemoteClient::send(const QString& method, const QJsonObject& params)
{
    return m_socket >= 0 && sendBytes(requestLine(method, params));
}

bool RemoteClient::sendTogether(const std::vector<std::pair<QString, QJsonObject>>& requests)
{
    if (m_socket < 0)
        return false;
    std::string bytes;
    // With m_id at 4, three requests become 5, 6 and 7, and replied() then waits for 7.
    for (const auto& [method, params] : requests)
        bytes += requestLine(method, params);
    return sendBytes(bytes);
}

bool RemoteClient::receive()
{
    pollfd ready { m_socket, POLLIN, 0 };
    // Silence for 200 ms counts as still open, so the callers' loops get to check their deadlines.
    if (::poll(&ready, 1, 200) <= 0)
        return true;
    char buffer[65536];
    const ssize_t n = ::recv(m_socket, buffer, sizeof(buffer), 0);
    if (n < 0 && errno == EINTR)
        return true;
    if (n <= 0)
        return false;
    m_pending.append(buffer, static_cast<size_t>(n));
    return true;
}

std::optional<std::vector<QJsonObject>> RemoteClient::repliesUntilClosed(std::chrono::milliseconds deadline)
{
    if (m_socket < 0)
        return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + deadline;
    bool closed = false;
    while (!closed && std::chrono::steady_clock::now() < until) {
        closed = !receive();
    }
    if (!closed)
        return std::nullopt;
    std::vector<QJsonObject> replies;
    // Lines left from before this call are returned as well, ahead of the newer ones.
    for (size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
        replies.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(m_pending.substr(0, end))).object());
        m_pending.erase(0, end + 1);
    }
    return replies;
}

QJsonObject RemoteClient::call(const QString& method, const QJsonObject& params, std::chrono::milliseconds deadline)
{
    // Cleared first, so that after a failed call lastReply() does not show the reply to an earlier
    // one.
    m_lastReply = {};
    if (!send(method, params))
        return {};
    const int id = m_id;
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until) {
        // Replies to earlier requests are dropped here: waiting for 8, the line answering 7 is
        // erased and passed over. Lines behind the match stay in m_pending.
        for (size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            const QByteArray text = QByteArray::fromStdString(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
            const QJsonObject reply = QJsonDocument::fromJson(text).object();
            if (reply.value("id").toInt() == id) {
                m_lastReply = reply;
                return reply;
            }
        }
        if (!receive())
            return {};
    }
    return {};
}

bool RemoteClient::replied()
{
    if (m_socket < 0)
        return false;
    char buffer[65536];
    for (;;) {
        // Both an empty socket and a closed one end this loop, and what had arrived before is
        // still searched.
        const ssize_t n = ::recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        m_pending.append(buffer, static_cast<size_t>(n));
    }
    // The lines stay for call(), which drops those of former requests.
    for (size_t start = 0, end; (end = m_pending.find('\n', start)) != std::string::npos; start = end + 1) {
        const QJsonObject reply
            = QJsonDocument::fromJson(QByteArray::fromStdString(m_pending.substr(start, end - start))).object();
        if (reply.value("id").toInt() == m_id) {
            m_lastReply = reply;
            return true;
        }
    }
    return false;
}

QJsonObject RemoteClient::result(const QString& method, const QJsonObject& params)
{
    // A result that is not an object, such as a list, also comes out empty; lists have to be read
    // through call().
    return call(method, params).value("result").toObject();
}

std::string RemoteClient::lastReply() const
{
    return QJsonDocument(m_lastReply).toJson(QJsonDocument::Compact).toStdString();
}
