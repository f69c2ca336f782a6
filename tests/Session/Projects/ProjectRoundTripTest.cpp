// Every kind of document the program saves as a project opens again as it was saved: its length,
// its edit lists, the audio they read, its second track, its video files, its placements and its
// track masks.
#include "SessionFixture.h"
#include "Video/VideoStoreDouble.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QFileInfo>

#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int32_t kFrames = 16000;

// One track as the document reads it.
struct TrackState {
    int32_t endFrame = 0;
    uint32_t sampleRate = 0;
    int channels = 0;
    std::vector<Block> blocks;
    int32_t listEnd = 0;
    std::vector<float> samples; // interleaved, the whole track

    friend bool operator==(const TrackState&, const TrackState&) = default;
};

struct VideoFile {
    std::string path; // canonical
    bool owned = false;
};

// What a user finds in the document: what the project must give back.
struct DocumentState {
    TrackState primary;
    std::optional<TrackState> second;
    uint32_t visible = 0;
    uint32_t active = 0;
    std::map<int32_t, int32_t> placements; // by stream
    std::vector<Block> videoBlocks;
    int32_t videoEnd = 0;
    std::map<int, VideoFile> videoFiles;
};

std::ostream& operator<<(std::ostream& out, const std::vector<Block>& blocks)
{
    for (const Block& b : blocks)
        out << "{" << b.start << " " << b.filen << " " << b.offst << "}";
    return out;
}

void PrintTo(const TrackState& track, std::ostream* out)
{
    *out << track.endFrame << " frames at " << track.sampleRate << " Hz, " << track.channels << " channels, blocks "
         << track.blocks << " to " << track.listEnd;
}

TrackState trackOf(FileManager& store)
{
    TrackState track;
    track.endFrame = store.getEndFrame();
    track.sampleRate = store.getSampleRate();
    track.channels = store.getChannelCount();
    track.blocks = store.getDataManager().table().blocks;
    track.listEnd = store.getDataManager().endFrame();
    track.samples.resize(static_cast<size_t>(track.endFrame) * static_cast<size_t>(std::max(1, track.channels)));
    if (track.endFrame > 0)
        store.readFrames(track.samples.data(), 0, track.endFrame, false, false);
    return track;
}

DocumentState stateOf(SessionHandle& window)
{
    FileSessionImplementation& document = window.document();
    DocumentState state;
    state.primary = trackOf(document.primaryStore());
    if (FileManager* second = document.secondStore())
        state.second = trackOf(*second);
    state.visible = document.visibleTrackBits();
    state.active = document.activeTrackBits();
    for (int32_t stream : { 1, 2, 65536 })
        state.placements[stream] = document.placementOf(stream);
    if (DataManager* video = document.videoEditList()) {
        state.videoBlocks = video->table().blocks;
        state.videoEnd = video->endFrame();
        DocumentVideoStore& store = *document.videoStore();
        for (const Block& block : state.videoBlocks) {
            if (store.hasFile(block.filen))
                state.videoFiles[block.filen]
                    = { QFileInfo(store.filePathOf(block.filen)).canonicalFilePath().toStdString(),
                          store.isOwnedFile(block.filen) };
        }
    }
    return state;
}

class ProjectRoundTrip;

struct Case {
    const char* name;
    // Makes the document to save, with the test's engine and files.
    std::function<SessionHandle*(ProjectRoundTrip&)> make;
    int32_t frames; // the document's length, as the edits leave it
    int tracks = 1;
    size_t videoFiles = 0;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ProjectRoundTrip : public SessionTest, public testing::WithParamInterface<Case> {
public:
    ProjectRoundTrip()
    {
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = kRate;
        options.inputBitDepthType = Bits16;
        options.inputChannelFormat3 = Mono;
        engine.getOptions().insertSilenceAfterTake = 0.0;
        environment.makeVideoStore = [](double rate) { return std::make_unique<VideoStoreDouble>(rate); };
        source = temp.file("voice.wav");
        TestSupport::writeWav(source, TestSupport::sine(440.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
    }

    SessionHandle* openVoice() { return open(source); }

    // A take of frames of a tone from the engine's recorder into the active document (a new one
    // when there is none), ended as Record ends it; returns that document's window.
    SessionHandle* recordTake(int frames)
    {
        engine.startRecording();
        EXPECT_TRUE(engine.isRecording());
        audio->recorder->pushFromAudioThread(deviceToneBytes(Bits16, 1, frames, kRate), 1600);
        engine.tick(1'000'000'000LL * (++ticks));
        engine.onRecordCommand();
        EXPECT_FALSE(engine.isRecording());
        return active();
    }

    // A take half as long as the document added: it becomes the primary track, the document's
    // audio the reference track.
    SessionHandle* withAddedTake(SessionHandle* window)
    {
        const auto take = temp.file("take.wav");
        TestSupport::writeWav(take, TestSupport::sine(660.0, kRate, kFrames / 2, 0.4), 1, kRate, SampleFormat::Pcm16);
        EXPECT_TRUE(window && window->addTake(take.string(), nullptr));
        return window;
    }

    // A new document with a take of frames and its camera take, committed as the recording
    // commits them; an outside video shows in the take's second half.
    SessionHandle* recordWithVideo(int32_t frames)
    {
        auto owned = std::make_unique<SessionHandle>(engine, environment, nullptr);
        SessionHandle* window = owned.get();
        windows.push_back(std::move(owned));
        window->createNewFile();
        window->setSampleRate(kRate);
        EXPECT_TRUE(window->prepareRecording());
        const std::vector<float> take = TestSupport::sine(330.0, kRate, frames, 0.5);
        window->fileManager().appendFloatFrames(take.data(), frames, true);
        const std::string camera = window->newVideoTakePath();
        VideoStoreDouble::writeClip(camera, 640, 360, double(frames) / kRate);
        EXPECT_TRUE(window->registerRecordedVideoTake(0, 0, camera));

        const auto outside = temp.file("outside.mp4");
        VideoStoreDouble::writeClip(outside, 1280, 720, 1.0);
        DocumentVideoStore& store = *window->document().videoStore();
        const int file = store.addFile(QString::fromStdString(outside.string()), false);
        DataManager::BlockIndexTable table = store.editList().table();
        table.blocks.push_back({ frames / 2, file, -frames / 2 });
        FileSessionImplementation::setVideoBlocks(store.editList(), table);
        return window;
    }

    // A cut, then a copy of 100 to 900 pasted at the cursor and one of 3000 to 4000 pasted over
    // a selection.
    static void cutAndPaste(SessionHandle& window, FrameRange cut, int32_t cursor, FrameRange over)
    {
        window.setSelection(cut);
        window.cutSelection();
        window.setSelection(FrameRange(100, 900));
        ASSERT_TRUE(window.copyFromFile(false, 0, 0));
        window.setSelection(FrameRange());
        window.setPlaybackCursor(cursor, false);
        window.pasteAudio();
        window.setSelection(FrameRange(3000, 4000));
        ASSERT_TRUE(window.copyFromFile(false, 0, 0));
        window.setSelection(over);
        window.pasteAudio();
    }

    static void insertSilenceAt(SessionHandle& window, int32_t frame)
    {
        window.setSelection(FrameRange());
        window.setPlaybackCursor(frame, false);
        window.insertSilence(0.25);
    }

    std::filesystem::path source;
    int ticks = 0;
    std::vector<std::unique_ptr<SessionHandle>> windows;
};

const Case cases[] = {
    { "PlainWav", [](ProjectRoundTrip& t) { return t.openVoice(); }, kFrames },
    { "RecordedTake", [](ProjectRoundTrip& t) { return t.recordTake(kRate); }, kRate },
    { "TakeRecordedOverASelection",
        [](ProjectRoundTrip& t) {
            SessionHandle* window = t.openVoice();
            window->setSelection(FrameRange(4000, 8000));
            EXPECT_EQ(t.recordTake(kRate / 2), window);
            return window;
        },
        kFrames + kRate / 2 },
    { "SecondTrack", [](ProjectRoundTrip& t) { return t.withAddedTake(t.openVoice()); }, kFrames, 2 },
    { "SecondTrackEditedMovedAndShownAlone",
        [](ProjectRoundTrip& t) {
            SessionHandle* window = t.withAddedTake(t.openVoice());
            ProjectRoundTrip::cutAndPaste(*window, { 2000, 3000 }, 4000, { 5000, 6000 });
            ProjectRoundTrip::insertSilenceAt(*window, 1000);
            EXPECT_TRUE(window->document().moveStreams(2, 400));
            window->document().setVisibleTrackBits(2);
            window->document().setActiveTrackBits(2);
            return window;
        },
        // The reference track, the longer one, follows the cut, the silence and its move; the
        // pastes change the take alone.
        kFrames - 1000 + 2000 + 400, 2 },
    // The take is half as long as the reference track: the paste lands beyond the take's end.
    { "SecondTrackPastedOverBeyondTheTakesEnd",
        [](ProjectRoundTrip& t) {
            SessionHandle* window = t.withAddedTake(t.openVoice());
            window->setSelection(FrameRange(100, 900));
            EXPECT_TRUE(window->copyFromFile(false, 0, 0));
            window->setSelection(FrameRange(kFrames / 2 + 1000, kFrames / 2 + 4000));
            window->pasteAudio();
            return window;
        },
        // The paste leaves the reference track, the longer one, as it was.
        kFrames, 2 },
    // A copy reaching beyond the take's end holds nothing there; pasted, it reads no file past its end.
    { "SecondTrackCopiedBeyondTheTakesEndAndPasted",
        [](ProjectRoundTrip& t) {
            SessionHandle* window = t.withAddedTake(t.openVoice());
            window->setSelection(FrameRange(kFrames / 2 - 500, kFrames / 2 + 1500));
            EXPECT_TRUE(window->copyFromFile(false, 0, 0));
            window->setSelection(FrameRange(1000, 1000));
            window->pasteAudio();
            return window;
        },
        kFrames, 2 },
    { "Video", [](ProjectRoundTrip& t) { return t.recordWithVideo(kRate); }, kRate, 1, 2 },
    { "SilenceInserted",
        [](ProjectRoundTrip& t) {
            SessionHandle* window = t.openVoice();
            ProjectRoundTrip::insertSilenceAt(*window, 3000);
            ProjectRoundTrip::insertSilenceAt(*window, kFrames + 2000);
            return window;
        },
        kFrames + 4000 },
    { "CutsAndPastes",
        [](ProjectRoundTrip& t) {
            SessionHandle* window = t.openVoice();
            ProjectRoundTrip::cutAndPaste(*window, { 2000, 5000 }, 7000, { 9000, 12000 });
            return window;
        },
        kFrames - 3000 + 800 - 3000 + 1000 },
};


TEST_P(ProjectRoundTrip, OpensAsItWasSaved)
{
    SessionHandle* window = GetParam().make(*this);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    const DocumentState before = stateOf(*window);
    ASSERT_EQ(before.primary.endFrame, GetParam().frames);

    const std::filesystem::path folder = temp.file("song.tqproj");
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    const DocumentState saved = stateOf(*window);
    ASSERT_EQ(window->document().trackCount(), GetParam().tracks);
    ASSERT_EQ(saved.videoFiles.size(), GetParam().videoFiles);
    EXPECT_EQ(saved.primary.samples, before.primary.samples) << "the save changed the audio";

    auto reopened = std::make_unique<SessionHandle>(engine, environment, nullptr);
    ASSERT_TRUE(reopened->openProject(folder.string(), nullptr)) << "the program refuses its own project";
    const DocumentState opened = stateOf(*reopened);
    EXPECT_TRUE(reopened->isProject());
    EXPECT_FALSE(reopened->isModified());
    EXPECT_EQ(opened.primary, saved.primary);
    EXPECT_EQ(reopened->document().trackCount(), GetParam().tracks);
    EXPECT_EQ(opened.second, saved.second);
    EXPECT_EQ(opened.visible, saved.visible);
    EXPECT_EQ(opened.active, saved.active);
    EXPECT_EQ(opened.placements, saved.placements);
    EXPECT_EQ(opened.videoBlocks, saved.videoBlocks);
    EXPECT_EQ(opened.videoEnd, saved.videoEnd);
    EXPECT_EQ(opened.videoFiles.size(), saved.videoFiles.size());
    for (const auto& [number, file] : saved.videoFiles) {
        ASSERT_EQ(opened.videoFiles.count(number), 1u) << "video file " << number;
        EXPECT_EQ(opened.videoFiles.at(number).path, file.path) << "video file " << number;
        EXPECT_EQ(opened.videoFiles.at(number).owned, file.owned) << "video file " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(, ProjectRoundTrip, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
