#pragma once

#include "Audio/Devices/PulseSubscription.h"

#include <functional>

// PulseAudio's subscription to its sinks and sources: reports each sink or
// source that appears or goes (property and volume changes are not reported).
// Qt 6.4's QMediaDevices never emits its change signals on Linux, so the device
// lists are watched here directly. Without a server it logs once and stays silent.
//
// Threads: made and destroyed on one thread; onChange runs on PulseAudio's
// mainloop thread and must only post work elsewhere.
class PulseDeviceWatcher {
public:
    explicit PulseDeviceWatcher(std::function<void()> onChange);

private:
    std::function<void()> m_onChange;
    // Last, so that its mainloop thread ends before m_onChange goes.
    PulseSubscription m_subscription;
};
