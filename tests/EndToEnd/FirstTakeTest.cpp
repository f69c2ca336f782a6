// The first take of a run holds the input from the moment Record is given: on a fresh home, with
// a time code playing into the sink whose monitor is the program's input, a take recorded about a
// second after the window shows (File > New and Tools > Record from the menu) or from the start on
// (-r), stopped ten seconds later with Tools > Stop.
#include "TimeCodeProgramTest.h"

#include "Polling.h"

#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// The rate of the sink and of a fresh home's recordings.
constexpr int rate = 44100;
constexpr auto recordAfterShown = std::chrono::seconds(1);
constexpr auto takeLength = std::chrono::seconds(10);
// How much of what sounded between Record and Stop the take may lack: the input's own latency and a
// block or two, well under the 0.3 s that a first take was seen to lose.
constexpr double lossSeconds = 0.1;
// How much from before Record or after Stop it may hold: the moments of the commands as the
// monitor tells them, which a loaded machine blurs (as in the test of takes in a row).
constexpr double excessSeconds = 0.3;
// The silence the program puts after each take (its default).
constexpr double silenceAfterTake = 0.5;
// How far around the moment of Record the take's first sound is looked for.
constexpr double searchSeconds = 2.5;

// Tells when the first recording file appears below a folder: a take's file is made as the take
// starts, right before its input stream, so with -r it tells when Record was given. The folder is
// looked at every few milliseconds on a thread of its own.
// Threads: the watch's thread scans and sets the moments before it sets seen; the test's thread
// reads them once seen() is true.
class FirstRecordingFileWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit FirstRecordingFileWatch(std::filesystem::path folder)
        : m_folder(std::move(folder))
        , m_thread([this] { watch(); })
    {
    }
    ~FirstRecordingFileWatch() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool seen() const { return m_seen; }
    // The last scan that found no file began at notBefore; the one that found it ended at by.
    Clock::time_point notBefore() const { return m_notBefore; }
    Clock::time_point by() const { return m_by; }

private:
    bool found() const
    {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(m_folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().extension() == ".wav")
                return true;
        }
        return false;
    }
    void watch()
    {
        while (!m_stop) {
            const Clock::time_point scan = Clock::now();
            if (found()) {
                m_by = Clock::now();
                m_seen = true;
                return;
            }
            m_notBefore = scan;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::filesystem::path m_folder;
    Clock::time_point m_notBefore = Clock::now();
    Clock::time_point m_by;
    std::atomic<bool> m_seen { false };
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

struct Case {
    const char* name;
    // Recording starts with the program (-r) instead of from the menu.
    bool fromCommandLine;
};

class FirstTake : public TimeCodeProgramTest, public testing::WithParamInterface<Case> {
protected:
    int codeRate() const override { return rate; }
};

TEST_P(FirstTake, HoldsTheInputFromRecordToStop)
{
    ASSERT_NO_FATAL_FAILURE(playTimeCode());
    FirstRecordingFileWatch takeFile(world().tempFolder());
    ASSERT_NO_FATAL_FAILURE(
        startRemoteProgram(GetParam().fromCommandLine ? std::vector<std::string> { "-r" } : std::vector<std::string> {}));
    const Clock::time_point shown = mainWindowShownAt();
    // The menu items are found before the take: a lookup may take a while on a busy machine.
    const auto record = menuItem("Tools", "Record");
    const auto stop = menuItem("Tools", "Stop");
    ASSERT_TRUE(record && stop) << describeWindows();
    Clock::time_point recordAsked;
    Clock::time_point recordAnswered;
    if (GetParam().fromCommandLine) {
        // Record is given while the program starts, when it makes the take's file.
        ASSERT_TRUE(waitUntil([&] { return takeFile.seen(); }, Deadlines::reaction))
            << "no recording file below " << world().tempFolder().string() << "; log:\n" << runLog();
        recordAsked = takeFile.notBefore();
        recordAnswered = takeFile.by();
    } else {
        ASSERT_TRUE(choose("File", "New")) << describeWindows();
        std::this_thread::sleep_until(shown + recordAfterShown);
        recordAsked = Clock::now();
        ASSERT_TRUE(record->doAction());
        recordAnswered = Clock::now();
    }
    takeFile.stop();
    std::this_thread::sleep_until(recordAsked + takeLength);
    const Clock::time_point stopAsked = Clock::now();
    ASSERT_TRUE(stop->doAction());
    const Clock::time_point stopAnswered = Clock::now();

    const TestSupport::WavContents take = savedFirstChannel("take");
    ASSERT_EQ(take.sampleRate, rate);
    const size_t recordFrom = m_monitor->playedBy(recordAsked);
    const size_t recordTo = m_monitor->playedBy(recordAnswered);
    const size_t search = static_cast<size_t>(searchSeconds * rate);
    Placement placed;
    ASSERT_TRUE(place(take.samples, recordFrom - std::min(recordFrom, search), recordTo + search, placed));
    EXPECT_LE(placed.differing, isolatedSamples)
        << placed.differing << " samples differ, " << placed.firstDifference
        << ": the take is not what sounded from its first sound on, a gap or a repeat";
    const auto after = [](size_t index, size_t moment) {
        return (static_cast<double>(index) - static_cast<double>(moment)) / rate;
    };
    // It begins with the code as it sounded at Record: its first samples sound (the code's peaks
    // come every few milliseconds), and they sounded then.
    EXPECT_LT(placed.firstSound, static_cast<size_t>(0.01 * rate)) << "the take begins with silence";
    EXPECT_GE(after(placed.begin, recordFrom), -excessSeconds) << "the take begins before Record";
    EXPECT_LE(after(placed.begin, recordTo), lossSeconds)
        << "the take lost the first " << after(placed.begin, recordTo) << " s after Record";
    const size_t stopFrom = m_monitor->playedBy(stopAsked);
    const size_t stopTo = m_monitor->playedBy(stopAnswered);
    EXPECT_GE(after(placed.end, stopFrom), -lossSeconds) << "the take lost its end";
    EXPECT_LE(after(placed.end, stopTo), excessSeconds) << "the take ends after Stop";
    // Its length is the time between Record and Stop as the input sounded it, with the take's own
    // silence after it.
    const double length = static_cast<double>(take.samples.size()) / rate - silenceAfterTake;
    EXPECT_GE(length, after(stopFrom, recordTo) - lossSeconds) << "the take lost input between Record and Stop";
    EXPECT_LE(length, after(stopTo, recordFrom) + excessSeconds);
}

const Case cases[] = {
    { "RecordedFromTheMenu", false },
    { "RecordedFromTheStart", true },
};

INSTANTIATE_TEST_SUITE_P(Cases, FirstTake, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
