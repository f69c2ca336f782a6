#pragma once

#include "RemoteClient.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <cstdint>

// The lanes of a document of two tracks, switched through the remote control as a user switches
// them with the lane headers.
class TrackLanes {
public:
    // Takes the first lane of each track from an answer of track.add or track.list.
    void learn(const QJsonObject& tracks);
    // Switches a lane's enable or solo button until the tracks of the mask are active (bit 0 for
    // track 0, bit 1 for track 1).
    testing::AssertionResult activate(RemoteClient& remote, uint32_t mask) const;

private:
    int m_firstLane[2] = { 0, 1 };
};
