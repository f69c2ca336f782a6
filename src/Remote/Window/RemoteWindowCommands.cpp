/*
 * Exposes the main window's open, save and second-track actions as JSON-RPC methods. A request
 * reaches a handler through the closures set up in registerInto; the handler checks its
 * parameters, lets the window do the work and describes the resulting session or tracks through
 * the engine commands. Failures leave as RemoteError, with -32003 for a file that is missing or
 * cannot be opened or added and -32000 for a failed save or a missing session. The window is given
 * native paths, while error data repeats the path as the client sent it.
 */
#include "Remote/Window/RemoteWindowCommands.h"

#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Remote/Engine/RemoteEngineCommands.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Remote/Window/RemoteDocumentWindow.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Produces the form RemoteDocumentWindow asks for. On Windows "C:/a/b.wav" becomes "C:\a\b.wav";
// elsewhere the separators stay as they are.
QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Lets a handler report a missing file by itself before the window is involved. Folders pass as
// well, which file.open needs because a project bundle is a folder; a link whose target is gone
// does not.
void requireExisting(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw RemoteError(-32003, QStringLiteral("file not found: ") + path,
            QJsonObject { { QStringLiteral("path"), path } });
}

QJsonObject pathProperty(const QString& description)
{
    return JsonRpcDispatcher::paramSchema(QStringLiteral("string"), description);
}

// Puts the window's view-restore mode back however the open ends.
class RestoreOverride {
public:
    // Remembers the mode found at construction rather than assuming 0, so an override that was
    // already in force comes back afterwards. The initializer reads it before the body replaces
    // it.
    RestoreOverride(RemoteDocumentWindow& window, int mode)
        : m_window(window)
        , m_saved(window.viewRestoreOverride())
    {
        m_window.setViewRestoreOverride(mode);
    }
    // Runs during stack unwinding too, so a RemoteError thrown after a failed open cannot leave
    // the override on for later opens by the user.
    ~RestoreOverride() { m_window.setViewRestoreOverride(m_saved); }
    // A copy would write the saved mode back a second time, possibly over one set in between.
    RestoreOverride(const RestoreOverride&) = delete;
    RestoreOverride& operator=(const RestoreOverride&) = delete;

private:
    RemoteDocumentWindow& m_window;
    int m_saved;
};

} // namespace

RemoteWindowCommands::RemoteWindowCommands(RemoteDocumentWindow& window, RemoteEngineCommands& engineCommands)
    : m_window(window)
    , m_engineCommands(engineCommands)
{
}

// Adds the four methods with their help texts and schemas. The closures capture this object by
// address, so it must stay in place for as long as the dispatcher may call them. A parameter's
// name and default appear both here and in its handler, and the two have to be changed together.
void RemoteWindowCommands::registerInto(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString boolean = QStringLiteral("boolean");
    dispatcher.addMethod(D::Method { QStringLiteral("file.open"),
        QStringLiteral("Opens a media file or a .tqproj project the way File > Open does and makes its "
                       "session active; a "
                       "file that is already open is just activated. The file comes back at the view it was "
                       "last left in "
                       "(view.get) the way the GUI restores it, unless \"restoreView\" says otherwise. "
                       "Returns the session "
                       "as session.get does. -32003 when the file does not exist or cannot be opened."),
        D::objectSchema(
            QJsonObject {
                { QStringLiteral("path"),
                    pathProperty(QStringLiteral("Absolute path of the media file or project bundle.")) },
                { QStringLiteral("restoreView"),
                    D::paramSchema(boolean,
                        QStringLiteral(
                            "true: restore the whole remembered view; false: restore nothing - the initial "
                            "time range and an unzoomed video, the known state a recipe wants. Omitted: as "
                            "the "
                            "GUI does - the time range, playback position and selection by the \"Reopen "
                            "files "
                            "at their last time range\" setting, the video's zoom and pan always. Whatever "
                            "the "
                            "value, a file whose length has changed since its view was remembered (trimmed "
                            "or "
                            "replaced in another app) opens at the initial time range.")) } },
            { QStringLiteral("path") }),
        {}, [this](const QJsonObject& params) { return fileOpen(params); } });
    // The false given as the default of collectMedia is what clients are told; fileSaveProject
    // applies its own false when the parameter is omitted.
    dispatcher.addMethod(D::Method { QStringLiteral("file.saveProject"),
        QStringLiteral(
            "Saves the active session as a .tqproj project bundle at \"path\" (created, or overwritten in "
            "place) the way File > Save As with the project type does, without its dialog: the session "
            "becomes "
            "project-backed and clean, and the window title and recent files follow. Returns the session as "
            "session.get does. -32000 when the save fails."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("path"),
                              pathProperty(QStringLiteral(
                                  "Absolute path of the bundle folder to write (a .tqproj directory).")) },
                { QStringLiteral("collectMedia"),
                    D::paramSchemaWithDefault(boolean,
                        QStringLiteral(
                            "Copy referenced source media into the bundle, as the self-contained save "
                            "does."),
                        false) } },
            { QStringLiteral("path") }),
        {}, [this](const QJsonObject& params) { return fileSaveProject(params); } });
    // Registered without a parameter schema, as fileSave ignores whatever it is sent.
    dispatcher.addMethod(QStringLiteral("file.save"),
        QStringLiteral(
            "Saves the active session in place the way File > Save does, without any dialog: a media file "
            "gets "
            "its markers, sliders and channel record (roles, audio-vs-EGG delay) written into its comment "
            "chunk, "
            "a project-backed session is re-saved as its bundle. An unmodified session is a successful "
            "no-op. "
            "Returns the session as session.get does. -32000 when the save fails or would need a Save As (no "
            "file name yet, a read-only or unsupported file, a session that must become a project - use "
            "file.saveProject)."),
        [this](const QJsonObject& params) { return fileSave(params); });
    // Here align defaults to true, the same value that trackAdd falls back on.
    dispatcher.addMethod(D::Method { QStringLiteral("track.add"),
        QStringLiteral(
            "Adds an audio file as a SECOND track of the active session the way Edit > Add Second Audio "
            "Track "
            "does, without the file dialog: the take is promoted to the primary, the current take becomes "
            "the "
            "reference, and - unless \"align\" is false - the two are cross-correlated and the offset "
            "realized "
            "as placement. Replaces an existing second track without asking. Runs under the app's progress "
            "dialog. Returns track.list. -32003 when the file does not exist or cannot be read."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("path"),
                              pathProperty(QStringLiteral("Absolute path of the audio file to add.")) },
                { QStringLiteral("align"),
                    D::paramSchemaWithDefault(
                        boolean, QStringLiteral("Run the automatic alignment after the add."), true) } },
            { QStringLiteral("path") }),
        {}, [this](const QJsonObject& params) { return trackAdd(params); } });
}

// Opens the file under a temporary view-restore mode, then reports the session that is active
// afterwards, whether it was newly loaded or merely activated.
QJsonValue RemoteWindowCommands::fileOpen(const QJsonObject& params)
{
    const QString path = JsonRpcDispatcher::requireAbsolutePath(params, QStringLiteral("path"));
    requireExisting(path);
    int mode = 0;
    // Presence is tested separately because leaving the parameter out is a third choice that a
    // boolean default cannot express: omitted stays 0 (as the settings say), true gives 1 (all of
    // it), false gives 2 (nothing).
    if (params.contains(QStringLiteral("restoreView")))
        mode = JsonRpcDispatcher::optionalBool(params, QStringLiteral("restoreView"), true) ? 1 : 2;
    {
        // The inner block limits the override to the open itself, so the earlier mode is back
        // before the session is looked up and described.
        RestoreOverride restore(m_window, mode);
        if (!m_window.openFile(nativePath(path)))
            throw RemoteError(-32003, QStringLiteral("the app could not open ") + path,
                QJsonObject { { QStringLiteral("path"), path } });
    }
    AppEngine* engine = m_engineCommands.engine();
    FileSession* active = engine ? engine->getActiveSession() : nullptr;
    // A successful open does not by itself prove that there is an engine with an active session,
    // and the reply below dereferences the pointer.
    if (!active)
        throw RemoteError(-32000, QStringLiteral("loaded, but no session became active"));
    return m_engineCommands.sessionToJson(*active);
}

// Has no existence check, unlike fileOpen and trackAdd, because the bundle may be created by this
// very call.
QJsonValue RemoteWindowCommands::fileSaveProject(const QJsonObject& params)
{
    const QString path = JsonRpcDispatcher::requireAbsolutePath(params, QStringLiteral("path"));
    const bool collectMedia = JsonRpcDispatcher::optionalBool(params, QStringLiteral("collectMedia"), false);
    // The empty object means that no parameter of the request takes part in choosing the session.
    // The reference is taken before the save and used again for the reply, so the session object
    // must survive saveAsProject.
    FileSession& session = m_engineCommands.resolveSession(QJsonObject());
    if (!m_window.saveAsProject(nativePath(path), collectMedia))
        throw RemoteError(-32000, QStringLiteral("the project could not be saved to ") + path,
            QJsonObject { { QStringLiteral("path"), path } });
    // Built after the save, so that the reply shows the session's state as the save left it.
    return m_engineCommands.sessionToJson(session);
}

QJsonValue RemoteWindowCommands::fileSave(const QJsonObject&)
{
    FileSession& session = m_engineCommands.resolveSession(QJsonObject());
    // The window answers with a plain false for every kind of failure, so the message lists the
    // possible causes. The path in the error data is taken from the session's JSON, as the request
    // carries none.
    if (!m_window.saveInPlace())
        throw RemoteError(-32000,
            QStringLiteral("the session could not be saved in place (the save failed, or it would need a "
                           "Save As: no file "
                           "name, a read-only or unsupported file, or a session that must become a project)"),
            QJsonObject { { QStringLiteral("path"),
                m_engineCommands.sessionToJson(session).value(QStringLiteral("path")) } });
    return m_engineCommands.sessionToJson(session);
}

// Replies with the track list instead of the session, since the call changes which tracks the
// session holds.
QJsonValue RemoteWindowCommands::trackAdd(const QJsonObject& params)
{
    const QString path = JsonRpcDispatcher::requireAbsolutePath(params, QStringLiteral("path"));
    const bool align = JsonRpcDispatcher::optionalBool(params, QStringLiteral("align"), true);
    // A missing file and a failed add share the code -32003; clients can tell them apart by the
    // message, "file not found" here and "the app could not add" below.
    requireExisting(path);
    // As in the save handlers, the session is fixed before the window acts, and the same object is
    // then asked for its tracks.
    FileSession& session = m_engineCommands.resolveSession(QJsonObject());
    if (!m_window.addSecondTrack(nativePath(path), align))
        throw RemoteError(-32003, QStringLiteral("the app could not add ") + path,
            QJsonObject { { QStringLiteral("path"), path } });
    return m_engineCommands.trackListJson(session);
}
