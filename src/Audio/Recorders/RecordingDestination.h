#pragma once

#include "Audio/Playback/PlaybackDataSource.h"
#include "AudioFiles/Formats/WaveFormat.h"

// A document's audio store as the audio sources see it: readable audio with its channel set-up.
// The store implements it.
class RecordingDestination : public PlaybackDataSource {
public:
    virtual const WaveFormat& getWaveFormat() const = 0;
};
