#include "Remote/Server/RemoteCommandQueue.h"

#include "Remote/Protocol/JsonRpcDispatcher.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

RemoteCommandQueue::RemoteCommandQueue(JsonRpcDispatcher& dispatcher, Predicate canRun)
    : m_dispatcher(dispatcher)
    , m_canRun(std::move(canRun))
{
}

RemoteCommandQueue::~RemoteCommandQueue() = default;

void RemoteCommandQueue::setNestedPredicate(NestedPredicate mayRunNested)
{
    m_mayRunNested = std::move(mayRunNested);
}

void RemoteCommandQueue::setRefusedPredicate(NestedPredicate refusedNow)
{
    m_refusedNow = std::move(refusedNow);
}

void RemoteCommandQueue::setEndingPredicate(Predicate ending)
{
    m_ending = std::move(ending);
}

QJsonObject RemoteCommandQueue::endingReply(const QJsonObject& request)
{
    const QString method = request.value(QStringLiteral("method")).toString();
    return JsonRpcDispatcher::makeErrorReply(request.value(QStringLiteral("id")), kEndingCode,
        QStringLiteral("the app is quitting: \"%1\" was not run").arg(method),
        QJsonObject { { QStringLiteral("method"), method } });
}

void RemoteCommandQueue::answerEnding(const Entry& entry)
{
    // A notification gets no reply, as it would get none had it run.
    if (entry.reply && entry.request.contains(QStringLiteral("id")))
        entry.reply(endingReply(entry.request));
    if (entry.done)
        entry.done();
}

void RemoteCommandQueue::submit(const QJsonObject& request, ReplyCallback reply, DoneCallback done)
{
    Entry entry { request, std::move(reply), std::move(done) };
    if (m_closed) {
        answerEnding(entry);
        return;
    }
    m_pending.push_back(std::move(entry));
    if (!m_scheduled)
        schedule(0);
}

void RemoteCommandQueue::close()
{
    m_closed = true;
    m_afterRequest.clear();
    refuseWaiting(false);
}

void RemoteCommandQueue::runAfterRequest(Task task)
{
    m_afterRequest.push_back(std::move(task));
    if (m_afterRequest.size() == 1)
        QTimer::singleShot(0, this, [this] { runTasksAfterRequest(); });
}

void RemoteCommandQueue::runTasksAfterRequest()
{
    // Not inside the event loop of a request that a waiting dialog let through.
    if (m_depth > 0) {
        QTimer::singleShot(50, this, [this] { runTasksAfterRequest(); });
        return;
    }
    QPointer<RemoteCommandQueue> self(this);
    for (Task& task : std::exchange(m_afterRequest, {})) {
        task();
        if (!self)
            return;
    }
    if (!m_pending.empty() && !m_scheduled)
        schedule(0);
}

void RemoteCommandQueue::schedule(int delayMs)
{
    m_scheduled = true;
    // Bound to this object: a drain still scheduled when the queue is gone does nothing.
    QTimer::singleShot(delayMs, this, [this] { drain(); });
}

void RemoteCommandQueue::retryLater()
{
    if (!m_scheduled)
        schedule(50);
}

bool RemoteCommandQueue::mayRunNested(const Entry& entry) const
{
    return m_mayRunNested && m_mayRunNested(entry.request);
}

bool RemoteCommandQueue::mayDispatchNow(const Entry& entry) const
{
    return mayRunNested(entry) || (m_refusedNow && m_refusedNow(entry.request));
}

void RemoteCommandQueue::refuseWaiting(bool keepNested)
{
    std::deque<Entry> kept;
    for (Entry& entry : std::exchange(m_pending, {})) {
        if (keepNested && mayRunNested(entry))
            kept.push_back(std::move(entry));
        else
            answerEnding(entry);
    }
    // Requests submitted by the answers' callbacks go after those kept.
    for (Entry& entry : m_pending)
        kept.push_back(std::move(entry));
    m_pending = std::move(kept);
}

void RemoteCommandQueue::drain()
{
    m_scheduled = false;
    QElapsedTimer slice;
    slice.start();
    // Several requests in one pass of the event loop, for a slice short enough not to hold up
    // what the window draws.
    do {
        // The documents and the engine of an ending program are gone: a request is answered
        // instead, but for a look at a dialog that still waits, or its closing.
        if (m_ending && m_ending())
            refuseWaiting(true);
        if (m_pending.empty())
            return;
        auto next = m_pending.begin();
        // Reached from an event loop that the running request spins, behind what a request left
        // for after its reply, or while the window may not take requests (a wait cursor, a file
        // being opened, a close asking its questions): only what mayRunNested accepts runs. A
        // dialog that waits must stay open to looking and closing even when the wait began
        // before it showed, or a client could never answer it. What the guard refuses while the
        // dialog waits is answered at once, as it would be outside the wait: the client may be
        // the one that is to answer the dialog.
        if (m_depth > 0 || !m_afterRequest.empty() || (m_canRun && !m_canRun())) {
            next = std::find_if(
                m_pending.begin(), m_pending.end(), [this](const Entry& entry) { return mayDispatchNow(entry); });
            if (next == m_pending.end()) {
                retryLater();
                return;
            }
        }
        Entry entry = std::move(*next);
        m_pending.erase(next);
        // Those behind it get a drain of their own: should the request spin an event loop (a
        // dialog's), what the dialog lets through runs inside it, although it came before the
        // dialog and no later request would schedule a drain.
        if (!m_pending.empty() && !m_scheduled)
            schedule(0);
        if (!run(std::move(entry)))
            return;
    } while (slice.elapsed() < kSliceMs);
    if (!m_pending.empty() && !m_scheduled)
        schedule(0);
}

bool RemoteCommandQueue::run(Entry entry)
{
    QPointer<RemoteCommandQueue> self(this);
    ++m_depth;
    const std::optional<QJsonObject> reply = m_dispatcher.dispatch(entry.request);
    if (reply && entry.reply)
        entry.reply(*reply);
    if (entry.done)
        entry.done();
    if (!self)
        return false;
    --m_depth;
    return true;
}
