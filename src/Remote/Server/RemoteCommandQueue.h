#pragma once

#include "Remote/Server/RemoteRequestSink.h"

#include <QObject>

#include <deque>
#include <functional>
#include <vector>

class JsonRpcDispatcher;

// Runs requests one at a time, in arrival order across all connections, on the
// GUI thread, whenever canRun allows (retrying every 50 ms); one pass of the event
// loop runs the requests that wait for a slice of at most kSliceMs. While a request
// runs and spins an event loop, while work that a request left for after its reply
// waits (the close of app.quit), or while canRun refuses, only requests that
// mayRunNested accepts run (the methods a waiting modal dialog lets through), those
// queued behind the running request before its loop began included, and those that
// the dispatcher's guard refuses at once are answered; the others wait.
// Once the program is ending (the ending predicate, or close), the others are
// answered with an error instead of run.
// Threads: GUI thread only.
class RemoteCommandQueue : public QObject, public RemoteRequestSink {
public:
    using Predicate = std::function<bool()>;
    using NestedPredicate = std::function<bool(const QJsonObject&)>;
    using Task = std::function<void()>;

    // The error of a request that the program does not run because it is ending.
    static constexpr int kEndingCode = -32004;

    RemoteCommandQueue(JsonRpcDispatcher& dispatcher, Predicate canRun);
    ~RemoteCommandQueue() override;

    void submit(const QJsonObject& request, ReplyCallback reply, DoneCallback done = {}) override;
    void setNestedPredicate(NestedPredicate mayRunNested);
    // Whether the dispatcher's guard would refuse the request now without running it (a method
    // that a waiting modal dialog does not let through): such a request is answered even while
    // the others wait, since waiting would keep it from an answer for as long as the dialog does.
    void setRefusedPredicate(NestedPredicate refusedNow);
    // Whether the program is ending: asked before each request.
    void setEndingPredicate(Predicate ending);
    // Runs the task on a later pass of the event loop, outside any request; no other request
    // starts before it has run, but for what mayRunNested accepts.
    void runAfterRequest(Task task);
    // Answers every waiting request, and every one submitted from now on, with the error of a
    // program that ends; the work left for after a reply is dropped.
    void close();

    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    bool isBusy() const { return m_depth > 0; }

    static QJsonObject endingReply(const QJsonObject& request);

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
    void runTasksAfterRequest();
    // Answers the waiting requests with the error, but for those that mayRunNested accepts when
    // keepNested is set.
    void refuseWaiting(bool keepNested);
    bool mayRunNested(const Entry& entry) const;
    // Whether the request may be dispatched while the others wait: it runs nested, or the guard
    // answers it.
    bool mayDispatchNow(const Entry& entry) const;
    static void answerEnding(const Entry& entry);

    JsonRpcDispatcher& m_dispatcher;
    Predicate m_canRun;
    NestedPredicate m_mayRunNested;
    NestedPredicate m_refusedNow;
    Predicate m_ending;
    std::deque<Entry> m_pending;
    std::vector<Task> m_afterRequest;
    int m_depth = 0;
    bool m_scheduled = false;
    bool m_closed = false;
};
