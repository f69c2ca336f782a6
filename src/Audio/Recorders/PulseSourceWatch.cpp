/*
 * Matches the server's source removals against the source indices that this process's recordings
 * read, and calls onLost on a hit or when the connection fails while such recordings are noted.
 * start waits until the listing of those recordings has ended, which the mainloop thread signals
 * through m_listed.
 */
#include "Audio/Recorders/PulseSourceWatch.h"

#include "Core/Log/Logger.h"

#include <pulse/operation.h>
#include <pulse/proplist.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <unistd.h>

PulseSourceWatch::PulseSourceWatch(std::function<void()> onLost)
    : m_onLost(std::move(onLost))
    , m_subscription(
          "Tonaspect Video input watch", PA_SUBSCRIPTION_MASK_SOURCE,
          [this](pa_subscription_event_type_t event, uint32_t index) { onSourceEvent(event, index); },
          [this](pa_context* context) {
              // Without an operation no callback would end the list, so it is marked as listed
              // here to spare start the full wait.
              if (pa_operation* operation
                  = pa_context_get_source_output_info_list(context, &PulseSourceWatch::onSourceOutput, this))
                  pa_operation_unref(operation);
              else
                  markListed();
          },
          [this] { onConnectionFailed(); })
{
}

void PulseSourceWatch::start()
{
    // The old subscription ends first, since its thread uses m_sources without a lock.
    m_subscription.stop();
    m_sources.clear();
    m_listed = false;
    if (!m_subscription.start())
        return;
    std::unique_lock lock(m_listedMutex);
    // The predicate also covers a listing that finished before this wait began. After a timeout
    // the watch keeps running.
    m_listedChanged.wait_for(lock, std::chrono::seconds(1), [this] { return m_listed; });
}

void PulseSourceWatch::markListed()
{
    {
        std::lock_guard lock(m_listedMutex);
        m_listed = true;
    }
    m_listedChanged.notify_all();
}

void PulseSourceWatch::onConnectionFailed()
{
    // A server that carried a recording of ours went away: its stream may hang rather than fail.
    const bool recorded = !m_sources.empty();
    // Emptied so that a repeated failure does not report the same loss again.
    m_sources.clear();
    markListed();
    if (recorded) {
        Logger::logf(Logger::Message, "input watch: the sound server that this program records from went away");
        m_onLost();
    }
}

void PulseSourceWatch::stop()
{
    m_subscription.stop();
    m_sources.clear();
}

void PulseSourceWatch::onSourceOutput(pa_context*, const pa_source_output_info* info, int last, void* watch)
{
    // A nonzero last means the end of the list or an error; both end the wait in start.
    if (last || !info) {
        static_cast<PulseSourceWatch*>(watch)->markListed();
        return;
    }
    const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    if (pid && std::to_string(getpid()) == pid)
        static_cast<PulseSourceWatch*>(watch)->m_sources.push_back(info->source);
}

void PulseSourceWatch::onSourceEvent(pa_subscription_event_type_t event, uint32_t index)
{
    if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE
        && std::find(m_sources.begin(), m_sources.end(), index) != m_sources.end()) {
        Logger::logf(Logger::Message, "input watch: source %u, which this program records, went away", index);
        m_onLost();
    }
}
