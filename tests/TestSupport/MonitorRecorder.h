#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// Records a PulseAudio source (a sink's monitor) as mono float samples through parec, read on a
// thread of its own that notes when each piece arrived, so that a test can tell when sound began
// as well as what it was.
// Threads: the reader thread appends under the mutex; every operation runs on the test's thread.
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // server: a PulseAudio server address, or empty for the default one.
    MonitorRecorder(const std::string& source, int sampleRate, const std::string& server = {});
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool ok() const { return m_pid > 0; }
    int sampleRate() const { return m_rate; }
    std::size_t sampleCount() const;
    std::vector<float> samples() const;
    // When the first sample of magnitude level or more arrived.
    std::optional<Clock::time_point> firstArrivalAtOrAbove(float level) const;
    // How many samples the sink had played at the moment, as the arrivals until `within` after it
    // tell: what had arrived by then, or more when a later piece's count, less the samples of the
    // time between, says so. The monitor hands samples over late, never early but for the few
    // milliseconds the sink renders ahead, so a monitor that fell behind and caught up in a burst
    // (as it may when a stream starts) does not move the moment.
    std::size_t playedBy(Clock::time_point moment, Clock::duration within = std::chrono::seconds(3)) const;
    // Ends parec; what arrived stays.
    void stop();

private:
    void read(int fd);

    int m_rate;
    int m_pid = -1;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<float> m_samples;
    // Sample count after each piece, with its arrival time.
    std::vector<std::pair<std::size_t, Clock::time_point>> m_arrivals;
};

// What a recording holds: its peak and the pitch of its sounding part, counted by zero crossings.
struct HeardSound {
    float peak = 0.0f;
    // Samples at or above full scale of 16-bit audio (clipped).
    std::size_t atFullScale = 0;
    // Index of the first and past the last sample of magnitude 0.01 or more.
    std::size_t begin = 0;
    std::size_t end = 0;
    double frequency = 0.0;
};
HeardSound analyseHeard(const std::vector<float>& samples, int sampleRate);

// The fundamental of a tone with partials (an instrument's note), from low to high Hz: the lowest
// integer fraction of the strongest partial at which the spectrum has a peak of a tenth of that
// partial's height or more; 0 for silence.
double fundamentalOf(const std::vector<float>& samples, int sampleRate, double low, double high);

} // namespace TestSupport
