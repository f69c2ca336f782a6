// What the program plays reaches the sound server: its sink's monitor is recorded while the
// program plays an opened file (started by Space or by remote control), runs the speaker test of
// the playback settings and plays the tone generator live.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int monitorRate = 48000;
// From the command to the first sound that reaches the sink. Not a goal but a stall: a start that
// waits for a pass to be rendered or a stream to time out. Alone the sanitized program is heard
// within 10 ms of a file's command and 0.3 s of the generator's Start (its fade-in has to rise
// above the detector's level), and under a whole test run's load within 1.3 s.
constexpr auto startStall = std::chrono::seconds(5);

// One request line to the program's remote-control socket and its reply line.
std::string callRemote(const std::filesystem::path& socketPath, const std::string& method)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return "no socket";
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    std::string reply;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = R"({"jsonrpc":"2.0","id":1,"method":")" + method + "\"}\n";
        if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            ssize_t got = 0;
            while (reply.find('\n') == std::string::npos && (got = read(fd, buffer, sizeof buffer)) > 0)
                reply.append(buffer, static_cast<size_t>(got));
        }
    } else {
        reply = "cannot connect to " + socketPath.string();
    }
    close(fd);
    return reply;
}

// The number after "name": in a reply, or nullopt.
std::optional<double> numberIn(const std::string& reply, const std::string& name)
{
    const auto at = reply.find("\"" + name + "\":");
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtod(reply.c_str() + at + name.size() + 3, nullptr);
}

class Playback : public ProgramTest {
protected:
    // Waits until the recording holds seconds of sound after its first sound (or the deadline);
    // returns that part's analysis and when its first sound arrived.
    TestSupport::HeardSound waitForSound(
        const TestSupport::MonitorRecorder& recorder, double seconds, std::optional<Clock::time_point>& first)
    {
        TestSupport::HeardSound heard;
        waitUntil([&] {
            first = recorder.firstArrivalAtOrAbove(0.01f);
            if (!first)
                return false;
            heard = TestSupport::analyseHeard(recorder.samples(), monitorRate);
            return recorder.sampleCount() >= heard.begin + static_cast<size_t>(seconds * monitorRate);
        }, Deadlines::reaction);
        return heard;
    }

    std::string writeTone(const std::string& name, int channels, int sampleRate, double seconds)
    {
        const auto tone = TestSupport::sine(220.0, sampleRate, static_cast<size_t>(seconds * sampleRate), 0.5);
        const std::string path = (world().folder() / name).string();
        TestSupport::writeWav(path,
            TestSupport::interleave(std::vector<std::vector<float>>(static_cast<size_t>(channels), tone)), channels,
            sampleRate, TestSupport::SampleFormat::Pcm16);
        return path;
    }
};

struct FileCase {
    const char* name;
    int channels;
    int sampleRate;
    bool remote; // transport.play over remote control, else Space in the main window
};

class FilePlayback : public Playback, public testing::WithParamInterface<FileCase> { };

TEST_P(FilePlayback, TheFileIsHeardAtItsLevelAndPitchPromptly)
{
    const FileCase& c = GetParam();
    const std::string path = writeTone("tone.wav", c.channels, c.sampleRate, 6.0);
    const std::string socketName = "tsv-playback-test";
    startProgram({ "--remoteName", socketName, path });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(recorder->firstArrivalAtOrAbove(0.01f)) << "sound before playback started";

    Clock::time_point command;
    if (c.remote) {
        command = Clock::now();
        const std::string reply = callRemote(world().runtimeFolder() / socketName, "transport.play");
        ASSERT_NE(reply.find("\"result\""), std::string::npos) << reply;
    } else {
        pressKeysInMainWindow("space");
        command = Clock::now();
    }
    // The cursor while the sound starts: when each answer came, and where the cursor was.
    std::vector<std::pair<Clock::time_point, double>> cursor;
    if (c.remote) {
        const auto socketPath = world().runtimeFolder() / socketName;
        while (Clock::now() - command < std::chrono::milliseconds(1500)) {
            const auto sec = numberIn(callRemote(socketPath, "transport.status"), "playbackSec");
            cursor.emplace_back(Clock::now(), sec.value_or(-1.0));
        }
    }
    std::optional<Clock::time_point> first;
    const TestSupport::HeardSound heard = waitForSound(*recorder, 2.0, first);
    ASSERT_TRUE(first) << "nothing reached the sink; peak " << heard.peak << "; log:\n" << runLog();
    // The cursor follows what is heard: never ahead of the sound that reached the sink by the
    // time of the answer (a slow answer only widens the bound).
    double lead = -1.0;
    std::string seen;
    for (const auto& [answered, sec] : cursor) {
        const double heardSec = std::max(std::chrono::duration<double>(answered - *first).count(), 0.0);
        lead = std::max(lead, sec - heardSec);
        seen += " " + std::to_string(heardSec) + ":" + std::to_string(sec);
    }
    if (c.remote) {
        EXPECT_LE(lead, 0.06) << "the cursor ran ahead of the sound (heard s:cursor s)" << seen;
        EXPECT_GT(cursor.back().second, 0.0) << "the cursor did not move" << seen;
    }
    EXPECT_LT(*first - command, startStall)
        << "the sound started " << std::chrono::duration<double>(*first - command).count() << " s after the command";
    // -6 dBFS, 220 Hz.
    EXPECT_NEAR(heard.peak, 0.5f, 0.03f);
    EXPECT_NEAR(heard.frequency, 220.0, 1.0);
    EXPECT_EQ(heard.atFullScale, 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, FilePlayback,
    testing::Values(FileCase { "Mono48kBySpace", 1, 48000, false }, FileCase { "Stereo48kByRemote", 2, 48000, true },
        FileCase { "Mono44kByRemote", 1, 44100, true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(Playback, TheSpeakerTestOfThePlaybackSettingsIsHeard)
{
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
    std::optional<Accessible> settings;
    ASSERT_TRUE(waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    // The first button of the devices: the wave output test beside the output device.
    const auto devices = settings->find([](const Accessible& node) {
        return node.role() == ATSPI_ROLE_PANEL && node.name() == "Devices";
    }, 20);
    ASSERT_TRUE(devices) << settings->describe(12);
    const auto test = devices->find([](const Accessible& node) { return node.role() == ATSPI_ROLE_PUSH_BUTTON; });
    ASSERT_TRUE(test) << devices->describe();
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());

    const Clock::time_point command = Clock::now();
    ASSERT_TRUE(test->doAction());
    std::optional<Clock::time_point> first;
    // The test sound: 0.6 s of 440 Hz at -6 dBFS.
    const TestSupport::HeardSound heard = waitForSound(*recorder, 0.5, first);
    ASSERT_TRUE(first) << "nothing reached the sink; log:\n" << runLog();
    EXPECT_LT(*first - command, startStall)
        << "the sound started " << std::chrono::duration<double>(*first - command).count() << " s after the click";
    EXPECT_NEAR(heard.peak, 0.5f, 0.05f);
    EXPECT_NEAR(heard.frequency, 440.0, 2.0);
    EXPECT_EQ(heard.atFullScale, 0u);
}

TEST_F(Playback, TheToneGeneratorPlaysLiveWithoutClipping)
{
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    ASSERT_TRUE(choose("Edit", "Open Sound Generator…")) << describeWindows();
    std::optional<Accessible> generator;
    ASSERT_TRUE(waitUntil([&] { return (generator = window("Generate Sound")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto named = [&](AtspiRole role, const std::string& name) {
        return generator->find([&](const Accessible& node) { return node.role() == role && node.name() == name; }, 20);
    };
    const auto live = named(ATSPI_ROLE_CHECK_BOX, "Live playback");
    ASSERT_TRUE(live) << generator->describe(12);
    if (!live->has(ATSPI_STATE_CHECKED))
        ASSERT_TRUE(live->doAction());
    std::optional<Accessible> start;
    ASSERT_TRUE(waitUntil([&] { return (start = named(ATSPI_ROLE_PUSH_BUTTON, "Start")).has_value(); },
        Deadlines::reaction)) << generator->describe(12);
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());

    const Clock::time_point command = Clock::now();
    ASSERT_TRUE(start->doAction());
    std::optional<Clock::time_point> first;
    const TestSupport::HeardSound heard = waitForSound(*recorder, 2.5, first);
    ASSERT_TRUE(first) << "nothing reached the sink; log:\n" << runLog();
    EXPECT_LT(*first - command, startStall)
        << "the sound started " << std::chrono::duration<double>(*first - command).count() << " s after Start";
    EXPECT_GT(heard.peak, 0.1f);
    EXPECT_EQ(heard.atFullScale, 0u) << "of " << heard.end - heard.begin << " samples; peak " << heard.peak;
    if (const auto stop = named(ATSPI_ROLE_PUSH_BUTTON, "Stop"))
        stop->doAction();
}

} // namespace
