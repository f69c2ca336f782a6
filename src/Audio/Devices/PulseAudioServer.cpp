/*
 * Asks the PulseAudio server for its default sink, that sink's monitor source and rate, and the
 * playback streams. query opens a Connection, sends one request after another and blocks in wait
 * while the callbacks write into the caller's State. The order counts: the sink request needs the
 * name that the server info or PULSE_SINK supplies. isReachable goes through the same connection
 * set-up and asks nothing.
 */
#include "Audio/Devices/PulseAudioServer.h"

#include <pulse/pulseaudio.h>

#include <cstdlib>

namespace {

// One connection with a blocking main loop, closed on destruction.
class Connection {
public:
    Connection()
        : m_loop(pa_mainloop_new())
    {
        if (!m_loop)
            return;
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Tonaspect device query");
        // NOAUTOSPAWN keeps a mere query from starting a server. On failure the constructor
        // returns with m_ready false and does not throw, so the destructor still runs and frees
        // what was made.
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_ready = true;
                return;
            }
            // The 1 makes the iteration block until there is something to do, so the loop does not
            // spin. The states on the way to READY count as good; failed and terminated do not.
            if (!PA_CONTEXT_IS_GOOD(state) || pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
                return;
        }
    }
    ~Connection()
    {
        if (m_context) {
            // The context goes before the loop, because it works through that loop's API.
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_mainloop_free(m_loop);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ready() const { return m_ready; }
    pa_context* context() const { return m_context; }

    // Runs the loop until the operation is done; takes the operation's reference.
    bool wait(pa_operation* operation)
    {
        if (!operation)
            return false;
        // True says that the operation is no longer running, not that its callback received any
        // data.
        bool ok = true;
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0) {
                ok = false;
                break;
            }
        }
        // Reached from both exits of the loop, so the reference is also released when the loop
        // fails.
        pa_operation_unref(operation);
        return ok;
    }

private:
    pa_mainloop* m_loop;
    pa_context* m_context = nullptr;
    bool m_ready = false;
};

std::string property(pa_proplist* list, const char* key)
{
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? std::string(value) : std::string();
}

void onServerInfo(pa_context*, const pa_server_info* info, void* userData)
{
    if (info && info->default_sink_name)
        static_cast<PulseAudioServer::State*>(userData)->defaultSink = info->default_sink_name;
}

void onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userData)
{
    // libpulse ends a list with a call that has eol set and no entry; eol is negative on an error.
    if (eol || !info)
        return;
    auto* state = static_cast<PulseAudioServer::State*>(userData);
    state->sampleRate = static_cast<int>(info->sample_spec.rate);
    if (info->monitor_source_name)
        state->monitorSource = info->monitor_source_name;
}

void onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* userData)
{
    if (eol || !info)
        return;
    PulseAudioServer::PlayingApp app;
    // A missing process id arrives as an empty string, which atoi turns into 0, the default of
    // PlayingApp::pid.
    app.pid = std::atoi(property(info->proplist, PA_PROP_APPLICATION_PROCESS_ID).c_str());
    app.binary = property(info->proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
    app.name = property(info->proplist, PA_PROP_APPLICATION_NAME);
    static_cast<PulseAudioServer::State*>(userData)->apps.push_back(app);
}

} // namespace

namespace PulseAudioServer {

bool query(State& state)
{
    // Cleared first, so that a reused State carries nothing over from an earlier query.
    state = State {};
    Connection connection;
    if (!connection.ready())
        return false;
    pa_context* context = connection.context();
    if (!connection.wait(pa_context_get_server_info(context, onServerInfo, &state)))
        return false;
    // The sink this process plays to by default, as libpulse's own clients choose it.
    if (const char* sink = std::getenv("PULSE_SINK"); sink && *sink)
        state.defaultSink = sink;
    if (!state.defaultSink.empty())
        connection.wait(
            pa_context_get_sink_info_by_name(context, state.defaultSink.c_str(), onSinkInfo, &state));
    // The results of this request and of the sink request are not passed on: query still returns
    // true, and callers must expect a sampleRate of 0 or no apps.
    connection.wait(pa_context_get_sink_input_info_list(context, onSinkInput, &state));
    return true;
}

bool isReachable()
{
    return Connection().ready();
}

} // namespace PulseAudioServer
