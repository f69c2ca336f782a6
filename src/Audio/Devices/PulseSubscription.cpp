/*
 * Runs a subscription to PulseAudio server events on a threaded mainloop. start creates the loop
 * and the context and begins to connect; from there the work happens on the mainloop thread, where
 * onContextState subscribes once the context is ready and onSubscription passes each event on.
 * stop takes everything down and also cleans up after a start that failed halfway.
 */
#include "Audio/Devices/PulseSubscription.h"

#include <pulse/operation.h>

PulseSubscription::PulseSubscription(const char* name, pa_subscription_mask_t mask, EventHandler onEvent,
    ContextHandler onReady, std::function<void()> onFailed)
    : m_name(name)
    , m_mask(mask)
    , m_onEvent(std::move(onEvent))
    , m_onReady(std::move(onReady))
    , m_onFailed(std::move(onFailed))
{
}

PulseSubscription::~PulseSubscription()
{
    stop();
}

bool PulseSubscription::start()
{
    stop();
    m_loop = pa_threaded_mainloop_new();
    if (m_loop)
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), m_name);
    if (!m_context) {
        stop();
        return false;
    }
    // Set before connecting, and the loop thread starts last, so no state change is missed and
    // this set-up needs no mainloop lock.
    pa_context_set_state_callback(m_context, &PulseSubscription::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0) {
        stop();
        return false;
    }
    // Connecting has merely begun here; success or failure is reported later through onReady or
    // onFailed.
    return true;
}

void PulseSubscription::stop()
{
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop); // joins the mainloop thread: no callback runs after this
    if (m_context) {
        // Cleared before disconnecting, since the disconnect itself changes the context's state
        // and would call onContextState again.
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

void PulseSubscription::onContextState(pa_context* context, void* self)
{
    auto* subscription = static_cast<PulseSubscription*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(context, &PulseSubscription::onSubscription, self);
        // The unref below drops just this side's reference; the request itself carries on.
        if (pa_operation* operation = pa_context_subscribe(context, subscription->m_mask, nullptr, nullptr))
            pa_operation_unref(operation);
        if (subscription->m_onReady)
            subscription->m_onReady(context);
        break;
    case PA_CONTEXT_FAILED:
        if (subscription->m_onFailed)
            subscription->m_onFailed();
        break;
    default:
        break;
    }
}

void PulseSubscription::onSubscription(
    pa_context*, pa_subscription_event_type_t event, uint32_t index, void* self)
{
    // Called without a test for an empty handler, unlike onReady and onFailed, so the constructor
    // has to be given a real onEvent.
    static_cast<PulseSubscription*>(self)->m_onEvent(event, index);
}
