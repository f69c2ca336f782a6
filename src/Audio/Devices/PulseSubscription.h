#pragma once

#include <pulse/context.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <cstdint>
#include <functional>

// A connection of its own to the PulseAudio server, on a mainloop thread of its own, subscribed
// to some kinds of the server's events. Once connected it subscribes first and then calls
// onReady, so that no event falls between what onReady asks the server and the subscription.
// Threads: start, stop and the destructor run on the owner's thread; onEvent, onReady and
// onFailed run on the mainloop thread, and none runs once stop() has returned.
class PulseSubscription {
public:
    using EventHandler = std::function<void(pa_subscription_event_type_t event, uint32_t index)>;
    using ContextHandler = std::function<void(pa_context* context)>;

    // name is the client name the server shows; onFailed tells of a connection that was begun
    // and then failed.
    PulseSubscription(const char* name, pa_subscription_mask_t mask, EventHandler onEvent,
        ContextHandler onReady = {}, std::function<void()> onFailed = {});
    ~PulseSubscription();
    PulseSubscription(const PulseSubscription&) = delete;
    PulseSubscription& operator=(const PulseSubscription&) = delete;

    // Connects anew (a running connection is stopped first). False when no connection could
    // be begun, as without a server.
    bool start();
    void stop();

private:
    static void onContextState(pa_context* context, void* self);
    static void onSubscription(
        pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* self);

    const char* m_name;
    pa_subscription_mask_t m_mask;
    EventHandler m_onEvent;
    ContextHandler m_onReady;
    std::function<void()> m_onFailed;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};
