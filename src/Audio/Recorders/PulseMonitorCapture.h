#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

// Records a PulseAudio source (a sink's monitor: what the output plays) as interleaved 32-bit
// floats on a reading thread of its own, in blocks of a fixed size.
// Threads: start and stop run on one controlling thread; the handler is called on the reading
// thread, which stop joins, so no call runs after stop returns. The handler is not owned.
class PulseMonitorCapture {
public:
    class Handler {
    public:
        // sampleTime counts the frames read since start.
        virtual void onCapturedFrames(const float* interleaved, int channels, int frames, double sampleTime)
            = 0;

    protected:
        ~Handler() = default;
    };

    PulseMonitorCapture() = default;
    PulseMonitorCapture(const PulseMonitorCapture&) = delete;
    PulseMonitorCapture& operator=(const PulseMonitorCapture&) = delete;
    ~PulseMonitorCapture();

    // Opens the stream and starts reading. Returns 0, or PulseAudio's error code.
    int start(const std::string& source, int sampleRate, int channels, int blockFrames, Handler* handler);
    void stop();
    bool isOpen() const { return m_stream != nullptr; }

private:
    void run();

    pa_simple* m_stream = nullptr;
    Handler* m_handler = nullptr;
    int m_channels = 0;
    int m_blockFrames = 0;
    std::vector<float> m_block;
    std::atomic<bool> m_running { false };
    std::thread m_thread;
};
