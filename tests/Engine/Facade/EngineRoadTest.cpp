#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Recorders/RecorderBase.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/DeviceAudioFactory.h"
#include "EngineFixture.h"
#include "TestSupport/WavFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <portaudio.h>
#include <sndfile.h>

#include <algorithm>
#include <map>

namespace {

constexpr int rate = 48000;

struct RoadCase {
    const char* name;
    uint32_t depth;
    int channelFormat;
};

// The whole road through the real store and the real output: a take recorded through the
// recording state, played to the test daemon's null sink, edited with undo and redo.
class EngineRoadTest : public EngineTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    void SetUp() override
    {
        makeEngine(true);
        DeviceOptionsManager& options = engine.getDeviceOptions();
        ASSERT_TRUE(selectPulseOutput(options, rate)) << "no PortAudio device named pulse";
        options.inputSamplingRate2 = rate;
        options.inputBitDepthType = static_cast<int>(GetParam().depth);
        options.inputChannelFormat3 = GetParam().channelFormat;
        engine.getOptions().loopSelection = false;
    }
    void TearDown() override { engine.shutdown(); }

    // Plays from the frame to the end and returns the cursor positions the ticks set.
    std::vector<int32_t> playFrom(DocumentDouble& doc, int32_t frame)
    {
        engine.setCursorPosition(frame, false, false, false);
        doc.cursorHistory.clear();
        engine.startPlayback(false);
        EXPECT_FALSE(engine.isIdle()) << "playback did not start";
        EXPECT_TRUE(playToEnd(20000)) << "playback did not end by itself";
        return doc.cursorHistory;
    }
};

TEST_P(EngineRoadTest, RecordPlayDeleteUndoRedoKeepEveryByte)
{
    const RoadCase& c = GetParam();
    const int channels = channelCountForFormat(c.channelFormat);
    const size_t frameBytes = static_cast<size_t>(channels) * bytesPerSample(c.depth);
    const std::vector<char> take = deviceToneBytes(c.depth, channels, 3 * rate, rate);
    const size_t second = static_cast<size_t>(rate) * frameBytes;

    // Record: the device thread hands over 10 ms buffers; the tick moves them into the store.
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
    ASSERT_NE(doc, nullptr);
    for (int s = 0; s < 3; ++s) {
        audio->recorder->pushFromAudioThread(
            std::vector<char>(take.begin() + s * second, take.begin() + (s + 1) * second), second / 100);
        if (s < 2) {
            EXPECT_TRUE(engine.tick(engine.getElapsedNs()));
        }
    }
    engine.stopRecordingAndPlayback(true);
    ASSERT_TRUE(engine.isIdle());
    ASSERT_EQ(doc->endFrame(), 3 * rate);
    EXPECT_EQ(doc->storedBytes(c.depth), take);
    EXPECT_EQ(doc->history.size(), 1) << "the take is one undoable record command";
    // The recording file on disk is a WAV file (RF64 downgraded at this size) of the device's format.
    const TestSupport::WavContents file
        = TestSupport::readSound(doc->fileManager().filePath(doc->fileManager().getRecordingFileNumber()));
    EXPECT_EQ(file.channels, channels);
    EXPECT_EQ(file.sampleRate, rate);
    const int type = file.format & SF_FORMAT_TYPEMASK;
    EXPECT_TRUE(type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX) << std::hex << type;
    EXPECT_EQ(file.samples.size(), take.size() / bytesPerSample(c.depth));

    // Play the take to the null sink: the cursor only moves forwards and reaches the last second.
    std::vector<int32_t> cursors = playFrom(*doc, 0);
    ASSERT_FALSE(cursors.empty());
    auto furthest = std::max_element(cursors.begin(), cursors.end());
    EXPECT_TRUE(std::is_sorted(cursors.begin(), furthest + 1));
    EXPECT_GE(*furthest, 2 * rate);

    // Delete the middle second, undo, redo: the frames are the take's, byte for byte.
    std::vector<char> cut = take;
    cut.erase(cut.begin() + static_cast<std::ptrdiff_t>(second),
        cut.begin() + static_cast<std::ptrdiff_t>(2 * second));
    engine.setSelection(FrameRange(rate, 2 * rate), true);
    doc->deleteSelectedRange();
    EXPECT_EQ(doc->endFrame(), 2 * rate);
    EXPECT_EQ(doc->storedBytes(c.depth), cut);
    doc->history.undo();
    EXPECT_EQ(doc->storedBytes(c.depth), take);
    doc->history.redo();
    EXPECT_EQ(doc->storedBytes(c.depth), cut);

    // The edited document plays through its new edit list to its new end.
    cursors = playFrom(*doc, rate + rate / 2);
    ASSERT_FALSE(cursors.empty());
    furthest = std::max_element(cursors.begin(), cursors.end());
    EXPECT_GE(*furthest, rate + rate / 2);
    EXPECT_LE(*furthest, 2 * rate);
}

INSTANTIATE_TEST_SUITE_P(Depths, EngineRoadTest,
    ::testing::Values(RoadCase { "Pcm16Mono", Bits16, Mono }, RoadCase { "FloatStereo", Float32, Stereo }),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

TEST(EngineRoad, PortAudioLivesFromInitialisationToShutdown)
{
    ASSERT_EQ(Pa_GetDeviceCount(), paNotInitialized) << "nothing else holds PortAudio in this test";
    AppEngine engine(false, true);
    engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(true));
    EXPECT_GE(Pa_GetDeviceCount(), 1);
    EXPECT_TRUE(engine.implementation()->filePlayer() != nullptr);
    engine.shutdown();
    EXPECT_EQ(Pa_GetDeviceCount(), paNotInitialized);
}

TEST(EngineRoad, TheProgramsEngineListsTheSoundDevicesWhenItIsMade)
{
    // The real audio factory, as the program makes the engine: the players open the chosen output,
    // so without the list nothing could play.
    AppEngine engine(true, false);
    EXPECT_GT(engine.getDeviceOptions().getOutputDeviceCount(), 0);
    engine.shutdown();
}

// The program's engine on a first run (nothing chosen, no translated texts while the devices are
// first listed) records from the system's default input, here the test daemon's null source: the
// ticks move what the device delivers into the take, and the take's recording file holds it.
TEST(EngineRoad, AFirstRunRecordsTheDefaultInputIntoTheTakeAndItsFile)
{
    AppEngine engine(false, true);
    engine.createImplementation(std::make_unique<DocumentFactoryDouble>(engine), std::make_unique<DeviceAudioFactory>());
    engine.applyLoadedSettings();
    DeviceOptionsManager& options = engine.getDeviceOptions();
    const auto* input = dynamic_cast<const DeviceInfoRtAudio*>(options.getSelectedInputDeviceInfo());
    ASSERT_NE(input, nullptr) << "chosen: '" << options.getSelectedInputDeviceName().toStdString() << "'";
    EXPECT_TRUE(input->record.isDefaultInput) << input->name.toStdString();

    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
    ASSERT_NE(doc, nullptr);
    // Half a second of input; a loaded machine may take a while to deliver it.
    const int32_t wanted = options.getSampleRate() / 2;
    QElapsedTimer clock;
    clock.start();
    while (doc->endFrame() < wanted && clock.elapsed() < 30000) {
        engine.tick(engine.getElapsedNs());
        QThread::msleep(10);
    }
    engine.stopRecordingAndPlayback(true);
    ASSERT_GE(doc->endFrame(), wanted);
    EXPECT_EQ(doc->history.size(), 1) << "the take is one undoable record command";
    const FileManager& store = doc->fileManager();
    const TestSupport::WavContents file = TestSupport::readSound(store.filePath(store.getRecordingFileNumber()));
    EXPECT_EQ(file.sampleRate, options.getSampleRate());
    ASSERT_GE(file.channels, 1);
    EXPECT_EQ(static_cast<int64_t>(file.samples.size() / static_cast<size_t>(file.channels)), doc->endFrame());
    engine.shutdown();
}

// The device lists are made before the settings are read: once they are read, the saved input is
// chosen by name, and the recorder is the one of the chosen input's kind.
TEST(EngineRoad, TheSavedInputIsChosenOnceTheSettingsAreRead)
{
    AppEngine engine(false, true);
    engine.createImplementation(std::make_unique<DocumentFactoryDouble>(engine), std::make_unique<DeviceAudioFactory>());
    DeviceOptionsManager& options = engine.getDeviceOptions();
    // The last device of each kind, so that no first-device fall-back can pass for a choice.
    std::map<int, QString> lastOfKind;
    for (const auto& device : options.inputDevices())
        lastOfKind[device->kind] = device->name;
    ASSERT_TRUE(lastOfKind.count(DeviceInfo::RtAudioDevice)) << "the test daemon lists no input";
    for (int kind : { int(DeviceInfo::RtAudioDevice), int(DeviceInfo::CoreAudioTapSource) }) {
        if (!lastOfKind.count(kind))
            continue;
        SCOPED_TRACE(kind);
        options.inputDevice = lastOfKind[kind];
        engine.applyLoadedSettings();
        EXPECT_EQ(options.getSelectedInputDeviceName().toStdString(), lastOfKind[kind].toStdString());
        ASSERT_NE(engine.implementation()->recorder(), nullptr);
        EXPECT_TRUE(engine.implementation()->recorder()->usesApi(kind));
    }
    engine.shutdown();
}

} // namespace
