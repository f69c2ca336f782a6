#pragma once

class PlayerBase;

// The tone generator's player: it renders the generated tone into an output player of its own.
// The tone generator implements it. Threads: main thread; the output player renders on the
// audio output thread.
class ToneGeneratorPlayer {
public:
    virtual ~ToneGeneratorPlayer() = default;

    // Owned by the generator player; never null.
    virtual PlayerBase* outputPlayer() = 0;
    virtual void prepare(int sampleRate, int value) = 0;
    virtual void start(float gain) = 0;
    virtual void stop(bool immediate) = 0;
    virtual void setGain(float gain) = 0;
    // The settings' current resonances changed: a sounding tone glides to them without starting
    // over.
    virtual void updateResonances() = 0;
    // Only the start and end frequencies changed: a sounding tone glides to them; false when
    // nothing changes now.
    virtual bool changeFundamental() = 0;
    // Anything else changed: the tone starts over from the settings with a crossfade.
    virtual void restartWithFade() = 0;
};
