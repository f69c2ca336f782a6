// A teacher compares a student's recording with a later take: the recording is opened, the take
// added with remote track.add and aligned (the recording then sits 0.3 s later on the time line),
// and the lanes are switched as a user switches them. What reaches the sound server's monitor is
// what the active tracks hold at their placements, sample for sample the mix that File > Export
// Audio writes for the same lanes; a lane switched while playing is heard at once; at half speed,
// with and without time stretch, and over a looped selection both tracks sound.
#include "FileDialogsProgramTest.h"

#include "Polling.h"
#include "TrackLanes.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace {

using TestSupport::toneLevelDb;

using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr size_t kFrames = 6 * kRate;
constexpr double kTakeHz = 300.0;
constexpr double kReferenceHz = 500.0;
// Where the aligned recording lands: its marker 0.3 s before the take's.
constexpr int32_t kPlacement = kRate * 3 / 10;
constexpr int32_t kReferenceMarker = kRate;
// Playback starts here, past both markers.
constexpr double kFromSeconds = 2.0;
// Two steps of 16-bit samples: the sink and a 16-bit export each round once.
constexpr float kStep = 2.0f / 32768.0f;

// A burst of noise that both files share, for the alignment to find, at frame `at`, and the tone
// from 1.6 s on.
std::vector<float> withMarker(double frequency, double amplitude, int32_t at)
{
    std::vector<float> samples = TestSupport::sine(frequency, kRate, kFrames, amplitude);
    const auto toneStart = static_cast<size_t>(1.6 * kRate);
    std::fill(samples.begin(), samples.begin() + long(toneStart), 0.0f);
    const std::vector<float> noise = TestSupport::whiteNoise(kRate * 3 / 10, 0.3, 7);
    std::copy(noise.begin(), noise.end(), samples.begin() + at);
    return samples;
}

// The level in dB that a sine of that amplitude gives levelDb.
double sineDb(double amplitude)
{
    return 20.0 * std::log10(amplitude / 2.0);
}

class SecondTrackPlayback : public FileDialogsProgramTest {
protected:
    // The recording and the take written, the recording opened, the take added and aligned;
    // the take is track 0, the recording track 1.
    void openBothTracks()
    {
        const std::string referencePath
            = writeRecording("recording.wav", withMarker(kReferenceHz, 0.2, kReferenceMarker));
        const std::string takePath
            = writeRecording("take.wav", withMarker(kTakeHz, 0.25, kReferenceMarker + kPlacement));
        // As written, at the file's 16-bit steps.
        reference = TestSupport::readSound(referencePath).samples;
        take = TestSupport::readSound(takePath).samples;
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ referencePath }));
        ASSERT_TRUE(waitForTitle("recording.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
        const QJsonObject tracks
            = remote.result("track.add", { { "path", QString::fromStdString(takePath) }, { "align", true } });
        ASSERT_EQ(tracks.value("tracks").toArray().size(), 2) << remote.lastReply();
        ASSERT_EQ(tracks.value("activeTrackBits").toInt(), 1) << remote.lastReply();
        trackLanes.learn(tracks);
    }

    // The lanes switched as a user switches them until the tracks of the mask are active.
    testing::AssertionResult activate(uint32_t mask) { return trackLanes.activate(remote, mask); }

    // The document's mix of the tracks of the mask at a frame, with the recording at placement.
    float mixAt(uint32_t mask, int64_t frame) const
    {
        float sum = 0.0f;
        if ((mask & 1u) && frame >= 0 && frame < int64_t(take.size()))
            sum += take[size_t(frame)];
        const int64_t inReference = frame - placement;
        if ((mask & 2u) && inReference >= 0 && inReference < int64_t(reference.size()))
            sum += reference[size_t(inReference)];
        return sum;
    }

    // Plays from kFromSeconds until seconds of sound reached the monitor, then stops; what the
    // monitor holds from the first sound on. `during` runs once `at` seconds have sounded;
    // changedAt is then the heard sample that played as it returned.
    std::vector<float> played(double seconds, double at = 0.0, const std::function<void()>& during = {},
        size_t* changedAt = nullptr)
    {
        const size_t from = monitor->sampleCount();
        remote.result("transport.seek", { { "sec", kFromSeconds } });
        remote.result("transport.play");
        std::optional<size_t> first;
        const auto sounded = [&] {
            const std::vector<float> heard = monitor->samples();
            if (!first) {
                const auto it = std::find_if(
                    heard.begin() + long(from), heard.end(), [](float v) { return std::fabs(v) >= 0.01f; });
                if (it != heard.end())
                    first = size_t(it - heard.begin());
            }
            return first ? double(heard.size() - *first) / kRate : 0.0;
        };
        if (during) {
            EXPECT_TRUE(waitUntil([&] { return sounded() >= at; }, Deadlines::reaction)) << "no sound";
            during();
            // When the change had been made: the program answers once it has made it.
            const Clock::time_point moment = Clock::now();
            EXPECT_TRUE(waitUntil([&] { return sounded() >= seconds; }, Deadlines::reaction));
            if (first && changedAt)
                *changedAt = monitor->playedBy(moment) - *first;
        } else {
            EXPECT_TRUE(waitUntil([&] { return sounded() >= seconds; }, Deadlines::reaction)) << "no sound";
        }
        remote.result("transport.stop");
        const Clock::time_point stopped = Clock::now();
        // Silence once it stops, after the fade-out.
        waitUntil([&] { return monitor->sampleCount() >= monitor->playedBy(stopped) + kRate / 2; },
            Deadlines::reaction);
        const std::vector<float> heard = monitor->samples();
        const size_t quiet = monitor->playedBy(stopped) + kRate / 5;
        if (quiet < heard.size()) {
            const float loudest = std::fabs(*std::max_element(heard.begin() + long(quiet), heard.end(),
                [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
            EXPECT_LT(loudest, 1e-3f) << "sound after the stop";
        }
        if (!first)
            return {};
        return std::vector<float>(heard.begin() + long(*first), heard.end());
    }

    // The document frame that heard sample 0 stands for: the one from which the heard sound,
    // past the fade-in, equals the expected sound at each frame.
    std::optional<int64_t> alignedStart(
        const std::vector<float>& heard, const std::function<float(int64_t)>& expected) const
    {
        const auto start = static_cast<int64_t>(kFromSeconds * kRate);
        const size_t skip = kRate / 10;
        const size_t window = kRate / 10;
        if (heard.size() < skip + window)
            return std::nullopt;
        for (int64_t offset = -kRate / 20; offset <= kRate / 20; ++offset) {
            bool same = true;
            for (size_t i = 0; i < window && same; ++i)
                same = std::fabs(heard[skip + i] - expected(start + offset + int64_t(skip + i))) <= kStep;
            if (same)
                return start + offset;
        }
        return std::nullopt;
    }
    std::optional<int64_t> alignedStart(const std::vector<float>& heard, uint32_t mask) const
    {
        return alignedStart(heard, [&](int64_t frame) { return mixAt(mask, frame); });
    }

    // The first heard sample from `first` to `last` that is not the mix at its frame; -1 if none.
    long firstMismatch(
        const std::vector<float>& heard, uint32_t mask, int64_t startFrame, size_t first, size_t last) const
    {
        for (size_t i = first; i < std::min(last, heard.size()); ++i) {
            if (std::fabs(heard[i] - mixAt(mask, startFrame + int64_t(i))) > kStep)
                return long(i);
        }
        return -1;
    }

    bool checked(const std::string& action)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            if (entry.toObject().value("name").toString().toStdString() == action)
                return entry.toObject().value("checked").toBool();
        }
        return false;
    }

    // More elements of the settings file that the program starts with.
    virtual std::string settings() const { return {}; }

    void SetUp() override
    {
        FileDialogsProgramTest::SetUp();
        // Export Audio writes what is heard, whole, as 16-bit WAV.
        writeUserSettings(
            "  <AudioExport format=\"0\" contentMode=\"1\" range=\"2\" bitDepth=\"16\" />\n" + settings());
        ASSERT_NO_FATAL_FAILURE(openBothTracks());
        monitor = recordSink(kRate);
        ASSERT_FALSE(HasFailure());
        // Where the alignment placed the recording: the second lane alone, exported, is silent
        // until its marker. (An export at another speed is rendered at that speed.)
        if (!settings().empty())
            return;
        ASSERT_TRUE(activate(2));
        const std::vector<float> solo = exportedAudio("placement.wav");
        const auto begins
            = std::find_if(solo.begin(), solo.end(), [](float v) { return std::fabs(v) >= 1e-4f; });
        ASSERT_NE(begins, solo.end());
        placement = int32_t(begins - solo.begin()) - kReferenceMarker;
        ASSERT_NEAR(placement, kPlacement, 12) << "the aligned recording does not sit 0.3 s later";
    }

    std::vector<float> take;
    std::vector<float> reference;
    TrackLanes trackLanes;
    int32_t placement = 0;
    std::unique_ptr<TestSupport::MonitorRecorder> monitor;
};

struct Lanes {
    const char* name;
    uint32_t mask;
};

class HeardLanes : public SecondTrackPlayback, public testing::WithParamInterface<Lanes> { };

TEST_P(HeardLanes, WhatIsHeardIsTheExportedMixOfTheActiveTracks)
{
    const Lanes& lanes = GetParam();
    ASSERT_TRUE(activate(lanes.mask));
    const std::vector<float> mix = exportedAudio("mix.wav");
    ASSERT_GE(mix.size(), take.size());
    for (size_t frame = 0; frame < take.size(); ++frame)
        ASSERT_NEAR(mix[frame], mixAt(lanes.mask, int64_t(frame)), kStep)
            << "Export Audio at frame " << frame;

    const std::vector<float> heard = played(1.5);
    const std::optional<int64_t> start = alignedStart(heard, lanes.mask);
    ASSERT_TRUE(start) << "the sound heard is not the mix of the active tracks (levels: take "
                       << toneLevelDb(heard, kTakeHz, kRate, 0, kRate) << " dB, recording "
                       << toneLevelDb(heard, kReferenceHz, kRate, 0, kRate) << " dB)";
    EXPECT_EQ(firstMismatch(heard, lanes.mask, *start, kRate / 10, size_t(1.4 * kRate)), -1);
    // The export holds the same samples where it was heard.
    for (size_t i = kRate / 10; i < size_t(1.4 * kRate); ++i)
        ASSERT_NEAR(heard[i], mix[size_t(*start) + i], kStep) << i;
}

INSTANTIATE_TEST_SUITE_P(Tracks, HeardLanes,
    testing::Values(
        Lanes { "TheTakeAlone", 1u }, Lanes { "BothTracks", 3u }, Lanes { "TheRecordingSolo", 2u }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondTrackPlayback, ALaneSwitchedWhilePlayingIsHeardWithinAFifthOfASecond)
{
    ASSERT_TRUE(activate(3));
    size_t switchedAt = 0;
    const std::vector<float> heard = played(
        2.0, 0.7, [&] { EXPECT_TRUE(activate(1)); }, &switchedAt);
    const std::optional<int64_t> start = alignedStart(heard, 3u);
    ASSERT_TRUE(start) << "both tracks were not heard before the switch";
    ASSERT_GT(switchedAt, size_t(kRate / 5));
    EXPECT_EQ(firstMismatch(heard, 3u, *start, kRate / 10, switchedAt - kRate / 10), -1);
    // The recording fades out once the output's latency has passed: 0.2 s on it is not heard;
    // after the take's fade-in the take plays alone, as the mix of the track.
    const size_t gone = switchedAt + kRate / 5;
    EXPECT_LT(toneLevelDb(heard, kReferenceHz, kRate, gone, kRate / 10), sineDb(0.2) - 30.0)
        << "the recording still sounds 0.2 s after its lane was switched off";
    EXPECT_EQ(firstMismatch(heard, 1u, *start, gone + kRate / 10, size_t(1.9 * kRate)), -1);
    EXPECT_GE(heard.size(), size_t(1.9 * kRate));
}

} // namespace

// At other speeds and over a loop the sound is not the mix sample for sample; both tones are
// heard at their levels, at the pitch the speed gives them.
namespace {

struct Speed {
    const char* name;
    bool stretch;
    double pitchFactor;
};

class HalfSpeed : public SecondTrackPlayback, public testing::WithParamInterface<Speed> {
protected:
    std::string settings() const override
    {
        return std::string("  <Options playbackSpeed=\"0.5\" useTimeStretchPlayback=\"")
            + (GetParam().stretch ? "true" : "false") + "\" />\n";
    }
};

TEST_P(HalfSpeed, BothTracksAreHeardAtTheirLevels)
{
    const Speed& speed = GetParam();
    ASSERT_TRUE(activate(3));
    const std::vector<float> heard = played(1.5);
    ASSERT_GE(heard.size(), size_t(1.4 * kRate));
    const size_t first = kRate / 5;
    const size_t count = kRate;
    EXPECT_NEAR(toneLevelDb(heard, kTakeHz * speed.pitchFactor, kRate, first, count), sineDb(0.25), 1.5);
    EXPECT_NEAR(toneLevelDb(heard, kReferenceHz * speed.pitchFactor, kRate, first, count), sineDb(0.2), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Speeds, HalfSpeed,
    testing::Values(Speed { "TimeStretched", true, 1.0 }, Speed { "Resampled", false, 0.5 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondTrackPlayback, ALoopedSelectionPlaysBothTracks)
{
    ASSERT_TRUE(activate(3));
    ASSERT_FALSE(
        remote.result("selection.set", { { "startSec", kFromSeconds }, { "endSec", kFromSeconds + 0.5 } })
            .isEmpty())
        << remote.lastReply();
    const std::vector<float> heard = played(1.6);
    ASSERT_GE(heard.size(), size_t(1.5 * kRate));
    // The first pass is the mix; then the loop comes round with both tones again.
    const std::optional<int64_t> start = alignedStart(heard, 3u);
    ASSERT_TRUE(start) << "both tracks were not heard";
    EXPECT_EQ(firstMismatch(heard, 3u, *start, kRate / 10, size_t(0.4 * kRate)), -1);
    const size_t later = size_t(0.6 * kRate);
    // The loop's fades take a little of the level.
    EXPECT_NEAR(toneLevelDb(heard, kTakeHz, kRate, later, kRate * 9 / 10), sineDb(0.25), 2.5);
    EXPECT_NEAR(toneLevelDb(heard, kReferenceHz, kRate, later, kRate * 9 / 10), sineDb(0.2), 2.5);
}

} // namespace

namespace {

TEST_F(SecondTrackPlayback, AFilterBandOnTheTakeLeavesTheRecordingAsItIs)
{
    // A band that removes the take's tone, at the take's pitch under the cursor.
    ASSERT_TRUE(activate(1));
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 3.0 } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(choose("Filters", "Add New Frequency Filter")) << describeWindows();
    // The filter commands are enabled once the window has seen the new band.
    const auto trigger = [&](const char* action) {
        return waitUntil(
            [&] {
                return !remote.result("action.trigger", { { "name", action } }).isEmpty();
            },
            Deadlines::reaction);
    };
    ASSERT_TRUE(trigger("ID_FILTER_ISEXCLUSIVE")) << remote.lastReply();
    if (!checked("ID_FILTER_FILTERPLAYBACK"))
        ASSERT_TRUE(trigger("ID_FILTER_FILTERPLAYBACK")) << remote.lastReply();
    ASSERT_TRUE(checked("ID_FILTER_FILTERPLAYBACK")) << "the filter does not act on what is heard";

    ASSERT_TRUE(activate(3));
    const std::vector<float> mix = exportedAudio("filtered.wav");
    ASSERT_GE(mix.size(), take.size());
    const std::vector<float> heard = played(1.5);
    const std::optional<int64_t> start = alignedStart(
        heard, [&](int64_t frame) { return frame < int64_t(mix.size()) ? mix[size_t(frame)] : 0.0f; });
    ASSERT_TRUE(start) << "what is heard is not what Export Audio writes (levels: take "
                       << toneLevelDb(heard, kTakeHz, kRate, kRate / 5, kRate) << " dB, recording "
                       << toneLevelDb(heard, kReferenceHz, kRate, kRate / 5, kRate) << " dB)";
    for (size_t i = kRate / 10; i < size_t(1.4 * kRate); ++i)
        ASSERT_NEAR(heard[i], mix[size_t(*start) + i], kStep) << i;
    EXPECT_LT(toneLevelDb(heard, kTakeHz, kRate, kRate / 5, kRate), sineDb(0.25) - 30.0)
        << "the take was not filtered";
    EXPECT_NEAR(toneLevelDb(heard, kReferenceHz, kRate, kRate / 5, kRate), sineDb(0.2), 1.0)
        << "the recording was filtered";
}

} // namespace
