/*
 * Records by running parec as a child process that writes into a pipe; a reader thread turns the
 * bytes into samples and logs the running sample count with each arrival time. The timing queries
 * look moments up in that log, under the mutex the reader appends under. The reader leaves its
 * loop only when the pipe ends or fails, so parec has to be ended before the thread is joined. The
 * analysis functions work on a copy of the samples: one measures peak and zero crossings, the
 * other searches a spectrum for the fundamental.
 */
#include "TestSupport/MonitorRecorder.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

MonitorRecorder::MonitorRecorder(const std::string& source, int sampleRate, const std::string& server)
    : m_rate(sampleRate)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string device = "--device=" + source;
    const std::string rate = "--rate=" + std::to_string(sampleRate);
    std::vector<std::string> arguments { "parec", device, "--raw", "--format=float32le", "--channels=1", rate,
        "--latency-msec=10" };
    if (!server.empty())
        arguments.push_back("--server=" + server);
    // These pointers lead into the strings of arguments, so they are gathered after its last
    // push_back, which could move them, and before the fork, so that the child allocates nothing.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execvp("parec", argv.data());
        // Ends the child without running the exit handlers or flushing the buffers it copied from
        // the test process.
        _exit(127);
    }
    // While the parent held this write end, the reader would never see the end of the pipe after
    // parec ends.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    m_pid = pid;
    m_reader = std::thread([this, fd = fds[0]] { read(fd); });
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

void MonitorRecorder::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        // Lets the destructor run stop() again without signalling a process that is already
        // reaped.
        m_pid = 0;
    }
    if (m_reader.joinable())
        m_reader.join();
}

void MonitorRecorder::read(int fd)
{
    char buffer[4096];
    std::size_t pending = 0; // bytes of a sample split between reads
    for (;;) {
        const ssize_t got = ::read(fd, buffer + pending, sizeof buffer - pending);
        if (got <= 0)
            break;
        const Clock::time_point now = Clock::now();
        const std::size_t bytes = pending + static_cast<std::size_t>(got);
        // A read may end inside a sample: of 10 bytes, 8 make two samples and the last 2 move to
        // the buffer's front, where the next read continues them.
        const std::size_t whole = bytes / sizeof(float);
        std::lock_guard lock(m_mutex);
        const std::size_t start = m_samples.size();
        m_samples.resize(start + whole);
        std::memcpy(m_samples.data() + start, buffer, whole * sizeof(float));
        m_arrivals.emplace_back(m_samples.size(), now);
        pending = bytes - whole * sizeof(float);
        std::memmove(buffer, buffer + whole * sizeof(float), pending);
    }
    close(fd);
}

std::size_t MonitorRecorder::sampleCount() const
{
    std::lock_guard lock(m_mutex);
    return m_samples.size();
}

std::vector<float> MonitorRecorder::samples() const
{
    std::lock_guard lock(m_mutex);
    return m_samples;
}

std::optional<MonitorRecorder::Clock::time_point> MonitorRecorder::firstArrivalAtOrAbove(float level) const
{
    std::lock_guard lock(m_mutex);
    const auto first
        = std::find_if(m_samples.begin(), m_samples.end(), [level](float v) { return std::abs(v) >= level; });
    if (first == m_samples.end())
        return std::nullopt;
    const auto index = static_cast<std::size_t>(first - m_samples.begin());
    // A piece covers the indices below its count: with counts 100 and 250, sample 100 came with
    // the second piece.
    const auto piece = std::find_if(
        m_arrivals.begin(), m_arrivals.end(), [index](const auto& arrival) { return arrival.first > index; });
    return piece == m_arrivals.end() ? std::nullopt : std::optional(piece->second);
}

std::size_t MonitorRecorder::playedBy(Clock::time_point moment, Clock::duration within) const
{
    std::lock_guard lock(m_mutex);
    double played = 0.0;
    for (const auto& [count, arrived] : m_arrivals) {
        if (arrived > moment + within)
            break;
        // A piece from before the moment counts in full. A later one is reckoned back: at 48000
        // Hz, a count of 72000 arriving 0.5 s after the moment means 48000 samples had been
        // played.
        const double since = std::max(std::chrono::duration<double>(arrived - moment).count(), 0.0);
        played = std::max(played, static_cast<double>(count) - since * m_rate);
    }
    return static_cast<std::size_t>(std::max(played, 0.0));
}

HeardSound analyseHeard(const std::vector<float>& samples, int sampleRate)
{
    HeardSound heard;
    constexpr float audible = 0.01f;
    // The largest positive 16-bit sample; a limit of 1.0 would miss clipping on the positive side.
    const float fullScale = 32767.0f / 32768.0f;
    bool any = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float magnitude = std::abs(samples[i]);
        heard.peak = std::max(heard.peak, magnitude);
        if (magnitude >= fullScale)
            ++heard.atFullScale;
        if (magnitude >= audible) {
            if (!any)
                heard.begin = i;
            any = true;
            heard.end = i + 1;
        }
    }
    if (!any || sampleRate <= 0)
        return heard;
    // Crossings from the first to the last one inside the sounding part, away from its fades.
    const std::size_t margin
        = std::min<std::size_t>(static_cast<std::size_t>(sampleRate / 20), (heard.end - heard.begin) / 4);
    std::size_t firstCrossing = 0;
    std::size_t lastCrossing = 0;
    std::size_t crossings = 0;
    // Starts one past the margin because each step also looks at the sample before. The margin is
    // at most a quarter of the sound, so a short one keeps its middle half.
    for (std::size_t i = heard.begin + margin + 1; i + margin < heard.end; ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            if (crossings == 0)
                firstCrossing = i;
            lastCrossing = i;
            ++crossings;
        }
    }
    // Neighbouring crossings are half a period apart: three of them spanning 480 samples at 48000
    // Hz make one period, 100 Hz. With fewer than three the frequency stays 0.
    if (crossings >= 3)
        heard.frequency
            = (crossings - 1) / 2.0 * sampleRate / static_cast<double>(lastCrossing - firstCrossing);
    return heard;
}

namespace {

// Magnitudes of the Hann-windowed samples, zero-padded to a power of two, by an iterative FFT.
std::vector<double> magnitudeSpectrum(const std::vector<float>& samples)
{
    // Padding at least doubles the length, which sets the bins closer: 1000 samples give n = 2048.
    std::size_t n = 1;
    while (n < samples.size() * 2)
        n *= 2;
    std::vector<std::complex<double>> x(n);
    const double length = static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        x[i] = samples[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / length));
    // Puts the input in bit-reversed order, as the in-place passes below need; j is i with its
    // bits reversed, and i < j swaps each pair once. For n = 8, 1 changes places with 4.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t size = 2; size <= n; size *= 2) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(size));
        for (std::size_t start = 0; start < n; start += size) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < size / 2; ++k, w *= step) {
                const std::complex<double> odd = w * x[start + k + size / 2];
                x[start + k + size / 2] = x[start + k] - odd;
                x[start + k] += odd;
            }
        }
    }
    // The input is real, so the upper half would only mirror these magnitudes.
    std::vector<double> magnitudes(n / 2);
    for (std::size_t i = 0; i < magnitudes.size(); ++i)
        magnitudes[i] = std::abs(x[i]);
    return magnitudes;
}

} // namespace

double fundamentalOf(const std::vector<float>& samples, int sampleRate, double low, double high)
{
    if (samples.empty() || sampleRate <= 0)
        return 0.0;
    const std::vector<double> spectrum = magnitudeSpectrum(samples);
    const double binHz = sampleRate / (2.0 * static_cast<double>(spectrum.size()));
    // Stays off the first and last bin, so that the parabola has a neighbour on both sides.
    const auto binOf = [&](double hz) {
        return std::clamp<std::size_t>(static_cast<std::size_t>(hz / binHz), 1, spectrum.size() - 2);
    };
    // The strongest bin from..to, and its frequency refined by a parabola through its neighbours.
    const auto peak = [&](double from, double to) {
        std::size_t best = binOf(from);
        for (std::size_t i = best; i <= binOf(to); ++i)
            best = spectrum[i] > spectrum[best] ? i : best;
        const double a = spectrum[best - 1], b = spectrum[best], c = spectrum[best + 1];
        const double denominator = a - 2.0 * b + c;
        // The vertex leans towards the higher neighbour: heights 1, 3, 2 give 0.5 * (1 - 2) / -3,
        // about 0.17 bins to the right.
        const double offset = denominator != 0.0 ? 0.5 * (a - c) / denominator : 0.0;
        return std::make_pair((static_cast<double>(best) + offset) * binHz, b);
    };
    const auto [strongest, height] = peak(low, high);
    if (height <= 0.0)
        return 0.0;
    // Goes from the largest divisor down so that the lowest fitting fraction wins: with the
    // strongest at 660 Hz and low at 100, 82.5 and 94.3 are skipped and 110 is tried first.
    for (int divisor = 8; divisor > 1; --divisor) {
        const double candidate = strongest / divisor;
        if (candidate < low)
            continue;
        const auto [frequency, candidateHeight] = peak(candidate * 0.98, candidate * 1.02);
        if (candidateHeight >= 0.1 * height)
            return frequency;
    }
    return strongest;
}

} // namespace TestSupport
