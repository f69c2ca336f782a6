#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>

class AppEngine;
class RemoteSessionAccess;
class SessionHandleAccess;
class FileSession;
class JsonRpcDispatcher;
class ToneSelectionHost;

// The remote methods that act on the engine and its sessions. Handlers are
// closures over this object (app.methods and app.describe over the
// dispatcher): the owner keeps both alive together.
// Threads: GUI thread only, one request at a time.
class RemoteEngineCommands {
public:
    // engine may be null (no session is ever open); an empty probe counts as settled.
    RemoteEngineCommands(
        AppEngine* engine, const QString& appName, const QString& version, std::function<bool()> idleProbe);
    ~RemoteEngineCommands();

    void registerInto(JsonRpcDispatcher& dispatcher);

    // The session a request addresses: "session" by id, else the active one.
    FileSession& resolveSession(const QJsonObject& params) const;
    FileSession& sessionById(int id) const;

    QJsonValue appInfo(const QJsonObject& params) const;
    QJsonValue waitIdle(const QJsonObject& params) const;

    // The session object and its view object.
    QJsonObject sessionToJson(const FileSession& session) const;
    QJsonObject viewToJson(const FileSession& session) const;
    QJsonValue sessionList(const QJsonObject& params) const;
    QJsonValue sessionClose(const QJsonObject& params);
    QJsonValue setEggAudioDelay(const QJsonObject& params);
    QJsonValue fileNew(const QJsonObject& params);
    QJsonValue selectionSet(const QJsonObject& params);
    QJsonValue selectionClear(const QJsonObject& params);
    QJsonValue viewSet(const QJsonObject& params);
    QJsonValue getFrequencyRange(const QJsonObject& params) const;
    QJsonValue setFrequencyRange(const QJsonObject& params);
    QJsonValue transportSeek(const QJsonObject& params);
    QJsonValue transportStatus(const QJsonObject& params) const;

    // Tracks, lanes, piano keys and the staff layout.
    QJsonObject trackListJson(const FileSession& session) const;
    QJsonObject trackJson(const FileSession& session, int track) const;
    int resolveTrack(const QJsonObject& params, const FileSession& session) const;
    QJsonValue trackSetVisible(const QJsonObject& params);
    QJsonValue trackSetRoles(const QJsonObject& params);
    QJsonValue laneToggle(const QJsonObject& params);
    static int readNote(const QJsonObject& params);
    QJsonObject heldNotesJson() const;
    QJsonValue pianoNoteOn(const QJsonObject& params);
    QJsonValue pianoNoteOff(const QJsonObject& params);
    QJsonValue layoutGet(const QJsonObject& params) const;
    QJsonValue layoutSet(const QJsonObject& params);

    AppEngine* engine() const { return m_engine; }
    // By default the document layer's handles; the main window gives it its close handling.
    SessionHandleAccess& sessionHandleAccess() { return *m_handleAccess; }
    // Replaces the access (tests); null goes back to the default.
    void setSessionAccess(RemoteSessionAccess* access);
    // The holder of the piano's tone selection (channel 0 is the keyboard's); not owned, null
    // until the tone-selection layer installs it.
    void setToneHost(ToneSelectionHost* host) { m_toneHost = host; }

    static constexpr int kLowestPianoNote = 12;
    static constexpr int kHighestPianoNote = 127;

    static constexpr double kMinEggDelayMs = -0.5;
    static constexpr double kMaxEggDelayMs = 9.0;

private:
    RemoteSessionAccess& access() const;
    // Makes the session the active one; whether it was not.
    bool activate(FileSession& session);
    void registerViewAndTransport(JsonRpcDispatcher& dispatcher);
    void registerTracksAndLayout(JsonRpcDispatcher& dispatcher);
    ToneSelectionHost& toneHost() const;

    AppEngine* m_engine;
    std::unique_ptr<SessionHandleAccess> m_handleAccess;
    RemoteSessionAccess* m_access = nullptr;
    ToneSelectionHost* m_toneHost = nullptr;
    QString m_appName;
    QString m_version;
    std::function<bool()> m_idleProbe;
};
