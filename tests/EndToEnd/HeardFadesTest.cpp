// A teacher plays a recording with a take added as its second track and stops it, at normal speed
// and at half and double speed (time stretched and resampled), switches lanes and filter bands
// while it plays, plays a selection to its end or round a loop, and closes the document or opens
// another one while it plays. What reaches the sound server's monitor is judged by its shape, not
// by when it comes: every stop and end fades out whole over the fade length ("fadeInOutTimeMs2",
// 50 ms) and is silent afterwards; every switch and seam fades the old sound out to silence and
// the new one in, with no step steeper than the sound's own and no more than the two fades between
// them.
#include "RemoteProgramTest.h"

#include "Polling.h"
#include "RealTimeCanary.h"
#include "TrackLanes.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr size_t kFrames = 14 * kRate;
// The mix of both tracks repeats every 10 ms (at the speeds that keep the pitch).
constexpr double kRecordingHz = 500.0;
constexpr double kTakeHz = 300.0;
constexpr double kPeriodSeconds = 0.01;
constexpr double kAmplitude = 0.15;
constexpr double kFadeSeconds = 0.05;
// Quieter than this is silence; a sine of either track crosses it within a sample.
constexpr float kSilence = 1e-3f;
// Two steps of 16-bit samples: the files and the sink each round once.
constexpr float kStep = 2.0f / 32768.0f;

size_t samplesOf(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * kRate));
}

double msOf(double samples)
{
    return samples * 1000.0 / kRate;
}

// The largest step between neighbouring samples in [first, last).
float largestStep(const std::vector<float>& heard, size_t first, size_t last)
{
    float step = 0.0f;
    for (size_t i = std::max<size_t>(first, 1); i < std::min(last, heard.size()); ++i)
        step = std::max(step, std::fabs(heard[i] - heard[i - 1]));
    return step;
}

float loudest(const std::vector<float>& heard, size_t first, size_t last)
{
    float peak = 0.0f;
    for (size_t i = first; i < std::min(last, heard.size()); ++i)
        peak = std::max(peak, std::fabs(heard[i]));
    return peak;
}

float medianOf(std::vector<float> values)
{
    if (values.empty())
        return 0.0f;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The level of the sound at each sample of [first, last): its RMS over one period of the sound
// centred on the sample, which is the same at every phase of a steady sound and follows a fade.
std::vector<float> envelope(const std::vector<float>& heard, size_t first, size_t last, double period)
{
    const size_t half = std::max<size_t>(samplesOf(period / 2.0), 1);
    std::vector<double> sums(1, 0.0);
    const size_t from = first >= half ? first - half : 0;
    const size_t to = std::min(last + half, heard.size());
    for (size_t i = from; i < to; ++i)
        sums.push_back(sums.back() + double(heard[i]) * heard[i]);
    std::vector<float> level;
    for (size_t i = first; i < last; ++i) {
        const size_t a = (i >= half ? i - half : 0) - from;
        const size_t b = std::min(i + half, to) - from;
        level.push_back(static_cast<float>(std::sqrt((sums[b] - sums[a]) / double(std::max<size_t>(b - a, 1)))));
    }
    return level;
}

// The first sample at or after `from` that begins a run of silence of that length; the size when
// none does.
size_t silenceFrom(const std::vector<float>& heard, size_t from, size_t run)
{
    size_t quiet = 0;
    for (size_t i = from; i < heard.size(); ++i) {
        quiet = std::fabs(heard[i]) < kSilence ? quiet + 1 : 0;
        if (quiet == run)
            return i + 1 - run;
    }
    return heard.size();
}

// How the sound ended: where silence began, how the level fell before it and what sounded after.
struct Ending {
    size_t silence = 0;
    float level = 0.0f;
    // From 90 % to 10 % of the level before.
    double fallMs = 0.0;
    // The steepest step of the sound before the fade, and the steepest in the 100 ms before the
    // silence and the 2 s after it.
    float ownStep = 0.0f;
    float tailStep = 0.0f;
    // The loudest sample of the 2 s of silence after the first 10 ms of it.
    float after = 0.0f;

    std::string describe() const
    {
        std::ostringstream text;
        text << "level " << level << ", fall from 90 % to 10 % in " << fallMs << " ms, step " << tailStep
             << " against the sound's own " << ownStep << ", " << after << " in the silence after";
        return text.str();
    }
};

// The end of the sound after the sample `endedAt`, which sounded steadily for 0.4 s before it. The
// sound has ended where 10 ms of silence begin: shorter moments are the quiet end of a fade.
std::optional<Ending> endingAfter(const std::vector<float>& heard, size_t endedAt, double period)
{
    Ending ending;
    const size_t run = samplesOf(0.01);
    ending.silence = silenceFrom(heard, endedAt, run);
    const size_t before = samplesOf(0.4);
    if (ending.silence < before || ending.silence + samplesOf(2.0) > heard.size())
        return std::nullopt;
    const size_t first = ending.silence - before;
    const std::vector<float> level = envelope(heard, first, ending.silence, period);
    ending.level = medianOf(std::vector<float>(level.begin(), level.begin() + long(samplesOf(0.2))));
    size_t high = level.size();
    while (high > 0 && level[high - 1] < 0.9f * ending.level)
        --high;
    size_t low = high;
    while (low < level.size() && level[low] > 0.1f * ending.level)
        ++low;
    ending.fallMs = msOf(double(low) - double(high));
    ending.ownStep = largestStep(heard, first, first + samplesOf(0.2));
    ending.tailStep = largestStep(heard, ending.silence - samplesOf(0.1), ending.silence + samplesOf(2.0));
    ending.after = loudest(heard, ending.silence + run, ending.silence + samplesOf(2.0));
    return ending;
}

// A change of what is heard while playing: the old sound faded out to a moment of silence, the
// new one faded in from it.
struct Switch {
    // Where the silence begins and ends.
    size_t dip = 0;
    size_t dipEnd = 0;
    // From the last sample at 90 % of the old sound's level to the first at 90 % of the new one's.
    double spanMs = 0.0;
    // The steepest step from 20 ms before that stretch to 20 ms after it, and the steepest of the
    // sounds on either side.
    float step = 0.0f;
    float ownStep = 0.0f;

    std::string describe() const
    {
        std::ostringstream text;
        text << "silence at " << dip << ", " << spanMs << " ms below 90 % of the levels, step " << step
             << " against the sounds' own " << ownStep;
        return text.str();
    }
};

// The switches in [first, last): each moment of 1 ms of silence within the sound, at least 0.3 s
// apart.
std::vector<Switch> switchesIn(const std::vector<float>& heard, size_t first, size_t last, double period)
{
    std::vector<Switch> switches;
    const size_t reach = samplesOf(0.15);
    for (size_t at = silenceFrom(heard, first, samplesOf(0.001)); at < std::min(last, heard.size());
         at = silenceFrom(heard, at, samplesOf(0.001))) {
        Switch change;
        change.dip = at;
        change.dipEnd = at;
        while (change.dipEnd < heard.size() && std::fabs(heard[change.dipEnd]) < kSilence)
            ++change.dipEnd;
        at = change.dipEnd;
        if (change.dip < 2 * reach || change.dipEnd + 2 * reach > heard.size())
            continue;
        const std::vector<float> before = envelope(heard, change.dip - 2 * reach, change.dip, period);
        const std::vector<float> after = envelope(heard, change.dipEnd, change.dipEnd + 2 * reach, period);
        const float levelBefore = medianOf(std::vector<float>(before.begin(), before.begin() + long(reach)));
        const float levelAfter = medianOf(std::vector<float>(after.end() - long(reach), after.end()));
        size_t left = before.size();
        while (left > 0 && before[left - 1] < 0.9f * levelBefore)
            --left;
        size_t right = 0;
        while (right < after.size() && after[right] < 0.9f * levelAfter)
            ++right;
        const size_t fadingBefore = before.size() - left;
        change.spanMs = msOf(double(fadingBefore + (change.dipEnd - change.dip) + right));
        const size_t margin = samplesOf(0.02);
        change.step = largestStep(heard, change.dip - fadingBefore - margin, change.dipEnd + right + margin);
        change.ownStep = std::max(largestStep(heard, change.dip - 2 * reach, change.dip - reach),
            largestStep(heard, change.dipEnd + reach, change.dipEnd + 2 * reach));
        switches.push_back(change);
    }
    return switches;
}

class HeardFades : public RemoteProgramTest {
protected:
    // The options of the settings file that the program starts with: a selection plays once.
    virtual std::string options() const { return "loopSelection=\"false\""; }
    // The period of the heard mix, and whether the fades keep their length (the time stretch
    // smooths a fade shorter than its window).
    virtual double period() const { return kPeriodSeconds; }
    virtual bool keepsFadeShapes() const { return true; }

    void SetUp() override
    {
        RemoteProgramTest::SetUp();
        writeUserSettings("  <Options " + options() + " />\n");
        recording = TestSupport::sine(kRecordingHz, kRate, kFrames, kAmplitude);
        take = TestSupport::sine(kTakeHz, kRate, kFrames, kAmplitude);
        const std::string recordingPath = writeRecording("recording.wav", recording);
        const std::string takePath = writeRecording("take.wav", take);
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recordingPath }));
        ASSERT_TRUE(waitForTitle("recording.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
        const QJsonObject tracks = remote.result(
            "track.add", { { "path", QString::fromStdString(takePath) }, { "align", false } });
        ASSERT_EQ(tracks.value("tracks").toArray().size(), 2) << remote.lastReply();
        trackLanes.learn(tracks);
        ASSERT_TRUE(activate(3));
        monitor = recordSink(kRate);
        ASSERT_FALSE(HasFailure());
    }

    // 1 the take, 2 the recording, 3 both.
    testing::AssertionResult activate(uint32_t mask) { return trackLanes.activate(remote, mask); }

    // The sound of the tracks of a mask at a frame of the document: both start at frame 0.
    float mix(uint32_t mask, int64_t frame) const
    {
        float sum = 0.0f;
        if ((mask & 1u) && frame >= 0 && frame < int64_t(take.size()))
            sum += take[size_t(frame)];
        if ((mask & 2u) && frame >= 0 && frame < int64_t(recording.size()))
            sum += recording[size_t(frame)];
        return sum;
    }

    // Plays from the second until `seconds` of sound reached the monitor; returns where the sound
    // began in the monitor's recording.
    std::optional<size_t> play(double fromSecond, double seconds)
    {
        const size_t from = monitor->sampleCount();
        remote.result("transport.seek", { { "sec", fromSecond } });
        remote.result("transport.play");
        std::optional<size_t> first;
        const bool sounded = waitUntil(
            [&] {
                const std::vector<float> heard = monitor->samples();
                if (!first) {
                    const auto it = std::find_if(heard.begin() + long(from), heard.end(),
                        [](float v) { return std::fabs(v) >= 0.01f; });
                    if (it != heard.end())
                        first = size_t(it - heard.begin());
                }
                return first && heard.size() >= *first + samplesOf(seconds);
            },
            Deadlines::reaction);
        EXPECT_TRUE(sounded) << "no sound from " << fromSecond << " s";
        return sounded ? first : std::nullopt;
    }

    // Waits until that much sound reached the monitor since its sample `first`.
    testing::AssertionResult sounded(size_t first, double seconds)
    {
        const auto since = [&] { return double(monitor->sampleCount() - first) / kRate; };
        if (waitUntil([&] { return since() >= seconds; }, Deadlines::reaction))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the monitor stopped at " << since() << " s";
    }

    // Runs the action that ends playback and waits until 2.5 s have reached the monitor since:
    // the sample that played as it was asked for.
    template <typename Action> size_t end(Action&& action)
    {
        const Clock::time_point asked = Clock::now();
        action();
        const size_t at = monitor->playedBy(asked);
        EXPECT_TRUE(sounded(at, 2.5));
        return at;
    }
    size_t stop()
    {
        return end([&] { remote.result("transport.stop"); });
    }

    // One try at what a test judges, in the monitor's recording: where its sound began, where
    // playback was ended, and where a change was asked for, from which on a dip is expected.
    struct Attempt {
        explicit Attempt(size_t first, size_t endedAt = 0)
            : first(first)
            , endedAt(endedAt)
        {
        }
        size_t first;
        size_t endedAt;
        std::vector<size_t> changes;
        std::vector<float> heard;
    };

    // The first attempt during which the machine gave its threads real-time service, of four at
    // most: on a machine too busy for that, the output thread and the rate stage's producer starve
    // and the sound drops out, and the attempt says nothing about the fades. The canary tells, and
    // so does a drop-out of the steady sound before the end where nothing was changed, or a second
    // one at a change. Null, with the test skipped, when the machine was too busy during every
    // attempt, and null when one could not be made (which the attempt reports). When every
    // attempt had a second drop-out at a change and nothing else told of a busy machine, that is
    // how the changes sound: the last attempt is judged.
    template <typename MakeAttempt> std::optional<Attempt> unstarved(MakeAttempt&& make)
    {
        bool busy = false;
        std::optional<Attempt> attempt;
        for (int tries = 0; tries < 4; ++tries) {
            canary.restart();
            attempt = make();
            if (!attempt)
                return std::nullopt;
            attempt->heard = heard();
            const bool starved = canary.starved();
            const DropOut dropped = dropOutIn(*attempt);
            if (!starved && dropped == DropOut::None)
                return attempt;
            busy = busy || starved || dropped == DropOut::WhereNothingChanged;
            std::cerr << "attempt " << tries + 1
                      << (dropped == DropOut::WhereNothingChanged ? ": the sound dropped out; "
                              : dropped == DropOut::AtAChange     ? ": the sound dropped out twice at a change; "
                                                                  : ": ")
                      << canary.describe() << "\n";
        }
        if (!busy)
            return attempt;
        skipStarved();
        return std::nullopt;
    }

    // Where the sound fell silent before the attempt's end: a change is heard as one dip within
    // half a second of it; other moments of silence are drop-outs.
    enum class DropOut { None, AtAChange, WhereNothingChanged };
    static DropOut dropOutIn(const Attempt& attempt)
    {
        std::vector<int> dipsAt(attempt.changes.size(), 0);
        const auto changeOf = [&](size_t at) -> std::optional<size_t> {
            for (size_t k = 0; k < attempt.changes.size(); ++k) {
                if (at + samplesOf(0.05) >= attempt.changes[k] && at <= attempt.changes[k] + samplesOf(0.5))
                    return k;
            }
            return std::nullopt;
        };
        DropOut found = DropOut::None;
        const std::vector<float>& heard = attempt.heard;
        for (size_t at = silenceFrom(heard, attempt.first + samplesOf(0.2), samplesOf(0.001));
             at < std::min(attempt.endedAt, heard.size()); at = silenceFrom(heard, at, samplesOf(0.001))) {
            const std::optional<size_t> change = changeOf(at);
            if (!change)
                return DropOut::WhereNothingChanged;
            if (++dipsAt[*change] > 1)
                found = DropOut::AtAChange;
            // The quiet ends of the fades around a dip belong to it.
            while (at < heard.size() && std::fabs(heard[at]) < kSilence)
                ++at;
            while (at < heard.size() && loudest(heard, at, at + samplesOf(0.002)) < 10.0f * kSilence)
                ++at;
        }
        return found;
    }

    static void skipStarved() { GTEST_SKIP() << "the machine was too busy for real-time audio in every attempt"; }

    // What was heard, in the test's folder, for a test that fails.
    std::vector<float> heard()
    {
        std::vector<float> samples = monitor->samples();
        TestSupport::writeWav(
            (world().folder() / "heard.wav").string(), samples, 1, kRate, TestSupport::SampleFormat::Float32);
        return samples;
    }

    // An ending: the whole fade over its length at the speed, nothing cut, nothing after.
    void expectFadedOut(const std::optional<Ending>& ending, double fadeSeconds, const std::string& what)
    {
        ASSERT_TRUE(ending) << what << ": no silence after it";
        EXPECT_GT(ending->level, 0.1f) << what << ": " << ending->describe();
        if (keepsFadeShapes())
            expectFall(*ending, fadeSeconds, what);
        else
            EXPECT_GE(ending->fallMs, 0.5 * fallMs(fadeSeconds)) << what << ": " << ending->describe();
        expectNoStepAndNothingAfter(*ending, what);
    }

    // A raised cosine falls from 90 % to 10 % of its level in 59 % of its length; the envelope
    // places each end of it within half a period of the sound.
    static double fallMs(double fadeSeconds) { return 0.59 * fadeSeconds * 1000.0; }
    void expectFall(const Ending& ending, double fadeSeconds, const std::string& what) const
    {
        const double fall = fallMs(fadeSeconds);
        EXPECT_NEAR(ending.fallMs, fall, 0.25 * fall + 500.0 * period()) << what << ": " << ending.describe();
    }
    static void expectNoStepAndNothingAfter(const Ending& ending, const std::string& what)
    {
        EXPECT_LE(ending.tailStep, 1.25f * ending.ownStep + kStep) << what << ": " << ending.describe();
        EXPECT_LT(ending.after, kSilence) << what << ": sound after the silence; " << ending.describe();
    }

    // Each switch: a fade-out to silence and a fade-in from it, no longer than the two fades, with
    // no step steeper than the sounds' own.
    void expectFadedSwitch(const Switch& change, const std::string& what)
    {
        EXPECT_LE(change.spanMs, 2000.0 * kFadeSeconds) << what << ": " << change.describe();
        EXPECT_LE(change.step, 1.25f * change.ownStep + kStep) << what << ": " << change.describe();
    }

    std::vector<float> recording;
    std::vector<float> take;
    TrackLanes trackLanes;
    std::unique_ptr<TestSupport::MonitorRecorder> monitor;
    RealTimeCanary canary;
};


TEST_F(HeardFades, EveryStopAtNormalSpeedFadesOutWholeAndThenIsSilent)
{
    for (int stopNumber = 0; stopNumber < 5; ++stopNumber) {
        const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
            const std::optional<size_t> first = play(1.0 + 1.5 * stopNumber, 0.8);
            if (!first)
                return std::nullopt;
            return Attempt(*first, stop());
        });
        if (!attempt)
            return;
        expectFadedOut(endingAfter(attempt->heard, attempt->endedAt, period()), kFadeSeconds,
            "stop " + std::to_string(stopNumber + 1));
    }
}

TEST_F(HeardFades, ASelectionPlaysToItsEndAndFadesOut)
{
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.2 } }).isEmpty())
        << remote.lastReply();
    const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
        const std::optional<size_t> first = play(1.0, 0.8);
        if (!first || !sounded(*first, 3.5))
            return std::nullopt;
        return Attempt(*first, *first + samplesOf(0.8));
    });
    if (attempt)
        expectFadedOut(endingAfter(attempt->heard, attempt->endedAt, period()), kFadeSeconds, "the selection's end");
}

class HeardLoop : public HeardFades {
protected:
    std::string options() const override { return "loopSelection=\"true\""; }
};

TEST_F(HeardLoop, EverySeamOfALoopedSelectionFadesOutAndIn)
{
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 1.6 } }).isEmpty())
        << remote.lastReply();
    const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
        const std::optional<size_t> first = play(1.0, 2.2);
        if (!first)
            return std::nullopt;
        // The loop comes round every 0.6 s of sound.
        Attempt made(*first, stop());
        for (size_t seam = *first + samplesOf(0.5); seam < made.endedAt; seam += samplesOf(0.6))
            made.changes.push_back(seam);
        return made;
    });
    if (!attempt)
        return;
    const std::vector<Switch> seams = switchesIn(attempt->heard, attempt->first + samplesOf(0.2), attempt->endedAt, period());
    EXPECT_GE(seams.size(), 3u) << "the loop does not come round every 0.6 s";
    for (size_t k = 0; k < seams.size(); ++k)
        expectFadedSwitch(seams[k], "seam " + std::to_string(k + 1));
    expectFadedOut(endingAfter(attempt->heard, attempt->endedAt, period()), kFadeSeconds, "the stop");
}

TEST_F(HeardFades, FiveLaneSwitchesWhilePlayingEachFadeOutAndIn)
{
    const uint32_t masks[] = { 3u, 1u, 3u, 2u, 3u, 1u };
    const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
        if (!activate(masks[0]))
            return std::nullopt;
        const std::optional<size_t> first = play(1.0, 0.6);
        if (!first)
            return std::nullopt;
        // Each switch once the one before has been heard for a while: the program answers when
        // it has made it, and 0.55 s of sound reach the monitor after that.
        Attempt made(*first);
        for (size_t k = 1; k < std::size(masks); ++k) {
            if (!activate(masks[k]))
                return std::nullopt;
            made.changes.push_back(monitor->sampleCount());
            if (!sounded(made.changes.back(), 0.55))
                return std::nullopt;
        }
        made.endedAt = stop();
        return made;
    });
    if (!attempt)
        return;
    const std::vector<float>& samples = attempt->heard;
    const std::vector<Switch> switches = switchesIn(samples, attempt->first + samplesOf(0.2), attempt->endedAt, period());
    ASSERT_EQ(switches.size(), std::size(masks) - 1) << "the switches are not heard each as one dip";

    // The frame of the document that the first heard sample stands for: from it on, past the
    // fade-in, the heard sound is the mix of both tracks sample for sample.
    const auto matches = [&](uint32_t mask, int64_t offset, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if (std::fabs(samples[i] - mix(mask, offset + int64_t(i))) > kStep)
                return false;
        }
        return true;
    };
    std::optional<int64_t> offset;
    const size_t steady = attempt->first + samplesOf(0.1);
    for (int64_t start = kRate - kRate / 20; start <= kRate + kRate / 20 && !offset; ++start) {
        if (matches(3u, start - int64_t(attempt->first), steady, steady + samplesOf(0.1)))
            offset = start - int64_t(attempt->first);
    }
    ASSERT_TRUE(offset) << "the sound heard is not the mix of both tracks";
    for (size_t k = 0; k < switches.size(); ++k) {
        const Switch& change = switches[k];
        const std::string what = "switch " + std::to_string(k + 1);
        expectFadedSwitch(change, what);
        // Time runs on through the switch: the old lanes as they are until their fade-out, the
        // new ones after their fade-in.
        EXPECT_TRUE(matches(masks[k], *offset, change.dip - samplesOf(0.3), change.dip - samplesOf(0.06)))
            << what << ": before it the sound is not the mix of the lanes " << masks[k];
        EXPECT_TRUE(matches(masks[k + 1], *offset, change.dipEnd + samplesOf(0.06), change.dipEnd + samplesOf(0.3)))
            << what << ": after it the sound is not the mix of the lanes " << masks[k + 1];
    }
    expectFadedOut(endingAfter(samples, attempt->endedAt, period()), kFadeSeconds, "the stop");
}

TEST_F(HeardFades, AFilterBandAddedAndRemovedWhilePlayingFadesOutAndIn)
{
    const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
        const std::optional<size_t> first = play(1.0, 0.6);
        if (!first)
            return std::nullopt;
        // The first band puts the filter in, the second changes it, and deleting them takes it
        // out; each change is heard for 0.55 s before the next.
        Attempt made(*first);
        for (const char* action : { "ID_FILTER_ADD_FILTER", "ID_FILTER_ADD_FILTER", "ID_FILTER_DELETEALL" }) {
            if (remote.result("action.trigger", { { "name", action } }).isEmpty()) {
                ADD_FAILURE() << remote.lastReply();
                return std::nullopt;
            }
            made.changes.push_back(monitor->sampleCount());
            if (!sounded(made.changes.back(), 0.55))
                return std::nullopt;
        }
        made.endedAt = stop();
        return made;
    });
    if (!attempt)
        return;
    const std::vector<Switch> switches
        = switchesIn(attempt->heard, attempt->first + samplesOf(0.2), attempt->endedAt, period());
    ASSERT_EQ(switches.size(), 3u) << "the filter's changes are not heard each as one dip";
    for (size_t k = 0; k < switches.size(); ++k)
        expectFadedSwitch(switches[k], "change " + std::to_string(k + 1));
    expectFadedOut(endingAfter(attempt->heard, attempt->endedAt, period()), kFadeSeconds, "the stop");
}

struct End {
    const char* name;
    // Ends playback; returns once the program has answered.
    void (*act)(RemoteClient& remote, const std::string& otherDocument);
};

class HeardEnds : public HeardFades, public testing::WithParamInterface<End> { };

// A document closed or another one opened ends the playing document's playback. Each is one
// attempt: the window it ends is gone.
TEST_P(HeardEnds, PlaybackFadesOutWholeAndThenIsSilent)
{
    const std::string other = writeRecording("other.wav", TestSupport::sine(700.0, kRate, kFrames, kAmplitude));
    canary.restart();
    const std::optional<size_t> first = play(1.0, 0.8);
    ASSERT_TRUE(first);
    const size_t endedAt = end([&] { GetParam().act(remote, other); });
    if (canary.starved())
        GTEST_SKIP() << "the machine was too busy for real-time audio";
    expectFadedOut(endingAfter(heard(), endedAt, period()), kFadeSeconds, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Ends, HeardEnds,
    testing::Values(End { "TheDocumentClosed",
                        [](RemoteClient& remote, const std::string&) {
                            EXPECT_FALSE(remote.result("session.close", { { "discardChanges", true } }).isEmpty())
                                << remote.lastReply();
                        } },
        End { "AnotherDocumentOpened",
            [](RemoteClient& remote, const std::string& other) {
                EXPECT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(other) } }).isEmpty())
                    << remote.lastReply();
            } }),
    [](const auto& info) { return std::string(info.param.name); });

struct Speed {
    const char* name;
    double speed;
    bool stretch;
};

class HeardFadesAtSpeed : public HeardFades, public testing::WithParamInterface<Speed> {
protected:
    std::string options() const override
    {
        return HeardFades::options() + " playbackSpeed=\"" + std::to_string(GetParam().speed)
            + "\" useTimeStretchPlayback=\"" + (GetParam().stretch ? "true" : "false") + "\"";
    }
    // Resampling changes the pitch with the speed.
    double period() const override { return GetParam().stretch ? kPeriodSeconds : kPeriodSeconds / GetParam().speed; }
    bool keepsFadeShapes() const override { return !GetParam().stretch; }
};

// A stop fades out what is heard at once, over the fade length whatever the speed: what is heard
// fades out, not what the document holds, so every speed keeps the fade's shape.
TEST_P(HeardFadesAtSpeed, EveryStopFadesOutWholeAndThenIsSilent)
{
    for (int stopNumber = 0; stopNumber < 2; ++stopNumber) {
        const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
            const std::optional<size_t> first = play(1.0 + 3.0 * stopNumber, 1.5);
            if (!first)
                return std::nullopt;
            return Attempt(*first, stop());
        });
        if (!attempt)
            return;
        const std::string what = "stop " + std::to_string(stopNumber + 1);
        const std::optional<Ending> ending = endingAfter(attempt->heard, attempt->endedAt, period());
        ASSERT_TRUE(ending) << what << ": no silence after it";
        expectFall(*ending, kFadeSeconds, what);
        expectNoStepAndNothingAfter(*ending, what);
    }
}

// The fade at a selection's end is the document's, played at the speed: twice as long at half
// speed, half as long at double speed.
TEST_P(HeardFadesAtSpeed, ASelectionPlaysToItsEndAndFadesOut)
{
    const double speed = GetParam().speed;
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 3.4 } }).isEmpty())
        << remote.lastReply();
    const double heardFor = 2.4 / speed;
    const std::optional<Attempt> attempt = unstarved([&]() -> std::optional<Attempt> {
        const std::optional<size_t> first = play(1.0, 0.8);
        if (!first || !sounded(*first, heardFor + 3.0))
            return std::nullopt;
        return Attempt(*first, *first + samplesOf(heardFor - 0.4));
    });
    if (attempt)
        expectFadedOut(endingAfter(attempt->heard, attempt->endedAt, period()), kFadeSeconds / speed,
            "the selection's end");
}

INSTANTIATE_TEST_SUITE_P(Speeds, HeardFadesAtSpeed,
    testing::Values(Speed { "TimeStretchedHalf", 0.5, true }, Speed { "TimeStretchedDouble", 2.0, true },
        Speed { "ResampledHalf", 0.5, false }, Speed { "ResampledDouble", 2.0, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
