#pragma once

#include "AudioFiles/Formats/StreamFormat.h"

// A pull source of interleaved 32-bit float frames for a player.
// Threads: render runs on the audio output thread under the player mutex; it must fill the whole
// buffer, allocate nothing and take no lock that another thread holds for long.
class PlayerSource {
public:
    virtual ~PlayerSource() = default;

    // Fills floatCount floats; true while more is to come.
    virtual bool renderSamples(float* /*buffer*/, int /*floatCount*/) { return false; }
    // The form players call (floatCount = channels x frameCount).
    virtual bool render(float* buffer, int floatCount, int /*frameCount*/)
    {
        return renderSamples(buffer, floatCount);
    }
    // The player's stream has ended, with the player's finish reason.
    virtual void onStreamFinished(int /*reason*/) { }
    virtual const StreamFormat* getFormat() const { return nullptr; }
    // Suggested output latency.
    virtual int getLatencyMs() const { return 0; }
    // Frames per device buffer; 0 lets the audio interface choose.
    virtual int getFramesPerBuffer() const { return 0; }
};
