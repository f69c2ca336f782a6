// The track, lane, piano and layout methods of the engine method set.

#include "Remote/Engine/RemoteEngineCommands.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Ui/CDPI.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Remote/Engine/RemoteSessionAccess.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QJsonArray>

#include <cmath>
#include <vector>

namespace {

// The one list behind both the "roles" schema and the check in trackSetRoles, so what is
// advertised and what is accepted cannot drift apart. It is built on first use and kept for the
// life of the process.
const QStringList& roleNames()
{
    // The assigned names come from channelRoleName, the same source roleName reads, so a role
    // reported by track.list can be sent back to track.setRoles with the same spelling.
    static const QStringList names { QString::fromStdString(channelRoleName(Audio)),
        QString::fromStdString(channelRoleName(Egg)), QStringLiteral("unassigned") };
    return names;
}

// Turns a stored role code into its wire name. It never returns an empty string: a code without a
// name of its own is reported as "unassigned", a value the client can send back.
QString roleName(int32_t code)
{
    const std::string name = channelRoleName(code);
    return name.empty() ? QStringLiteral("unassigned") : QString::fromStdString(name);
}

// The document behind a window's handle; sessions of other kinds have no tracks to show.
FileSessionImplementation& documentOf(const FileSession& session)
{
    // The cast goes through a pointer so that a session of another kind gives null rather than
    // std::bad_cast, and the client gets the error below. The document comes back non-const even
    // from a const session, which lets the read-only and the changing methods share this lookup.
    if (const auto* handle = dynamic_cast<const SessionHandle*>(&session))
        return handle->document();
    throw RemoteError(-32004, QStringLiteral("the session has no document with tracks"));
}

// Track 0 is the primary store and is never null. Every other index gives the second store, which
// may be null, so callers test the result before they read channel data. The index is not
// range-checked here.
FileManager* storeOf(const FileSessionImplementation& document, int track)
{
    return track == 0 ? &const_cast<FileSessionImplementation&>(document).primaryStore()
                      : document.secondStore();
}

// Scales layout units to screen pixels and drops the fraction towards zero. At a scale factor of
// 1.5, 101 units are 151.5 and are reported as 151.
int pixelsOf(int units)
{
    return static_cast<int>(std::trunc(units * CDPI::uiScaleFactor));
}

QJsonObject sessionProperty()
{
    return JsonRpcDispatcher::paramSchema(QStringLiteral("integer"),
        QStringLiteral("Session id from session.list or file.open; defaults to the active session."));
}

QJsonObject trackProperty()
{
    return JsonRpcDispatcher::paramSchema(
        QStringLiteral("integer"), QStringLiteral("Track index from track.list."));
}

} // namespace

// Describes each method to the dispatcher and binds it to its handler. The second argument of
// objectSchema lists the required parameters, and it has to agree with what the handler insists
// on: a parameter left out of that list needs a default or a presence test in the handler.
void RemoteEngineCommands::registerTracksAndLayout(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString integer = QStringLiteral("integer");
    const QString boolean = QStringLiteral("boolean");
    // trackListJson takes a session rather than the raw parameters because the changing methods
    // also use it for their replies, so this lambda resolves the session first.
    dispatcher.addMethod(D::Method { QStringLiteral("track.list"),
        QStringLiteral(
            "Every audio track of the session, in slot order: track 0 is the analysed primary. Per track: "
            "display name, channel count, per-channel roles (audio/egg/unassigned; empty when unset), the "
            "selected channels as a bit mask, whether it is visible and whether it is active (heard and "
            "analysed), and its lanes. Also reports the session's visible/active track masks, its lane set "
            "and its modified flag."),
        D::objectSchema(QJsonObject { { QStringLiteral("session"), sessionProperty() } }, {}), {},
        [this](const QJsonObject& params) { return QJsonValue(trackListJson(resolveSession(params))); } });
    dispatcher.addMethod(D::Method { QStringLiteral("track.setVisible"),
        QStringLiteral(
            "Hides or shows one track, as the lane's hide button and Show All Hidden Tracks do. Hiding an "
            "active track silences it; the last visible track cannot be hidden (-32602). Returns "
            "track.list."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("session"), sessionProperty() },
                { QStringLiteral("track"), trackProperty() },
                { QStringLiteral("visible"),
                    D::paramSchema(boolean, QStringLiteral("false hides the track, true shows it.")) } },
            { QStringLiteral("track"), QStringLiteral("visible") }),
        {}, [this](const QJsonObject& params) { return trackSetVisible(params); } });
    dispatcher.addMethod(D::Method { QStringLiteral("track.setRoles"),
        QStringLiteral(
            "Assigns what each channel of a track carries - \"audio\", \"egg\" or \"unassigned\" per "
            "channel, "
            "one entry per physical channel; an empty list clears the assignment. Returns track.list. -32602 "
            "when the list does not fit the track's channel count."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("session"), sessionProperty() },
                { QStringLiteral("track"), trackProperty() },
                { QStringLiteral("roles"),
                    D::arrayParamSchema(
                        D::enumParamSchema(roleNames(), QStringLiteral("What the channel carries.")),
                        QStringLiteral("One role name per channel, e.g. [\"egg\", \"audio\"]; an empty list "
                                       "clears the assignment.")) } },
            { QStringLiteral("track"), QStringLiteral("roles") }),
        {}, [this](const QJsonObject& params) { return trackSetRoles(params); } });
    // The default of false for "solo" is stated here and again in the optionalBool call of
    // laneToggle; change both together.
    dispatcher.addMethod(D::Method { QStringLiteral("lane.toggle"),
        QStringLiteral(
            "Clicks a lane's enable (default) or solo button. Lanes are the stacked waveform rows, numbered "
            "from the top; track.list says which lanes belong to which track. Returns track.list."),
        D::objectSchema(QJsonObject { { QStringLiteral("session"), sessionProperty() },
                            { QStringLiteral("lane"),
                                D::paramSchema(integer, QStringLiteral("Flat lane index, 0 = topmost.")) },
                            { QStringLiteral("solo"),
                                D::paramSchemaWithDefault(boolean,
                                    QStringLiteral("Press the solo button instead of enable."), false) } },
            { QStringLiteral("lane") }),
        {}, [this](const QJsonObject& params) { return laneToggle(params); } });
    // The limits in the help texts are taken from the constants readNote checks, so changing the
    // range updates the documentation too.
    const QString low = QString::number(kLowestPianoNote);
    const QString high = QString::number(kHighestPianoNote);
    dispatcher.addMethod(D::Method { QStringLiteral("piano.noteOn"),
        QStringLiteral(
            "Presses a key as the piano keyboard or a MIDI keyboard does: the note sounds and the staff view "
            "shows it until piano.noteOff. Needs an open session (-32002). Returns the held notes; -32602 "
            "outside MIDI notes %1..%2.")
            .arg(low, high),
        D::objectSchema(QJsonObject { { QStringLiteral("note"),
                            D::paramSchema(integer,
                                QStringLiteral("MIDI note number, %1..%2 (60 = C4).").arg(low, high)) } },
            { QStringLiteral("note") }),
        {}, [this](const QJsonObject& params) { return pianoNoteOn(params); } });
    // "note" is deliberately not required: its absence is what asks for every key to be released.
    dispatcher.addMethod(D::Method { QStringLiteral("piano.noteOff"),
        QStringLiteral("Releases a key held by piano.noteOn, or every held key when \"note\" is omitted. "
                       "Returns the held "
                       "notes."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("note"),
                D::paramSchema(integer, QStringLiteral("MIDI note number; omitted = release every key.")) } },
            {}),
        {}, [this](const QJsonObject& params) { return pianoNoteOff(params); } });
    dispatcher.addMethod(QStringLiteral("layout.get"),
        QStringLiteral(
            "The analyzer window's layout settings: staffWidth, the width of the vertical staff view in "
            "pixels, and staveDistance, the distance between two stave positions of the horizontal staff "
            "view "
            "in pixels (the view is 50 times as tall)."),
        [this](const QJsonObject& params) { return layoutGet(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("layout.set"),
        QStringLiteral(
            "Sets the given layout settings as dragging the view dividers does, and lays the window out "
            "again. The setting is kept in the profile like a drag. Returns layout.get, which shows the "
            "value "
            "after clamping."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("staffWidth"),
                              D::paramSchema(integer,
                                  QStringLiteral("Width of the vertical staff view in pixels; clamped to the "
                                                 "divider's range.")) },
                { QStringLiteral("staveDistance"),
                    D::paramSchema(integer,
                        QStringLiteral("Distance between two stave positions of the horizontal staff view in "
                                       "pixels, as dragging its divider sets it; clamped to the divider's "
                                       "range.")) } },
            {}),
        {}, [this](const QJsonObject& params) { return layoutSet(params); } });
}

// The common reply of track.list and of the track and lane methods that change something. Those
// build it after the change, so the client sees the resulting state without a second request.
// Throws -32004 when the session has no document.
QJsonObject RemoteEngineCommands::trackListJson(const FileSession& session) const
{
    const FileSessionImplementation& document = documentOf(session);
    QJsonArray tracks;
    for (int track = 0; track < document.trackCount(); ++track)
        tracks.append(trackJson(session, track));
    // The track masks are widened to qint64 because QJsonValue has no constructor for an unsigned
    // 32-bit value, and an int would turn bit 31 into a negative number. The modified flag comes
    // from the session access, not from the document, so an access installed with setSessionAccess
    // decides it.
    return QJsonObject {
        { QStringLiteral("session"), session.windowId() },
        { QStringLiteral("tracks"), tracks },
        { QStringLiteral("visibleTrackBits"), static_cast<qint64>(document.visibleTrackBits()) },
        { QStringLiteral("activeTrackBits"), static_cast<qint64>(document.activeTrackBits()) },
        { QStringLiteral("laneBits"), static_cast<qint64>(document.laneBits()) },
        { QStringLiteral("isModified"), access().facts(session).isModified },
    };
}

// Describes one track. The index must already be valid, as it is from the loop in trackListJson or
// from resolveTrack. A track without a store is still listed, with 0 channels, the unknown channel
// format and no roles.
QJsonObject RemoteEngineCommands::trackJson(const FileSession& session, int track) const
{
    const FileSessionImplementation& document = documentOf(session);
    const FileManager* store = storeOf(document, track);
    QJsonArray roles;
    if (store) {
        // The array has one entry per stored role, in channel order. With no roles stored the
        // count is 0 and the array stays empty, which differs from a list of "unassigned" entries.
        const ChannelRoles packed = store->getChannelRoles();
        for (int channel = 0; channel < packed.count(); ++channel)
            roles.append(roleName(packed.roleAt(channel)));
    }
    // The document maps lanes to tracks, so the reverse is found by scanning all lanes. If lanes
    // 0, 1 and 2 belong to tracks 0, 0 and 1, track 1 gets [2]. These are the flat indexes
    // lane.toggle expects.
    QJsonArray lanes;
    for (int lane = 0; lane < document.laneCount(); ++lane) {
        if (document.trackOfLane(lane) == track)
            lanes.append(lane);
    }
    // Bit n of the track masks stands for track n. Track 2 gives 4, so with a mask of 5 (tracks 0
    // and 2) it counts as set, while track 1 gives 2 and does not.
    const uint32_t bit = 1u << track;
    return QJsonObject {
        { QStringLiteral("track"), track },
        { QStringLiteral("displayName"), document.trackDisplayName(track) },
        { QStringLiteral("isPrimary"), track == 0 },
        { QStringLiteral("numChannels"), store ? store->getChannelCount() : 0 },
        { QStringLiteral("channelType"), store ? store->getFileChannelFormat() : UnknownChannelFormat },
        { QStringLiteral("channelBits"), static_cast<qint64>(document.trackChannelBits(track)) },
        { QStringLiteral("roles"), roles },
        { QStringLiteral("isVisible"), (document.visibleTrackBits() & bit) != 0 },
        { QStringLiteral("isActive"), (document.activeTrackBits() & bit) != 0 },
        { QStringLiteral("lanes"), lanes },
    };
}

// Reads the required "track" and returns it only when it lies in 0..trackCount-1. The error
// carries the index and the count as data, so a client need not parse the message.
int RemoteEngineCommands::resolveTrack(const QJsonObject& params, const FileSession& session) const
{
    const int track = JsonRpcDispatcher::requireInt(params, QStringLiteral("track"));
    const int count = documentOf(session).trackCount();
    if (track >= 0 && track < count)
        return track;
    throw RemoteError(-32602, QStringLiteral("no track %1: the session has %2").arg(track).arg(count),
        QJsonObject { { QStringLiteral("track"), track }, { QStringLiteral("trackCount"), count } });
}

// Everything is checked before the document is touched, so a refused request leaves the visibility
// as it was.
QJsonValue RemoteEngineCommands::trackSetVisible(const QJsonObject& params)
{
    FileSession& session = resolveSession(params);
    const int track = resolveTrack(params, session);
    const QJsonValue given = params.value(QStringLiteral("visible"));
    // The type is tested first because toBool() gives false for anything that is not a boolean; a
    // missing "visible" would otherwise hide the track.
    if (!given.isBool())
        throw RemoteError(-32602, QStringLiteral("missing or non-boolean parameter: visible"));
    const bool visible = given.toBool();
    FileSessionImplementation& document = documentOf(session);
    if (!visible && document.visibleTrackCount() < 2)
        throw RemoteError(-32602, QStringLiteral("the last visible track cannot be hidden"));
    const uint32_t before = document.visibleTrackBits();
    const uint32_t bit = 1u << track;
    // Only this track's bit changes. From a mask of 5, showing track 1 gives 5 | 2 = 7, and hiding
    // track 2 gives 5 & ~4 = 1.
    const uint32_t after = visible ? before | bit : before & ~bit;
    // Repeating the current state is no error: the setter and the update are skipped and the reply
    // is the unchanged list. The engine pointer needs no test here, since without an engine no
    // session is open and resolveSession does not get this far.
    if (after != before) {
        document.setVisibleTrackBits(after);
        m_engine->requestUpdate(3, false);
    }
    return trackListJson(session);
}

QJsonValue RemoteEngineCommands::trackSetRoles(const QJsonObject& params)
{
    FileSession& session = resolveSession(params);
    const int track = resolveTrack(params, session);
    const QJsonValue given = params.value(QStringLiteral("roles"));
    // toArray() gives an empty array for any other type, and an empty list means "clear the
    // assignment". Without this test a missing parameter would wipe the roles.
    if (!given.isArray())
        throw RemoteError(-32602, QStringLiteral("missing or non-array parameter: roles"));
    std::vector<int32_t> codes;
    // All names are checked and converted before the document sees them, so one bad entry rejects
    // the whole list and changes nothing. Position is channel: ["egg", "audio"] puts egg on
    // channel 0 and audio on channel 1.
    for (const QJsonValue& entry : given.toArray()) {
        if (!entry.isString() || !roleNames().contains(entry.toString()))
            throw RemoteError(-32602,
                QStringLiteral("roles must be a list of role names (")
                    + roleNames().join(QStringLiteral(", ")) + QLatin1Char(')'));
        codes.push_back(channelRoleFromName(entry.toString().toStdString()));
    }
    ChannelRoles roles;
    roles.setFromList(codes);
    FileSessionImplementation& document = documentOf(session);
    // The document decides whether the list fits the track and answers false when it does not. The
    // store is looked up only to tell the client the channel count it should have matched.
    if (!document.setTrackChannelRoles(track, roles)) {
        const FileManager* store = storeOf(document, track);
        throw RemoteError(-32602, QStringLiteral("the roles do not fit the track's channel count"),
            QJsonObject { { QStringLiteral("track"), track },
                { QStringLiteral("numChannels"), store ? store->getChannelCount() : 0 } });
    }
    return trackListJson(session);
}

// Works like a click and carries no target state, so the client learns the outcome from the
// returned list.
QJsonValue RemoteEngineCommands::laneToggle(const QJsonObject& params)
{
    FileSession& session = resolveSession(params);
    const int lane = JsonRpcDispatcher::requireInt(params, QStringLiteral("lane"));
    const bool solo = JsonRpcDispatcher::optionalBool(params, QStringLiteral("solo"), false);
    FileSessionImplementation& document = documentOf(session);
    const int count = document.laneCount();
    // Valid lanes are 0..laneCount-1, counted over all tracks of the session and not per track.
    if (lane < 0 || lane >= count)
        throw RemoteError(-32602, QStringLiteral("no lane %1: the session shows %2").arg(lane).arg(count),
            QJsonObject { { QStringLiteral("lane"), lane }, { QStringLiteral("laneCount"), count } });
    document.toggleLane(lane, solo);
    return trackListJson(session);
}

// Reads the required "note" and checks the range for both piano methods. The result is still a
// MIDI number; callers subtract 12 to get the number the tone selection uses.
int RemoteEngineCommands::readNote(const QJsonObject& params)
{
    const int note = JsonRpcDispatcher::requireInt(params, QStringLiteral("note"));
    if (note < kLowestPianoNote || note > kHighestPianoNote)
        throw RemoteError(-32602,
            QStringLiteral("note must be a MIDI note number within %1..%2")
                .arg(kLowestPianoNote)
                .arg(kHighestPianoNote),
            QJsonObject { { QStringLiteral("note"), note } });
    return note;
}

// Gives the installed host or fails with -32004, so the piano methods can use the reference
// without testing for null themselves.
ToneSelectionHost& RemoteEngineCommands::toneHost() const
{
    if (!m_toneHost)
        throw RemoteError(-32004, QStringLiteral("this process has no piano keyboard"));
    return *m_toneHost;
}

// Lists what the host holds on channel 0, not a record of remote requests. Adding 12 undoes the
// shift of the piano methods: a tone stored as 48 is reported as MIDI note 60.
QJsonObject RemoteEngineCommands::heldNotesJson() const
{
    QJsonArray notes;
    for (const ToneSelection& tone : toneHost().selection(0))
        notes.append(tone.noteNumber() + 12);
    return QJsonObject { { QStringLiteral("notes"), notes } };
}

QJsonValue RemoteEngineCommands::pianoNoteOn(const QJsonObject& params)
{
    // Called only for its error when no session is open; the result is dropped. The empty object
    // selects the active session, so a "session" in the request has no influence.
    resolveSession(QJsonObject());
    // MIDI note 60 becomes 48. The lowest accepted note, 12, becomes 0, so the shifted number is
    // never negative.
    const int note = readNote(params) - 12;
    toneHost().setTone(nullptr, 0, ToneSelection::fromNote(note, note), true);
    return heldNotesJson();
}

QJsonValue RemoteEngineCommands::pianoNoteOff(const QJsonObject& params)
{
    resolveSession(QJsonObject());
    ToneSelectionHost& host = toneHost();
    // Presence decides, not value: a "note" that is given but invalid goes to readNote and does
    // not fall through to releasing every key.
    if (params.contains(QStringLiteral("note"))) {
        const int note = readNote(params) - 12;
        host.removeTone(nullptr, 0, ToneSelection::fromNote(note, note), true);
    } else {
        // These tones already use the host's numbering, so they are handed back as they are,
        // without the shift by 12.
        for (const ToneSelection& tone : host.selection(0))
            host.removeTone(nullptr, 0, tone, true);
    }
    return heldNotesJson();
}

// Reads the stored settings and converts them to pixels; the parameters are ignored, which lets
// layoutSet pass its own along. Needs an engine but no open session.
QJsonValue RemoteEngineCommands::layoutGet(const QJsonObject&) const
{
    if (!m_engine)
        throw RemoteError(-32004, QStringLiteral("this process has no engine"));
    const auto& layout = m_engine->getOptions().windowLayout;
    return QJsonObject { { QStringLiteral("staffWidth"), pixelsOf(layout.maxStaffWidth) },
        { QStringLiteral("staveDistance"), pixelsOf(layout.staveDistance) } };
}

QJsonValue RemoteEngineCommands::layoutSet(const QJsonObject& params)
{
    // Each setting is optional. These flags separate "not given" from a given 0 and guard the
    // setters below, so the placeholder 0 is never stored.
    const bool width = params.contains(QStringLiteral("staffWidth"));
    const bool distance = params.contains(QStringLiteral("staveDistance"));
    // Both values are read before either is applied, so a bad "staveDistance" cannot leave a new
    // "staffWidth" behind.
    const int widthPixels = width ? JsonRpcDispatcher::requireInt(params, QStringLiteral("staffWidth")) : 0;
    const int distancePixels
        = distance ? JsonRpcDispatcher::requireInt(params, QStringLiteral("staveDistance")) : 0;
    if (!m_engine)
        throw RemoteError(-32004, QStringLiteral("this process has no engine"));
    // Must stay a reference: the setters have to change the engine's own options, not a copy.
    auto& layout = m_engine->getOptions().windowLayout;
    if (width)
        layout.setMaxStaffWidthFromPixels(widthPixels);
    if (distance)
        layout.setStaveDistanceFromPixels(distancePixels);
    // Requested once, after both setters, so one update covers both changes. It is also requested
    // when neither setting was given.
    m_engine->requestUpdate(3, false);
    // Read back from the options instead of echoing the request. The reply can differ from what
    // was sent, because the setters may adjust the value and pixelsOf drops fractions.
    return layoutGet(params);
}
