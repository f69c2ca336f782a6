#pragma once

#include <QJsonObject>

#include <functional>

// Where the server hands parsed request objects: the request queue.
class RemoteRequestSink {
public:
    using ReplyCallback = std::function<void(const QJsonObject&)>;
    // Called once the request has run, with or without a reply.
    using DoneCallback = std::function<void()>;

    virtual ~RemoteRequestSink() = default;
    virtual void submit(const QJsonObject& request, ReplyCallback reply, DoneCallback done = {}) = 0;
};
