/*
 * Checks how a document of one or two tracks is divided into lanes, and how showing, activating
 * and soloing them changes what is analysed. The tests use either a single stereo file or a stereo
 * take placed in front of a mono reference. Lanes and tracks are both passed as bit masks that
 * count from bit 0, so lane 2 is the value 4 and both tracks together are 3. The last two tests
 * follow the analysis source as tracks are switched, including the order in which windows stop,
 * the source changes and windows recompute.
 */
#include "EventManagerDoubles.h"
#include "SessionFixture.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <sndfile.h>

namespace {

class LanesTest : public SessionTest {
protected:
    // The lane counts and masks in the tests rest on this option: with it off, both channels of a
    // stereo track share one lane.
    LanesTest() { engine.getOptions().windowLayout.showStereoChannelsSeparately = true; }

    SessionHandle* openStereo()
    {
        const auto path = temp.file("stereo.wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 800);
        return open(path);
    }
    // A stereo take in track 0 beside a mono reference in track 1.
    FileSessionImplementation& stereoBesideMono()
    {
        // The mono file is opened first and is track 0 for the moment; restoring the take as an
        // added track moves it to track 1.
        const auto reference = temp.file("mono.wav");
        writeTone(reference, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
        window = open(reference);
        const auto take = temp.file("take.wav");
        writeTone(take, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 800);
        FileSessionImplementation& document = window->document();
        std::unique_ptr<FileManager> store
            = createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), &document.history());
        EXPECT_TRUE(store->openFile(take.string(), true));
        std::array<std::string, 2> names { take.string(), reference.string() };
        int32_t offset = 0;
        // The local pointer ends with this function, so the document has to have taken the store
        // over by the time the call returns. The names are in track order, and the offset of 0
        // lets both tracks start at the same frame.
        document.restoreAddedTrack(store, names, offset);
        return document;
    }

    // Set by stereoBesideMono; it stays null in the tests that use openStereo, which work with the
    // returned handle.
    SessionHandle* window = nullptr;
};

} // namespace

TEST_F(LanesTest, LanesMapToTracksAndChannels)
{
    FileSessionImplementation& document = stereoBesideMono();
    EXPECT_EQ(document.laneCount(), 3);
    struct Case {
        int lane, track, channel;
    };
    // Lanes 3 and -1 do not exist in this document of three lanes; both fall back to track 0,
    // channel 0.
    for (const Case& c :
        { Case { 0, 0, 0 }, Case { 1, 0, 1 }, Case { 2, 1, 0 }, Case { 3, 0, 0 }, Case { -1, 0, 0 } }) {
        EXPECT_EQ(document.trackOfLane(c.lane), c.track) << c.lane;
        EXPECT_EQ(document.channelOfLane(c.lane), c.channel) << c.lane;
    }
    // Track 0 owns lanes 0 and 1 (1 + 2 = 3), track 1 owns lane 2 (value 4).
    EXPECT_EQ(document.lanesOfTrack(0), 3u);
    EXPECT_EQ(document.lanesOfTrack(1), 4u);
    // The lane count follows the option at once, without the files being opened again: one lane
    // for each track.
    engine.getOptions().windowLayout.showStereoChannelsSeparately = false;
    EXPECT_EQ(document.laneCount(), 2);
}

TEST_F(LanesTest, HidingTrackZeroLeavesTrackOneVisibleAndActive)
{
    FileSessionImplementation& document = stereoBesideMono();
    EXPECT_EQ(document.visibleTrackBits(), 3u);
    EXPECT_EQ(document.activeTrackBits(), 1u);
    // Mask 2 hides track 0, which was the only active track. The activity moves to the track still
    // visible, and since that one is mono a single lane remains.
    document.setVisibleTrackBits(2);
    EXPECT_EQ(document.visibleTrackBits(), 2u);
    EXPECT_EQ(document.activeTrackBits(), 2u);
    EXPECT_EQ(document.visibleTrackCount(), 1);
    EXPECT_EQ(document.laneCount(), 1);
    EXPECT_TRUE(document.isModified());
    document.setVisibleTrackBits(0);
    EXPECT_EQ(document.visibleTrackBits(), 1u) << "a mask of 0 reads as track 0";
}

TEST_F(LanesTest, LaneButtonsSelectChannelsAndRestoreTheDefault)
{
    SessionHandle* stereo = openStereo();
    ASSERT_NE(stereo, nullptr);
    FileSessionImplementation& document = stereo->document();
    EXPECT_EQ(document.laneBits(), 3u);
    // The second argument asks for solo; with false the lane is switched on or off.
    document.toggleLane(0, true);
    EXPECT_EQ(document.laneBits(), 1u);
    EXPECT_EQ(stereo->fileManager().getFileChannelFormat(), StereoLeft);
    // Switching off lane 0 would leave the mask at 0 and nothing to analyse, so lane 1 comes on
    // instead: 1 becomes 2.
    document.toggleLane(0, false);
    EXPECT_EQ(document.laneBits(), 2u) << "the only enabled lane hands over to its track's other lane";
    EXPECT_EQ(stereo->fileManager().getFileChannelFormat(), StereoRight);
    document.toggleLane(1, true);
    EXPECT_EQ(document.laneBits(), 3u) << "solo on the soloed lane restores the default";
    EXPECT_EQ(stereo->fileManager().getFileChannelFormat(), Stereo);
    // The file has lanes 0 and 1 only; a lane beyond them changes nothing.
    document.toggleLane(5, false);
    EXPECT_EQ(document.laneBits(), 3u);
}

TEST_F(LanesTest, RolesWithAnEggChannelNarrowTheLanesToAudio)
{
    SessionHandle* stereo = openStereo();
    ASSERT_NE(stereo, nullptr);
    FileSessionImplementation& document = stereo->document();
    // Three roles do not fit two channels, so the call reports false.
    EXPECT_FALSE(document.setTrackChannelRoles(0, ChannelRoles(std::vector<int32_t> { Audio, Egg, Egg })));
    ASSERT_TRUE(document.setTrackChannelRoles(0, ChannelRoles(std::vector<int32_t> { Egg, Audio })));
    EXPECT_EQ(stereo->fileManager().getFileChannelFormat(), AudioRightEggLeft);
    EXPECT_EQ(document.laneBits(), 2u);
    // Lane 1 is already the only lane on, so the first solo restores the default. In a plain
    // stereo file that would give 3; here the default leaves out the EGG and stays at 2.
    document.toggleLane(1, true);
    document.toggleLane(1, true);
    EXPECT_EQ(document.laneBits(), 2u) << "the default lanes of an EGG track are its audio channels";

    // This goes the other way round: the format is given, and the roles and the stored channel
    // type follow from it. Asking for the same format again reports false, as nothing changes.
    EXPECT_TRUE(document.setChannelFormat(AudioLeftEggRight));
    EXPECT_EQ(stereo->fileManager().getChannelRoles().toList(), (std::vector<int32_t> { Audio, Egg }));
    EXPECT_EQ(document.fileFormat().channelType, uint32_t(AudioLeftEggRight));
    EXPECT_FALSE(document.setChannelFormat(AudioLeftEggRight));

    // Swapped roles move the analysis onto the channel that is audio now, not onto the EGG.
    ASSERT_TRUE(document.setTrackChannelRoles(0, ChannelRoles(std::vector<int32_t> { Egg, Audio })));
    EXPECT_EQ(stereo->fileManager().getFileChannelFormat(), AudioRightEggLeft);
    EXPECT_EQ(document.laneBits(), 2u);
}

TEST_F(LanesTest, OwnEggDelayCountsOnlyWithinAHundredMilliseconds)
{
    SessionHandle* stereo = openStereo();
    ASSERT_NE(stereo, nullptr);
    FileSessionImplementation& document = stereo->document();
    const double fallback = engine.getOptions().eggDisplaySettings.eggAudioDelay;
    // The value is stored as given, but at 150 ms it is outside the range that counts, so the
    // delay from the options is used.
    document.setEggAudioDelay(150.0);
    EXPECT_EQ(document.fileFormat().eggAudioDelayMs, 150.0);
    EXPECT_FALSE(document.hasEggAudioDelay());
    EXPECT_EQ(document.eggAudioDelay(), fallback);
    document.setEggAudioDelay(-2.5);
    EXPECT_EQ(document.eggAudioDelay(), -2.5);
    document.clearEggAudioDelay();
    // Clearing stores -1000, which is itself outside the range and therefore reads as unset, just
    // as the 150 did.
    EXPECT_EQ(document.fileFormat().eggAudioDelayMs, -1000.0);
    EXPECT_EQ(document.eggAudioDelay(), fallback);
}

TEST_F(LanesTest, AnalysisSourceMixesTheActiveTracks)
{
    FileSessionImplementation& document = stereoBesideMono();
    std::vector<float> take(100);
    std::vector<float> reference(100);
    // Both tracks are read straight from their stores before the active tracks change, as the
    // values to compare the analysis source with.
    document.primaryStore().readFrames(take.data(), 0, 100, true, false);
    document.secondStore()->readFrames(reference.data(), 0, 100, true, false);
    const auto analysed = [&] {
        std::vector<float> values(100);
        document.analysisSource().read(values.data(), 0, 100, true, false);
        return values;
    };
    EXPECT_FALSE(document.hasMixedSource());
    EXPECT_EQ(analysed(), take);

    document.setActiveTrackBits(3);
    ASSERT_TRUE(document.hasMixedSource());
    const std::vector<float> both = analysed();
    for (size_t i = 0; i < both.size(); ++i)
        EXPECT_FLOAT_EQ(both[i], take[i] + reference[i]) << i;

    document.setActiveTrackBits(2);
    EXPECT_EQ(analysed(), reference) << "only the second track is analysed";
    document.setVisibleTrackBits(1);
    EXPECT_EQ(document.activeTrackBits(), 1u);
    EXPECT_FALSE(document.hasMixedSource()) << "hiding the only active track analyses track 0";

    document.setActiveTrackBits(3);
    document.setVisibleTrackBits(3);
    std::unique_ptr<FileManager> held;
    std::array<std::string, 2> names;
    int32_t offset = 0;
    // The added track is the take, so its store leaves through held and the mono reference moves
    // back to track 0, which leaves one lane.
    document.removeAddedTrack(held, names, offset);
    EXPECT_EQ(document.secondStore(), nullptr);
    EXPECT_FALSE(document.hasMixedSource());
    EXPECT_EQ(analysed(), reference) << "the reference is track 0 again";
    EXPECT_EQ(document.laneCount(), 1);
}

TEST_F(LanesTest, WindowsStopAnalysingBeforeTheMixGoesAndAnalyseTheNewSource)
{
    FileSessionImplementation& document = stereoBesideMono();
    ASSERT_FALSE(document.windows().empty());
    FileSessionViewData& window = document.windows().front()->viewData();
    // Whether a mix existed at each stop and at each recompute.
    std::vector<bool> stops;
    std::vector<bool> recomputes;
    EventManagerDoubles::StopCountingManager manager;
    // The callbacks note the state at the moment they run, which is what makes the order visible:
    // a mix has to outlive the threads that read it and has to exist before it is analysed.
    manager.onStop = [&] { stops.push_back(document.hasMixedSource()); };
    window.setUpdateManagers(&manager);
    window.recomputeAnalysis = [&] { recomputes.push_back(document.hasMixedSource()); };

    document.setActiveTrackBits(3);
    EXPECT_EQ(stops, std::vector<bool>({ false }));
    EXPECT_EQ(recomputes, std::vector<bool>({ true }));
    document.setActiveTrackBits(1);
    EXPECT_EQ(stops, std::vector<bool>({ false, true })) << "the old mix is still there when the threads stop";
    EXPECT_EQ(recomputes, std::vector<bool>({ true, false }));
    // The manager and the two lists are locals while the window lives on, so both hooks are taken
    // off before they go out of scope.
    window.setUpdateManagers(nullptr);
    window.recomputeAnalysis = {};
}
