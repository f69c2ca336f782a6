#pragma once

#include "Remote/Server/RemoteRequestSink.h"

#include <QObject>

#include <deque>
#include <functional>

class JsonRpcDispatcher;

// Runs requests one at a time, in arrival order across all connections, on the
// GUI thread, whenever canRun allows (retrying every 50 ms); one pass of the event
// loop runs the requests that wait for a slice of at most kSliceMs. While a request
// runs and spins an event loop, or while canRun refuses, only requests that
// mayRunNested accepts run (the methods a waiting modal dialog lets through); the
// others wait.
// Threads: GUI thread only.
class RemoteCommandQueue : public QObject, public RemoteRequestSink {
public:
    using Predicate = std::function<bool()>;
    using NestedPredicate = std::function<bool(const QJsonObject&)>;

    RemoteCommandQueue(JsonRpcDispatcher& dispatcher, Predicate canRun);
    ~RemoteCommandQueue() override;

    void submit(const QJsonObject& request, ReplyCallback reply, DoneCallback done = {}) override;
    void setNestedPredicate(NestedPredicate mayRunNested);

    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    bool isBusy() const { return m_depth > 0; }

private:
    struct Entry {
        QJsonObject request;
        ReplyCallback reply;
        DoneCallback done;
    };

    static constexpr int kSliceMs = 4;

    void drain();
    void schedule(int delayMs);
    // A drain 50 ms later, unless one is scheduled already.
    void retryLater();
    // False when the queue was destroyed by the request.
    bool run(Entry entry);

    JsonRpcDispatcher& m_dispatcher;
    Predicate m_canRun;
    NestedPredicate m_mayRunNested;
    std::deque<Entry> m_pending;
    int m_depth = 0;
    bool m_scheduled = false;
};
