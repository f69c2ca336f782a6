/*
 * Answers remote JSON-RPC requests about the application, its sessions, their views and the
 * transport. Registration pairs each method name and parameter schema with a handler. A typical
 * handler checks its parameters, finds the session by id or takes the active one, calls the engine
 * or the session access, and replies with JSON built from the state after the call. Failures leave
 * the handlers as RemoteError exceptions that carry a numeric code and sometimes data.
 */
#include "Remote/Engine/RemoteEngineCommands.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/MainApp.h"
#include "Remote/Engine/SessionHandleAccess.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QSysInfo>
#include <QTimer>

#include <cmath>
#include <limits>

// Several handlers accept a null engine: app.info still answers, while looking for a session fails
// with -32002 or -32001. The handle access is created here so that access() has something to
// return before setSessionAccess is called.
RemoteEngineCommands::RemoteEngineCommands(
    AppEngine* engine, const QString& appName, const QString& version, std::function<bool()> idleProbe)
    : m_engine(engine)
    , m_handleAccess(std::make_unique<SessionHandleAccess>())
    , m_appName(appName)
    , m_version(version)
    , m_idleProbe(std::move(idleProbe))
{
}

RemoteEngineCommands::~RemoteEngineCommands() = default;

// Passing nullptr switches back to the built-in handle access. The object given has to stay alive
// for as long as it is set.
void RemoteEngineCommands::setSessionAccess(RemoteSessionAccess* access)
{
    m_access = access;
}

// Chosen anew on each call, so a later setSessionAccess also takes effect for methods that are
// already registered.
RemoteSessionAccess& RemoteEngineCommands::access() const
{
    return m_access ? *m_access : *m_handleAccess;
}

namespace {

// Fifteen significant digits keep binary rounding noise out of the messages: 0.1 prints as "0.1"
// and 2.50 as "2.5".
QString shortNumber(double value)
{
    return QString::number(value, 'g', 15);
}

// Describes the optional form of the parameter, matching the fall-back to the active session in
// resolveSession. session.activate, which requires an id, declares its own variant.
QJsonObject sessionProperty()
{
    return JsonRpcDispatcher::paramSchema(QStringLiteral("integer"),
        QStringLiteral("Session id from session.list or file.open; defaults to the active session."));
}

} // namespace

// The lambdas keep this object's address, and two of them the dispatcher's. Neither object may be
// destroyed or moved while the methods can still be called.
void RemoteEngineCommands::registerInto(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    dispatcher.addMethod(QStringLiteral("app.info"),
        QStringLiteral(
            "Application name (the product name, which identifies the edition), version, platform, "
            "process id, whether it is a debug build, and the remote protocol version."),
        [this](const QJsonObject& params) { return appInfo(params); });
    dispatcher.addMethod(
        D::Method { QStringLiteral("app.ping"), QStringLiteral("Liveness check; returns an empty object."),
            {}, {}, [](const QJsonObject&) { return QJsonValue(QJsonObject()); }, true });
    // The two methods below ask the dispatcher when they are called, not now, so methods
    // registered after them can appear in their answers too.
    JsonRpcDispatcher* table = &dispatcher;
    dispatcher.addMethod(QStringLiteral("app.methods"),
        QStringLiteral("The names of every method this app answers, sorted."),
        [table](const QJsonObject&) { return QJsonValue(QJsonArray::fromStringList(table->methodNames())); });
    dispatcher.addMethod(QStringLiteral("app.describe"),
        QStringLiteral(
            "Every method with its description and parameter schema - what an MCP adapter needs for "
            "tools/list."),
        [table](const QJsonObject&) { return QJsonValue(table->describe()); });
    // The 10000 in the schema is what clients are told. waitIdle passes the same number as its own
    // fall-back, so the two have to change together.
    dispatcher.addMethod(D::Method { QStringLiteral("app.waitIdle"),
        QStringLiteral(
            "Returns once the app has settled (no load running, no modal dialog) and stayed settled "
            "across a full event-loop turn; -32005 on timeout. Call it before a screenshot."),
        D::objectSchema(QJsonObject { { QStringLiteral("timeoutMs"),
                            D::paramSchemaWithDefault(QStringLiteral("integer"),
                                QStringLiteral("How long to wait at most, in milliseconds."), 10000) } },
            {}),
        {}, [this](const QJsonObject& params) { return waitIdle(params); } });

    dispatcher.addMethod(QStringLiteral("session.list"),
        QStringLiteral(
            "Every open session: id, display name, path, flags and state, and where it is in the window - "
            "\"pane\" (0, or 1 for the lower or right pane of a split) and \"isVisible\" (the pane's "
            "visible tab). The id is the \"session\" parameter of session-scoped methods; it is unique for "
            "the life of the process and never reused."),
        [this](const QJsonObject& params) { return sessionList(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("session.get"),
        QStringLiteral(
            "One session, the active one when \"session\" is omitted: identity, flags, duration, rate, "
            "channels, playback position and selection, and the view as view.get reports it."),
        D::objectSchema(QJsonObject { { QStringLiteral("session"), sessionProperty() } }, {}), {},
        [this](const QJsonObject& params) { return QJsonValue(sessionToJson(resolveSession(params))); } });
    dispatcher.addMethod(D::Method { QStringLiteral("session.activate"),
        QStringLiteral(
            "Makes the session the active one - what the GUI shows and what session-scoped methods "
            "default to."),
        D::objectSchema(QJsonObject { { QStringLiteral("session"),
                            D::paramSchema(QStringLiteral("integer"),
                                QStringLiteral("Session id from session.list or file.open.")) } },
            { QStringLiteral("session") }),
        {}, [this](const QJsonObject& params) {
            // The id is required here because falling back to the active session would leave
            // nothing to activate.
            const int id = D::requireInt(params, QStringLiteral("session"));
            FileSession& session = sessionById(id);
            // Goes to the engine directly and not through activate(), so the request is passed on
            // even when the session is already the active one.
            m_engine->activateSession(&session, true);
            return QJsonValue(QJsonObject { { QStringLiteral("session"), id } });
        } });
    dispatcher.addMethod(D::Method { QStringLiteral("session.close"),
        QStringLiteral(
            "Closes the session (its tab and view with it). Refuses a modified session with -32006 unless "
            "\"discardChanges\" is true; never asks the user."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("session"), sessionProperty() },
                { QStringLiteral("discardChanges"),
                    D::paramSchemaWithDefault(QStringLiteral("boolean"),
                        QStringLiteral("Close even if the session has unsaved changes."), false) } },
            {}),
        {}, [this](const QJsonObject& params) { return sessionClose(params); } });
    // Built from the constants that setEggAudioDelay checks against, so the documented limits and
    // the enforced ones cannot drift apart.
    const QString limits
        = QStringLiteral("%1..%2").arg(shortNumber(kMinEggDelayMs), shortNumber(kMaxEggDelayMs));
    dispatcher.addMethod(D::Method { QStringLiteral("session.setEggAudioDelay"),
        QStringLiteral(
            "Sets the session's audio-vs-EGG delay - how many milliseconds later the microphone signal "
            "arrives than the EGG signal, which the short-term audio+EGG view compensates - as dragging the "
            "audio waveform of that view does. The delay becomes the file's own: it is saved with the file "
            "(file.save) or project, and it also becomes the default that files without a delay of their "
            "own follow. Omit \"delayMs\" to take the file's own delay away again, so it follows that "
            "default. Returns session.get, whose eggAudioDelayMs is the delay in effect and "
            "hasOwnEggAudioDelay says whether it is the file's own. -32602 outside %1 ms.")
            .arg(limits),
        D::objectSchema(
            QJsonObject { { QStringLiteral("session"), sessionProperty() },
                { QStringLiteral("delayMs"),
                    D::paramSchema(QStringLiteral("number"),
                        QStringLiteral(
                            "The delay in milliseconds (%1); omitted = clear the file's own delay.")
                            .arg(limits)) } },
            {}),
        {}, [this](const QJsonObject& params) { return setEggAudioDelay(params); } });
    dispatcher.addMethod(QStringLiteral("file.new"),
        QStringLiteral(
            "Creates a new, empty session the way File > New does, and makes it active. Needs the app "
            "window (-32004 without one)."),
        [this](const QJsonObject& params) { return fileNew(params); });
    registerViewAndTransport(dispatcher);
    registerTracksAndLayout(dispatcher);
}

// The schemas name types and required fields, and state numeric limits only in their texts. The
// limits themselves are enforced in the handlers, so a changed rule needs both places edited.
void RemoteEngineCommands::registerViewAndTransport(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString number = QStringLiteral("number");
    auto sessionOnly = [] {
        return D::objectSchema(QJsonObject { { QStringLiteral("session"), sessionProperty() } }, {});
    };
    dispatcher.addMethod(D::Method { QStringLiteral("selection.set"),
        QStringLiteral(
            "Selects a time range. The engine applies its minimum width and clamps to the file; the reply "
            "reports what was actually selected."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("session"), sessionProperty() },
                { QStringLiteral("startSec"),
                    D::paramSchema(number, QStringLiteral("Selection start in seconds.")) },
                { QStringLiteral("endSec"),
                    D::paramSchema(number, QStringLiteral("Selection end in seconds (>= startSec).")) } },
            { QStringLiteral("startSec"), QStringLiteral("endSec") }),
        {}, [this](const QJsonObject& params) { return selectionSet(params); } });
    dispatcher.addMethod(
        D::Method { QStringLiteral("selection.clear"), QStringLiteral("Clears the selection."), sessionOnly(),
            {}, [this](const QJsonObject& params) { return selectionClear(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("view.get"),
        QStringLiteral(
            "How the session is being looked at - what a file remembers of it when it is closed and brings "
            "back when it is reopened: the spectrogram's visible time range (which is the time zoom), the "
            "timeline's range, the playback position, the selection, and the video's zoom, pan, rotation "
            "and mirror (\"video\": zoom on the aspect fit, the point of the source frame at the pane's "
            "centre, 0..1 from the top left, and - only when the file has its own - rotation in degrees "
            "clockwise and mirrored; absent means as the clip was shot). Also the spectrogram's "
            "framesPerPixel and timePixels, for diagnosis. All times in seconds; session.get carries the "
            "same object as \"view\"."),
        sessionOnly(), {},
        [this](const QJsonObject& params) { return QJsonValue(viewToJson(resolveSession(params))); } });
    // view.set takes flat names such as "videoZoom" and "videoMirror", whereas view.get nests the
    // same values under "video" as "zoom" and "mirrored". A client has to rename these fields
    // before sending a reply back.
    QJsonObject viewFields { { QStringLiteral("session"), sessionProperty() } };
    // The names have to match the strings viewSet looks up; nothing but the spelling ties the two
    // lists together.
    const std::pair<const char*, const char*> numbers[] = {
        { "spectrogramStartSec", "Start of the spectrogram's visible range, in seconds." },
        { "spectrogramEndSec",
            "End of the spectrogram's visible range, in seconds (> spectrogramStartSec); past the file's "
            "end, the "
            "file's end." },
        { "timelineStartSec", "Start of the timeline's range, in seconds." },
        { "timelineEndSec",
            "End of the timeline's range, in seconds (> timelineStartSec); past the file's end, the file's "
            "end." },
        { "playbackSec", "The playback position, in seconds." },
        { "selectionStartSec", "Start of the selection, in seconds; equal to selectionEndSec for none." },
        { "selectionEndSec", "End of the selection, in seconds (>= selectionStartSec)." },
        { "videoZoom", "The video's zoom on its aspect fit (1 = the whole frame)." },
        { "videoCenterX", "The source point at the video pane's centre, 0..1 from the left." },
        { "videoCenterY", "The source point at the video pane's centre, 0..1 from the top." },
        { "videoRotation",
            "The video's rotation in degrees, clockwise, -360..360 - what the video's context menu sets." },
    };
    for (const auto& [name, text] : numbers)
        viewFields.insert(QLatin1String(name), D::paramSchema(number, QString::fromUtf8(text)));
    // Added apart from the table because it is a boolean and the loop declares each entry as a
    // number.
    viewFields.insert(QStringLiteral("videoMirror"),
        D::paramSchema(QStringLiteral("boolean"),
            QStringLiteral("Whether the video is mirrored - what the video's context menu sets.")));
    dispatcher.addMethod(D::Method { QStringLiteral("view.set"),
        QStringLiteral(
            "Sets any of view.get's fields the way a reopened file's view is restored: clamped to the file "
            "(a range's end past the file's end becomes the file's end, the playback position and the "
            "selection stay within it), the spectrogram's range fitted to the view's width as a window "
            "resize fits it, nothing global touched, and the session not marked modified. Fields left out "
            "keep their value. Activates the session. Returns view.get; -32602 for an empty or reversed "
            "range, a range that starts at or after the file's end (data: lengthSec), a negative time, or "
            "a video zoom/centre/rotation out of range."),
        D::objectSchema(viewFields, {}), {}, [this](const QJsonObject& params) { return viewSet(params); } });
    dispatcher.addMethod(QStringLiteral("view.getFrequencyRange"),
        QStringLiteral("The frequency zoom: the range in Hz the analyzer views show, one for all files - "
                       "{minHz, maxHz}."),
        [this](const QJsonObject& params) { return getFrequencyRange(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("view.setFrequencyRange"),
        QStringLiteral(
            "Sets the frequency zoom of every file's views, as zooming the frequency axis does. Returns "
            "view.getFrequencyRange, the range the app applied; -32602 unless 0 < minHz < maxHz."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("minHz"),
                              D::paramSchema(number, QStringLiteral("Lowest frequency shown, in Hz.")) },
                { QStringLiteral("maxHz"),
                    D::paramSchema(number, QStringLiteral("Highest frequency shown, in Hz (> minHz).")) } },
            { QStringLiteral("minHz"), QStringLiteral("maxHz") }),
        {}, [this](const QJsonObject& params) { return setFrequencyRange(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("transport.seek"),
        QStringLiteral("Moves the playback position without touching the selection."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("session"), sessionProperty() },
                { QStringLiteral("sec"), D::paramSchema(number, QStringLiteral("Position in seconds.")) } },
            { QStringLiteral("sec") }),
        {}, [this](const QJsonObject& params) { return transportSeek(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("transport.play"),
        QStringLiteral("Starts playback of the session from its playback position."), sessionOnly(), {},
        [this](const QJsonObject& params) {
            // startPlayback is given no session, so the wanted one is made active first.
            // resolveSession throws when there is no engine, which is why the next line needs no
            // null check.
            activate(resolveSession(params));
            m_engine->startPlayback(false);
            return transportStatus(params);
        } });
    dispatcher.addMethod(QStringLiteral("transport.stop"),
        QStringLiteral("Stops playback and recording, whichever is running."),
        [this](const QJsonObject& params) {
            // Without an engine there is nothing to stop, and a request that names no session
            // still gets a reply with "playing" false.
            if (m_engine)
                m_engine->stopRecordingAndPlayback(true);
            return transportStatus(params);
        });
    dispatcher.addMethod(D::Method { QStringLiteral("transport.status"),
        QStringLiteral("Whether anything is playing or recording, and the session's playback position."),
        sessionOnly(), {}, [this](const QJsonObject& params) { return transportStatus(params); } });
}

// Returns whether the active session had to change, which the handlers pass on as "activated". A
// session that is already active is left alone. The engine must not be null; callers have that
// assured because resolveSession throws without one.
bool RemoteEngineCommands::activate(FileSession& session)
{
    if (m_engine->getActiveSession() == &session)
        return false;
    m_engine->activateSession(&session, true);
    return true;
}

namespace {

// Rounds to the nearest frame, halves away from zero, and saturates at the int32_t limits. With
// 0.01 s per frame, 1.237 s gives the quotient 123.7, and floor(124.2) is frame 124; 1.234 s gives
// frame 123. A frame duration that is zero, negative or NaN gives frame 0, which also avoids the
// division.
int32_t secondsToFrame(double seconds, double secondsPerFrame)
{
    if (!(secondsPerFrame > 0.0))
        return 0;
    const double quotient = seconds / secondsPerFrame;
    const double rounded = quotient >= 0.0 ? std::floor(quotient + 0.5) : std::ceil(quotient - 0.5);
    // The negated comparison is also true for NaN, which therefore ends here as the maximum.
    // Together with the next test it leaves only values that fit, since converting an out-of-range
    // double to int32_t is undefined behaviour.
    if (!(rounded < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    if (!(rounded > static_cast<double>(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

// Tells the client whether the call switched the active session as a side effect. The object is
// taken by value, so a temporary can be extended and returned.
QJsonObject withActivated(QJsonObject object, bool activated)
{
    object.insert(QStringLiteral("activated"), activated);
    return object;
}

// Does not return, so the code after a guarded call can rely on the checked condition. The default
// data is Undefined and not JSON null, because null is a value of its own.
void failParam(const QString& message, const QJsonValue& data = QJsonValue(QJsonValue::Undefined))
{
    throw RemoteError(-32602, message, data);
}

} // namespace

// Checks the times before it looks for the session, so a refused range leaves the active session
// as it was. The reply is read back after the engine call and so reports the range the engine
// kept, not the one requested.
QJsonValue RemoteEngineCommands::selectionSet(const QJsonObject& params)
{
    const double start = JsonRpcDispatcher::requireNumber(params, QStringLiteral("startSec"));
    const double end = JsonRpcDispatcher::requireNumber(params, QStringLiteral("endSec"));
    // Equal times pass. The comparisons are negated so that NaN fails as well.
    if (!(start >= 0.0) || !(end >= start))
        failParam(QStringLiteral("startSec must be >= 0 and endSec >= startSec"));
    FileSession& session = resolveSession(params);
    const bool activated = activate(session);
    m_engine->setSelectionSeconds(start, end);
    return withActivated(sessionToJson(session), activated);
}

QJsonValue RemoteEngineCommands::selectionClear(const QJsonObject& params)
{
    FileSession& session = resolveSession(params);
    // clearSelection takes no session, so the one meant has to be active before the call.
    const bool activated = activate(session);
    m_engine->clearSelection(true);
    return withActivated(sessionToJson(session), activated);
}

// Merges the given fields into a copy of the current view, checks the merged result and applies it
// in one call. Merging first lets a request name only one end of a range: with 2 to 10 s visible,
// spectrogramStartSec 4 alone is checked as 4 to 10 s. The copy is taken after the activation, so
// it shows the view as it is with the session active.
QJsonValue RemoteEngineCommands::viewSet(const QJsonObject& params)
{
    using D = JsonRpcDispatcher;
    FileSession& session = resolveSession(params);
    const bool activated = activate(session);
    const RemoteSessionAccess::Facts facts = access().facts(session);
    RemoteSessionAccess::View view = facts.view;
    // Records which groups of fields the request touched. applyView receives it beside the
    // complete view, in which the fields not given still hold the copied values.
    int flags = 0;
    auto has = [&](const char* name) { return params.contains(QLatin1String(name)); };
    // One time field is enough to set ApplyTimes, which stands for all seven, so the times not
    // given are handed over with their current values.
    auto readTime = [&](const char* name, double& field) {
        if (has(name)) {
            field = D::requireNumber(params, QLatin1String(name));
            flags |= RemoteSessionAccess::ApplyTimes;
        }
    };
    readTime("spectrogramStartSec", view.spectrogramStartSec);
    readTime("spectrogramEndSec", view.spectrogramEndSec);
    readTime("timelineStartSec", view.timelineStartSec);
    readTime("timelineEndSec", view.timelineEndSec);
    readTime("playbackSec", view.playbackSec);
    readTime("selectionStartSec", view.selectionStartSec);
    readTime("selectionEndSec", view.selectionEndSec);
    auto readVideo = [&](const char* name, double& field) {
        if (has(name)) {
            field = D::requireNumber(params, QLatin1String(name));
            flags |= RemoteSessionAccess::ApplyVideo;
        }
    };
    readVideo("videoZoom", view.video.zoom);
    readVideo("videoCenterX", view.video.centerX);
    readVideo("videoCenterY", view.video.centerY);
    // The rotation may be absent in the view, so it cannot go through readVideo, which writes to a
    // plain double. Leaving the key out keeps the present state, including having no rotation at
    // all.
    if (has("videoRotation")) {
        view.video.rotation = D::requireNumber(params, QStringLiteral("videoRotation"));
        flags |= RemoteSessionAccess::ApplyVideo;
    }
    if (has("videoMirror")) {
        view.video.mirrored = D::optionalBool(params, QStringLiteral("videoMirror"), false);
        flags |= RemoteSessionAccess::ApplyVideo;
    }

    // Naming either end counts as giving the range. Ranges the request does not mention are not
    // checked, so their current values cannot make an unrelated request fail.
    const bool spectrogram = has("spectrogramStartSec") || has("spectrogramEndSec");
    const bool timeline = has("timelineStartSec") || has("timelineEndSec");
    const bool selection = has("selectionStartSec") || has("selectionEndSec");
    if (spectrogram
        && !(view.spectrogramStartSec >= 0.0 && view.spectrogramEndSec > view.spectrogramStartSec))
        failParam(
            QStringLiteral("spectrogramStartSec must be >= 0 and spectrogramEndSec > spectrogramStartSec"));
    if (timeline && !(view.timelineStartSec >= 0.0 && view.timelineEndSec > view.timelineStartSec))
        failParam(QStringLiteral("timelineStartSec must be >= 0 and timelineEndSec > timelineStartSec"));
    if (has("playbackSec") && !(view.playbackSec >= 0.0))
        failParam(QStringLiteral("playbackSec must be >= 0"));
    // Equal ends are valid here, unlike for the two ranges above, because an empty selection
    // stands for none: 3 to 3 s passes as a selection but fails as a visible range.
    if (selection && !(view.selectionStartSec >= 0.0 && view.selectionEndSec >= view.selectionStartSec))
        failParam(QStringLiteral("selectionStartSec must be >= 0 and selectionEndSec >= selectionStartSec"));
    const auto unit = [](double value) { return value >= 0.0 && value <= 1.0; };
    // Any video field triggers this check of the merged zoom and centre, even if only the rotation
    // or the mirror was given. The centre is a fraction of the source frame, so 0.5 passes and 1.2
    // does not.
    if ((flags & RemoteSessionAccess::ApplyVideo)
        && !(view.video.zoom > 0.0 && unit(view.video.centerX) && unit(view.video.centerY)))
        failParam(QStringLiteral("videoZoom must be > 0 and videoCenterX/videoCenterY within 0..1"));
    // The dereference relies on has(): when the key is present, the rotation was assigned above.
    // Both -360 and 360 are accepted.
    if (has("videoRotation") && !(std::fabs(*view.video.rotation) <= 360.0))
        failParam(QStringLiteral("videoRotation must be within -360..360"));

    const double length = facts.durationSec;
    // Cuts a range's end to the file's length and refuses a start at or after it. In a file of 10
    // s, 8 to 15 becomes 8 to 10, while 10 to 15 fails and reports lengthSec 10. The order checks
    // have to come first: with the start below both the old end and the length, the cut range
    // cannot become empty. A file of zero length accepts no range.
    auto fitToFile = [&](bool given, const char* startName, double start, double& end) {
        if (!given)
            return;
        if (start >= length)
            failParam(QStringLiteral("%1 must be before the end of the file (%2 s)")
                          .arg(QLatin1String(startName), shortNumber(length)),
                QJsonObject { { QStringLiteral("lengthSec"), length } });
        end = std::min(end, length);
    };
    fitToFile(spectrogram, "spectrogramStartSec", view.spectrogramStartSec, view.spectrogramEndSec);
    fitToFile(timeline, "timelineStartSec", view.timelineStartSec, view.timelineEndSec);
    // A spectrogram range alone scrolls and zooms the time line with it, as the spectrogram's own
    // scroll and zoom do; only a view that gives both may show the spectrogram apart from it.
    if (spectrogram && !timeline) {
        // Copied after the fitting, so the time line receives the cut end as well. ApplyTimes
        // needs no setting here, because the spectrogram field that led here has already set it.
        view.timelineStartSec = view.spectrogramStartSec;
        view.timelineEndSec = view.spectrogramEndSec;
    }

    // The checks above worked on the local copy only, so a refused value never reaches the view's
    // fields. The reply asks for the facts again and does not echo the copy, so a client sees what
    // was really applied.
    access().applyView(session, view, flags);
    return withActivated(viewToJson(session), activated);
}

// Takes no session, since the scale belongs to the engine and not to a file. A missing engine and
// an engine without an implementation give the same error.
QJsonValue RemoteEngineCommands::getFrequencyRange(const QJsonObject&) const
{
    const AppEngineImplementation* engine = m_engine ? m_engine->implementation() : nullptr;
    if (!engine)
        throw RemoteError(-32004, QStringLiteral("this process has no engine"));
    const LinLogConverter& scale = engine->frequencyScale();
    return QJsonObject { { QStringLiteral("minHz"), scale.minimumFrequency() },
        { QStringLiteral("maxHz"), scale.maximumFrequency() } };
}

QJsonValue RemoteEngineCommands::setFrequencyRange(const QJsonObject& params)
{
    const double minimum = JsonRpcDispatcher::requireNumber(params, QStringLiteral("minHz"));
    const double maximum = JsonRpcDispatcher::requireNumber(params, QStringLiteral("maxHz"));
    if (!(minimum > 0.0 && maximum > minimum))
        failParam(QStringLiteral("minHz must be > 0 and maxHz > minHz"));
    const AppEngineImplementation* engine = m_engine ? m_engine->implementation() : nullptr;
    if (!engine)
        throw RemoteError(-32004, QStringLiteral("this process has no engine"));
    // Changes a copy, because the implementation is reached through a const pointer. The new range
    // is handed over by the commit, which takes the whole scale and not just its two limits.
    LinLogConverter scale = engine->frequencyScale();
    scale.setRange(false, minimum, maximum);
    m_engine->commitFrequencyRangeChange(scale);
    // Reads the range back from the engine, so the reply may differ from the requested numbers if
    // the engine adjusted them.
    return getFrequencyRange(params);
}

// Converts the time with the session's own frame duration: at 0.005 s per frame, 1.5 s is frame
// 300. Only negative times are refused here; the position is not compared with the file's length
// before it goes to the engine.
QJsonValue RemoteEngineCommands::transportSeek(const QJsonObject& params)
{
    const double seconds = JsonRpcDispatcher::requireNumber(params, QStringLiteral("sec"));
    if (!(seconds >= 0.0))
        failParam(QStringLiteral("sec must be >= 0"));
    FileSession& session = resolveSession(params);
    const bool activated = activate(session);
    m_engine->setCursorPosition(secondsToFrame(seconds, session.frameDuration()), false, false, false);
    m_engine->updateViews();
    return withActivated(sessionToJson(session), activated);
}

// "playing" comes from the engine's idle state and describes the engine as a whole, not the
// session named in the request. With no "session" parameter and no active session the reply holds
// "playing" alone, whereas an unknown id still throws.
QJsonValue RemoteEngineCommands::transportStatus(const QJsonObject& params) const
{
    QJsonObject status { { QStringLiteral("playing"), m_engine && !m_engine->isIdle() } };
    FileSession* session = nullptr;
    if (params.contains(QStringLiteral("session")))
        session = &resolveSession(params);
    else if (m_engine)
        session = m_engine->getActiveSession();
    if (session) {
        status.insert(QStringLiteral("session"), session->windowId());
        // Cursor positions are frame numbers, so this reverses the conversion of transportSeek:
        // frame 300 at 0.005 s per frame is 1.5 s.
        status.insert(QStringLiteral("playbackSec"), session->playbackCursor() * session->frameDuration());
    }
    return status;
}

// Combines two sources: the session itself supplies ids, rate and frame positions, while the
// access supplies names, flags, duration and placement. Frame positions are multiplied into
// seconds, so a selection from frame 400 to 600 at 0.005 s per frame is reported as 2 to 3 s. A
// selection whose start is not before its end counts as empty.
QJsonObject RemoteEngineCommands::sessionToJson(const FileSession& session) const
{
    const RemoteSessionAccess::Facts facts = access().facts(session);
    const double secondsPerFrame = session.frameDuration();
    const FrameRange selection = session.selection();
    const double startSec = selection.start * secondsPerFrame;
    const double endSec = selection.end * secondsPerFrame;
    QJsonObject object {
        { QStringLiteral("session"), session.windowId() },
        { QStringLiteral("displayName"), facts.displayName },
        { QStringLiteral("path"), facts.path },
        { QStringLiteral("isActive"), m_engine && m_engine->getActiveSession() == &session },
        { QStringLiteral("isModified"), facts.isModified },
        { QStringLiteral("isProjectBacked"), facts.isProject },
        { QStringLiteral("markerFileId"), static_cast<qint64>(session.documentId()) },
        { QStringLiteral("durationSec"), facts.durationSec },
        { QStringLiteral("sampleRate"), session.sampleRate() },
        { QStringLiteral("numChannels"), facts.numChannels },
        { QStringLiteral("playbackSec"), session.playbackCursor() * secondsPerFrame },
        { QStringLiteral("selection"),
            QJsonObject { { QStringLiteral("startSec"), startSec }, { QStringLiteral("endSec"), endSec },
                { QStringLiteral("isEmpty"), startSec >= endSec } } },
        { QStringLiteral("eggAudioDelayMs"), facts.eggAudioDelayMs },
        { QStringLiteral("hasOwnEggAudioDelay"), facts.hasOwnEggAudioDelay },
        { QStringLiteral("view"), viewToJson(session) },
    };
    // Both keys are left out when the access knows no placement, so a client can tell "not in a
    // window" from pane 0.
    if (facts.placement) {
        object.insert(QStringLiteral("pane"), facts.placement->pane);
        object.insert(QStringLiteral("isVisible"), facts.placement->isVisible);
    }
    return object;
}

// Uses the access's facts alone, without any conversion. The same object serves as the reply of
// view.get, the reply of view.set and the "view" field of a session.
QJsonObject RemoteEngineCommands::viewToJson(const FileSession& session) const
{
    const RemoteSessionAccess::View view = access().facts(session).view;
    QJsonObject video { { QStringLiteral("zoom"), view.video.zoom },
        { QStringLiteral("centerX"), view.video.centerX },
        { QStringLiteral("centerY"), view.video.centerY } };
    if (view.video.rotation)
        video.insert(QStringLiteral("rotation"), *view.video.rotation);
    // The condition asks whether a value is present, not whether it is true, so a file that
    // explicitly is not mirrored still reports "mirrored" as false. A missing key means the file
    // has no setting of its own.
    if (view.video.mirrored)
        video.insert(QStringLiteral("mirrored"), *view.video.mirrored);
    return QJsonObject {
        { QStringLiteral("spectrogramStartSec"), view.spectrogramStartSec },
        { QStringLiteral("spectrogramEndSec"), view.spectrogramEndSec },
        { QStringLiteral("timelineStartSec"), view.timelineStartSec },
        { QStringLiteral("timelineEndSec"), view.timelineEndSec },
        { QStringLiteral("playbackSec"), view.playbackSec },
        { QStringLiteral("selectionStartSec"), view.selectionStartSec },
        { QStringLiteral("selectionEndSec"), view.selectionEndSec },
        { QStringLiteral("video"), video },
        { QStringLiteral("framesPerPixel"), view.framesPerPixel },
        { QStringLiteral("timePixels"), view.timePixels },
    };
}

// Without an engine the answer is an empty array and not an error, unlike in the methods that need
// one particular session.
QJsonValue RemoteEngineCommands::sessionList(const QJsonObject&) const
{
    QJsonArray list;
    if (m_engine)
        m_engine->forEachSession([&](FileSession& session) { list.append(sessionToJson(session)); }, false);
    return list;
}

// Closes in two stages: the access first tries to close the window that shows the session, and the
// engine closes the session directly only if there was no such window. The test for unsaved
// changes comes before both, so a refusal changes nothing.
QJsonValue RemoteEngineCommands::sessionClose(const QJsonObject& params)
{
    FileSession& session = resolveSession(params);
    // Kept now because the reply needs the id after the session has been closed, when the
    // reference may no longer be valid.
    const int id = session.windowId();
    const bool discard = JsonRpcDispatcher::optionalBool(params, QStringLiteral("discardChanges"), false);
    if (access().facts(session).isModified && !discard)
        throw RemoteError(-32006,
            QStringLiteral(
                "the session has unsaved changes; pass \"discardChanges\": true to close it anyway"),
            QJsonObject { { QStringLiteral("session"), id } });
    // A reference into the engine's live options: the confirmation is turned off only while the
    // window closes, since a question would leave the remote caller waiting for a user. The
    // previous value is kept to be put back.
    bool& noQuestion = m_engine->getOptions().closeFilesWithoutConfirmation;
    const bool remembered = noQuestion;
    noQuestion = true;
    RemoteSessionAccess::CloseOutcome outcome;
    try {
        outcome = access().closeWindow(session);
    } catch (...) {
        // Without this an exception from closing would leave the confirmation switched off for the
        // user's later closes too. The exception itself still reaches the caller.
        noQuestion = remembered;
        throw;
    }
    noQuestion = remembered;
    if (outcome == RemoteSessionAccess::CloseOutcome::Refused)
        throw RemoteError(-32000, QStringLiteral("the view refused to close"));
    // Only this outcome leaves the session for the engine to close. After a successful window
    // close it may already be gone, so the reference must not be used again.
    if (outcome == RemoteSessionAccess::CloseOutcome::NoWindow)
        m_engine->closeSession(&session);
    return QJsonObject { { QStringLiteral("session"), id }, { QStringLiteral("closed"), true } };
}

// A JSON null counts the same as leaving "delayMs" out: both take away the file's own delay. A
// number is stored in two places, in the shared options as the default and with the session as its
// own value. The session is not made active for this.
QJsonValue RemoteEngineCommands::setEggAudioDelay(const QJsonObject& params)
{
    FileSession& session = resolveSession(params);
    const QJsonValue given = params.value(QStringLiteral("delayMs"));
    if (params.contains(QStringLiteral("delayMs")) && !given.isNull()) {
        const double delay = JsonRpcDispatcher::requireNumber(params, QStringLiteral("delayMs"));
        // Both limits are themselves allowed. The error data repeats the value and the limits, so
        // a client can correct its request without parsing the message.
        if (delay < kMinEggDelayMs || delay > kMaxEggDelayMs)
            throw RemoteError(-32602,
                QStringLiteral("delayMs must be within %1..%2 ms")
                    .arg(shortNumber(kMinEggDelayMs), shortNumber(kMaxEggDelayMs)),
                QJsonObject { { QStringLiteral("delayMs"), delay },
                    { QStringLiteral("minMs"), kMinEggDelayMs },
                    { QStringLiteral("maxMs"), kMaxEggDelayMs } });
        m_engine->getOptions().eggDisplaySettings.eggAudioDelay = delay;
        access().setEggAudioDelay(session, delay);
        m_engine->requestUpdate(2, false);
    } else {
        access().clearEggAudioDelay(session);
    }
    return sessionToJson(session);
}

// The new session is identified as whichever one is active afterwards. This relies on
// newDocumentWindow having made it active by the time it returns.
QJsonValue RemoteEngineCommands::fileNew(const QJsonObject&)
{
    MainApp* app = m_engine ? m_engine->getMainApp() : nullptr;
    if (!app)
        throw RemoteError(
            -32004, QStringLiteral("file.new needs the application window; this process has none"));
    app->newDocumentWindow();
    FileSession* active = m_engine->getActiveSession();
    if (!active)
        throw RemoteError(-32000, QStringLiteral("no session became active"));
    return sessionToJson(*active);
}

// Either returns an existing session or throws, and it throws whenever the engine is null, so
// callers may use the engine afterwards without a check. The presence of the key decides: a
// "session" that is present but null goes to requireInt and is not treated as omitted. Having no
// active session is -32002, an unknown id -32001.
FileSession& RemoteEngineCommands::resolveSession(const QJsonObject& params) const
{
    if (!params.contains(QStringLiteral("session"))) {
        FileSession* active = m_engine ? m_engine->getActiveSession() : nullptr;
        if (!active)
            throw RemoteError(-32002, QStringLiteral("no session is open"));
        return *active;
    }
    return sessionById(JsonRpcDispatcher::requireInt(params, QStringLiteral("session")));
}

// A null engine is treated like a lookup that found nothing, so both end in the same error with
// the id as data.
FileSession& RemoteEngineCommands::sessionById(int id) const
{
    if (FileSession* session = m_engine ? m_engine->lookupSessionRecord(id) : nullptr)
        return *session;
    throw RemoteError(-32001, QStringLiteral("no such session: %1").arg(id),
        QJsonObject { { QStringLiteral("session"), id } });
}

QJsonValue RemoteEngineCommands::appInfo(const QJsonObject&) const
{
#ifdef NDEBUG
    // Follows NDEBUG, the standard macro that also disables assert, so the flag tells whether
    // asserts are active in this build.
    constexpr bool debugBuild = false;
#else
    constexpr bool debugBuild = true;
#endif
    // qVersion() names the Qt library loaded at run time, which can differ from the one the
    // program was built against. The process id is widened to qint64 so that the JSON value is
    // built the same way on each platform.
    return QJsonObject {
        { QStringLiteral("app"), m_appName },
        { QStringLiteral("version"), m_version },
        { QStringLiteral("platform"), QSysInfo::productType() },
        { QStringLiteral("qt"), QString::fromLatin1(qVersion()) },
        { QStringLiteral("pid"), static_cast<qint64>(QCoreApplication::applicationPid()) },
        { QStringLiteral("protocol"), 1 },
        { QStringLiteral("debugBuild"), debugBuild },
    };
}

// Polls until two checks in a row find the app idle, with a turn of the event loop between them.
// For the sequence idle, busy, idle, idle the counter goes 1, 0, 1 and the fourth check ends the
// wait. Without a probe each check counts as idle, so the second one ends it. A timeout of 0 can
// still succeed, because time is only held against a busy check.
QJsonValue RemoteEngineCommands::waitIdle(const QJsonObject& params) const
{
    const int32_t timeoutMs = JsonRpcDispatcher::optionalInt(params, QStringLiteral("timeoutMs"), 10000);
    if (timeoutMs < 0)
        throw RemoteError(-32602, QStringLiteral("timeoutMs must be >= 0"));
    QElapsedTimer clock;
    clock.start();
    int settled = 0;
    for (;;) {
        // Lets queued work run before the probe, so that a load or dialog just about to start can
        // be noticed and is not mistaken for idleness.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const bool idle = !m_idleProbe || m_idleProbe();
        // A positive counter means the check before this one was idle too; a single idle moment
        // between two pieces of work is not enough.
        if (idle && settled > 0)
            break;
        settled = idle ? settled + 1 : 0;
        // A settled check always gets its confirming turn, however long the first check took.
        if (!idle && clock.elapsed() > timeoutMs)
            throw RemoteError(-32005,
                QStringLiteral("the app did not become idle within %1 ms").arg(timeoutMs),
                QJsonObject { { QStringLiteral("timeoutMs"), timeoutMs } });
        // Waits about 20 ms in a nested event loop. A plain sleep would block the very work being
        // waited for. Other handlers may run in the meantime, so state read before this point can
        // be out of date after it.
        QEventLoop loop;
        QTimer::singleShot(20, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The time includes the pause between the two idle checks, so even an app that was idle from
    // the start reports roughly 20 ms or more.
    return QJsonObject { { QStringLiteral("idle"), true },
        { QStringLiteral("waitedMs"), static_cast<qint64>(clock.elapsed()) } };
}
