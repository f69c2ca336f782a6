/*
 * Checks how a second recording of the same event is added to a document, measured against the
 * reference and moved into line with it. The fixture cuts the reference and the takes from one
 * fixed noise signal, so the true lag of a take is the frame at which it was cut. An added take
 * becomes track 0 and stream 1, which pushes the reference to stream 2; stream numbers in
 * placementOf and setPlacement count from 1, track numbers from 0. The tests then follow
 * placements, history and log through alignment, undo, removal, cancelling and failure.
 */
#include "SessionFixture.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <cstdlib>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int32_t kFrames = 16000;

// Cancels through the return value of setProgress alone, as isCancelled keeps answering false. The
// recorded stage texts show how far the work got.
struct Cancelling : MediaProgressListener {
    void startProgress(const QString& text, bool) override { stages << text; }
    bool setProgress(double) override { return false; }
    bool isCancelled() const override { return false; }
    QStringList stages;
};

// The same event heard by two recorders: noise, so that only one lag fits.
std::vector<float> event(size_t frames)
{
    // The fixed seed matters: the reference and each take call this separately and must get the
    // same samples.
    return TestSupport::whiteNoise(frames, 0.5, 7);
}

// The event from frame `from` on (a negative from: -from frames of silence first).
std::vector<float> takeOf(int32_t from, int32_t frames)
{
    // The signal is 20000 frames long, so a take of 16000 frames can start as late as frame 4000
    // without running into silence at its end.
    const std::vector<float> whole = event(static_cast<size_t>(kFrames + 4000));
    std::vector<float> take(static_cast<size_t>(frames), 0.0f);
    for (int32_t i = 0; i < frames; ++i) {
        // With from = -1234 the first 1234 frames fall before the event and keep their zeros;
        // take[1234] is then the event's frame 0.
        const int64_t source = int64_t(i) + from;
        if (source >= 0 && source < int64_t(whole.size()))
            take[static_cast<size_t>(i)] = whole[static_cast<size_t>(source)];
    }
    return take;
}

class TakeAlignmentTest : public SessionTest {
protected:
    TakeAlignmentTest()
    {
        reference = temp.file("reference.wav");
        // The session opens with the reference as its single track, so tests may address it as
        // stream 1 until a take is added.
        TestSupport::writeWav(reference, takeOf(0, kFrames), 1, kRate, SampleFormat::Pcm16);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(reference.string(), nullptr));
    }
    FileSessionImplementation& doc() { return window->document(); }

    // The rate changes the file's header but not its samples: the same 16000 frames last 2 s at
    // 8000 and 1 s at 16000.
    std::string writeTake(const char* name, int32_t from, int rate = kRate)
    {
        const std::filesystem::path path = temp.file(name);
        TestSupport::writeWav(path, takeOf(from, kFrames), 1, rate, SampleFormat::Float32);
        return path.string();
    }

    std::filesystem::path reference;
    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST(LagEstimateTest, ConfidenceDecidesUnlessWithinOneHundredth)
{
    struct Case {
        float confidence1, ratio1, confidence2, ratio2;
        bool secondWins;
    };
    // In the first and third case the confidences differ by 0.005, so the ratio decides and 3
    // beats 2. In the second they differ by 0.1 and confidence wins despite the lower ratio. A
    // full tie keeps the earlier estimate.
    const Case cases[] = {
        { 0.905f, 3.0f, 0.91f, 2.0f, false },
        { 0.80f, 3.0f, 0.90f, 2.0f, true },
        { 0.90f, 2.0f, 0.905f, 3.0f, true },
        { 0.90f, 2.0f, 0.90f, 2.0f, false },
    };
    for (const Case& c : cases) {
        LagEstimate first { true, false, 0, 0.0, c.confidence1, c.ratio1 };
        LagEstimate second { true, false, 0, 0.0, c.confidence2, c.ratio2 };
        // The candidate goes first and the estimate it has to beat second; swapping them would
        // change the outcome of a tie between pairs.
        EXPECT_EQ(LagEstimate::isBetter(second, first), c.secondWins)
            << c.confidence1 << " " << c.confidence2;
    }
}

TEST_F(TakeAlignmentTest, AddedTakeBecomesTrackZeroAndUndoRemovesIt)
{
    const std::string take = writeTake("take.wav", 1000);
    ASSERT_TRUE(window->addTake(take, nullptr));
    EXPECT_EQ(doc().trackCount(), 2);
    // The newcomer takes the front place, so primaryStore is now the take and secondStore the
    // reference. Code that holds on to either role across an add or an undo would see the other
    // track.
    EXPECT_EQ(doc().trackDisplayName(0), QStringLiteral("take.wav"));
    ASSERT_NE(doc().secondStore(), nullptr);
    EXPECT_EQ(doc().secondStore()->getEndFrame(), kFrames);
    EXPECT_EQ(doc().history().cursor(), 1);

    doc().undo();
    EXPECT_EQ(doc().trackCount(), 1);
    EXPECT_EQ(doc().primaryStore().getEndFrame(), kFrames);
    doc().redo();
    EXPECT_EQ(doc().trackCount(), 2);
    EXPECT_EQ(doc().trackDisplayName(0), QStringLiteral("take.wav"));
}

TEST_F(TakeAlignmentTest, TakesShiftedByAKnownDelayLineUp)
{
    struct Case {
        int32_t takeStartsAt; // the frame of the event at which the take begins
        int32_t addedPlacement;
        int32_t referencePlacement;
    };
    // A take cut at frame 1000 belongs 1000 frames after the reference's start. One cut at -1234
    // would have to start before zero, so it stays at 0 and the reference moves to 1234 instead.
    const Case cases[] = { { 1000, 1000, 0 }, { -1234, 0, 1234 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takeStartsAt);
        // A new session for each case drops the take of the previous one before shifted.wav is
        // written again.
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        ASSERT_TRUE(window->openFile(reference.string(), nullptr));
        const LagEstimate e = window->addTakeAndAlign(writeTake("shifted.wav", c.takeStartsAt), nullptr);
        ASSERT_TRUE(e.valid);
        EXPECT_LE(std::abs(e.lag - c.takeStartsAt), 2) << e.lag;
        EXPECT_GT(e.confidence, 0.9f);
        EXPECT_LE(std::abs(doc().placementOf(1) - c.addedPlacement), 2);
        EXPECT_LE(std::abs(doc().placementOf(2) - c.referencePlacement), 2);
        // The lag is counted from where the tracks sit now, so measuring again after the alignment
        // has to give about zero.
        EXPECT_LE(std::abs(window->measureTakeLag(nullptr).lag), 2);
    }
}

TEST_F(TakeAlignmentTest, AlignmentCountsFromWhereTheAddedTakeSits)
{
    // A reference placed later on the time line keeps its place beside the added take.
    doc().setPlacement(1, 500);
    // The reference was stream 1 when it was placed at 500 and is stream 2 after the add. The take
    // was cut 300 frames into the event, so it belongs at 500 + 300 = 800.
    const LagEstimate e = window->addTakeAndAlign(writeTake("take.wav", 300), nullptr);
    ASSERT_TRUE(e.valid);
    EXPECT_EQ(doc().placementOf(2), 500);
    EXPECT_LE(std::abs(window->measureTakeLag(nullptr).lag), 2);
    EXPECT_LE(std::abs(doc().placementOf(1) - 800), 2);
}

TEST_F(TakeAlignmentTest, UndoingTheAddPutsTheReferenceBackInItsPlace)
{
    doc().setPlacement(1, 500);
    ASSERT_TRUE(window->addTake(writeTake("take.wav", 0), nullptr));
    EXPECT_EQ(doc().placementOf(1), 0);
    // The placement of 500 belongs to the reference and not to the stream number: it moves to
    // stream 2 with the add and back to stream 1 with the undo.
    EXPECT_EQ(doc().placementOf(2), 500);
    doc().undo();
    EXPECT_EQ(doc().trackCount(), 1);
    EXPECT_EQ(doc().placementOf(1), 500);
    doc().redo();
    EXPECT_EQ(doc().placementOf(1), 0);
    EXPECT_EQ(doc().placementOf(2), 500);
}

TEST_F(TakeAlignmentTest, AutoAlignIsUndoableAndLeavesAlignedTakesAlone)
{
    ASSERT_TRUE(window->addTake(writeTake("take.wav", 1000), nullptr));
    const LagEstimate e = window->autoAlign(nullptr);
    ASSERT_TRUE(e.valid);
    EXPECT_LE(std::abs(doc().placementOf(1) - 1000), 2);
    const int done = doc().history().cursor();

    const LagEstimate again = window->autoAlign(nullptr);
    EXPECT_TRUE(again.valid);
    // The first pass may be off by up to two frames, so a second pass can still find a small lag
    // and apply it. The history has to stay as it was just when the measured lag is zero.
    if (again.lag == 0) {
        EXPECT_EQ(doc().history().cursor(), done);
    }
    EXPECT_LE(std::abs(doc().placementOf(1) - 1000), 2);

    // Undoes down to the add itself, which is command 1, however many commands the two alignments
    // pushed. The take remains, back at placement 0.
    while (doc().history().cursor() > 1)
        doc().undo();
    EXPECT_EQ(doc().placementOf(1), 0);
    EXPECT_EQ(doc().trackCount(), 2);
}

TEST_F(TakeAlignmentTest, ATakeAtAnotherRateConvertsTheDocument)
{
    // The take has the higher rate, so the document goes up to 16000 and the reference's 16000
    // frames become about 32000; the margin of 32 allows for the resampler.
    ASSERT_TRUE(window->addTake(writeTake("take16k.wav", 0, 16000), nullptr));
    EXPECT_EQ(doc().primaryStore().getSampleRate(), 16000u);
    ASSERT_NE(doc().secondStore(), nullptr);
    EXPECT_EQ(doc().secondStore()->getSampleRate(), 16000u);
    EXPECT_NEAR(doc().secondStore()->getEndFrame(), 2 * kFrames, 32);

    // A single undo takes back both the add and the conversion, returning the reference to its
    // exact length.
    doc().undo();
    EXPECT_EQ(doc().trackCount(), 1);
    EXPECT_EQ(doc().primaryStore().getSampleRate(), static_cast<uint32_t>(kRate));
    EXPECT_EQ(doc().primaryStore().getEndFrame(), kFrames);
}

TEST_F(TakeAlignmentTest, RemovingTheSecondTrackUndoesTheAddOrPushesARemoval)
{
    ASSERT_TRUE(window->addTake(writeTake("take.wav", 0), nullptr));
    // The add is the latest command here, so removing the track simply undoes it and the cursor
    // returns to 0.
    ASSERT_TRUE(window->removeSecondTrack());
    EXPECT_EQ(doc().trackCount(), 1);
    EXPECT_EQ(doc().history().cursor(), 0);
    EXPECT_FALSE(window->removeSecondTrack());

    doc().setPlacement(1, 300);
    ASSERT_TRUE(window->addTake(writeTake("take2.wav", 1000), nullptr));
    // With a move on top, the add is no longer the latest command and the removal is pushed as a
    // new one. Add, move and removal make 3; the setPlacement call before them is not counted.
    ASSERT_TRUE(doc().moveStreams(1, 200));
    ASSERT_TRUE(window->removeSecondTrack());
    EXPECT_EQ(doc().trackCount(), 1);
    EXPECT_EQ(doc().history().cursor(), 3);
    EXPECT_EQ(doc().trackDisplayName(0), QStringLiteral("reference.wav"));
    // This end leaves out the lead-in, so it is 16000 although the reference sits at 300.
    EXPECT_EQ(doc().primaryStore().getDataManager().endFrame(), kFrames);
    // The reference stays where it sat beside the take.
    EXPECT_EQ(doc().placementOf(1), 300);

    doc().undo();
    EXPECT_EQ(doc().trackCount(), 2);
    EXPECT_EQ(doc().placementOf(1), 200);
    EXPECT_EQ(doc().placementOf(2), 300);
}

TEST_F(TakeAlignmentTest, FailuresChangeNothing)
{
    EXPECT_FALSE(window->addTake(temp.file("missing.wav").string(), nullptr));
    EXPECT_EQ(doc().trackCount(), 1);
    EXPECT_EQ(doc().history().cursor(), 0);
    const LagEstimate none = window->measureTakeLag(nullptr);
    EXPECT_FALSE(none.valid);
    // Having nothing to compare is reported as invalid but not as cancelled; callers can tell the
    // two apart by these flags.
    EXPECT_FALSE(none.cancelled);
    EXPECT_FALSE(window->alignAddedTake(nullptr).valid);
    EXPECT_FALSE(window->addTakeAndAlign(temp.file("missing.wav").string(), nullptr).valid);

    // A session in which no file was opened refuses even a readable take.
    SessionHandle empty(engine, environment, nullptr);
    EXPECT_FALSE(empty.addTake(writeTake("take.wav", 0), nullptr));
}

TEST_F(TakeAlignmentTest, CancellingWhileReadingKeepsTheTakeWhereAddTakePutIt)
{
    Cancelling cancel;
    // The take is added without the listener, so that the cancelling affects the alignment and not
    // the add.
    ASSERT_TRUE(window->addTake(writeTake("take.wav", 1000), nullptr));
    const LagEstimate e = window->alignAddedTake(&cancel);
    EXPECT_TRUE(e.cancelled);
    EXPECT_FALSE(e.valid);
    // A single entry shows that the work stopped in its first stage and started no other.
    EXPECT_EQ(cancel.stages, QStringList { QStringLiteral("Reading audio tracks") });
    EXPECT_EQ(doc().placementOf(1), 0);
    EXPECT_EQ(doc().trackCount(), 2);
}

TEST_F(TakeAlignmentTest, EveryChannelOfAStereoTakeWithoutRolesIsTriedAndTheBestPairWins)
{
    // The event is on the right channel only; the left holds unrelated noise.
    const std::vector<float> right = takeOf(700, kFrames);
    // Another seed makes this noise unrelated to the event, so a measurement that looked at the
    // left channel alone would not find the lag of 700.
    const std::vector<float> left = TestSupport::whiteNoise(static_cast<size_t>(kFrames), 0.5, 99);
    const std::filesystem::path path = temp.file("stereo.wav");
    TestSupport::writeWav(path, TestSupport::interleave({ left, right }), 2, kRate, SampleFormat::Float32);
    ASSERT_TRUE(window->addTake(path.string(), nullptr));
    ASSERT_EQ(doc().primaryStore().getChannelCount(), 2);
    const LagEstimate e = window->measureTakeLag(nullptr);
    ASSERT_TRUE(e.valid);
    EXPECT_LE(std::abs(e.lag - 700), 2) << e.lag;
    EXPECT_GT(e.confidence, 0.9f);
}

TEST_F(TakeAlignmentTest, ATakeOrAReferenceWithoutSignalMovesNothing)
{
    const std::filesystem::path logPath = temp.file("align.log");
    // The log is opened before the cases run because the last checks read from it which steps were
    // taken.
    Logger::getInstance()->open(QString::fromStdString(logPath.string()), Logger::Message, true);
    const std::vector<float> silence(static_cast<size_t>(kFrames), 0.0f);
    struct Case {
        const char* what;
        bool silentTake;
    };
    for (const Case c : { Case { "silent take", true }, Case { "silent reference", false } }) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path silent = temp.file(std::string(c.what) + ".wav");
        TestSupport::writeWav(silent, silence, 1, kRate, SampleFormat::Pcm16);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        ASSERT_TRUE(window->openFile(c.silentTake ? reference.string() : silent.string(), nullptr));
        const LagEstimate e
            = window->addTakeAndAlign(c.silentTake ? silent.string() : writeTake("take.wav", 1000), nullptr);
        EXPECT_FALSE(e.valid);
        EXPECT_FALSE(e.cancelled);
        EXPECT_EQ(doc().trackCount(), 2);
        EXPECT_EQ(doc().placementOf(1), 0);
        EXPECT_EQ(doc().placementOf(2), 0);
        // With both tracks left at 0 and equally long, the document is no longer than one of them.
        EXPECT_EQ(doc().documentLength(), kFrames);
        // Auto-align finds nothing to apply either.
        const int done = doc().history().cursor();
        EXPECT_FALSE(window->autoAlign(nullptr).valid);
        EXPECT_EQ(doc().history().cursor(), done);
        EXPECT_EQ(doc().placementOf(1), 0);
    }
    // Flushed first so that the text read back is complete, then closed, since the logger is
    // shared by the whole process and would go on writing to this test's temp file.
    Logger::getInstance()->flush();
    const std::string log = TestSupport::readFile(logPath);
    Logger::getInstance()->open(QString(), Logger::NoLogging, false);
    // These checks depend on the exact wording of the log messages, so a change to one needs a
    // change here.
    EXPECT_NE(log.find("Align: reference ch 1 x added ch 1: no result"), std::string::npos) << log;
    EXPECT_NE(log.find("Align: nothing applied"), std::string::npos) << log;
    EXPECT_NE(log.find("Auto-align: nothing changed"), std::string::npos) << log;
    EXPECT_EQ(log.find("Align: placed the added take"), std::string::npos) << log;
}
