/*
 * Accepts local-socket clients, cuts their bytes into lines and exchanges JSON-RPC requests and
 * replies across two threads. On the socket thread a pass begins with an epoll event or a posted
 * task, gathers requests in m_batch and clients in m_touched, and ends in finishPass, which
 * flushes, closes or re-arms the touched clients and posts the batch. On the owner's thread
 * deliver gives the batch to the sink, whose callbacks write replies directly. Client state has no
 * lock: the owner's thread posts a task to reach it, or waits until the loop has stopped.
 */
#include "Remote/Server/RemoteControlServer.h"

#include "Core/Log/Logger.h"
#include "Platform/PeerProcess/PeerProcess.h"
#include "Remote/Protocol/PlainRequest.h"
#include "Remote/Server/RemoteClientApprover.h"
#include "Remote/Server/RemoteConnection.h"
#include "Remote/Server/RemoteRequestSink.h"
#include "Remote/Server/RemoteSocketLoop.h"
#include "Remote/Server/RemoteSocketPath.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Refusals are kept by pid in m_refusedPids, in memory, which is why a restart of either side ends
// them.
const QString kRefusedMessage = QStringLiteral(
    "the user did not allow this program to control the app; it stays refused until it or the app restarts");

// One read takes at most this much; a client is read for at most this many reads in a row, so
// that a busy client does not keep the others waiting.
constexpr qsizetype kReadBytes = 65536;
// With reads of 65536 bytes this makes at most 1 MiB for one client in one turn.
constexpr int kReadsPerTurn = 16;

bool debugLogging()
{
    return Logger::getInstance()->isEnabled(Logger::Debug);
}

// A line the JSON parser refused that is a lone JSON value of another type than object or array:
// it is a request of the wrong shape, not text that is no JSON.
bool isJsonScalar(const QByteArray& line)
{
    QJsonParseError error;
    // The brackets turn a lone value into an array of one: 42 becomes [42] and passes, while 1,2
    // becomes an array of two and an empty line an array of none, so both stay parse errors.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + line + ']', &error);
    return error.error == QJsonParseError::NoError && wrapped.array().size() == 1;
}

} // namespace

RemoteControlServer::RemoteControlServer(RemoteRequestSink& sink)
    : m_sink(sink)
    , m_ownerNotifier(m_ownerMailbox.fd(), QSocketNotifier::Read)
{
    const int64_t parent = getppid();
    // Pid 1 is init, which adopts orphans, and 0 a parent outside the pid namespace; neither
    // counts as the launcher.
    if (parent >= 2)
        setLauncher(parent, PeerProcess::startTime(parent));
    connect(&m_ownerNotifier, &QSocketNotifier::activated, this, [this] {
        for (RemoteMailbox::Task& task : m_ownerMailbox.take())
            task();
    });
}

RemoteControlServer::~RemoteControlServer()
{
    // The socket thread runs tasks that use this object, so it must end before the members are
    // destroyed.
    stop();
}

void RemoteControlServer::setDirectMethods(JsonRpcDispatcher methods)
{
    // Not locked: the socket thread reads m_direct while it runs.
    m_direct = std::move(methods);
}

void RemoteControlServer::setLimits(const Limits& limits)
{
    // Clients already connected keep the copy that addClient took; new limits hold for later
    // connections.
    const std::lock_guard lock(m_settingsMutex);
    m_limits = limits;
}

RemoteControlServer::Limits RemoteControlServer::limits() const
{
    const std::lock_guard lock(m_settingsMutex);
    return m_limits;
}

void RemoteControlServer::setLauncher(int64_t pid, uint64_t startTime)
{
    // Both values change under one lock, so that identifyClient cannot pair a new pid with an old
    // start time. A start time of 0 matches no client.
    const std::lock_guard lock(m_settingsMutex);
    m_launcherPid = pid;
    m_launcherStartTime = startTime;
}

bool RemoteControlServer::listen(const QString& name)
{
    // A second call replaces the first socket and drops its clients. On failure the reason is left
    // in m_lastError.
    stop();
    m_lastError.clear();
    m_name = name;
    if (m_ownerMailbox.fd() < 0) {
        m_lastError = QStringLiteral("cannot make an event descriptor for the socket thread");
        return false;
    }
    m_socketPath = RemoteSocketPath::resolve(name, &m_lastError);
    if (m_socketPath.isEmpty() || !m_listener.open(m_socketPath, name, &m_lastError))
        return false;
    // A failure here is tolerated: m_spareFd is then -1 and onAcceptable pauses the listener
    // instead of shedding a client.
    m_spareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    m_loop = std::make_unique<RemoteSocketLoop>();
    if (!m_loop->start(&m_lastError)) {
        stop();
        return false;
    }
    // Watched from the loop's own thread, which is the one that uses m_listenToken later. Clients
    // that connect before this task runs wait in the socket's backlog.
    m_loop->post([this] {
        m_listenToken = m_loop->watch(m_listener.fd(), EPOLLIN, [this](uint32_t) { onAcceptable(); });
    });
    return true;
}

// Ends without a last read: unread input and the unposted batch are dropped, unlike in shutDown.
// It can be called when nothing runs. m_refusedPids is kept, so a refusal outlasts a new listen.
void RemoteControlServer::stop()
{
    if (m_loop)
        m_loop->stop();
    // The socket thread has ended: its state is this thread's now.
    for (auto& entry : m_clients)
        entry.second.connection->close();
    // Submissions in the owner's mailbox may still share these connections, so clearing the map
    // alone need not end them; hence the explicit close before it.
    m_clients.clear();
    m_batch.clear();
    m_touched.clear();
    m_clientCount.store(0);
    m_loop.reset();
    m_listener.close();
    if (m_spareFd >= 0)
        ::close(m_spareFd);
    m_spareFd = -1;
    m_acceptPaused = false;
}

void RemoteControlServer::shutDown()
{
    // Question tasks still in the mailbox load this pointer when they run; they then find null and
    // ask nothing.
    m_approver.store(nullptr);
    if (m_loop) {
        // The last pass of the socket thread reads every client once more.
        m_loop->post([this] {
            // The serials are copied first because readClient can remove a client, which would
            // break a loop over m_clients.
            std::vector<uint64_t> serials;
            for (const auto& entry : m_clients)
                serials.push_back(entry.first);
            for (const uint64_t serial : serials) {
                touch(serial);
                // With false, an end of stream counts as a half-close, so requests read just
                // before it are still answered.
                readClient(serial, false);
            }
            finishPass();
        });
        m_loop->stop();
    }
    // The thread has ended: the requests it handed over reach the sink, which answers them.
    for (RemoteMailbox::Task& task : m_ownerMailbox.take())
        task();
    // Must follow the tasks above: their replies need connections that are still open.
    stop();
}

QString RemoteControlServer::errorString() const
{
    return m_lastError;
}

bool RemoteControlServer::isListening() const
{
    return m_listener.isOpen();
}

// The sum is made on the socket thread, which owns m_clients, while the caller blocks. Gives 0
// when no loop exists and -1 when no answer comes within 10 seconds.
int64_t RemoteControlServer::waitingReplyBytes() const
{
    if (!m_loop)
        return 0;
    // Shared with the task, so that one that runs after the wait was given up still has a promise
    // to set.
    auto promise = std::make_shared<std::promise<int64_t>>();
    std::future<int64_t> future = promise->get_future();
    m_loop->post([this, promise] {
        int64_t total = 0;
        for (const auto& entry : m_clients)
            total += entry.second.connection->waitingBytes();
        promise->set_value(total);
    });
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return -1;
    return future.get();
}

// The pointer stays valid while other clients come and go, as map nodes do not move, but not past
// the removal of this client. Callers therefore look up again after a step that may remove it.
RemoteControlServer::ClientState* RemoteControlServer::find(uint64_t serial)
{
    const auto found = m_clients.find(serial);
    return found == m_clients.end() ? nullptr : &found->second;
}

QString RemoteControlServer::describeClient(const ClientInfo& info)
{
    if (info.pid == 0)
        return QStringLiteral("an unidentified program");
    // For example "tool (pid 4242, started by bash)"; a name that could not be found shows as "?".
    QString text = QStringLiteral("%1 (pid %2")
                       .arg(info.name.isEmpty() ? QStringLiteral("?") : info.name)
                       .arg(info.pid);
    if (!info.startedBy.isEmpty())
        text += QStringLiteral(", started by ") + info.startedBy;
    return text + QLatin1Char(')');
}

QString RemoteControlServer::abbreviateForLog(const QByteArray& bytes)
{
    // 300 bytes stay whole; 301 become the first 300 and "... (301 bytes)". The cut counts bytes,
    // so it can split a multi-byte character, which is harmless in a log.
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
    int64_t launcherPid = 0;
    uint64_t launcherStartTime = 0;
    {
        // Copied out, so that the process lookup below does not run under the lock.
        const std::lock_guard lock(m_settingsMutex);
        launcherPid = m_launcherPid;
        launcherStartTime = m_launcherStartTime;
    }
    // A bare pid may have been reused by a later process: the start time must match too.
    info.isLauncher = launcherPid != 0 && pid == launcherPid && launcherStartTime != 0
        && PeerProcess::startTime(pid) == launcherStartTime;
    return info;
}

void RemoteControlServer::onAcceptable()
{
    // One event can stand for several connections, so this accepts until the kernel reports none
    // left, which leaves through the break for other errors.
    for (;;) {
        const int fd = accept4(m_listener.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            addClient(fd);
            continue;
        }
        // An aborted connection says nothing about the next one in the backlog.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EMFILE && errno != ENFILE)
            break;
        if (m_spareFd < 0) {
            // Nothing to give back: wait until a client leaves.
            m_loop->modify(m_listenToken, 0);
            // Tells removeClient to arm the listener again, since a client that leaves gives a
            // descriptor back.
            m_acceptPaused = true;
            break;
        }
        ::close(m_spareFd);
        // Takes the waiting connection with the descriptor just freed and closes it, so that the
        // client sees an end instead of hanging.
        const int shed = accept4(m_listener.fd(), nullptr, nullptr, SOCK_CLOEXEC);
        if (shed >= 0)
            ::close(shed);
        // If another thread took the free descriptor meanwhile, this gives -1 and the next
        // shortage takes the pausing branch.
        m_spareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        logWarningText("RemoteControl: dropping client, the process has no file descriptor left for it");
    }
    finishPass();
}

void RemoteControlServer::addClient(int fd)
{
    const PeerProcess::Credentials peer = PeerProcess::peerCredentials(fd);
    if (peer.known && peer.uid != PeerProcess::currentUid()) {
        logWarningQString(
            QStringLiteral("RemoteControl: dropping client of another user (uid %1)").arg(peer.uid));
        ::close(fd);
        return;
    }
    const Limits limits = this->limits();
    // Serials are not reused, unlike descriptors, so a late task for a client that has gone finds
    // nothing instead of a newer client.
    const uint64_t serial = m_nextSerial++;
    // The wake-up can come from the owner's thread, after the loop object is gone. Holding the
    // mailbox by shared pointer keeps it alive for that post.
    std::shared_ptr<RemoteMailbox> mailbox = m_loop->mailbox();
    auto connection = std::make_shared<RemoteConnection>(fd, limits.maxWaitingReplyBytes,
        [mailbox, this, serial] { mailbox->post([this, serial] { service(serial); }); });
    const uint64_t token
        = m_loop->watch(fd, EPOLLIN, [this, serial](uint32_t events) { onClientEvents(serial, events); });
    // The client is not in m_clients yet, so there is no state or count to undo.
    if (token == 0)
        return;
    ClientState& state = m_clients[serial];
    state.connection = std::move(connection);
    state.token = token;
    state.limits = limits;
    state.lineBuffer = std::make_unique<LineBuffer>(limits.maxLineBytes);
    state.info = identifyClient(peer.known ? peer.pid : 0);
    logDebugQString(QStringLiteral("RemoteControl: client connected (%1 open)").arg(m_clients.size()));
    if (m_approver.load())
        checkClient(serial);
    // After the question is on its way: whoever sees the count sees the question too.
    m_clientCount.store(static_cast<int>(m_clients.size()));
    // Bytes that came with the connection are reported by epoll like any others.
}

// Tries the launcher, then an earlier refusal, then another connection of the same pid, and asks
// the user last. One program thus raises one question at a time: if one connection of pid 4242 is
// pending under id 3, a second takes id 3 too and a single answer settles both.
void RemoteControlServer::checkClient(uint64_t serial)
{
    ClientState* state = find(serial);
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
        // Not closed here: the first line it sends is answered with the refusal by takeLines,
        // which then ends its input.
        state->approval = ApprovalState::Refused;
        logMessageQString(
            QStringLiteral("RemoteControl: refusing ") + description + QStringLiteral(" again"));
        return;
    }
    // Pid 0 stands for an unidentified program. Two of these need not be the same one, so no
    // decision passes between them.
    if (info.pid != 0) {
        for (const auto& [other, otherState] : m_clients) {
            if (other == serial || otherState.info.pid != info.pid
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
    // The task gets a copy of the info, as the client may be gone when it runs, and loads the
    // approver then, as it may have been cleared.
    m_ownerMailbox.post([this, id = state->approvalRequestId, copy = info] {
        if (RemoteClientApprover* approver = m_approver.load())
            approver->approveClient(id, copy);
    });
}

void RemoteControlServer::onClientEvents(uint64_t serial, uint32_t events)
{
    ClientState* state = find(serial);
    if (!state)
        return;
    // Marked before reading, so that finishPass flushes the replies made here and sets the epoll
    // interest anew.
    touch(serial);
    const bool peerClosed = (events & (EPOLLHUP | EPOLLERR)) != 0;
    if (state->reading && !state->connection->isPaused()) {
        if (events & (EPOLLIN | EPOLLHUP | EPOLLERR))
            readClient(serial, peerClosed);
    } else if (peerClosed) {
        // epoll reports a hangup even when the interest set is empty. Nothing is read from this
        // client, so no read would notice its end.
        removeClient(serial);
    }
    finishPass();
}

void RemoteControlServer::readClient(uint64_t serial, bool peerClosed)
{
    for (int turn = 0; turn < kReadsPerTurn; ++turn) {
        // Looked up on each turn, because the lines of the previous read may have changed its
        // state or removed it.
        ClientState* state = find(serial);
        if (!state)
            return;
        if (!state->reading || state->connection->isPaused())
            return;
        // One buffer serves the clients in turn; it is allocated at the first read.
        if (m_readBuffer.isEmpty())
            m_readBuffer.resize(kReadBytes);
        const ssize_t count
            = ::read(state->connection->fd(), m_readBuffer.data(), static_cast<size_t>(m_readBuffer.size()));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            removeClient(serial);
            return;
        }
        if (count == 0) {
            // After a hangup nobody is left to take replies, so the client goes at once.
            if (peerClosed) {
                removeClient(serial);
                return;
            }
            // The client has shut its side: it is answered, and closed when done.
            endInput(*state);
            return;
        }
        if (!takeLines(serial, state->lineBuffer->feed(m_readBuffer.constData(), count)))
            return;
        state = find(serial);
        if (!state)
            return;
        if (state->reading && state->lineBuffer->overflowed) {
            const QString warning
                = QStringLiteral("RemoteControl: dropping client, line longer than %1 bytes")
                      .arg(state->limits.maxLineBytes);
            // Its earlier lines still wait for the user, so none can be answered first. Dropping
            // the client also withdraws the question if no other connection shares it.
            if (state->approval == ApprovalState::Pending) {
                dropClient(serial, warning);
                return;
            }
            // Nothing more is read; the lines before the long one are answered first.
            logWarningQString(warning);
            endInput(*state);
            return;
        }
        // Checked once a read, not once a line, so the counts can pass the limits by what one read
        // completes. The next turn then stops at isPaused.
        pauseIfFull(*state);
        // A read that did not fill the buffer took what there was: epoll tells when more comes.
        if (count < m_readBuffer.size())
            return;
        // The replies made so far go out while the rest is read.
        state->connection->flush();
    }
}

bool RemoteControlServer::takeLines(uint64_t serial, const QList<QByteArray>& lines)
{
    for (const QByteArray& line : lines) {
        ClientState* state = find(serial);
        if (!state)
            return false;
        switch (state->approval) {
        case ApprovalState::Allowed:
            handleLine(*state, line);
            break;
        case ApprovalState::Pending:
            // With the default of 100, the hundredth line is still kept and the next one drops the
            // client.
            if (state->waitingLines.size() >= state->limits.maxWaitingLines) {
                dropClient(serial,
                    QStringLiteral(
                        "RemoteControl: dropping client, more than %1 requests while waiting for approval")
                        .arg(state->limits.maxWaitingLines));
                return false;
            }
            state->waitingLines.append(line);
            break;
        case ApprovalState::Refused:
            // The rest of what it sent is dropped.
            refuse(serial, { line });
            // True because the client still exists until its refusal is written; refuse has ended
            // its input, so readClient reads no further.
            return true;
        }
    }
    return true;
}

// Either answers the line on this thread or adds it to m_batch for the sink. A direct method goes
// to the batch too while an earlier request of the same client is unfinished, as its reply would
// overtake the other.
void RemoteControlServer::handleLine(ClientState& state, const QByteArray& line)
{
    if (debugLogging())
        logDebugQString(QStringLiteral("RemoteControl <- ") + abbreviateForLog(line));
    RemoteConnection& connection = *state.connection;
    // Behind a request of the client that waits in the queue, its reply must wait too.
    const bool direct = connection.queuedRequests() == 0;
    // A direct method asked plainly is answered without the JSON parser and writer.
    if (direct) {
        // When either step yields no value, the line takes the full parser below, so nothing is
        // lost by trying.
        if (const std::optional<PlainRequest> plain = PlainRequest::scan(line)) {
            if (const std::optional<QByteArray> text = m_direct.answer(*plain)) {
                sendText(connection, *text, false);
                return;
            }
        }
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    // A lone 42 fails the parser but passes isJsonScalar, so it falls through to the -32600 answer
    // below; a broken {"a": gets -32700 here.
    if (parseError.error != QJsonParseError::NoError && !isJsonScalar(line)) {
        sendReply(connection,
            JsonRpcDispatcher::makeErrorReply(
                QJsonValue::Null, -32700, QStringLiteral("parse error: ") + parseError.errorString()),
            false);
        return;
    }
    if (!document.isObject()) {
        sendReply(connection,
            JsonRpcDispatcher::makeErrorReply(QJsonValue::Null, -32600,
                QStringLiteral("request must be a JSON object (batch arrays are not supported)")),
            false);
        return;
    }
    QJsonObject request = document.object();
    if (direct && m_direct.hasMethod(request.value(QStringLiteral("method")).toString())) {
        // The line is finished here whatever dispatch gives back; without a value nothing is sent.
        if (const std::optional<QJsonObject> reply = m_direct.dispatch(request))
            sendReply(connection, *reply, false);
        return;
    }
    // Counted at once and not on delivery, so that the client's next line already sees a queued
    // request and pauseIfFull includes it. The same size must be given back in requestDone.
    connection.requestQueued(line.size());
    m_batch.push_back(Submission { std::move(request), state.connection, line.size() });
}

void RemoteControlServer::sendReply(RemoteConnection& connection, const QJsonObject& reply, bool now)
{
    sendText(connection, QJsonDocument(reply).toJson(QJsonDocument::Compact), now);
}

void RemoteControlServer::sendText(RemoteConnection& connection, const QByteArray& text, bool now)
{
    if (debugLogging())
        logDebugQString(QStringLiteral("RemoteControl -> ") + abbreviateForLog(text));
    // The owner's thread takes part in no pass, so it sends at once. Replies made on the socket
    // thread wait for a flush and can go out together.
    if (now)
        connection.sendLine(text);
    else
        connection.sendLineLater(text);
}

// Closes nothing itself: closeIfDone does so at the end of a pass, so the client must have been
// touched for that pass.
void RemoteControlServer::endInput(ClientState& state)
{
    state.reading = false;
    state.closeWhenDone = true;
    state.connection->setReadEnded();
}

void RemoteControlServer::refuse(uint64_t serial, const QList<QByteArray>& lines)
{
    ClientState* state = find(serial);
    if (!state)
        return;
    for (const QByteArray& line : lines) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        // A line that is no object, or has no id, has nobody waiting for its answer and is passed
        // over.
        if (!document.isObject() || !document.object().contains(QStringLiteral("id")))
            continue;
        sendReply(*state->connection,
            JsonRpcDispatcher::makeErrorReply(
                document.object().value(QStringLiteral("id")), -32007, kRefusedMessage),
            false);
    }
    // An orderly close once the replies are written.
    endInput(*state);
    touch(serial);
}

void RemoteControlServer::onApprovalAnswered(int64_t id, bool allowed)
{
    // Client state belongs to the socket thread, so the answer is carried there. Once the server
    // has stopped there is no loop and the answer is dropped.
    if (m_loop)
        m_loop->post([this, id, allowed] { answerApproval(id, allowed); });
}

void RemoteControlServer::answerApproval(int64_t id, bool allowed)
{
    std::vector<uint64_t> collected;
    for (const auto& [serial, state] : m_clients) {
        if (state.approval == ApprovalState::Pending && state.approvalRequestId == id)
            collected.push_back(serial);
    }
    // The program may have left before the user answered. Then not even a refusal is remembered,
    // and a new connection raises a new question.
    if (collected.empty())
        return;
    // Connections under one id share one pid, so the first can speak for all of them.
    const ClientInfo first = find(collected.front())->info;
    logMessageQString(QStringLiteral("RemoteControl: the user %1 ")
                          .arg(allowed ? QStringLiteral("allowed") : QStringLiteral("refused"))
        + describeClient(first));
    // Pid 0 is left out, as an unidentified program cannot be recognised later.
    if (!allowed && first.pid != 0)
        m_refusedPids.insert(first.pid);
    for (const uint64_t serial : collected) {
        ClientState* state = find(serial);
        if (!state)
            continue;
        touch(serial);
        const QList<QByteArray> lines = std::exchange(state->waitingLines, {});
        state->approval = allowed ? ApprovalState::Allowed : ApprovalState::Refused;
        if (!allowed) {
            // A refused client that has sent nothing keeps its connection; its first line will get
            // the refusal through takeLines.
            if (!lines.isEmpty())
                refuse(serial, lines);
            continue;
        }
        for (const QByteArray& line : lines) {
            if (!(state = find(serial)))
                break;
            handleLine(*state, line);
        }
        // The held lines may have entered the queue all at once, so the limits are checked here as
        // after a read.
        if ((state = find(serial)))
            pauseIfFull(*state);
    }
    finishPass();
}

void RemoteControlServer::service(uint64_t serial)
{
    ClientState* state = find(serial);
    if (!state)
        return;
    state->connection->woken();
    RemoteConnection& connection = *state->connection;
    // Reading resumes at half the limits, not just below them, so that a client does not flip
    // between the two states at each request. By default that means at most 512 requests and at
    // most 8 MiB, both together.
    if (connection.isPaused() && connection.queuedRequests() <= state->limits.maxQueuedRequests / 2
        && connection.queuedBytes() <= state->limits.maxQueuedBytes / 2)
        connection.setPaused(false);
    // The pass that follows flushes, asks epoll for input again after a pause, and closes the
    // client if its last request is done.
    touch(serial);
    finishPass();
}

void RemoteControlServer::pauseIfFull(ClientState& state)
{
    RemoteConnection& connection = *state.connection;
    auto full = [&](int requests, int64_t bytes) {
        return connection.queuedRequests() >= requests || connection.queuedBytes() >= bytes;
    };
    if (connection.isPaused() || !full(state.limits.maxQueuedRequests, state.limits.maxQueuedBytes))
        return;
    // Set first and checked again after, since the owner's thread finishes requests meanwhile.
    // With a limit of 1024 the second check asks for 513 or more, the counts at which service
    // would keep the pause; at 512 it is lifted here, or the client might never be read again.
    connection.setPaused(true);
    // A request that was done before the mark was set woke nobody.
    if (!full(state.limits.maxQueuedRequests / 2 + 1, state.limits.maxQueuedBytes / 2 + 1))
        connection.setPaused(false);
}

bool RemoteControlServer::closeIfDone(uint64_t serial, int64_t waitingBytes)
{
    ClientState* state = find(serial);
    // A pending client that has shut its side is kept, because its held lines are owed an answer
    // once the user decides.
    if (!state || !state->closeWhenDone || state->approval == ApprovalState::Pending)
        return false;
    // The last request done wakes the socket thread: see setReadEnded.
    if (state->connection->queuedRequests() > 0 || waitingBytes > 0)
        return false;
    removeClient(serial);
    return true;
}

void RemoteControlServer::updateInterest(ClientState& state, int64_t waitingBytes)
{
    uint32_t events = 0;
    // Without EPOLLIN the bytes stay in the socket, whose buffer fills until the client's own
    // writes have to wait.
    if (state.reading && !state.connection->isPaused())
        events |= EPOLLIN;
    // Asked for just while something waits: a socket with room is writable nearly all the time and
    // would wake the loop without need.
    if (waitingBytes > 0)
        events |= EPOLLOUT;
    m_loop->modify(state.token, events);
}

void RemoteControlServer::touch(uint64_t serial)
{
    // A client marked twice in a pass, say by its event and by refuse, is flushed once.
    if (std::find(m_touched.begin(), m_touched.end(), serial) == m_touched.end())
        m_touched.push_back(serial);
}

void RemoteControlServer::finishPass()
{
    std::vector<uint64_t> touched;
    // Taken out first, so that the loop runs over a list that no touch can change.
    touched.swap(m_touched);
    for (const uint64_t serial : touched) {
        ClientState* state = find(serial);
        if (!state)
            continue;
        const int64_t waiting = state->connection->flush();
        // A negative count marks a connection that cannot go on.
        if (waiting < 0) {
            removeClient(serial);
            continue;
        }
        // When closeIfDone returns true the client has been erased, so state may be used only
        // after false.
        if (!closeIfDone(serial, waiting))
            updateInterest(*state, waiting);
    }
    // The list's memory serves the next pass.
    touched.clear();
    if (m_touched.empty())
        m_touched.swap(touched);
    if (m_batch.empty())
        return;
    // The pass's requests cross in one task, in the order they were read, so the owner's thread is
    // not woken for each.
    m_ownerMailbox.post([this, batch = std::exchange(m_batch, {})] { deliver(batch); });
}

void RemoteControlServer::deliver(const std::vector<Submission>& batch)
{
    for (const Submission& submission : batch) {
        // Weak, so that a request waiting long in the sink does not keep the connection of a
        // removed client alive.
        const std::weak_ptr<RemoteConnection> connection = submission.connection;
        // The figure that handleLine gave to requestQueued; any other would leave the byte count
        // wrong and upset the pausing.
        const int64_t bytes = submission.bytes;
        m_sink.submit(
            submission.request,
            [connection](const QJsonObject& reply) {
                // A reply for a client that has gone is dropped.
                if (const std::shared_ptr<RemoteConnection> live = connection.lock())
                    sendReply(*live, reply, true);
            },
            [connection, bytes] {
                if (const std::shared_ptr<RemoteConnection> live = connection.lock())
                    live->requestDone(bytes);
            });
    }
}

// Cuts the client off without waiting for its requests or replies, unlike endInput.
void RemoteControlServer::dropClient(uint64_t serial, const QString& warning)
{
    logWarningQString(warning);
    removeClient(serial);
}

void RemoteControlServer::removeClient(uint64_t serial)
{
    const auto found = m_clients.find(serial);
    if (found == m_clients.end())
        return;
    const ClientState& state = found->second;
    // Dropped by the thread that had a reply for it; its socket is shut down already.
    if (state.connection->isOverflowed())
        logWarningQString(
            QStringLiteral("RemoteControl: dropping client, more than %1 bytes of replies waiting")
                .arg(state.connection->maxWaitingBytes()));
    // A question is withdrawn with the last pending connection that shares its id: if two wait
    // under id 3, the first to leave changes nothing and the second sends forgetClient(3).
    bool withdraw = state.approval == ApprovalState::Pending && m_approver.load();
    for (const auto& [other, otherState] : m_clients) {
        if (withdraw && other != serial && otherState.approval == ApprovalState::Pending
            && otherState.approvalRequestId == state.approvalRequestId)
            withdraw = false;
    }
    // Before the socket closes: whoever sees the connection end sees the count and the question
    // withdrawn.
    if (withdraw) {
        m_ownerMailbox.post([this, id = state.approvalRequestId] {
            if (RemoteClientApprover* approver = m_approver.load())
                approver->forgetClient(id);
        });
    }
    // Held apart from the state, which the erase below destroys, so that close can come after the
    // new count is stored.
    const std::shared_ptr<RemoteConnection> connection = state.connection;
    // Before the close: the kernel may give the same descriptor number to the next connection,
    // which an old watch must not meet.
    m_loop->unwatch(state.token);
    m_clients.erase(found);
    m_clientCount.store(static_cast<int>(m_clients.size()));
    connection->close();
    logDebugQString(QStringLiteral("RemoteControl: client disconnected (%1 open)").arg(m_clients.size()));
    // The close has just freed a descriptor, so accepting can go on.
    if (m_acceptPaused) {
        m_acceptPaused = false;
        m_loop->modify(m_listenToken, EPOLLIN);
    }
}
