#pragma once

class PlayerBase;

// The recorder of the tone generator's input: it records what one player renders. The tone
// generator implements it on its recorder; the engine chooses the player.
// Threads: main thread only.
class ToneGeneratorRecorder {
public:
    virtual ~ToneGeneratorRecorder() = default;
    // Not owned; null records silence.
    virtual void setSource(PlayerBase* source) = 0;
};
