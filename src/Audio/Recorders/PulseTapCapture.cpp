/*
 * Sums the selected sink inputs into one stereo signal. Each has a Tap whose read callback queues
 * floats in a ring; the timing stream's callback discards its own samples, counts their frames and
 * has mixBlock take as many from the rings for the handler. start brings up the context, then the
 * timing stream, then subscribes and lists the sink inputs, and onSinkInput adds, keeps or
 * replaces a tap for each answer. Callbacks run with the mainloop lock held, which start and stop
 * also take while the loop runs, so the taps need no lock of their own.
 */
#include "Audio/Recorders/PulseTapCapture.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdlib>

namespace {

// What a stream must hold before it is mixed in (at its start and after it ran dry), in blocks of
// the capture: a stream of the timing stream's own sink arrives with it; one of another sink
// arrives by that sink's own timer. Beyond kAheadBlocks more, the oldest is dropped.
constexpr int kPrimeBlocksSameSink = 2;
constexpr int kPrimeBlocksOtherSink = 4;
constexpr int kAheadBlocks = 4;

// A missing list or key gives an empty string, which takes treats as an unknown process.
std::string property(pa_proplist* list, const char* key)
{
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? std::string(value) : std::string();
}

// The value -1 leaves a field to the server. For recording, fragsize sets the delivery size: 480
// stereo frames are 480 x 2 x 4 = 3840 bytes.
pa_buffer_attr fragments(int blockFrames)
{
    pa_buffer_attr attributes {};
    attributes.maxlength = static_cast<uint32_t>(-1);
    attributes.tlength = static_cast<uint32_t>(-1);
    attributes.prebuf = static_cast<uint32_t>(-1);
    attributes.minreq = static_cast<uint32_t>(-1);
    attributes.fragsize = static_cast<uint32_t>(blockFrames * PulseTapCapture::kChannels) * sizeof(float);
    return attributes;
}

} // namespace

// One recorded stream of an application: its sink input's share of its sink's monitor, queued in
// a ring of floats until the timing stream takes it.
struct PulseTapCapture::Tap {
    pa_stream* stream = nullptr;
    uint32_t sink = PA_INVALID_INDEX;
    // Only a mark: dropEndedTaps closes and erases the tap later, outside the stream's own
    // callback.
    bool ended = false;
    // True while the tap is being mixed; cleared when it cannot fill a block, so that it must
    // build up its reserve again.
    bool primed = false;
    // Sized once by addTap and never empty after that, as positions are taken modulo its size.
    // first and count are in floats, not frames.
    std::vector<float> ring;
    size_t first = 0;
    size_t count = 0;

    // When the ring is full the oldest float gives way: with size 4, first 1 and count 4, first
    // becomes 2 and the new value lands in slot (2 + 3) % 4 = 1, the one just freed. Null values
    // queue n zeros.
    void push(const float* values, size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            if (count == ring.size()) {
                first = (first + 1) % ring.size();
                --count;
            }
            ring[(first + count) % ring.size()] = values ? values[i] : 0.0f;
            ++count;
        }
    }
    // n must not exceed count, or old slots would be mixed in again; mixBlock caps it.
    void addTo(float* mix, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            mix[i] += ring[(first + i) % ring.size()];
        skip(n);
    }
    void skip(size_t n)
    {
        n = std::min(n, count);
        first = (first + n) % ring.size();
        count -= n;
    }
};

PulseTapCapture::PulseTapCapture() = default;

PulseTapCapture::~PulseTapCapture()
{
    stop();
}

int PulseTapCapture::start(const std::string& clockSource, int sampleRate, int blockFrames,
    const Selection& selection, PulseMonitorCapture::Handler* handler)
{
    stop();
    m_selection = selection;
    m_handler = handler;
    m_rate = sampleRate;
    // At least 1, since onClockRead would loop forever on blocks of zero frames.
    m_blockFrames = std::max(blockFrames, 1);
    m_mix.assign(static_cast<size_t>(m_blockFrames * kChannels), 0.0f);
    m_framesOut = 0;

    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return PA_ERR_INTERNAL;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tonaspect Video");
    if (!m_context) {
        stop();
        return PA_ERR_INTERNAL;
    }
    pa_context_set_state_callback(m_context, onContextState, this);
    // NOAUTOSPAWN makes the connection fail where no server runs instead of launching one.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0) {
        // Read before stop, which releases the context.
        const int error = pa_context_errno(m_context);
        stop();
        return error != 0 ? error : PA_ERR_CONNECTIONREFUSED;
    }
    pa_threaded_mainloop_lock(m_loop);
    int error = 0;
    // The wait gives up the lock while it sleeps, so the callbacks can run and signal. A wake-up
    // says nothing about which state was reached, hence the new check each time.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            error = pa_context_errno(m_context);
            break;
        }
        pa_threaded_mainloop_wait(m_loop);
    }
    if (error == 0) {
        const pa_sample_spec format { PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(sampleRate), kChannels };
        m_clock = pa_stream_new(m_context, "Tonaspect output capture", &format, nullptr);
        if (!m_clock) {
            error = pa_context_errno(m_context);
        } else {
            pa_stream_set_state_callback(m_clock, onStreamState, this);
            pa_stream_set_read_callback(m_clock, onClockRead, this);
            const pa_buffer_attr attributes = fragments(m_blockFrames);
            if (pa_stream_connect_record(m_clock, clockSource.c_str(), &attributes, PA_STREAM_NOFLAGS) < 0)
                error = pa_context_errno(m_context);
        }
    }
    while (error == 0) {
        const pa_stream_state_t state = pa_stream_get_state(m_clock);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state)) {
            error = pa_context_errno(m_context);
            break;
        }
        pa_threaded_mainloop_wait(m_loop);
    }
    if (error == 0) {
        // The sink whose monitor times the capture.
        pa_operation* operation = pa_context_get_source_info_by_name(
            m_context, clockSource.c_str(),
            [](pa_context*, const pa_source_info* info, int eol, void* self) {
                // Runs for the source and again at the end of the answer. The loop below waits for
                // the whole operation, so m_clockSink is known before the first tap is added.
                auto* capture = static_cast<PulseTapCapture*>(self);
                if (!eol && info)
                    capture->m_clockSink = info->monitor_of_sink;
                pa_threaded_mainloop_signal(capture->m_loop, 0);
            },
            this);
        while (operation && pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(m_loop);
        if (operation)
            pa_operation_unref(operation);
        // Streams that start, move or end from now on, then those that play already.
        pa_context_set_subscribe_callback(
            m_context,
            [](pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self) {
                onSubscription(context, static_cast<int>(type), index, self);
            },
            this);
        // Subscribing before listing leaves no gap in which a new stream is missed. One reported
        // by both is found in m_taps the second time and kept. Neither request is waited for, so
        // start may return before the taps exist.
        if (pa_operation* operation = pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
            pa_operation_unref(operation);
        if (pa_operation* operation = pa_context_get_sink_input_info_list(m_context, onSinkInput, this))
            pa_operation_unref(operation);
    }
    // Released before stop, which takes this lock itself and then joins the loop thread.
    pa_threaded_mainloop_unlock(m_loop);
    if (error != 0) {
        stop();
        return error;
    }
    return 0;
}

void PulseTapCapture::stop()
{
    // No loop means nothing is open, so start and the destructor may call this at any time.
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    closeAll();
    pa_threaded_mainloop_unlock(m_loop);
    // Must be called without the lock, as it waits for the loop thread to finish. Only then are
    // the context and the loop released.
    pa_threaded_mainloop_stop(m_loop);
    if (m_context) {
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
}

// Needs the mainloop lock. Callbacks are cleared before each disconnect, so that the state change
// it causes does not reach a Tap about to be destroyed.
void PulseTapCapture::closeAll()
{
    for (auto& [index, tap] : m_taps) {
        pa_stream_set_read_callback(tap->stream, nullptr, nullptr);
        pa_stream_set_state_callback(tap->stream, nullptr, nullptr);
        pa_stream_disconnect(tap->stream);
        pa_stream_unref(tap->stream);
    }
    m_taps.clear();
    if (m_clock) {
        pa_stream_set_read_callback(m_clock, nullptr, nullptr);
        pa_stream_set_state_callback(m_clock, nullptr, nullptr);
        pa_stream_disconnect(m_clock);
        pa_stream_unref(m_clock);
        m_clock = nullptr;
    }
    if (m_context) {
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
    }
}

void PulseTapCapture::onContextState(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseTapCapture*>(self)->m_loop, 0);
}

void PulseTapCapture::onStreamState(pa_stream*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseTapCapture*>(self)->m_loop, 0);
}

void PulseTapCapture::onSubscription(pa_context* context, int type, uint32_t index, void* self)
{
    auto* capture = static_cast<PulseTapCapture*>(self);
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
        return;
    // A removed input is only marked; the next onClockRead or a replacement in onSinkInput drops
    // it.
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
        if (const auto found = capture->m_taps.find(index); found != capture->m_taps.end())
            found->second->ended = true;
        return;
    }
    // A new stream, or one that changed (moved to another sink, named anew).
    if (pa_operation* operation = pa_context_get_sink_input_info(context, index, onSinkInput, self))
        pa_operation_unref(operation);
}

// With a binary set, only an exact name match counts. Otherwise a stream that names no process is
// taken too: with excludedPid 1234, "1234" is refused, while "1235" and a missing id are accepted.
bool PulseTapCapture::takes(const pa_sink_input_info& info) const
{
    if (!m_selection.binary.empty())
        return property(info.proplist, PA_PROP_APPLICATION_PROCESS_BINARY) == m_selection.binary;
    const std::string pid = property(info.proplist, PA_PROP_APPLICATION_PROCESS_ID);
    return pid.empty() || std::atoi(pid.c_str()) != m_selection.excludedPid;
}

void PulseTapCapture::onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* self)
{
    auto* capture = static_cast<PulseTapCapture*>(self);
    // eol is also nonzero when the lookup failed, for example because the input ended before the
    // server answered.
    if (eol || !info || !capture->m_clock)
        return;
    const auto found = capture->m_taps.find(info->index);
    if (found != capture->m_taps.end()) {
        // Still recorded where it plays: nothing to do. Moved or no longer taken: recorded anew.
        if (!found->second->ended && found->second->sink == info->sink && capture->takes(*info))
            return;
        // Dropped at once, because the new tap is stored under the same index. Whatever the old
        // ring still held is lost.
        found->second->ended = true;
        capture->dropEndedTaps();
    }
    if (capture->takes(*info))
        capture->addTap(*info);
}

void PulseTapCapture::addTap(const pa_sink_input_info& info)
{
    auto tap = std::make_unique<Tap>();
    tap->sink = info.sink;
    // One second of sound, or eight blocks if that is more: at 48000 Hz with 480-frame blocks,
    // max(48000, 3840) x 2 = 96000 floats. Eight blocks are the largest backlog mixBlock
    // tolerates, 4 to prime and 4 ahead.
    tap->ring.assign(static_cast<size_t>(std::max(m_rate, m_blockFrames * kAheadBlocks * 2) * kChannels), 0.0f);
    const pa_sample_spec format { PA_SAMPLE_FLOAT32NE, static_cast<uint32_t>(m_rate), kChannels };
    tap->stream = pa_stream_new(m_context, "Tonaspect output capture", &format, nullptr);
    // The input is then left out, but as it has no entry in m_taps, its next change event tries
    // again.
    if (!tap->stream)
        return;
    pa_stream_set_state_callback(
        tap->stream,
        [](pa_stream* stream, void* data) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
                static_cast<Tap*>(data)->ended = true;
        },
        tap.get());
    // The raw pointer stays valid when the unique_ptr moves into m_taps, since the Tap itself does
    // not move.
    pa_stream_set_read_callback(tap->stream, onTapRead, tap.get());
    // Only this sink input's share of its sink's monitor, wherever that sink is.
    pa_stream_set_monitor_stream(tap->stream, info.index);
    const pa_buffer_attr attributes = fragments(m_blockFrames);
    // DONT_MOVE keeps the server from shifting this recording to another source; a sink input that
    // changes sinks gets a new tap through onSinkInput.
    if (pa_stream_connect_record(tap->stream, nullptr, &attributes,
            PA_STREAM_DONT_MOVE)
        < 0) {
        pa_stream_unref(tap->stream);
        return;
    }
    m_taps[info.index] = std::move(tap);
}

void PulseTapCapture::onTapRead(pa_stream* stream, size_t, void* data)
{
    auto* tap = static_cast<Tap*>(data);
    const void* samples = nullptr;
    size_t bytes = 0;
    // Zero bytes means that nothing is buffered, and then there is nothing to drop. A hole has a
    // size but null samples, and must be dropped like data.
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &samples, &bytes) == 0 && bytes > 0) {
        // A hole in the stream is silence.
        tap->push(static_cast<const float*>(samples), bytes / sizeof(float));
        pa_stream_drop(stream);
    }
}

void PulseTapCapture::onClockRead(pa_stream* stream, size_t, void* self)
{
    auto* capture = static_cast<PulseTapCapture*>(self);
    const void* samples = nullptr;
    size_t bytes = 0;
    size_t frames = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &samples, &bytes) == 0 && bytes > 0) {
        // Holes count as well, so time goes on while the sink is silent.
        frames += bytes / (sizeof(float) * kChannels);
        pa_stream_drop(stream);
    }
    // Done before mixing, so the rest of an ended stream's ring is not heard.
    capture->dropEndedTaps();
    while (frames > 0) {
        // Never more than m_mix holds: 1100 frames in blocks of 480 go out as 480, 480 and 140.
        const auto block = static_cast<int>(std::min(frames, static_cast<size_t>(capture->m_blockFrames)));
        capture->mixBlock(block);
        frames -= static_cast<size_t>(block);
    }
}

void PulseTapCapture::dropEndedTaps()
{
    for (auto it = m_taps.begin(); it != m_taps.end();) {
        if (!it->second->ended) {
            ++it;
            continue;
        }
        // The callbacks hold a pointer to the Tap that the erase below frees.
        pa_stream_set_read_callback(it->second->stream, nullptr, nullptr);
        pa_stream_set_state_callback(it->second->stream, nullptr, nullptr);
        pa_stream_disconnect(it->second->stream);
        pa_stream_unref(it->second->stream);
        it = m_taps.erase(it);
    }
}

void PulseTapCapture::mixBlock(int frames)
{
    const auto floats = static_cast<size_t>(frames * kChannels);
    // Zeroed first, so that a block without taps is silence. The sum is not clamped: two taps at
    // 0.8 reach the handler as 1.6.
    std::fill_n(m_mix.begin(), floats, 0.0f);
    for (auto& [index, tap] : m_taps) {
        const int primeBlocks = tap->sink == m_clockSink ? kPrimeBlocksSameSink : kPrimeBlocksOtherSink;
        const auto prime = static_cast<size_t>(m_blockFrames * primeBlocks * kChannels);
        const auto ahead = prime + static_cast<size_t>(m_blockFrames * kAheadBlocks * kChannels);
        // A stream is mixed in once it holds a little ahead, so that its own fragments, which need
        // not meet the timing stream's, leave no gaps.
        if (!tap->primed && tap->count < prime)
            continue;
        tap->primed = true;
        // A tap holding 300 floats when 960 are wanted gives its 300, the rest of the block stays
        // as it was, and the tap has to prime again.
        const size_t taken = std::min(tap->count, floats);
        tap->addTo(m_mix.data(), taken);
        if (taken < floats)
            tap->primed = false;
        // Cuts back to the priming level, not just below the limit, so that trimming does not
        // recur with each block. With 480-frame blocks on the same sink, prime is 1920 floats and
        // ahead 5760: 6000 left over lose 4080.
        if (tap->count > ahead)
            tap->skip(tap->count - prime);
    }
    // The time passed is the count before this block, so the first one gets 0.
    if (m_handler)
        m_handler->onCapturedFrames(m_mix.data(), kChannels, frames, static_cast<double>(m_framesOut));
    m_framesOut += static_cast<uint64_t>(frames);
}
