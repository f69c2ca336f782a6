#include "Remote/Server/RemoteCommandQueue.h"

#include "Remote/Protocol/JsonRpcDispatcher.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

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

void RemoteCommandQueue::submit(const QJsonObject& request, ReplyCallback reply, DoneCallback done)
{
    m_pending.push_back(Entry { request, std::move(reply), std::move(done) });
    if (!m_scheduled)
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

void RemoteCommandQueue::drain()
{
    m_scheduled = false;
    QElapsedTimer slice;
    slice.start();
    // Several requests in one pass of the event loop, for a slice short enough not to hold up
    // what the window draws.
    do {
        if (m_pending.empty())
            return;
        auto next = m_pending.begin();
        // Reached from an event loop that the running request spins, or while the window may not
        // take requests (a wait cursor, a file being opened): only what mayRunNested accepts runs.
        // A dialog that waits must stay open to looking and closing even when the wait began
        // before it showed, or a client could never answer it.
        if (m_depth > 0 || (m_canRun && !m_canRun())) {
            next = m_pending.end();
            if (m_mayRunNested) {
                for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                    if (m_mayRunNested(it->request)) {
                        next = it;
                        break;
                    }
                }
            }
            if (next == m_pending.end()) {
                retryLater();
                return;
            }
        }
        Entry entry = std::move(*next);
        m_pending.erase(next);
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
