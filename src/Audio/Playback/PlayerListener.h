#pragma once

class PlayerBase;

// Sees every buffer a player has rendered.
// Threads: onPlayerOutput and isListening run on the audio output thread under the player mutex.
class PlayerListener {
public:
    // The owner's hand-over of a pointer of its own; players do not use it.
    virtual void setOwner(void* owner) = 0;
    virtual void onPlayerOutput(PlayerBase* player, const float* buffer, int floatCount, int frameCount) = 0;
    virtual bool isListening() const = 0;

protected:
    ~PlayerListener() = default;
};
