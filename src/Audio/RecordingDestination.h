#pragma once

#include "Audio/PlaybackDataSource.h"
#include "AudioFiles/WaveFormat.h"

// A document's audio store as the audio sources see it: readable audio with its channel set-up.
// The store implements it.
class RecordingDestination : public PlaybackDataSource {
public:
    virtual const WaveFormat& getWaveFormat() const = 0;
};
