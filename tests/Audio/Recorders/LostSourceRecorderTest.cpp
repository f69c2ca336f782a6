// The recorders on a PulseAudio daemon of the test's own whose source plays a tone: when the
// daemon dies or the source goes, the stream ends, the client is told once and gets no block
// after that, and every block it got is the tone (none made up from a read that failed).
#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Devices/PulseClientConfig.h"
#include "Audio/Devices/RtAudioInstances.h"
#include "Audio/Recorders/PortAudioRecorder.h"
#include "Audio/Recorders/RecorderClient.h"
#include "Audio/Recorders/RtAudioRecorder.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int rate = 48000;
constexpr int toneHz = 1500;

// For a state that no thread announces (a stream having stopped, a daemon having started): asks
// again every 20 ms until it holds or the timeout passes; returns its last answer.
template <typename Condition>
bool waitUntil(Condition&& condition, std::chrono::seconds timeout = std::chrono::seconds(30))
{
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Runs a program to its end; its exit code, or -1.
int run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A PulseAudio daemon of this test alone, the process's server (PULSE_SERVER) while it lives,
// whose default source plays the tone.
class PrivateDaemon {
public:
    PrivateDaemon()
    {
        m_server = "unix:" + m_dir.file("native").string();
        const std::string script = m_dir.file("pulse.pa").string();
        TestSupport::writeFile(script,
            "load-module module-native-protocol-unix auth-anonymous=1 socket=" + m_dir.file("native").string()
                + "\nload-module module-null-sink sink_name=lost_sink rate=48000\n"
                  "load-module module-sine-source source_name=lost_source rate=48000 frequency="
                + std::to_string(toneHz) + "\nset-default-source lost_source\nset-default-sink lost_sink\n");
        const char* former = std::getenv("PULSE_SERVER");
        m_former = former ? former : "";
        m_hadFormer = former != nullptr;
        setenv("PULSE_SERVER", m_server.c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", m_dir.path().c_str(), 1);
        std::vector<std::string> args { "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
            "--disallow-exit", "--use-pid-file=no", "-F", script };
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "pulseaudio", nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        m_ready = m_pid > 0 && waitUntil([] { return run({ "pactl", "info" }) == 0; });
    }
    ~PrivateDaemon()
    {
        kill();
        if (m_hadFormer)
            setenv("PULSE_SERVER", m_former.c_str(), 1);
        else
            unsetenv("PULSE_SERVER");
        unsetenv("PULSE_RUNTIME_PATH");
    }

    bool ready() const { return m_ready; }
    // As a crash does.
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    bool unloadSource() { return run({ "pactl", "unload-module", "module-sine-source" }) == 0; }

private:
    TestSupport::TempDir m_dir;
    std::string m_server;
    std::string m_former;
    bool m_hadFormer = false;
    pid_t m_pid = -1;
    bool m_ready = false;
};

// Mono float input into storage sized in advance; notes what came after the failure.
class Client : public RecorderClient {
public:
    Client()
        : samples(static_cast<size_t>(rate) * 30)
    {
        format.set(static_cast<uint32_t>(rate), Float32, 1, Mono);
    }
    void onNewBuffer(const void* data, unsigned byteCount, double) override
    {
        if (failures.load() > 0)
            afterFailure += byteCount;
        const auto* in = static_cast<const float*>(data);
        const size_t at = written.load();
        const size_t n = std::min(byteCount / sizeof(float), samples.size() - at);
        std::copy_n(in, n, samples.begin() + static_cast<std::ptrdiff_t>(at));
        written = at + n;
        told();
    }
    const WaveFormat* getRecordingFormat() override { return &format; }
    void onInputFailed() override
    {
        ++failures;
        told();
    }
    // Waits until what the stream's threads passed on satisfies done: woken by each block and
    // failure, so it goes on exactly as long as they take.
    template <typename Done> bool waitFor(Done done)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), done);
    }

    WaveFormat format;
    std::vector<float> samples;
    std::atomic<size_t> written { 0 };
    std::atomic<int> failures { 0 };
    std::atomic<size_t> afterFailure { 0 };

private:
    void told()
    {
        { const std::lock_guard lock(m_mutex); }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// Blocks of 5 ms in which the tone is not what sounds, as " index (rms)".
std::string blocksWithoutTheTone(const std::vector<float>& samples, size_t count)
{
    constexpr size_t block = rate / 200;
    const double w = 2.0 * std::numbers::pi * toneHz / rate;
    std::string missing;
    for (size_t at = 0; at + block <= count; at += block) {
        double energy = 0.0;
        double re = 0.0;
        double im = 0.0;
        for (size_t i = 0; i < block; ++i) {
            const double x = samples[at + i];
            energy += x * x;
            re += x * std::cos(w * static_cast<double>(i));
            im += x * std::sin(w * static_cast<double>(i));
        }
        const double rms = std::sqrt(energy / block);
        const double tone = 2.0 * std::hypot(re, im) / block;
        if (!(rms > 0.05 && tone > 1.2 * rms))
            missing += " " + std::to_string(at / block) + " (" + std::to_string(rms) + ")";
    }
    return missing;
}

enum class Loss { DaemonKilled, SourceUnloaded };

struct Case {
    const char* name;
    int api; // 1 RtAudio, 0 PortAudio
    Loss loss;
};

const Case cases[] = {
    { "RtAudioDaemonKilled", 1, Loss::DaemonKilled },
    { "RtAudioSourceUnloaded", 1, Loss::SourceUnloaded },
    { "PortAudioDaemonKilled", 0, Loss::DaemonKilled },
    { "PortAudioSourceUnloaded", 0, Loss::SourceUnloaded },
};

class LostSourceRecorder : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // As the program does at its start: a stream whose server dies could hang otherwise.
        ASSERT_FALSE(PulseClientConfig::install(m_dir.path()).empty());
        Logger::getInstance()->open(QString::fromStdString(m_dir.file("test.log").string()), Logger::Message, true);
    }
    void TearDown() override
    {
        RtAudioInstances::clear();
        Logger::getInstance()->open(QString(), Logger::NoLogging, false);
    }
    std::string log()
    {
        Logger::getInstance()->flush();
        return TestSupport::readFile(m_dir.file("test.log"));
    }

    TestSupport::TempDir m_dir;
};

TEST_P(LostSourceRecorder, EndsTellsOnceAndPassesOnOnlyWhatTheDeviceDelivered)
{
    const Case& c = GetParam();
    PrivateDaemon daemon;
    ASSERT_TRUE(daemon.ready()) << "no PulseAudio daemon of the test's own";
    DeviceOptionsManager options;
    options.audioRecordingAPI = static_cast<uint32_t>(c.api);
    options.inputDevice = c.api == 0 ? QStringLiteral("pulse") : QStringLiteral("Sine source at %1 Hz").arg(toneHz);
    DeviceEnumerator enumerator(options);
    enumerator.enumerateDevices(true);
    ASSERT_EQ(options.getSelectedInputDeviceName(), options.inputDevice);
    std::unique_ptr<RecorderBase> recorder;
    if (c.api == 0)
        recorder = std::make_unique<PortAudioRecorder>(&options);
    else
        recorder = std::make_unique<RtAudioRecorder>(&options);

    Client client;
    recorder->setClient(&client);
    ASSERT_TRUE(recorder->start());
    ASSERT_TRUE(client.waitFor([&] { return client.written.load() >= rate / 2; })) << client.written.load();
    if (c.loss == Loss::DaemonKilled)
        daemon.kill();
    else
        ASSERT_TRUE(daemon.unloadSource());
    ASSERT_TRUE(client.waitFor([&] { return client.failures.load() > 0; }))
        << "not told; " << client.written.load() << " samples came\n" << log();
    // No thread tells when a stream has stopped: its state is asked until it has.
    EXPECT_TRUE(waitUntil([&] { return !recorder->isRunning(); }));
    const size_t written = client.written.load();
    recorder->stop(false);

    EXPECT_EQ(client.failures.load(), 1);
    EXPECT_EQ(client.afterFailure.load(), 0u);
    EXPECT_EQ(client.written.load(), written);
    EXPECT_EQ(blocksWithoutTheTone(client.samples, written), "");
    const std::string text = log();
    size_t readErrors = 0;
    for (size_t at = text.find("read error"); at != std::string::npos; at = text.find("read error", at + 1))
        ++readErrors;
    EXPECT_LE(readErrors, 1u) << "a failed read is logged once:\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, LostSourceRecorder, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
