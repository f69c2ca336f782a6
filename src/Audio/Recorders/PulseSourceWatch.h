#pragma once

#include "Audio/Devices/PulseSubscription.h"

#include <pulse/introspect.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// Tells when a sound-server source that this process records from goes away, or the server
// itself (a stream of the ALSA plugin may then hang instead of failing). PulseAudio moves a
// recording whose source is removed to another source (often a sink's monitor, which records
// silence) without an error to the stream, so a recorder learns it here. Without a server, or
// for a recording that does not go through PulseAudio, it stays silent.
// Threads: start, stop and the destructor run on the recorder's owning thread (never on the
// watch's own); onLost runs on the watch's PulseAudio mainloop thread and must not wait for the
// owner's thread, which joins that thread in stop().
class PulseSourceWatch {
public:
    explicit PulseSourceWatch(std::function<void()> onLost);

    // Watches the sources of the recordings this process runs now (a running watch starts over).
    // Returns once the server has listed them (or after a second at most), so that a source
    // removed right after a stream started is not missed.
    void start();
    void stop();

private:
    static void onSourceOutput(pa_context* context, const pa_source_output_info* info, int last, void* watch);
    void onSourceEvent(pa_subscription_event_type_t event, uint32_t index);
    void markListed();
    void onConnectionFailed();

    std::function<void()> m_onLost;
    // Mainloop thread: the sources this process's recordings read.
    std::vector<uint32_t> m_sources;
    // Set on the mainloop thread once the sources are listed or the connection failed.
    std::mutex m_listedMutex;
    std::condition_variable m_listedChanged;
    bool m_listed = false;
    // Last, so that its mainloop thread ends before the members it calls back into go.
    PulseSubscription m_subscription;
};
