#include "Audio/Recorders/PulseSourceWatch.h"

#include "Core/Log/Logger.h"

#include <pulse/operation.h>
#include <pulse/proplist.h>

#include <algorithm>
#include <string>

#include <unistd.h>

PulseSourceWatch::PulseSourceWatch(std::function<void()> onLost)
    : m_onLost(std::move(onLost))
{
}

PulseSourceWatch::~PulseSourceWatch()
{
    stop();
}

void PulseSourceWatch::start()
{
    stop();
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tonaspect Video input watch");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, &PulseSourceWatch::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        stop();
}

void PulseSourceWatch::stop()
{
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop); // joins the mainloop thread: no callback runs after this
    if (m_context) {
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
    m_sources.clear();
}

void PulseSourceWatch::onContextState(pa_context* context, void* watch)
{
    if (pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    // Subscribed before the recordings are listed, so that no removal falls between the two.
    pa_context_set_subscribe_callback(context, &PulseSourceWatch::onSubscription, watch);
    if (pa_operation* operation = pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SOURCE, nullptr, nullptr))
        pa_operation_unref(operation);
    if (pa_operation* operation
        = pa_context_get_source_output_info_list(context, &PulseSourceWatch::onSourceOutput, watch))
        pa_operation_unref(operation);
}

void PulseSourceWatch::onSourceOutput(pa_context*, const pa_source_output_info* info, int last, void* watch)
{
    if (last || !info)
        return;
    const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    if (pid && std::to_string(getpid()) == pid)
        static_cast<PulseSourceWatch*>(watch)->m_sources.push_back(info->source);
}

void PulseSourceWatch::onSubscription(pa_context*, pa_subscription_event_type_t event, uint32_t index, void* watch)
{
    auto* self = static_cast<PulseSourceWatch*>(watch);
    if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE
        && std::find(self->m_sources.begin(), self->m_sources.end(), index) != self->m_sources.end()) {
        Logger::logf(Logger::Message, "input watch: source %u, which this program records, went away", index);
        self->m_onLost();
    }
}
