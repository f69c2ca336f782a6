#pragma once

// What the tone dispatcher tells the engine when tones come and go.
// Threads: main thread only.
class ToneDispatcherObserver {
public:
    virtual ~ToneDispatcherObserver() = default;
    // Before a tone is added to a channel.
    virtual void onToneAdding(int channel) = 0;
    // After a tone was removed from a channel; channelEmpty when none is left.
    virtual void onToneRemoved(int channel, bool channelEmpty) = 0;
};
