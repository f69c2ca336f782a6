/*
 * Checks how stored channel roles and a channel selection end up in an audio store, first on bare
 * stores and then through a whole session. The first tests write a tone file, open it in a store
 * and pass that store to ChannelSetup together with roles built by hand. ChannelSetup::apply may
 * change both of its arguments: the roles and channel type of the record, and the roles and
 * channel format of the store. The last two tests start from XML embedded in a WAV file, so
 * reading that text is covered along with applying it.
 */
#include "SessionFixture.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/FileFormatData.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Tracks/ChannelSetup.h"

#include <sndfile.h>

namespace {

class ChannelSetupTest : public SessionTest {
protected:
    // The file is named after its channel count, so a second call with the same count in one test
    // would write over the first file. A failed open is recorded as a failure, but the store is
    // returned all the same.
    std::unique_ptr<FileManager> storeOf(int channels)
    {
        const auto path = temp.file("channels" + std::to_string(channels) + ".wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, 8000, 800);
        auto store = createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), nullptr);
        EXPECT_TRUE(store->openFile(path.string(), true));
        return store;
    }
};

// The default type 7 is a marker: a test can tell whether apply wrote the field by looking for it
// afterwards.
FileFormatData recordOf(std::vector<int32_t> roles, uint32_t selected, uint32_t type = 7)
{
    FileFormatData record;
    record.roles = ChannelRoles(roles);
    record.selectedChannels = selected;
    record.channelType = type;
    return record;
}

} // namespace

TEST_F(ChannelSetupTest, RolesForAnotherChannelCountAreDropped)
{
    auto mono = storeOf(1);
    // Two roles meet a file of one channel. The list is not cut to the first role: it is emptied
    // in the record and does not reach the store.
    FileFormatData record = recordOf({ Audio, Egg }, 0);
    ChannelSetup::apply(record, *mono, true);
    EXPECT_EQ(record.roles.count(), 0);
    EXPECT_EQ(mono->getChannelRoles().count(), 0);
}

TEST_F(ChannelSetupTest, NarrowingToAudioSelectsTheAudioChannelAndNotesTheFormat)
{
    auto stereo = storeOf(2);
    // Mask 3 has the bits of both channels set, so without narrowing the format stays Stereo and
    // the type keeps its marker.
    FileFormatData record = recordOf({ Audio, Egg }, 3);
    ChannelSetup::apply(record, *stereo, false);
    EXPECT_EQ(stereo->getFileChannelFormat(), Stereo);
    EXPECT_EQ(record.channelType, 7u);
    ChannelSetup::apply(record, *stereo, true);
    EXPECT_EQ(stereo->getFileChannelFormat(), AudioLeftEggRight);
    EXPECT_EQ(record.channelType, uint32_t(AudioLeftEggRight));
    EXPECT_EQ(stereo->getChannelRoles().toList(), (std::vector<int32_t> { Audio, Egg }));
}

TEST_F(ChannelSetupTest, CorrelationUsesTheAudioChannelsWhenTheRolesFit)
{
    auto mono = storeOf(1);
    auto stereo = storeOf(2);
    struct Case {
        FileManager* store;
        std::vector<int32_t> roles;
        std::vector<int> channels;
        const char* description;
    };
    for (const Case& c : { Case { stereo.get(), { Audio, Egg }, { 0 }, "roles audio/egg: audio only" },
             Case {
                 stereo.get(), { Egg, Egg }, { 0, 1 }, "roles egg/egg name no audio channel: every channel" },
             Case { stereo.get(), {}, { 0, 1 }, "no channel roles: every channel" },
             Case { mono.get(), {}, { 0 }, "mono" } }) {
        // Three cases share the stereo store, so each one sets its roles anew; the empty list also
        // clears what the case before it left.
        c.store->setChannelRoles(ChannelRoles(c.roles));
        QString description;
        EXPECT_EQ(ChannelSetup::correlationChannels(*c.store, description), c.channels) << c.description;
        EXPECT_EQ(description.toStdString(), c.description);
    }
}

TEST_F(ChannelSetupTest, OpenedFileTakesItsStoredRolesAndOrientation)
{
    const auto path = temp.file("egg.wav");
    // The rotation lies beyond a full turn while the mirroring is usable, so the two together show
    // that one refused value does not discard the other.
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 800,
        "<TonalrixSurveyor><SliderData><FileFormat channelType=\"4\" rotationDegrees=\"400\" mirrored=\"1\">"
        "<Channels><Channel role=\"audio\" selected=\"1\"/><Channel role=\"egg\"/></Channels>"
        "</FileFormat></SliderData></TonalrixSurveyor>");
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->fileManager().getFileChannelFormat(), AudioLeftEggRight);
    EXPECT_EQ(window->fileManager().getChannelRoles().toList(), (std::vector<int32_t> { Audio, Egg }));
    EXPECT_GT(std::fabs(window->videoRotation()), 360.0) << "a rotation of 400 degrees stays unset";
    EXPECT_EQ(window->videoMirroring(), 1);
    EXPECT_EQ(window->document().trackDisplayName(0), "egg.wav");
    EXPECT_EQ(window->document().trackDisplayName(1), "egg.wav") << "without a second track: track 0";
}

TEST_F(ChannelSetupTest, StoreOpenedForATrackTakesTheFilesChannelSetup)
{
    const auto path = temp.file("take.wav");
    // Both channels are selected and the roles come in the order egg, audio, so the narrowed
    // format has to be the one with the audio on the right.
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 800,
        "<TonalrixSurveyor><SliderData><FileFormat><Channels><Channel role=\"egg\" selected=\"1\"/>"
        "<Channel role=\"audio\" selected=\"1\"/></Channels></FileFormat></SliderData></TonalrixSurveyor>");
    SessionHandle window(engine, environment, nullptr);
    auto store = createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), nullptr);
    ASSERT_TRUE(window.document().openIntoStore(*store, path.string()));
    EXPECT_EQ(store->getFileChannelFormat(), AudioRightEggLeft) << "narrowed to the audio channel";
    EXPECT_EQ(store->getChannelRoles().toList(), (std::vector<int32_t> { Egg, Audio }));
    EXPECT_FALSE(window.document().openIntoStore(*store, temp.file("none.wav").string()));
}
