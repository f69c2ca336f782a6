#pragma once

#include "Remote/Engine/RemoteEngineCommands.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Server/RemoteCommandQueue.h"
#include "Remote/Server/RemoteControlServer.h"

#include <QString>

#include <functional>

class AppEngine;

// The remote control's parts, built in this order and destroyed in reverse:
// the dispatcher, the engine methods (registered into it), the queue and the
// server. Threads: GUI thread only.
class RemoteControlBundle {
public:
    RemoteControlBundle(AppEngine* engine, const QString& appName, const QString& version,
        std::function<bool()> canRun, std::function<bool()> idleProbe);

    // Listens and logs the outcome.
    bool listen(const QString& name);
    // Serves no more: every request that was read and not run is answered with the error of a
    // program that ends, and the socket goes.
    void shutDown();

    JsonRpcDispatcher dispatcher;
    RemoteEngineCommands engineCommands;
    RemoteCommandQueue queue;
    RemoteControlServer server;
};
