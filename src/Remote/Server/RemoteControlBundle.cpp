/*
 * Wires the remote control together and starts and stops it: the server takes requests in, the
 * queue holds them and the dispatcher runs them, while methods marked for any thread also go to
 * the server directly.
 */
#include "Remote/Server/RemoteControlBundle.h"

#include "Core/Log/Logger.h"

RemoteControlBundle::RemoteControlBundle(AppEngine* engine, const QString& appName, const QString& version,
    std::function<bool()> canRun, std::function<bool()> idleProbe)
    : engineCommands(engine, appName, version, std::move(idleProbe))
    , queue(dispatcher, std::move(canRun))
    , server(queue)
{
    engineCommands.registerInto(dispatcher);
}

bool RemoteControlBundle::listen(const QString& name)
{
    server.setDirectMethods(dispatcher.anyThreadMethods());
    if (server.listen(name)) {
        logMessageQString(QStringLiteral("RemoteControl: listening on \"%1\", %2 methods")
                              .arg(name)
                              .arg(dispatcher.methodNames().size()));
        return true;
    }
    logErrorQString(
        QStringLiteral("RemoteControl: cannot listen on \"%1\": %2").arg(name, server.errorString()));
    return false;
}

void RemoteControlBundle::shutDown()
{
    // Closed before the server's last read, so that requests still handed over meet a closed
    // queue.
    queue.close();
    server.shutDown();
}
