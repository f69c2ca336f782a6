#pragma once

#include "Audio/Recorders/PulseMonitorCapture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct pa_context;
struct pa_sink_input_info;
struct pa_stream;
struct pa_threaded_mainloop;

// Records what chosen applications play into the PulseAudio server, as a process tap does: each
// stream of an application that the selection takes (a sink input) is recorded by itself
// through its sink's monitor, and the streams are summed into one stereo float signal. The
// selection is one executable (an application) or every stream but those of one process (the
// whole system's output without this program's own). Streams that start, move or end while
// recording are followed. The output is timed by the default sink's monitor, so that it goes on
// as silence while the taken streams are silent or absent.
// Threads: start and stop run on one controlling thread; everything else runs on the PulseAudio
// main loop thread, which calls the handler and which stop ends, so no call runs after stop
// returns. The handler is not owned.
class PulseTapCapture {
public:
    struct Selection {
        // With an empty binary: every stream whose process is not excludedPid.
        std::string binary;
        int excludedPid = -1;
    };

    PulseTapCapture();
    PulseTapCapture(const PulseTapCapture&) = delete;
    PulseTapCapture& operator=(const PulseTapCapture&) = delete;
    ~PulseTapCapture();

    // Opens the timing stream on clockSource (a monitor) and the streams that the selection takes
    // now; returns 0, or PulseAudio's error code.
    int start(const std::string& clockSource, int sampleRate, int blockFrames, const Selection& selection,
        PulseMonitorCapture::Handler* handler);
    void stop();
    bool isOpen() const { return m_loop != nullptr; }

    static constexpr int kChannels = 2;

private:
    struct Tap;

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onSubscription(pa_context* context, int type, uint32_t index, void* self);
    static void onSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* self);
    static void onClockRead(pa_stream* stream, size_t bytes, void* self);
    static void onTapRead(pa_stream* stream, size_t bytes, void* tap);

    bool takes(const pa_sink_input_info& info) const;
    void addTap(const pa_sink_input_info& info);
    void dropEndedTaps();
    void mixBlock(int frames);
    void closeAll();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_clock = nullptr;
    uint32_t m_clockSink = UINT32_MAX;
    std::map<uint32_t, std::unique_ptr<Tap>> m_taps;
    Selection m_selection;
    PulseMonitorCapture::Handler* m_handler = nullptr;
    int m_rate = 0;
    int m_blockFrames = 0;
    std::vector<float> m_mix;
    uint64_t m_framesOut = 0;
};
