#pragma once

#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/LineBuffer.h"
#include "Remote/Server/ClientInfo.h"
#include "Remote/Server/RemoteListenSocket.h"
#include "Remote/Server/RemoteMailbox.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class RemoteClientApprover;
class RemoteConnection;
class RemoteRequestSink;
class RemoteSocketLoop;

// The local-socket endpoint of the remote control. It accepts connections on a user-only Unix
// socket (RemoteSocketPath), drops peers of other users before reading anything, has the
// approver ask the user about every program but the launcher, cuts each stream into lines,
// answers protocol errors itself and hands requests to the sink; replies go back one line each,
// in the order the sink answers them. A client that shuts its sending side is answered and then
// closed; one that leaves too many replies unread is dropped.
//
// Threads: a socket thread of the server's own accepts, reads, frames and parses, answers
// protocol errors and the direct methods (those that read nothing of the program's state, while
// the client has no request in the queue), and keeps every client's state. The sink, the
// approver and the reply callbacks run on the thread that owns the server (the GUI thread),
// reached through a mailbox that its event loop watches; replies are written from there as soon
// as they exist. The public operations are for the owner's thread.
class RemoteControlServer : public QObject {
public:
    enum class ApprovalState { Allowed = 0, Pending = 1, Refused = 2 };

    struct Limits {
        int32_t maxLineBytes = 1048576;
        int maxWaitingLines = 100;
        // Replies that wait to be sent to one client; a client past this is dropped.
        int64_t maxWaitingReplyBytes = 16 * 1048576;
        // A client's requests in the queue: past either count its socket is not read until
        // the queue has run half of them, so that the client waits instead of memory growing.
        int maxQueuedRequests = 1024;
        int64_t maxQueuedBytes = 16 * 1048576;
    };

    explicit RemoteControlServer(RemoteRequestSink& sink);
    ~RemoteControlServer() override;

    // The methods answered on the socket thread, outside the queue and any method guard;
    // set before listen.
    void setDirectMethods(JsonRpcDispatcher methods);

    bool listen(const QString& name);
    void stop();
    // Stops for good: what the clients have sent so far is read and handed to the sink, whose
    // answers are written, then every connection closes and the socket goes. No question is
    // asked any more.
    void shutDown();
    QString errorString() const;
    bool isListening() const;
    // The name given to listen, and the socket's path.
    QString serverName() const { return m_name; }
    QString socketPath() const { return m_socketPath; }

    void setApprover(RemoteClientApprover* approver) { m_approver.store(approver); }
    void onApprovalAnswered(int64_t id, bool allowed);

    void setLimits(const Limits& limits);
    Limits limits() const;
    // The process that started this application; by default the parent at construction.
    void setLauncher(int64_t pid, uint64_t startTime);
    int clientCount() const { return m_clientCount.load(); }
    // The bytes of replies that wait to be sent, over all clients.
    int64_t waitingReplyBytes() const;

    static QString describeClient(const ClientInfo& info);
    static QString abbreviateForLog(const QByteArray& bytes);

private:
    struct ClientState {
        std::shared_ptr<RemoteConnection> connection;
        uint64_t token = 0;
        // The limits when it connected.
        Limits limits;
        std::unique_ptr<LineBuffer> lineBuffer;
        ClientInfo info;
        ApprovalState approval = ApprovalState::Allowed;
        int64_t approvalRequestId = 0;
        QList<QByteArray> waitingLines;
        // Input is read (not paused, not ended).
        bool reading = true;
        // Closed once its requests are answered and its replies written: refused, or its
        // client has sent everything it will.
        bool closeWhenDone = false;
    };
    // A request for the sink, handed to the owner's thread with the others of one pass.
    struct Submission {
        QJsonObject request;
        std::shared_ptr<RemoteConnection> connection;
        int64_t bytes = 0;
    };
    using Clients = std::map<uint64_t, ClientState>;

    // Socket thread.
    void onAcceptable();
    void addClient(int fd);
    ClientInfo identifyClient(int64_t pid) const;
    void checkClient(uint64_t serial);
    void onClientEvents(uint64_t serial, uint32_t events);
    // Reads what the client sent, for one turn.
    void readClient(uint64_t serial, bool peerClosed);
    // Handles the lines by the client's state; false when the client is gone.
    bool takeLines(uint64_t serial, const QList<QByteArray>& lines);
    void handleLine(ClientState& state, const QByteArray& line);
    void refuse(uint64_t serial, const QList<QByteArray>& lines);
    // Reads nothing more from the client and closes it once it is answered.
    void endInput(ClientState& state);
    void answerApproval(int64_t id, bool allowed);
    void service(uint64_t serial);
    // Closes a client that is done, given what still waits to be sent to it; false when it did
    // not.
    bool closeIfDone(uint64_t serial, int64_t waitingBytes);
    void updateInterest(ClientState& state, int64_t waitingBytes);
    void pauseIfFull(ClientState& state);
    void removeClient(uint64_t serial);
    void dropClient(uint64_t serial, const QString& warning);
    // Marks the client to flush and look at again at the end of the pass.
    void touch(uint64_t serial);
    // Flushes the replies made in this pass and hands its requests to the owner's thread.
    void finishPass();
    ClientState* find(uint64_t serial);

    // Owner's thread.
    void deliver(const std::vector<Submission>& batch);
    static void sendReply(RemoteConnection& connection, const QJsonObject& reply, bool now);
    static void sendText(RemoteConnection& connection, const QByteArray& text, bool now);

    RemoteRequestSink& m_sink;
    // What the socket thread hands to the owner's thread.
    RemoteMailbox m_ownerMailbox;
    QSocketNotifier m_ownerNotifier;
    RemoteListenSocket m_listener;
    std::unique_ptr<RemoteSocketLoop> m_loop;
    QString m_lastError;
    QString m_name;
    QString m_socketPath;
    std::atomic<RemoteClientApprover*> m_approver { nullptr };
    std::atomic<int> m_clientCount { 0 };

    // Read by the socket thread at each connection.
    mutable std::mutex m_settingsMutex;
    Limits m_limits;
    int64_t m_launcherPid = 0;
    uint64_t m_launcherStartTime = 0;

    // Socket thread only while listening.
    JsonRpcDispatcher m_direct;
    Clients m_clients;
    uint64_t m_listenToken = 0;
    // Kept open to give back when the process runs out of descriptors: one connection more
    // can then be taken and closed instead of the listener waking for ever.
    int m_spareFd = -1;
    bool m_acceptPaused = false;
    int64_t m_nextApprovalRequestId = 1;
    std::set<int64_t> m_refusedPids;
    uint64_t m_nextSerial = 1;
    // What this pass of the socket thread made: requests for the sink, and the clients to flush
    // and look at again.
    std::vector<Submission> m_batch;
    std::vector<uint64_t> m_touched;
    // What one read takes in.
    QByteArray m_readBuffer;
};
