#pragma once

#include <functional>

struct pa_context;
struct pa_threaded_mainloop;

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
    ~PulseDeviceWatcher();
    PulseDeviceWatcher(const PulseDeviceWatcher&) = delete;
    PulseDeviceWatcher& operator=(const PulseDeviceWatcher&) = delete;

private:
    static void onContextState(pa_context* context, void* self);
    static void onSubscription(pa_context* context, int event, unsigned index, void* self);

    std::function<void()> m_onChange;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};
