/*
 * Checks how the placements of two tracks, in frames, become the lead-in silence each store plays
 * before its audio, and how they are measured, scaled, moved, undone and printed. Each test builds
 * its document through twoTracks, which must run before window is used, then changes placements on
 * the document and reads the effect back from the stores, the cursor or the text. Placement calls
 * number the tracks from 1: the take is 1 and sits in the primary store, the reference is 2 and
 * sits in the second store.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/WavFixture.h"

#include <QLocale>

#include <sndfile.h>

namespace {

constexpr int rate = 8000;

// Holds the window that twoTracks opens, so that a test can also move and read its playback
// cursor.
class PlacementsTest : public SessionTest {
protected:
    // A document of two tracks: the reference of 1 s of tone in track 1, a take in track 0.
    FileSessionImplementation& twoTracks(const std::vector<float>& take)
    {
        const auto reference = temp.file("reference.wav");
        writeTone(reference, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, rate, rate);
        window = open(reference);
        FileSessionImplementation& document = window->document();
        const auto takePath = temp.file("take.wav");
        TestSupport::writeWav(takePath, take, 1, rate, TestSupport::SampleFormat::Float32);
        std::unique_ptr<FileManager> store
            = createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), &document.history());
        EXPECT_TRUE(store->openFile(takePath.string(), true));
        // The names follow the track order, take first, which is also the order placementsText
        // prints.
        std::array<std::string, 2> names { takePath.string(), reference.string() };
        document.restoreAddedTrack(store, names, noOffset);
        return document;
    }
    // The tone is a constant 0.25 rather than a wave, so no frame after the silence is zero and
    // the leading silence is exactly the given count.
    static std::vector<float> silenceThenTone(int silent, int frames)
    {
        std::vector<float> samples(static_cast<size_t>(silent + frames), 0.0f);
        for (int i = silent; i < silent + frames; ++i)
            samples[static_cast<size_t>(i)] = 0.25f;
        return samples;
    }

    SessionHandle* window = nullptr;
    int32_t noOffset = 0;
};

int32_t leadIn(FileManager& store)
{
    return store.getDataManager().leadIn();
}

} // namespace

TEST_F(PlacementsTest, EarliestStreamStartsAtFrameZero)
{
    FileSessionImplementation& document = twoTracks(silenceThenTone(0, rate / 2));
    EXPECT_EQ(document.streamBits(), 3);
    // A lead-in is the placement minus the earliest placement, but only when that is negative:
    // -300 and 0 give 0 and 300, while 1000 and 200 stay as they are.
    struct Case {
        int32_t first, second;
        int32_t firstLeadIn, secondLeadIn;
    };
    for (const Case& c :
        { Case { 0, 500, 0, 500 }, Case { -300, 0, 0, 300 }, Case { 1000, 200, 1000, 200 } }) {
        document.setPlacement(1, c.first);
        document.setPlacement(2, c.second);
        // Read only after both placements are set, since a negative one on either track shifts the
        // other.
        EXPECT_EQ(leadIn(document.primaryStore()), c.firstLeadIn) << c.first;
        EXPECT_EQ(leadIn(*document.secondStore()), c.secondLeadIn) << c.second;
        // For placements 0 and 500 this is max(4000 + 0, 8000 + 500) = 8500 frames.
        EXPECT_EQ(document.documentLength(), std::max(rate / 2 + c.firstLeadIn, rate + c.secondLeadIn));
        EXPECT_EQ(document.primaryStore().getEndFrame(), document.documentLength())
            << "the minimum end covers both";
    }
}

TEST_F(PlacementsTest, MeasuredPlacementKeepsTheTakesOwnSilence)
{
    FileSessionImplementation& document = twoTracks(silenceThenTone(4410, 1000));
    document.measurePlacementsOnDemand();
    EXPECT_EQ(document.placementOf(1), 4410);
    EXPECT_EQ(document.placementOf(2), 1) << "the reference's sine starts at an exact zero";
    document.addToPlacement(1, 0);
    // The placement is now 4510, of which the measured 4410 are already in the audio, leaving a
    // lead-in of 100.
    document.addToPlacement(1, 100);
    EXPECT_EQ(leadIn(document.primaryStore()), 100) << "only the move shifts the stream";
    EXPECT_EQ(leadIn(*document.secondStore()), 0) << "its own silence is its base";
}

TEST_F(PlacementsTest, SilentTakeMeasuresItsWholeLength)
{
    FileSessionImplementation& document = twoTracks(std::vector<float>(3000, 0.0f));
    document.measurePlacementsOnDemand();
    EXPECT_EQ(document.placementOf(1), 3000);
}

TEST_F(PlacementsTest, ScalingRoundsHalvesAwayFromZero)
{
    FileSessionImplementation& document = twoTracks(silenceThenTone(0, 100));
    document.setPlacement(1, 3);
    document.setPlacement(2, -3);
    // 1.5 becomes 2 and -1.5 becomes -2; adding a half and rounding down would give -1 for the
    // second.
    document.scalePlacements(0.5);
    EXPECT_EQ(document.placementOf(1), 2);
    EXPECT_EQ(document.placementOf(2), -2);
}

TEST_F(PlacementsTest, MovesAreUndoableAndCursorsNeverGoBelowZero)
{
    FileSessionImplementation& document = twoTracks(silenceThenTone(0, rate));
    EXPECT_FALSE(document.resetStreamPlacements()) << "nothing to reset";
    EXPECT_EQ(document.history().size(), 0);

    window->setPlaybackCursor(100, false);
    ASSERT_TRUE(document.setStreamPlacements({ { 1, 2000 } }));
    EXPECT_EQ(document.placementOf(1), 2000);
    EXPECT_EQ(leadIn(document.primaryStore()), 2000);
    EXPECT_EQ(window->playbackCursor(), 2100);
    // Undo takes 2000 frames off the cursor, so from 50 it would reach -1950 and has to stop at 0.
    window->setPlaybackCursor(50, false);
    document.undo();
    EXPECT_EQ(document.placementOf(1), 0);
    EXPECT_EQ(leadIn(document.primaryStore()), 0);
    EXPECT_EQ(window->playbackCursor(), 0);
    // Brings back the placement of 2000, without which the reset would have nothing to change and
    // return false.
    document.redo();
    ASSERT_TRUE(document.resetStreamPlacements());
    EXPECT_EQ(document.placementOf(1), 0);
    EXPECT_EQ(document.placementsText(), "\"take.wav\" 0, \"reference.wav\" 0 frames");
}

TEST_F(PlacementsTest, OffsetTextIsSignedSeconds)
{
    // The expected texts need a point as decimal separator, whatever the machine's locale.
    QLocale::setDefault(QLocale::English);
    FileSessionImplementation& document = twoTracks(silenceThenTone(0, 100));
    document.setPlacement(2, rate);
    EXPECT_EQ(document.trackOffsetText(2), "+1.000 s");
    document.setPlacement(2, -rate / 2);
    EXPECT_EQ(document.trackOffsetText(2), "-0.500 s");
    EXPECT_EQ(document.trackOffsetText(1), "0.000 s");
}
