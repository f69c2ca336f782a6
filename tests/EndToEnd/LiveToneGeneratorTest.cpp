// The tone generator as its user hears it: the window's Start and Stop, the engine's stop and
// closing the window silence the live tone within its fade, also after a change; a new start
// frequency glides and a new overtone count crossfades while it sounds; a take of the generator
// holds what played; a note held through remote control becomes the start frequency; and values
// read from the settings file generate what the window shows.
#include "RemoteProgramTest.h"

#include "Polling.h"
#include "RealTimeCanary.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int monitorRate = 48000;
constexpr float audible = 0.01f;
// Blocks of 10 ms at the monitor's rate.
constexpr size_t blockFrames = monitorRate / 100;
// How late after a stop the monitor may still carry sound, counted from the moment the stop is
// pressed, as its user hears it: the whole fade-out (50 ms) and what the sound server holds (the
// output's latency of 100 ms and about 30 ms more of its own, which the player lets play out), with
// room to spare. One fault sounded until the program quit, another for a second and a half.
constexpr double stopSlackSeconds = 0.3;
// On top of that, what the test cannot shorten. Qt's accessible Press shows a push button pressed
// for 100 ms before it clicks (a pointer's click comes with its release; a menu item's Press, a
// remote call and a window's closing act at once).
constexpr double accessiblePressSeconds = 0.1;
// And the monitor hands samples over a little after the sink played them (its latency is 10 ms,
// and a thread of the test reads them), so that the press is placed among them a little early.
constexpr double monitorDelaySeconds = 0.02;
// How often the test looks for the program's taking a stop in its log.
constexpr auto takenPoll = std::chrono::milliseconds(20);
// Stops tried before a late one counts as a fault, and stops tried at most while the machine is
// too busy to judge them, within a time for all of them.
constexpr int stopAttempts = 3;
constexpr int busyAttempts = 4;
constexpr auto attemptsTime = std::chrono::seconds(150);

size_t frames(double seconds, int rate = monitorRate)
{
    return static_cast<size_t>(seconds * rate);
}

double rms(const std::vector<float>& samples, size_t from, size_t to)
{
    to = std::min(to, samples.size());
    double energy = 0.0;
    for (size_t i = from; i < to; ++i)
        energy += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(energy / double(to - from)) : 0.0;
}

// The amplitude of a frequency in the samples [from, to).
double amplitudeOf(const std::vector<float>& samples, size_t from, size_t to, double frequency, int rate)
{
    to = std::min(to, samples.size());
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    double re = 0.0;
    double im = 0.0;
    for (size_t i = from; i < to; ++i) {
        re += samples[i] * std::cos(w * double(i - from));
        im += samples[i] * std::sin(w * double(i - from));
    }
    return to > from ? 2.0 * std::hypot(re, im) / double(to - from) : 0.0;
}

double decibels(double ratio)
{
    return 20.0 * std::log10(std::max(ratio, 1e-12));
}

// The pitch of [from, to), counted by zero crossings.
double frequencyOf(const std::vector<float>& samples, size_t from, size_t to, int rate)
{
    to = std::min(to, samples.size());
    if (to <= from)
        return 0.0;
    const std::vector<float> part(
        samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(to));
    return TestSupport::analyseHeard(part, rate).frequency;
}

// How long the samples sound: the time of those that are audible. A moment in which a loaded
// machine's output fell behind is silent at the monitor and counts nothing, while the take holds
// every block the player rendered.
double soundingSeconds(const std::vector<float>& samples, int rate)
{
    const auto loud
        = std::count_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) >= audible; });
    return double(loud) / rate;
}

// The level of a steady tone in [from, to): the median of its blocks of 10 ms, which a moment
// in which a loaded machine's output fell behind does not move.
double steadyLevel(const std::vector<float>& samples, size_t from, size_t to, int rate)
{
    const size_t block = static_cast<size_t>(rate / 100);
    std::vector<double> levels;
    for (size_t at = from; at + block <= std::min(to, samples.size()); at += block)
        levels.push_back(rms(samples, at, at + block));
    if (levels.empty())
        return 0.0;
    std::nth_element(levels.begin(), levels.begin() + std::ptrdiff_t(levels.size() / 2), levels.end());
    return levels[levels.size() / 2];
}

// The generator's record in the settings file: a pure constant tone unless the attributes say
// otherwise, and what it holds inside.
std::string generatorRecord(const std::string& attributes, const std::string& inside = {})
{
    return "  <ToneGeneratorOptions version=\"3\" fundamentalType=\"0\" overtoneNumberType=\"0\" "
           "numHarmonics=\"1\" "
        + attributes + ">" + inside + "</ToneGeneratorOptions>\n";
}

class LiveToneGenerator : public RemoteProgramTest {
protected:
    // Starts the program with the generator's record and "Live playback" as given, and opens
    // the generator's window.
    void startWithGenerator(const std::string& record, bool live)
    {
        fs::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <Options startPlaybackOnGenerate=\""
                + std::string(live ? "true" : "false") + "\" />\n" + record + "</TonalrixSurveyor>\n");
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
        ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
        ASSERT_NO_FATAL_FAILURE(openGenerator());
    }

    void openGenerator()
    {
        ASSERT_TRUE(choose("Edit", "Open Sound Generator…")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return generatorWindow().has_value(); }, Deadlines::reaction))
            << describeWindows();
    }

    std::optional<Accessible> generatorWindow() const { return window("Generate Sound"); }

    // The push button of the generator's window with that text.
    std::optional<Accessible> button(const std::string& name) const { return ProgramTest::button("Generate Sound", name); }

    // Presses the push button; justBefore runs right before the press, to note its moment.
    testing::AssertionResult press(const std::string& name, const std::function<void()>& justBefore = {})
    {
        std::optional<Accessible> found;
        // The window ignores a second click within 300 ms of the first.
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        if (!waitUntil([&] { return (found = button(name)).has_value(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "no button \"" << name << "\"; " << describeWindows();
        if (justBefore)
            justBefore();
        if (!found->doAction())
            return testing::AssertionFailure() << "\"" << name << "\" does not press";
        return testing::AssertionSuccess();
    }

    bool waitForButton(const std::string& name)
    {
        return waitUntil([&] { return button(name).has_value(); }, Deadlines::reaction);
    }

    // The shown spin buttons of the window's group box with that title, in tree order.
    std::vector<Accessible> fieldsOf(const std::string& group) const
    {
        const auto generator = generatorWindow();
        const auto panel = generator ? generator->find([&](const Accessible& node) {
            return node.role() == ATSPI_ROLE_PANEL && node.name() == group;
        })
                                     : std::nullopt;
        if (!panel)
            return {};
        return panel->findAll(
            [](const Accessible& node) { return node.role() == ATSPI_ROLE_SPIN_BUTTON && node.showing(); });
    }

    std::string startFrequencyText() const
    {
        const std::vector<Accessible> pitch = fieldsOf("Pitch");
        return pitch.empty() ? std::string() : pitch.front().text();
    }

    // Types the text into the field as its user does: a click into it, the old text selected,
    // the keys, and Tab.
    void typeInto(const Accessible& field, const std::string& text)
    {
        const auto area = field.extents();
        ASSERT_TRUE(area) << field.describe(0);
        screen().click(area->x + area->width / 2, area->y + area->height / 2);
        screen().pressKeys("Ctrl+A");
        for (char key : text)
            screen().pressKeys(std::string(1, key));
        screen().pressKeys("Tab");
    }

    // Waits until the last quarter second of the monitor holds the frequency as its strongest
    // part; returns where that quarter second begins, or 0 when it does not come.
    size_t waitForTone(const TestSupport::MonitorRecorder& recorder, double hz)
    {
        size_t at = 0;
        waitUntil(
            [&] {
                const std::vector<float> samples = recorder.samples();
                const size_t quarter = frames(0.25);
                if (samples.size() < quarter)
                    return false;
                const size_t from = samples.size() - quarter;
                const double level = rms(samples, from, samples.size());
                if (level < 0.05
                    || std::abs(frequencyOf(samples, from, samples.size(), monitorRate) - hz) > 0.01 * hz)
                    return false;
                at = from;
                return true;
            },
            Deadlines::reaction);
        return at;
    }

    // Waits until the last quarter second of the monitor holds the partials of the count over
    // f0 and not the one above them; returns where that quarter second begins, or 0 when it does
    // not come. samples gets what the monitor held then.
    size_t waitForPartials(const TestSupport::MonitorRecorder& recorder, size_t after, double f0, int count,
        std::vector<float>& samples)
    {
        size_t at = 0;
        waitUntil(
            [&] {
                samples = recorder.samples();
                if (samples.size() < after + frames(0.25))
                    return false;
                const size_t from = samples.size() - frames(0.25);
                const auto partial
                    = [&](int n) { return amplitudeOf(samples, from, samples.size(), n * f0, monitorRate); };
                const double fundamental = partial(1);
                if (fundamental <= 0.05 || decibels(partial(count) / fundamental) <= -20.0
                    || decibels(partial(count + 1) / fundamental) >= -40.0)
                    return false;
                at = from;
                return true;
            },
            Deadlines::reaction);
        return at;
    }

    // How long the monitor carried sound after the moment, in seconds, once it holds three seconds
    // more than the slack after it; nothing when it stopped recording.
    std::optional<double> soundAfter(
        const TestSupport::MonitorRecorder& recorder, TestSupport::MonitorRecorder::Clock::time_point moment)
    {
        size_t at = 0;
        const auto recorded = [&] {
            at = recorder.playedBy(moment);
            return recorder.sampleCount() >= at + frames(3.0 + stopSlackSeconds);
        };
        if (!waitUntil(recorded, Deadlines::reaction))
            return std::nullopt;
        const size_t until = at + frames(3.0 + stopSlackSeconds);
        const std::vector<float> samples = recorder.samples();
        size_t end = at;
        for (size_t i = at; i < until; ++i)
            if (std::abs(samples[i]) >= audible)
                end = i + 1;
        return double(end - at) / monitorRate;
    }

    double documentSeconds() { return remote.result("session.get").value("durationSec").toDouble(-1.0); }
};

enum class StopBy { Button, ToolsStop, RemoteStop, ClosingTheWindow };
// What changes while the tone sounds, before the stop.
enum class Change { Nothing, StartFrequency, Overtones };

struct StopCase {
    const char* name;
    StopBy by;
    Change change;
};

class LiveToneStop : public LiveToneGenerator, public testing::WithParamInterface<StopCase> {
protected:
    // Waits until the tone of the current settings is heard.
    testing::AssertionResult waitForCurrentTone(const TestSupport::MonitorRecorder& recorder, size_t after)
    {
        std::vector<float> samples;
        if (waitForPartials(recorder, after, m_hz, m_overtones, samples) == 0)
            return testing::AssertionFailure()
                << m_hz << " Hz with " << m_overtones << " overtones is not heard";
        return testing::AssertionSuccess();
    }

    // Makes the case's change (to another value each round) and waits until it is heard.
    void change(const TestSupport::MonitorRecorder& recorder)
    {
        const size_t typed = recorder.sampleCount();
        switch (GetParam().change) {
        case Change::Nothing:
            return;
        case Change::StartFrequency: {
            const std::vector<Accessible> pitch = fieldsOf("Pitch");
            ASSERT_FALSE(pitch.empty()) << generatorWindow()->describe(8);
            m_hz = m_hz == 440.0 ? 660.0 : 440.0;
            ASSERT_NO_FATAL_FAILURE(typeInto(pitch.front(), std::to_string(int(m_hz))));
            break;
        }
        case Change::Overtones: {
            const std::vector<Accessible> harmonics = fieldsOf("Harmonics");
            ASSERT_FALSE(harmonics.empty()) << generatorWindow()->describe(8);
            m_overtones = m_overtones == 1 ? 3 : 1;
            ASSERT_NO_FATAL_FAILURE(typeInto(harmonics.front(), std::to_string(m_overtones)));
            break;
        }
        }
        ASSERT_TRUE(waitForCurrentTone(recorder, typed));
    }

    // How often the log tells that a take of the generator ended, which the engine writes right
    // after it stopped the generator, before it goes on with the take.
    size_t takesEnded() const
    {
        const std::string log = runLog();
        const std::string line = "Stopping recording on thread";
        size_t count = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count;
    }

    // Stops the live tone the case's way. pressed gets the moment of the press (the click, the menu
    // item's Press, the remote call or the window's closing), taken the moment the program's log
    // told that it had taken the stop, and slack how long the sound may go on after the press.
    testing::AssertionResult stop(TestSupport::MonitorRecorder::Clock::time_point& pressed,
        TestSupport::MonitorRecorder::Clock::time_point& taken, double& slack)
    {
        const size_t ended = takesEnded();
        const auto mark = [&] { pressed = TestSupport::MonitorRecorder::Clock::now(); };
        slack = stopSlackSeconds + monitorDelaySeconds;
        switch (GetParam().by) {
        case StopBy::Button:
            if (testing::AssertionResult done = press("Stop", mark); !done)
                return done;
            slack += accessiblePressSeconds;
            break;
        case StopBy::ToolsStop: {
            const std::optional<Accessible> item = menuItem("Tools", "Stop");
            if (!item)
                return testing::AssertionFailure() << "no Tools > Stop to choose; " << describeWindows();
            mark();
            if (!item->doAction())
                return testing::AssertionFailure() << "Tools > Stop does not press";
            break;
        }
        case StopBy::RemoteStop:
            mark();
            if (remote.result("transport.stop").isEmpty())
                return testing::AssertionFailure() << remote.lastReply();
            break;
        case StopBy::ClosingTheWindow:
            mark();
            if (!screen().closeWindow(program().pid(), "Generate Sound"))
                return testing::AssertionFailure() << "no window to close; " << describeWindows();
            break;
        }
        // The tone records a take while it sounds: the take ends with the stop.
        // The last moment at which the log did not tell it yet.
        taken = pressed;
        const auto takenNow = [&] {
            const auto now = TestSupport::MonitorRecorder::Clock::now();
            if (takesEnded() > ended)
                return true;
            taken = now;
            return false;
        };
        if (!waitUntil(takenNow, Deadlines::reaction, takenPoll))
            return testing::AssertionFailure() << "the take does not end; log:\n" << runLog();
        const bool seen = GetParam().by == StopBy::ClosingTheWindow
            ? waitUntil([&] { return !generatorWindow(); }, Deadlines::reaction)
            : waitForButton("Start");
        if (!seen)
            return testing::AssertionFailure() << "the window did not see the stop; " << describeWindows();
        return testing::AssertionSuccess();
    }

    // What the generator plays now.
    double m_hz = 440.0;
    int m_overtones = 1;
};

TEST_P(LiveToneStop, StopSilencesTheToneWithinItsFadeEveryTime)
{
    ASSERT_NO_FATAL_FAILURE(startWithGenerator(generatorRecord("fundamentalFrom=\"440\""), true));
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    RealTimeCanary canary;
    const auto began = std::chrono::steady_clock::now();
    const auto inTime = [&] { return std::chrono::steady_clock::now() - began < attemptsTime; };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A loaded machine can hold up the output for a moment: a stop heard late is tried
        // again, and must be heard in time once. A fault is heard every time. A late stop says
        // nothing and is not counted while the machine was too busy for real-time threads, or
        // when the program took the stop late and the sound ended in time after that: then the
        // loaded machine held up the press on its way.
        std::string heard;
        bool timely = false;
        int judged = 0;
        for (int attempt = 0; attempt < busyAttempts && judged < stopAttempts && !timely && (attempt == 0 || inTime());
             ++attempt) {
            if (!generatorWindow())
                ASSERT_NO_FATAL_FAILURE(openGenerator());
            const size_t started = recorder->sampleCount();
            ASSERT_TRUE(press("Start"));
            ASSERT_TRUE(waitForCurrentTone(*recorder, started)) << "log:\n" << runLog();
            ASSERT_NO_FATAL_FAILURE(change(*recorder));
            TestSupport::MonitorRecorder::Clock::time_point pressed;
            TestSupport::MonitorRecorder::Clock::time_point taken;
            double slack = 0.0;
            canary.restart();
            ASSERT_TRUE(stop(pressed, taken, slack));
            const std::optional<double> sounded = soundAfter(*recorder, pressed);
            ASSERT_TRUE(sounded) << "the monitor stopped recording";
            ASSERT_LT(*sounded, 3.0) << GetParam().name << ": the tone sounds on after the stop";
            timely = *sounded < slack;
            heard += " " + std::to_string(*sounded);
            const std::optional<double> afterTaken = soundAfter(*recorder, taken);
            const double takenSlack = stopSlackSeconds + monitorDelaySeconds;
            if (!timely && (canary.starved() || (afterTaken && *afterTaken < takenSlack))) {
                heard += " (busy: " + canary.describe() + ", "
                    + (afterTaken ? std::to_string(*afterTaken) : std::string("?")) + " s after it was taken)";
                continue;
            }
            ++judged;
        }
        if (!timely && judged == 0)
            GTEST_SKIP() << "the machine was too busy in every attempt (its real-time threads starved, or the stop reached the program late):" << heard;
        EXPECT_TRUE(timely) << GetParam().name << ": sound for" << heard
                            << " s after the stop was pressed, each time";
    }
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(, LiveToneStop,
    testing::Values(StopCase { "Stop", StopBy::Button, Change::Nothing },
        StopCase { "ToolsStop", StopBy::ToolsStop, Change::Nothing },
        StopCase { "TransportStop", StopBy::RemoteStop, Change::Nothing },
        StopCase { "ClosingTheWindow", StopBy::ClosingTheWindow, Change::Nothing },
        StopCase { "StopAfterANewStartFrequency", StopBy::Button, Change::StartFrequency },
        StopCase { "StopAfterNewOvertones", StopBy::Button, Change::Overtones }),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The longest run of 10 ms blocks in [from, to) whose level is below half the reference, and the
// largest step between two samples there.
struct Continuity {
    size_t quietBlocks = 0;
    float largestStep = 0.0f;
    // Where the largest step is, in seconds after the start of the stretch.
    double stepSeconds = 0.0;
};

Continuity continuityOf(const std::vector<float>& samples, size_t from, size_t to, double reference)
{
    Continuity result;
    size_t run = 0;
    for (size_t at = from; at + blockFrames <= to; at += blockFrames) {
        run = rms(samples, at, at + blockFrames) < 0.5 * reference ? run + 1 : 0;
        result.quietBlocks = std::max(result.quietBlocks, run);
    }
    for (size_t i = from + 1; i < to; ++i) {
        const float step = std::abs(samples[i] - samples[i - 1]);
        if (step > result.largestStep) {
            result.largestStep = step;
            result.stepSeconds = double(i - from) / monitorRate;
        }
    }
    return result;
}

// The first block of 20 ms in [from, to) for which the condition holds (given the block's
// start and end), or to when none does.
template <typename Condition> size_t firstBlock(size_t from, size_t to, Condition&& condition)
{
    const size_t block = 2 * blockFrames;
    for (size_t at = from; at + block <= to; at += block)
        if (condition(at, at + block))
            return at;
    return to;
}

// A loaded machine can make the output or the monitor fall behind for a moment, which sounds
// like a gap or a click too: a change is tried up to three times and must be heard cleanly once.
// A fault of the program is heard every time.
constexpr int changeAttempts = 3;

TEST_F(LiveToneGenerator, ChangesWhileItSoundsAreHeardWithoutAGap)
{
    ASSERT_NO_FATAL_FAILURE(startWithGenerator(generatorRecord("fundamentalFrom=\"440\""), true));
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(press("Start"));
    const size_t at440 = waitForTone(*recorder, 440.0);
    ASSERT_NE(at440, 0u) << "the tone is not heard; log:\n" << runLog();
    const double level = rms(recorder->samples(), at440, at440 + frames(0.25));

    // A new start frequency glides: the level holds throughout.
    std::string heard;
    bool clean = false;
    const double starts[changeAttempts] = { 660.0, 495.0, 660.0 };
    for (int attempt = 0; attempt < changeAttempts && !clean; ++attempt) {
        const std::vector<Accessible> pitch = fieldsOf("Pitch");
        ASSERT_FALSE(pitch.empty()) << generatorWindow()->describe(8);
        const size_t typed = recorder->sampleCount();
        const std::string hz = std::to_string(int(starts[attempt]));
        ASSERT_NO_FATAL_FAILURE(typeInto(pitch.front(), hz));
        EXPECT_TRUE(waitUntil([&] { return startFrequencyText() == hz + ".0 Hz"; }, Deadlines::reaction))
            << startFrequencyText();
        const size_t arrived = waitForTone(*recorder, starts[attempt]);
        ASSERT_NE(arrived, 0u) << hz << " Hz is not heard";
        // Only the stretch of the glide counts: from just before the old pitch gives way until the
        // new one holds (the machine may have stalled elsewhere since the typing).
        const std::vector<float> samples = recorder->samples();
        const double before = attempt == 0 ? 440.0 : starts[attempt - 1];
        const size_t moved = firstBlock(typed, arrived, [&](size_t from, size_t to) {
            return amplitudeOf(samples, from, to, before, monitorRate)
                < 0.7 * std::sqrt(2.0) * rms(samples, from, to);
        });
        const size_t settled = firstBlock(moved, arrived, [&](size_t from, size_t to) {
            return std::abs(frequencyOf(samples, from, to, monitorRate) - starts[attempt])
                < 0.03 * starts[attempt];
        });
        const Continuity glide = continuityOf(samples, moved - std::min(moved - typed, frames(0.1)),
            std::min(settled + frames(0.1), arrived), level);
        clean = glide.quietBlocks == 0 && glide.largestStep < 0.2f;
        heard += "\n" + hz + " Hz: " + std::to_string(glide.quietBlocks) + " quiet blocks, a step of "
            + std::to_string(glide.largestStep) + " " + std::to_string(glide.stepSeconds)
            + " s after the typing";
    }
    EXPECT_TRUE(clean) << "the glide broke off or clicked each time:" << heard;

    // More overtones start the tone over with a crossfade: the old and the new sound overlap, so
    // that no moment falls below half the level.
    heard.clear();
    clean = false;
    const int counts[changeAttempts] = { 3, 2, 4 };
    for (int attempt = 0; attempt < changeAttempts && !clean; ++attempt) {
        const std::vector<Accessible> harmonics = fieldsOf("Harmonics");
        ASSERT_FALSE(harmonics.empty()) << generatorWindow()->describe(8);
        const size_t typed = recorder->sampleCount();
        ASSERT_NO_FATAL_FAILURE(typeInto(harmonics.front(), std::to_string(counts[attempt])));
        // The last partial of the new count is heard, and the one above it is not.
        const double f0 = starts[changeAttempts - 1];
        const int count = counts[attempt];
        std::vector<float> samples;
        const size_t arrived = waitForPartials(*recorder, typed, f0, count, samples);
        ASSERT_NE(arrived, 0u) << "the partials of " << count << " overtones are not heard";
        // Only the stretch of the crossfade counts: from shortly before the first block with the
        // new partials (or the typing) until they hold throughout the last quarter second.
        const auto partialOf = [&](size_t from, size_t to, int n) {
            return amplitudeOf(samples, from, to, n * f0, monitorRate);
        };
        const size_t restarted = firstBlock(typed, arrived, [&](size_t from, size_t to) {
            const double fundamental = partialOf(from, to, 1);
            return fundamental > 0.05 && decibels(partialOf(from, to, count) / fundamental) > -20.0
                && decibels(partialOf(from, to, count + 1) / fundamental) < -25.0;
        });
        const double before = steadyLevel(samples, typed - std::min(typed, frames(0.25)), typed, monitorRate);
        const Continuity restart = continuityOf(samples, restarted - std::min(restarted - typed, frames(0.3)),
            samples.size(), std::min(before, rms(samples, arrived, samples.size())));
        clean = restart.quietBlocks == 0 && restart.largestStep < 0.3f;
        heard += "\n" + std::to_string(counts[attempt]) + " overtones: " + std::to_string(restart.quietBlocks)
            + " quiet blocks, a step of " + std::to_string(restart.largestStep) + " "
            + std::to_string(restart.stepSeconds) + " s after the typing";
    }
    EXPECT_TRUE(clean) << "a dip or a click each time:" << heard;
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

TEST_F(LiveToneGenerator, ATakeOfTheGeneratorHoldsWhatPlayedForAsLongAsItPlayed)
{
    ASSERT_NO_FATAL_FAILURE(startWithGenerator(generatorRecord("fundamentalFrom=\"440\""), true));
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    using Clock = std::chrono::steady_clock;
    Clock::time_point startPressed;
    Clock::time_point stopPressed;
    ASSERT_TRUE(press("Start", [&] { startPressed = Clock::now(); }));
    const size_t heard = waitForTone(*recorder, 440.0);
    ASSERT_NE(heard, 0u) << "the tone is not heard; log:\n" << runLog();
    ASSERT_TRUE(
        waitUntil([&] { return recorder->sampleCount() >= heard + frames(8.0); }, Deadlines::reaction));
    ASSERT_TRUE(press("Stop", [&] { stopPressed = Clock::now(); }));
    const double pressedSeconds = std::chrono::duration<double>(stopPressed - startPressed).count();
    ASSERT_TRUE(waitForButton("Start")) << describeWindows();
    const size_t stopped = recorder->sampleCount();
    ASSERT_TRUE(
        waitUntil([&] { return recorder->sampleCount() >= stopped + frames(1.0); }, Deadlines::reaction));
    const std::vector<float> monitor = recorder->samples();
    const double playedSeconds = soundingSeconds(monitor, monitorRate);
    const double playedLevel = steadyLevel(monitor, heard + frames(1.0), heard + frames(7.0), monitorRate);

    ASSERT_TRUE(waitUntil([&] { return documentSeconds() > 0.0; }, Deadlines::reaction))
        << remote.lastReply();
    const TestSupport::WavContents take = savedFirstChannel("take");
    ASSERT_GT(take.sampleRate, 0);
    const TestSupport::HeardSound taken = TestSupport::analyseHeard(take.samples, take.sampleRate);
    const double takenSeconds = soundingSeconds(take.samples, take.sampleRate);
    const size_t second = frames(1.0, take.sampleRate);
    ASSERT_GT(taken.end - taken.begin, 3 * second) << "the take holds no tone";
    EXPECT_NEAR(
        frequencyOf(take.samples, taken.begin + second, taken.end - second, take.sampleRate), 440.0, 1.0);
    const double takenLevel
        = steadyLevel(take.samples, taken.begin + second, taken.end - second, take.sampleRate);
    EXPECT_NEAR(decibels(takenLevel / playedLevel), 0.0, 1.0) << "the take's level differs from what played";
    // The take ends where the sound ends, a block or two either way (one fault lost more than
    // 40 % of the take).
    EXPECT_NEAR(takenSeconds, playedSeconds, 0.1) << "played " << playedSeconds << " s";
    // Nor does it hold more than the time from Start to Stop: both presses reach the program
    // alike, and the take begins when the tone does and ends with the stop.
    EXPECT_LT(takenSeconds, pressedSeconds + stopSlackSeconds) << "Start to Stop: " << pressedSeconds << " s";
}

TEST_F(LiveToneGenerator, ANoteHeldThroughRemoteControlBecomesTheStartFrequency)
{
    ASSERT_NO_FATAL_FAILURE(startWithGenerator(generatorRecord("fundamentalFrom=\"110\""), false));
    ASSERT_EQ(startFrequencyText(), "110.0 Hz");
    ASSERT_FALSE(remote.result("piano.noteOn", { { "note", 69 } }).isEmpty()) << remote.lastReply();
    EXPECT_TRUE(waitUntil([&] { return startFrequencyText() == "440.0 Hz"; }, Deadlines::reaction))
        << startFrequencyText();
    remote.result("piano.noteOff", { { "note", 69 } });

    ASSERT_TRUE(press("Generate"));
    ASSERT_TRUE(waitUntil([&] { return documentSeconds() > 0.0; }, Deadlines::reaction))
        << remote.lastReply();
    const TestSupport::WavContents generated = savedFirstChannel("generated");
    const TestSupport::HeardSound heard = TestSupport::analyseHeard(generated.samples, generated.sampleRate);
    EXPECT_NEAR(heard.frequency, 440.0, 1.0);
}

// A record of the settings file with values the window's fields do not offer.
struct FileValues {
    const char* name;
    const char* attributes;
    const char* inside;
    // What the window shows: the start frequency and the duration.
    const char* shownStart;
    const char* shownDuration;
    double hz;
    double seconds;
};

class LiveToneFileValues : public LiveToneGenerator, public testing::WithParamInterface<FileValues> {
protected:
    std::string durationText() const
    {
        const auto generator = generatorWindow();
        const std::vector<Accessible> fields = generator ? generator->findAll([](const Accessible& node) {
            return node.role() == ATSPI_ROLE_SPIN_BUTTON && node.showing();
        })
                                                         : std::vector<Accessible>();
        return fields.empty() ? std::string() : fields.back().text();
    }
};

TEST_P(LiveToneFileValues, GenerateMakesWhatTheWindowShows)
{
    const FileValues& values = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithGenerator(generatorRecord(values.attributes, values.inside), false));
    EXPECT_EQ(startFrequencyText(), values.shownStart);
    EXPECT_EQ(durationText(), values.shownDuration);

    ASSERT_TRUE(press("Generate"));
    ASSERT_TRUE(waitUntil([&] { return documentSeconds() > 0.0; }, Deadlines::reaction))
        << remote.lastReply();
    const TestSupport::WavContents generated = savedFirstChannel("generated");
    ASSERT_GT(generated.sampleRate, 0);
    const TestSupport::HeardSound heard = TestSupport::analyseHeard(generated.samples, generated.sampleRate);
    EXPECT_GT(heard.peak, 0.3f) << "the generated sound is silent";
    EXPECT_NEAR(heard.frequency, values.hz, 0.01 * values.hz);
    EXPECT_NEAR(double(generated.samples.size()) / generated.sampleRate, values.seconds, 0.01);
}

INSTANTIATE_TEST_SUITE_P(, LiveToneFileValues,
    testing::Values(FileValues { "HugeStartFrequency", "fundamentalFrom=\"1e308\"", "", "20000.0 Hz", "3 s",
                        20000.0, 3.0 },
        FileValues { "VibratoOfNoNumber", "fundamentalFrom=\"440\"",
            "<SineWaveParams><SineWaveParam target=\"0\" enabled=\"true\" frequency=\"nan\" "
            "amplitude=\"50\"/></SineWaveParams>",
            "440.0 Hz", "3 s", 440.0, 3.0 },
        FileValues { "FractionOfASecond", "fundamentalFrom=\"440\" duration=\"2.7\"", "", "440.0 Hz", "2 s",
            440.0, 2.0 }),
    [](const testing::TestParamInfo<FileValues>& info) { return std::string(info.param.name); });

} // namespace
