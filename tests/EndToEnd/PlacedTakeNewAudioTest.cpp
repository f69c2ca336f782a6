// New audio in a document whose first track is an added take, at 0 or moved 500 ms later with
// Adjust Track Offsets. A sound generated into the document (Edit > Open Sound Generator…,
// Generate) goes at the document's end wherever the cursor stands, also in the take's lead-in:
// after a take that ends before the recording does, it follows silence up to the recording's end.
// A take recorded from the sound server's 660 Hz source follows the placed take, or, when the
// recording is longer, follows silence up to the recording's end, where its cursor ran.
// File > Export Audio holds the document before the new audio sample for sample, then the new
// audio; Undo gives the document before it back and Redo the one with it; the recording, the
// second track, keeps every sample.
#include "PlacedTakeProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <cmath>

namespace {

// Zero crossings per second, twice a tone's frequency.
double crossingsPerSecond(const std::vector<float>& samples, size_t from, size_t to)
{
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    return crossings * double(PlacedTakeProgramTest::kRate) / double(to - from);
}

float peakOf(const std::vector<float>& samples, size_t from, size_t to)
{
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

struct Placement {
    const char* name;
    int32_t leadIn; // frames the take is moved later
};

void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name;
}

class PlacedTakeNewAudio : public PlacedTakeProgramTest, public testing::WithParamInterface<Placement> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = 660;
        return options;
    }

    void SetUp() override
    {
        PlacedTakeProgramTest::SetUp();
        // Takes at the document's rate, with no silence after them; Export Audio writes the edited
        // document, whole, as 16-bit WAV; the generator makes a second of a 440 Hz sine.
        writeUserSettings("  <DeviceOptions inputSamplingRate2=\"48000\" />\n"
                          "  <AudioExport format=\"0\" contentMode=\"0\" range=\"2\" bitDepth=\"16\" />\n"
                          "  <Options startPlaybackOnGenerate=\"false\" insertSilenceAfterTake=\"0\" />\n"
                          "  <ToneGeneratorOptions version=\"3\" fundamentalType=\"0\" numHarmonics=\"1\" "
                          "fundamentalFrom=\"440\" duration=\"1\"></ToneGeneratorOptions>\n");
    }

    // The program on a recording of that many seconds with an 18 s take added as the first track
    // and moved later by the case's lead-in: the document's audio as exported, the lead-in's
    // silence and then the take.
    std::vector<float> startWithPlacedTake(double recordingSeconds)
    {
        const std::string recordingPath = writeRecording(
            "recording.wav", TestSupport::whiteNoise(size_t(recordingSeconds * kRate), 0.3, 5));
        const std::string takePath
            = writeRecording("take.wav", TestSupport::whiteNoise(size_t(18 * kRate), 0.4, 9));
        m_recording = TestSupport::readSound(recordingPath).samples;
        const std::vector<float> take = TestSupport::readSound(takePath).samples;
        startWithAddedTake(recordingPath, takePath);
        if (HasFatalFailure())
            return {};
        if (GetParam().leadIn > 0)
            moveFirstTrackLater(GetParam().leadIn * 1000 / kRate);
        if (HasFatalFailure())
            return {};
        std::vector<float> placed(size_t(GetParam().leadIn), 0.0f);
        placed.insert(placed.end(), take.begin(), take.end());
        EXPECT_EQ(difference(exportedAudio("placed.wav"), placed), "")
            << "the take is not where it was placed";
        return placed;
    }

    double durationSec() { return remote.result("session.get").value("durationSec").toDouble(-1.0); }

    // Records from the sound server's source until the document has grown by that many seconds,
    // then stops: the document's length once the take is committed.
    double recordFor(double seconds)
    {
        const double start = durationSec();
        EXPECT_TRUE(triggerAction("ID_TOOLS_STARTANALYZER"));
        EXPECT_TRUE(waitUntil([&] { return durationSec() > start + seconds; }, Deadlines::reaction))
            << "the take does not grow: " << remote.lastReply();
        EXPECT_TRUE(triggerAction("ID_TOOLS_STOPANALYZER"));
        // Stopped, the take is committed: the document's length settles.
        double length = -1.0;
        EXPECT_TRUE(waitUntil(
            [&] {
                const bool running = remote.result("transport.status").value("playing").toBool(true);
                const double now = durationSec();
                const bool settled = !running && std::fabs(now - length) < 1e-9;
                length = now;
                return settled;
            },
            Deadlines::reaction))
            << remote.lastReply();
        return length;
    }

    // Undo gives the document before the new audio back, Redo the one with it, sample for sample;
    // the second track keeps every sample.
    void expectUndoAndRedo(const std::vector<float>& before, const std::vector<float>& after)
    {
        const std::vector<float> second = savedSecondTrack("after");
        EXPECT_EQ(difference(second, m_recording), "") << "the new audio changed the second track";
        EXPECT_EQ(second.size(), m_recording.size());
        ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
        EXPECT_EQ(difference(exportedAudio("undone.wav"), before), "") << "undo";
        ASSERT_TRUE(triggerAction("ID_EDIT_REDO"));
        const std::vector<float> redone = exportedAudio("redone.wav");
        EXPECT_EQ(difference(redone, after), "") << "redo";
        EXPECT_EQ(redone.size(), after.size()) << "redo";
    }

    std::vector<float> m_recording;
};

TEST_P(PlacedTakeNewAudio, AGeneratedSoundGoesAtTheDocumentsEnd)
{
    const std::vector<float> before = startWithPlacedTake(20.0);
    ASSERT_FALSE(HasFatalFailure());
    // The cursor in the take's lead-in (at its start without one).
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 0.2 } }).isEmpty()) << remote.lastReply();

    ASSERT_TRUE(choose("Edit", "Open Sound Generator…")) << describeWindows();
    ASSERT_TRUE(waitUntil([&] { return window("Generate Sound").has_value(); }, Deadlines::reaction))
        << describeWindows();
    ASSERT_TRUE(pressButton("Generate Sound", "Generate"));
    ASSERT_TRUE(waitUntil([&] { return std::fabs(durationSec() - 21.0) < 1e-3; }, Deadlines::reaction))
        << "the second is not appended to the 20 s document: " << remote.lastReply();

    const std::vector<float> generated = exportedAudio("generated.wav");
    const size_t end = size_t(frameAt(20.0));
    ASSERT_EQ(generated.size(), size_t(frameAt(21.0)));
    // The take, then silence to the recording's end, then the sound.
    EXPECT_EQ(difference({ generated.begin(), generated.begin() + std::ptrdiff_t(end) }, before), "");
    EXPECT_GT(peakOf(generated, end, generated.size()), 0.1f) << "no sound at the document's end";
    EXPECT_NEAR(crossingsPerSecond(generated, end, generated.size()), 880.0, 10.0)
        << "the sound at the document's end is not the generator's 440 Hz";
    expectUndoAndRedo(before, generated);
}

TEST_P(PlacedTakeNewAudio, ARecordedTakeFollowsTheFirstTrack)
{
    // The first track is the longer one: the document ends with it.
    const std::vector<float> before = startWithPlacedTake(10.0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NEAR(durationSec(), double(before.size()) / kRate, 1e-3) << remote.lastReply();

    const double length = recordFor(1.0);
    ASSERT_FALSE(HasFailure());

    const std::vector<float> recorded = exportedAudio("recorded.wav");
    ASSERT_EQ(recorded.size(), size_t(std::lround(length * kRate)));
    ASSERT_GT(recorded.size(), before.size() + size_t(kRate));
    EXPECT_EQ(difference({ recorded.begin(), recorded.begin() + std::ptrdiff_t(before.size()) }, before), "")
        << "the take changed the document before it";
    // The source's tone from the take's first tenth of a second on.
    const size_t from = before.size() + size_t(kRate / 10);
    EXPECT_GT(peakOf(recorded, from, recorded.size()), 0.05f) << "the take is silent";
    EXPECT_NEAR(crossingsPerSecond(recorded, from, recorded.size()), 1320.0, 15.0)
        << "the take does not hold the source's 660 Hz";
    expectUndoAndRedo(before, recorded);
}

TEST_P(PlacedTakeNewAudio, ARecordedTakeBehindALongerRecordingGoesAtItsEnd)
{
    // The first track ends 2 s (or, moved later, 1.5 s) before the recording, the second track.
    const std::vector<float> before = startWithPlacedTake(20.0);
    ASSERT_FALSE(HasFatalFailure());
    const size_t end = size_t(frameAt(20.0));
    ASSERT_NEAR(durationSec(), 20.0, 1e-3) << remote.lastReply();

    // About 1.7 s: shorter than the gap behind the take at 0, longer than behind the moved one.
    const double length = recordFor(1.7);
    ASSERT_FALSE(HasFailure());

    const std::vector<float> recorded = exportedAudio("recorded.wav");
    ASSERT_EQ(recorded.size(), size_t(std::lround(length * kRate)));
    ASSERT_GT(recorded.size(), end + size_t(kRate));
    // The take, silence up to the recording's end, then the new take.
    std::vector<float> gapped = before;
    gapped.resize(end, 0.0f);
    EXPECT_EQ(difference({ recorded.begin(), recorded.begin() + std::ptrdiff_t(end) }, gapped), "")
        << "the new take does not begin at the recording's end";
    const size_t from = end + size_t(kRate / 10);
    EXPECT_GT(peakOf(recorded, from, recorded.size()), 0.05f) << "the take is silent";
    EXPECT_NEAR(crossingsPerSecond(recorded, from, recorded.size()), 1320.0, 15.0)
        << "the take does not hold the source's 660 Hz";
    // Undo removes the take and the silence before it, whole; redo brings both back.
    expectUndoAndRedo(before, recorded);
}

INSTANTIATE_TEST_SUITE_P(, PlacedTakeNewAudio,
    testing::Values(
        Placement { "AtZero", 0 }, Placement { "BehindALeadIn", PlacedTakeProgramTest::kRate / 2 }),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

} // namespace
