#include "MainWindow/Notifier/PulseDeviceWatcher.h"

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <QtDebug>

PulseDeviceWatcher::PulseDeviceWatcher(std::function<void()> onChange)
    : m_onChange(std::move(onChange))
    , m_loop(pa_threaded_mainloop_new())
{
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tonaspect Video device watch");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, &PulseDeviceWatcher::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0) {
        qInfo("Device changes: no PulseAudio server - added and removed devices are not reported");
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

PulseDeviceWatcher::~PulseDeviceWatcher()
{
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop); // joins the mainloop thread: no callback runs after this
    if (m_context) {
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

void PulseDeviceWatcher::onContextState(pa_context* context, void* self)
{
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(
            context,
            [](pa_context* c, pa_subscription_event_type_t event, uint32_t index, void* watcher) {
                onSubscription(c, event, index, watcher);
            },
            self);
        if (pa_operation* operation = pa_context_subscribe(context,
                pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE), nullptr,
                nullptr))
            pa_operation_unref(operation);
        break;
    case PA_CONTEXT_FAILED:
        qInfo(
            "Device changes: the PulseAudio connection failed - added and removed devices are not reported");
        break;
    default:
        break;
    }
}

void PulseDeviceWatcher::onSubscription(pa_context*, int event, unsigned, void* self)
{
    const int type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (type == PA_SUBSCRIPTION_EVENT_NEW || type == PA_SUBSCRIPTION_EVENT_REMOVE)
        static_cast<PulseDeviceWatcher*>(self)->m_onChange();
}
