#include "Remote/Server/RemoteControlServer.h"

#include "Core/Log/Logger.h"
#include "Platform/PeerProcess/PeerProcess.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Server/RemoteClientApprover.h"
#include "Remote/Server/RemoteRequestSink.h"
#include "Remote/Server/RemoteSocketPath.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocalSocket>
#include <QPointer>

#include <unistd.h>

namespace {

const QString kRefusedMessage = QStringLiteral(
    "the user did not allow this program to control the app; it stays refused until it or the app restarts");

} // namespace

RemoteControlServer::RemoteControlServer(RemoteRequestSink& sink)
    : m_sink(sink)
{
    const int64_t parent = getppid();
    if (parent >= 2)
        setLauncher(parent, PeerProcess::startTime(parent));
    connect(&m_server, &QLocalServer::newConnection, this, &RemoteControlServer::onNewConnection);
}

RemoteControlServer::~RemoteControlServer()
{
    stop();
}

void RemoteControlServer::setLauncher(int64_t pid, uint64_t startTime)
{
    m_launcherPid = pid;
    m_launcherStartTime = startTime;
}

bool RemoteControlServer::listen(const QString& name)
{
    stop();
    m_lastError.clear();
    m_name = name;
    m_socketPath = RemoteSocketPath::resolve(name, &m_lastError);
    if (m_socketPath.isEmpty())
        return false;

    QLocalSocket probe;
    probe.connectToServer(m_socketPath, QIODevice::ReadWrite);
    if (probe.waitForConnected(200)) {
        probe.disconnectFromServer();
        m_lastError = QStringLiteral("\"%1\" is already in use by another instance").arg(name);
        return false;
    }
    probe.abort();

    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(m_socketPath);
}

void RemoteControlServer::stop()
{
    auto clients = std::move(m_clients);
    m_clients.clear();
    for (auto& entry : clients) {
        QLocalSocket* socket = entry.first;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_server.isListening())
        m_server.close();
}

QString RemoteControlServer::errorString() const
{
    return m_lastError.isEmpty() ? m_server.errorString() : m_lastError;
}

bool RemoteControlServer::isListening() const
{
    return m_server.isListening();
}

RemoteControlServer::ClientState* RemoteControlServer::find(QLocalSocket* socket)
{
    const auto found = m_clients.find(socket);
    return found == m_clients.end() ? nullptr : &found->second;
}

QString RemoteControlServer::describeClient(const ClientInfo& info)
{
    if (info.pid == 0)
        return QStringLiteral("an unidentified program");
    QString text = QStringLiteral("%1 (pid %2")
                       .arg(info.name.isEmpty() ? QStringLiteral("?") : info.name)
                       .arg(info.pid);
    if (!info.startedBy.isEmpty())
        text += QStringLiteral(", started by ") + info.startedBy;
    return text + QLatin1Char(')');
}

QString RemoteControlServer::abbreviateForLog(const QByteArray& bytes)
{
    if (bytes.size() < 301)
        return QString::fromUtf8(bytes);
    return QString::fromUtf8(bytes.left(300)) + QStringLiteral("... (%1 bytes)").arg(bytes.size());
}

ClientInfo RemoteControlServer::identifyClient(int64_t pid) const
{
    ClientInfo info;
    if (pid <= 0)
        return info;
    info.pid = pid;
    info.path = PeerProcess::executablePath(pid);
    info.name = QFileInfo(info.path).fileName();
    const int64_t parent = PeerProcess::parentPid(pid);
    if (parent >= 2)
        info.startedBy = QFileInfo(PeerProcess::executablePath(parent)).fileName();
    // A bare pid may have been reused by a later process: the start time must match too.
    info.isLauncher = m_launcherPid != 0 && pid == m_launcherPid && m_launcherStartTime != 0
        && PeerProcess::startTime(pid) == m_launcherStartTime;
    return info;
}

void RemoteControlServer::onNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        const PeerProcess::Credentials peer = PeerProcess::peerCredentials(socket->socketDescriptor());
        if (peer.known && peer.uid != PeerProcess::currentUid()) {
            logWarningQString(
                QStringLiteral("RemoteControl: dropping client of another user (uid %1)").arg(peer.uid));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (clientCount() >= m_limits.maxConnections) {
            logWarningQString(QStringLiteral("RemoteControl: dropping client, more than %1 open connections")
                                  .arg(m_limits.maxConnections));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ClientInfo info = identifyClient(peer.known ? peer.pid : 0);
        if (info.pid != 0) {
            int sameProcess = 0;
            for (const auto& entry : m_clients)
                sameProcess += entry.second.info.pid == info.pid ? 1 : 0;
            if (sameProcess >= m_limits.maxConnectionsPerProcess) {
                logWarningQString(
                    QStringLiteral("RemoteControl: dropping client, more than %1 connections from %2")
                        .arg(m_limits.maxConnectionsPerProcess)
                        .arg(describeClient(info)));
                socket->abort();
                socket->deleteLater();
                continue;
            }
        }

        ClientState& state = m_clients[socket];
        state.lineBuffer = std::make_unique<LineBuffer>(m_limits.maxLineBytes);
        state.info = std::move(info);
        state.serial = m_nextSerial++;
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { removeClient(socket); });
        logDebugQString(QStringLiteral("RemoteControl: client connected (%1 open)").arg(clientCount()));
        if (m_approver)
            checkClient(socket);
        if (find(socket) && socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void RemoteControlServer::checkClient(QLocalSocket* socket)
{
    ClientState* state = find(socket);
    if (!state)
        return;
    const ClientInfo& info = state->info;
    const QString description = describeClient(info);
    if (info.isLauncher) {
        state->approval = ApprovalState::Allowed;
        logMessageQString(QStringLiteral("RemoteControl: allowed ") + description
            + QStringLiteral(", which started the app"));
        return;
    }
    if (info.pid != 0 && m_refusedPids.count(info.pid)) {
        state->approval = ApprovalState::Refused;
        logMessageQString(
            QStringLiteral("RemoteControl: refusing ") + description + QStringLiteral(" again"));
        return;
    }
    if (info.pid != 0) {
        for (const auto& [other, otherState] : m_clients) {
            if (other == socket || otherState.info.pid != info.pid
                || otherState.approval == ApprovalState::Refused)
                continue;
            if (otherState.approval == ApprovalState::Pending) {
                state->approval = ApprovalState::Pending;
                state->approvalRequestId = otherState.approvalRequestId;
            } else {
                state->approval = ApprovalState::Allowed;
                logDebugQString(
                    QStringLiteral("RemoteControl: allowed another connection of ") + description);
            }
            return;
        }
    }
    state->approval = ApprovalState::Pending;
    state->approvalRequestId = m_nextApprovalRequestId++;
    logMessageQString(QStringLiteral("RemoteControl: asking the user about ") + description);
    const int64_t id = state->approvalRequestId;
    const ClientInfo copy = info;
    m_approver->approveClient(id, copy);
}

void RemoteControlServer::onReadyRead(QLocalSocket* socket)
{
    ClientState* state = find(socket);
    if (!state)
        return;
    const QList<QByteArray> lines = state->lineBuffer->feed(socket->readAll());
    for (const QByteArray& line : lines) {
        state = find(socket);
        if (!state)
            return;
        switch (state->approval) {
        case ApprovalState::Allowed:
            handleLine(socket, line);
            if (!find(socket))
                return;
            break;
        case ApprovalState::Pending:
            if (state->waitingLines.size() >= m_limits.maxWaitingLines) {
                dropClient(socket,
                    QStringLiteral(
                        "RemoteControl: dropping client, more than %1 requests while waiting for approval")
                        .arg(m_limits.maxWaitingLines));
                return;
            }
            if (state->queuedBytes + line.size() > m_limits.maxQueuedBytesPerClient) {
                dropClient(socket,
                    QStringLiteral("RemoteControl: dropping client, more than %1 bytes of requests waiting")
                        .arg(m_limits.maxQueuedBytesPerClient));
                return;
            }
            state->queuedBytes += line.size();
            state->waitingLines.append(line);
            break;
        case ApprovalState::Refused:
            refuse(socket, { line });
            return;
        }
    }
    state = find(socket);
    if (state && state->lineBuffer->overflowed)
        dropClient(socket,
            QStringLiteral("RemoteControl: dropping client, line longer than %1 bytes")
                .arg(m_limits.maxLineBytes));
}

void RemoteControlServer::dropClient(QLocalSocket* socket, const QString& warning)
{
    logWarningQString(warning);
    socket->abort();
    removeClient(socket);
}

void RemoteControlServer::handleLine(QLocalSocket* socket, const QByteArray& line)
{
    logDebugQString(QStringLiteral("RemoteControl <- ") + abbreviateForLog(line));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        sendReply(socket,
            JsonRpcDispatcher::makeErrorReply(
                QJsonValue::Null, -32700, QStringLiteral("parse error: ") + parseError.errorString()));
        return;
    }
    if (!document.isObject()) {
        sendReply(socket,
            JsonRpcDispatcher::makeErrorReply(QJsonValue::Null, -32600,
                QStringLiteral("request must be a JSON object (batch arrays are not supported)")));
        return;
    }
    ClientState* state = find(socket);
    if (!state)
        return;
    const qint64 size = line.size();
    if (state->queuedBytes + size > m_limits.maxQueuedBytesPerClient) {
        dropClient(socket,
            QStringLiteral("RemoteControl: dropping client, more than %1 bytes of requests waiting")
                .arg(m_limits.maxQueuedBytesPerClient));
        return;
    }
    state->queuedBytes += size;
    const uint64_t serial = state->serial;
    QPointer<QLocalSocket> guarded(socket);
    QPointer<RemoteControlServer> self(this);
    auto current = [self, guarded, serial]() -> ClientState* {
        if (!self || !guarded)
            return nullptr;
        ClientState* client = self->find(guarded.data());
        return client && client->serial == serial ? client : nullptr;
    };
    m_sink.submit(
        document.object(),
        [self, guarded, current](const QJsonObject& reply) {
            if (current())
                self->sendReply(guarded.data(), reply);
        },
        [current, size] {
            if (ClientState* client = current())
                client->queuedBytes -= size;
        });
}

void RemoteControlServer::sendReply(QLocalSocket* socket, const QJsonObject& reply)
{
    const QByteArray text = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    logDebugQString(QStringLiteral("RemoteControl -> ") + abbreviateForLog(text));
    socket->write(text + '\n');
}

void RemoteControlServer::refuse(QLocalSocket* socket, const QList<QByteArray>& lines)
{
    for (const QByteArray& line : lines) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject() || !document.object().contains(QStringLiteral("id")))
            continue;
        sendReply(socket,
            JsonRpcDispatcher::makeErrorReply(
                document.object().value(QStringLiteral("id")), -32007, kRefusedMessage));
    }
    socket->disconnectFromServer();
}

void RemoteControlServer::onApprovalAnswered(int64_t id, bool allowed)
{
    QList<QPointer<QLocalSocket>> collected;
    for (const auto& [socket, state] : m_clients) {
        if (state.approval == ApprovalState::Pending && state.approvalRequestId == id)
            collected.append(socket);
    }
    if (collected.isEmpty())
        return;
    const ClientInfo first = find(collected.first())->info;
    logMessageQString(QStringLiteral("RemoteControl: the user %1 ")
                          .arg(allowed ? QStringLiteral("allowed") : QStringLiteral("refused"))
        + describeClient(first));
    if (!allowed && first.pid != 0)
        m_refusedPids.insert(first.pid);
    for (const QPointer<QLocalSocket>& socket : collected) {
        ClientState* state = socket ? find(socket.data()) : nullptr;
        if (!state)
            continue;
        const QList<QByteArray> lines = std::exchange(state->waitingLines, {});
        state->queuedBytes = 0;
        state->approval = allowed ? ApprovalState::Allowed : ApprovalState::Refused;
        if (allowed) {
            for (const QByteArray& line : lines) {
                if (!socket || !find(socket.data()))
                    break;
                handleLine(socket.data(), line);
            }
        } else if (!lines.isEmpty()) {
            refuse(socket.data(), lines);
        }
    }
}

void RemoteControlServer::removeClient(QLocalSocket* socket)
{
    const auto found = m_clients.find(socket);
    if (found == m_clients.end())
        return;
    const bool wasPending = found->second.approval == ApprovalState::Pending;
    const int64_t requestId = found->second.approvalRequestId;
    m_clients.erase(found);
    socket->disconnect(this);
    socket->deleteLater();
    logDebugQString(QStringLiteral("RemoteControl: client disconnected (%1 open)").arg(clientCount()));
    if (!wasPending || !m_approver)
        return;
    for (const auto& entry : m_clients) {
        if (entry.second.approval == ApprovalState::Pending && entry.second.approvalRequestId == requestId)
            return;
    }
    m_approver->forgetClient(requestId);
}
