#pragma once

#include "Polling.h"

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A script's connection to the program's remote-control socket: one JSON-RPC request per line,
// each answered before the next is sent. The test process started the program, so it is served
// without a question.
class RemoteClient {
public:
    RemoteClient() = default;
    ~RemoteClient();
    RemoteClient(const RemoteClient&) = delete;
    RemoteClient& operator=(const RemoteClient&) = delete;

    // Connects once the program listens on the socket (dropping a former connection); false when
    // it does not before the deadline.
    bool connect(const std::filesystem::path& socket, std::chrono::milliseconds deadline);
    // The whole reply ("result" or "error"); an empty object when none came before the deadline.
    QJsonObject call(const QString& method, const QJsonObject& params = {},
        std::chrono::milliseconds deadline = Deadlines::reaction);
    // Sends the request and returns without its reply (for a program that is to be killed while it
    // works on it); false when it could not be sent.
    bool send(const QString& method, const QJsonObject& params = {});
    // Sends the requests (method and params) in one write, numbered on from the request before;
    // false when they could not be sent.
    bool sendTogether(const std::vector<std::pair<QString, QJsonObject>>& requests);
    // The replies that come until the program closes the connection, in the order they come; an
    // empty optional when it is still open after the deadline.
    std::optional<std::vector<QJsonObject>> repliesUntilClosed(std::chrono::milliseconds deadline);
    // Whether the reply to the request sent last has come, without waiting for it (kept in
    // lastReply when it has); it stays readable once the program has ended.
    bool replied();
    // The reply's result; an empty object for an error (the reply is kept in lastReply).
    QJsonObject result(const QString& method, const QJsonObject& params = {});
    std::string lastReply() const;

private:
    std::string requestLine(const QString& method, const QJsonObject& params);
    bool sendBytes(const std::string& bytes);
    // Waits a moment for what the program sends and keeps it; false once the connection is closed.
    bool receive();

    int m_socket = -1;
    int m_id = 0;
    std::string m_pending;
    QJsonObject m_lastReply;
};
