#pragma once

// Told when a device volume changed; called on the mixer's watcher thread.
class VolumeControlListener {
public:
    virtual void onInputVolumeChanged() = 0;
    virtual void onOutputVolumeChanged() = 0;

protected:
    ~VolumeControlListener() = default;
};
