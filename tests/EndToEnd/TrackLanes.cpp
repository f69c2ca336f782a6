/*
 * Reads the active tracks, sends at most one lane.toggle to reach the mask, then checks the bits
 * in the last answer, using lane numbers from learn or the defaults 0 and 1.
 */
#include "TrackLanes.h"

#include <QJsonArray>

void TrackLanes::learn(const QJsonObject& tracks)
{
    for (const QJsonValue& track : tracks.value("tracks").toArray()) {
        const int number = track.toObject().value("track").toInt();
        // Other numbers would index past the two slots.
        if (number == 0 || number == 1)
            m_firstLane[number] = track.toObject().value("lanes").toArray().first().toInt();
    }
}

testing::AssertionResult TrackLanes::activate(RemoteClient& remote, uint32_t mask) const
{
    const auto toggle = [&](int track, bool solo) {
        return remote.result("lane.toggle", { { "lane", m_firstLane[track] }, { "solo", solo } });
    };
    QJsonObject list = remote.result("track.list");
    const auto current = uint32_t(list.value("activeTrackBits").toInt());
    if (current != mask) {
        // One toggle must suffice: 1 to 3 and 3 to 1 both switch track 1's lane without solo, 1 to
        // 2 solos it.
        if (mask == 3)
            list = toggle(current == 1 ? 1 : 0, false);
        else if (current == 3)
            list = toggle(mask == 1 ? 1 : 0, false);
        else
            list = toggle(mask == 1 ? 0 : 1, true);
    }
    // An answer without the field gives -1, which cannot pass for mask 0.
    const int active = list.value("activeTrackBits").toInt(-1);
    if (active != int(mask))
        return testing::AssertionFailure()
            << "active tracks " << active << " for " << mask << ": " << remote.lastReply();
    return testing::AssertionSuccess();
}
