#pragma once

#include <QJsonObject>
#include <QJsonValue>

class JsonRpcDispatcher;
class RemoteDocumentWindow;
class RemoteEngineCommands;

// The remote methods that open and save documents through the main window: file.open,
// file.saveProject, file.save and track.add. Handlers are closures over this object; the owner
// keeps it, the window and the engine methods alive as long as the dispatcher.
// Threads: GUI thread only, one request at a time.
class RemoteWindowCommands {
public:
    RemoteWindowCommands(RemoteDocumentWindow& window, RemoteEngineCommands& engineCommands);

    void registerInto(JsonRpcDispatcher& dispatcher);

    QJsonValue fileOpen(const QJsonObject& params);
    QJsonValue fileSaveProject(const QJsonObject& params);
    QJsonValue fileSave(const QJsonObject& params);
    QJsonValue trackAdd(const QJsonObject& params);

private:
    RemoteDocumentWindow& m_window;
    RemoteEngineCommands& m_engineCommands;
};
