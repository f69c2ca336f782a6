#pragma once

#include "Remote/Protocol/LineBuffer.h"
#include "Remote/Server/ClientInfo.h"

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <set>

class QLocalSocket;
class RemoteClientApprover;
class RemoteRequestSink;

// The local-socket endpoint of the remote control. It accepts connections on
// a user-only Unix socket (RemoteSocketPath), drops peers of other users
// before reading anything, has the approver ask the user about every program
// but the launcher, cuts each stream into lines, answers protocol errors
// itself and hands requests to the sink; replies go back one line each.
// Threads: GUI thread only.
class RemoteControlServer : public QObject {
public:
    enum class ApprovalState { Allowed = 0, Pending = 1, Refused = 2 };

    struct Limits {
        int32_t maxLineBytes = 1048576;
        int maxWaitingLines = 100;
        int maxConnectionsPerProcess = 8;
        int maxConnections = 32;
        // Bytes of a client's requests held while it waits for approval or
        // waiting in the queue.
        qint64 maxQueuedBytesPerClient = 4 * 1048576;
    };

    explicit RemoteControlServer(RemoteRequestSink& sink);
    ~RemoteControlServer() override;

    bool listen(const QString& name);
    void stop();
    QString errorString() const;
    bool isListening() const;
    // The name given to listen, and the socket's path.
    QString serverName() const { return m_name; }
    QString socketPath() const { return m_socketPath; }

    void setApprover(RemoteClientApprover* approver) { m_approver = approver; }
    void onApprovalAnswered(int64_t id, bool allowed);

    void setLimits(const Limits& limits) { m_limits = limits; }
    const Limits& limits() const { return m_limits; }
    // The process that started this application; by default the parent at construction.
    void setLauncher(int64_t pid, uint64_t startTime);
    int clientCount() const { return static_cast<int>(m_clients.size()); }

    static QString describeClient(const ClientInfo& info);
    static QString abbreviateForLog(const QByteArray& bytes);

private:
    struct ClientState {
        std::unique_ptr<LineBuffer> lineBuffer;
        ClientInfo info;
        ApprovalState approval = ApprovalState::Allowed;
        int64_t approvalRequestId = 0;
        QList<QByteArray> waitingLines;
        qint64 queuedBytes = 0;
        uint64_t serial = 0;
    };

    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);
    ClientInfo identifyClient(int64_t pid) const;
    void checkClient(QLocalSocket* socket);
    void handleLine(QLocalSocket* socket, const QByteArray& line);
    void sendReply(QLocalSocket* socket, const QJsonObject& reply);
    void refuse(QLocalSocket* socket, const QList<QByteArray>& lines);
    void removeClient(QLocalSocket* socket);
    void dropClient(QLocalSocket* socket, const QString& warning);
    ClientState* find(QLocalSocket* socket);

    QLocalServer m_server;
    RemoteRequestSink& m_sink;
    std::map<QLocalSocket*, ClientState> m_clients;
    Limits m_limits;
    QString m_lastError;
    QString m_name;
    QString m_socketPath;
    RemoteClientApprover* m_approver = nullptr;
    int64_t m_nextApprovalRequestId = 1;
    std::set<int64_t> m_refusedPids;
    int64_t m_launcherPid = 0;
    uint64_t m_launcherStartTime = 0;
    uint64_t m_nextSerial = 1;
};
