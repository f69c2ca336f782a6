/*
 * Checks the video side of a document: how its store comes into being, how camera takes, pasted
 * copies and outside files are numbered and owned, and what undo, paste, project saving and export
 * do with them. A store double and a recording export function stand in for real video work, so
 * the tests look at edit lists, file paths and requests instead of pictures. A block of an edit
 * list holds a start on the time line, a file number and an offset; start plus offset is the frame
 * within the file. Much of the rest is about ownership: which files vanish with a document, which
 * move into a project and which are merely referred to.
 */
#include "SessionFixture.h"
#include "VideoStoreDouble.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "Settings/Export/VideoExportOptions.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Tells whether the store's mutex could be taken from another thread while the windows heard of
// the change.
struct LockProbeView : ViewDouble {
    // The attempt has to come from another thread: a recursive mutex would let its owner in again,
    // and a plain one must not be tried by the thread that holds it. Joining the probe here ties
    // its answer to this notification.
    void onDataChanged() override
    {
        ViewDouble::onDataChanged();
        if (!store)
            return;
        std::thread probe([this] {
            if (store->mutex().try_lock()) {
                store->mutex().unlock();
                freeWhenNotified = true;
            } else {
                lockedWhenNotified = true;
            }
        });
        probe.join();
    }
    FileManager* store = nullptr;
    // Both flags only go from false to true, so one notification under the lock still shows among
    // several without it.
    std::atomic<bool> freeWhenNotified { false };
    std::atomic<bool> lockedWhenNotified { false };
};

// One call of the export function, copied while it runs. Whether the audio file existed has to be
// noted then, because it is gone by the time a test looks.
struct ExportCall {
    DataManager::BlockIndexTable blocks;
    QString path;
    VideoTimelineRequest request;
    bool audioExisted = false;
};

class DocumentVideoTest : public SessionTest {
protected:
    DocumentVideoTest()
    {
        DeviceOptionsManager& options = engine.getDeviceOptions();
        // At 44100 frames a second the video lengths convert easily: a clip of 0.5 seconds goes
        // with 22050 recorded frames.
        options.inputSamplingRate2 = 44100;
        options.inputBitDepthType = Bits16;
        options.inputChannelFormat3 = Mono;
        // Without added silence the end frame is exactly the sum of the recorded takes, which the
        // tests count on.
        engine.getOptions().insertSilenceAfterTake = 0.0;
        environment.makeVideoStore = [](double rate) { return std::make_unique<VideoStoreDouble>(rate); };
        // Nothing is written to the target; the call is noted and reported as a success.
        environment.exportVideoTimeline = [this](DocumentVideoStore&, const DataManager::BlockIndexTable& blocks,
                                              const QString& path, const VideoTimelineRequest& request,
                                              MediaProgressListener*) {
            exports.push_back({ blocks, path, request,
                !request.audioPath.isEmpty() && QFileInfo::exists(request.audioPath) });
            return true;
        };
        std::ofstream(temp.file("outside.txt")) << "not a video\n";
    }

    std::unique_ptr<SessionHandle> newRecording(int32_t frames)
    {
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        window->createNewFile();
        window->setSampleRate(static_cast<int>(window->fileManager().getSampleRate()));
        record(*window, frames);
        return window;
    }

    // Appends a take of constant level and returns the frame it starts at, which is what
    // registerRecordedVideoTake expects for the video that belongs to it. The start is read before
    // appending, because appending moves the end.
    static int32_t record(SessionHandle& window, int32_t frames)
    {
        EXPECT_TRUE(window.prepareRecording());
        // The samples are interleaved, so the buffer holds frames times channels values.
        const std::vector<float> take(static_cast<size_t>(frames) * window.fileManager().getChannelCount(), 0.25f);
        const int32_t start = window.fileManager().getEndFrame();
        window.fileManager().appendFloatFrames(take.data(), frames, true);
        return start;
    }

    // A camera take of seconds as the recorder leaves it: at the path the document names.
    static std::string cameraTake(SessionHandle& window, double seconds)
    {
        // Asking for a path uses up a number, so two calls in one window give two different files.
        const std::string path = window.newVideoTakePath();
        VideoStoreDouble::writeClip(path, 640, 360, seconds);
        return path;
    }

    std::unique_ptr<SessionHandle> openWav(const char* name, int rate, int frames)
    {
        writeTone(temp.file(name), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, rate, frames);
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(temp.file(name).string(), nullptr));
        return window;
    }

    // Asking for the store makes it when there is none, so a test that wants to see its absence
    // has to use videoEditList or videoBlocks. The environment must still have a maker, or this
    // would dereference null.
    static DocumentVideoStore& store(SessionHandle& window) { return *window.document().videoStore(); }
    static std::vector<Block> videoBlocks(SessionHandle& window)
    {
        // This does not make a store; a document without one yields an empty list.
        DataManager* list = window.document().videoEditList();
        return list ? list->table().blocks : std::vector<Block>();
    }

    std::string tempFolder(SessionHandle& window) const
    {
        // The folder may come with or without its closing slash, and the tests append file names
        // directly. It must not be empty, since back() is read.
        std::string folder = window.fileManager().getTempFolder();
        return folder.back() == '/' ? folder : folder + "/";
    }

    // A file that cannot be opened reads as an empty text, so a comparison with expected content
    // fails for a missing file too.
    static std::string readText(const fs::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // In the order of the calls; exports[0] is the first export of the test.
    std::vector<ExportCall> exports;
};

} // namespace

TEST_F(DocumentVideoTest, TheStoreIsMadeOnFirstRequestAtTheDocumentsRate)
{
    // The file's rate differs from the 44100 set for recording, so the rate found in the store can
    // only match if it comes from the document.
    auto window = openWav("a.wav", 48000, 4800);
    FileSessionImplementation& document = window->document();
    EXPECT_EQ(document.videoEditList(), nullptr) << "an audio document makes no store by itself";
    EXPECT_FALSE(document.hasVideoTrack());
    DocumentVideoStore* made = document.videoStore();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sampleRate(), 48000.0);
    EXPECT_EQ(document.videoStore(), made);
    EXPECT_EQ(document.videoDataManager(), &made->editList());
    EXPECT_EQ(document.videoEditList(), &made->editList());
    EXPECT_FALSE(document.hasVideoContent()) << "an empty store holds no video";

    // Without a maker there is no store: the getters give null, and a copy gives -1, the same
    // value as a copy that fails.
    environment.makeVideoStore = nullptr;
    auto without = std::make_unique<SessionHandle>(engine, environment, nullptr);
    EXPECT_EQ(without->document().videoStore(), nullptr);
    EXPECT_EQ(without->document().videoDataManager(), nullptr);
    EXPECT_EQ(without->document().copyOwnedVideo(QString::fromStdString(temp.file("any.mp4").string())), -1);
}

TEST_F(DocumentVideoTest, TheVideoSourceIsTheFirstBlockWithAFile)
{
    auto window = openWav("a.wav", 44100, 44100);
    FileSessionImplementation& document = window->document();
    QString path;
    QSize size;
    EXPECT_FALSE(document.videoSource(path, size)) << "no store";

    VideoStoreDouble::writeClip(temp.file("clip.mp4"), 640, 360, 1.0);
    const QString clip = QString::fromStdString(temp.file("clip.mp4").string());
    // This number is reserved without a file behind it, so the block that uses it is a gap.
    const int gap = store(*window).newFileNumber();
    const int file = store(*window).addFile(clip, false);
    ASSERT_GE(file, 0);
    EXPECT_FALSE(document.videoSource(path, size)) << "files but no blocks";

    DataManager::BlockIndexTable table(44100);
    // The gap comes first and has to be skipped. The second block starts at 1000 with offset
    // -1000, so the file plays from its frame 0 there.
    table.blocks = { { 0, gap, 0 }, { 1000, file, -1000 } };
    FileSessionImplementation::setVideoBlocks(store(*window).editList(), table);
    EXPECT_EQ(store(*window).editList().endFrame(), 44100);
    ASSERT_TRUE(document.videoSource(path, size));
    EXPECT_EQ(path, clip);
    EXPECT_EQ(size, QSize(640, 360));
}

TEST_F(DocumentVideoTest, PastedCopiesAreNumberedWithTheCameraTakes)
{
    VideoStoreDouble::writeClip(temp.file("clip.mov"), 320, 240, 1.0);
    VideoStoreDouble::writeClip(temp.file("bare"), 320, 240, 1.0);
    const QString mov = QString::fromStdString(temp.file("clip.mov").string());
    const QString bare = QString::fromStdString(temp.file("bare").string());
    const QString missing = QString::fromStdString(temp.file("gone.mp4").string());
    struct Case {
        const char* what;
        std::vector<QString> sources; // empty text: a camera take's path is asked for
        std::vector<QString> names; // expected file names, "" for a failed copy
    } cases[] = {
        { "suffix kept", { mov }, { "pastedVideo_1.mov" } },
        { "mp4 without suffix", { bare }, { "pastedVideo_1.mp4" } },
        { "a failed copy uses its number", { missing, mov }, { "", "pastedVideo_2.mov" } },
        { "after a camera take", { QString(), mov }, { "videoTake_1.mp4", "pastedVideo_2.mov" } },
    };
    for (const Case& c : cases) {
        // Each case gets a new document, so its numbering starts at 1 again.
        auto window = newRecording(100);
        for (size_t i = 0; i < c.sources.size(); ++i) {
            if (c.sources[i].isEmpty()) {
                EXPECT_EQ(QFileInfo(QString::fromStdString(window->newVideoTakePath())).fileName(), c.names[i])
                    << c.what;
                continue;
            }
            const int number = window->document().copyOwnedVideo(c.sources[i]);
            if (c.names[i].isEmpty()) {
                EXPECT_EQ(number, -1) << c.what;
                continue;
            }
            ASSERT_GE(number, 0) << c.what;
            const QString copy = store(*window).filePathOf(number);
            EXPECT_EQ(QFileInfo(copy).fileName(), c.names[i]) << c.what;
            // absolutePath gives no closing slash while tempFolder does, hence the added one.
            EXPECT_EQ(QFileInfo(copy).absolutePath().toStdString() + "/", tempFolder(*window)) << c.what;
            EXPECT_TRUE(QFileInfo::exists(copy)) << c.what;
            EXPECT_TRUE(store(*window).isTemporaryFile(number)) << c.what;
        }
    }
}

TEST_F(DocumentVideoTest, ImportedBlocksShareOneNumberPerSourceFile)
{
    auto source = newRecording(1000);
    VideoStoreDouble::writeClip(temp.file("outside.mp4"), 1280, 720, 1.0);
    VideoStoreDouble::writeClip(temp.file("owned.mp4"), 640, 360, 1.0);
    DocumentVideoStore& from = store(*source);
    const int owned = from.addFile(QString::fromStdString(temp.file("owned.mp4").string()), true);
    const int outside = from.addFile(QString::fromStdString(temp.file("outside.mp4").string()), false);
    const int empty = from.newFileNumber();
    DataManager::BlockIndexTable table(500);
    // The owned file occurs twice, to show that it is copied once, and the last block has a number
    // without a file. The table starts at 100, not 0, so the import has to shift it.
    table.blocks = { { 100, owned, 5 }, { 200, outside, 0 }, { 300, owned, 7 }, { 400, empty, 0 } };

    auto target = newRecording(1000);
    // Uses up number 1 in the target, so the imported copy becomes pastedVideo_2.
    target->newVideoTakePath();
    const DataManager::BlockIndexTable result = target->document().importVideoBlocks(table, from);
    ASSERT_EQ(result.blocks.size(), 4u);
    // All starts move back by 100, and the end goes from 500 to 400. The offsets grow by the same
    // 100 so that the frames within the file stay put: 100 + 5 was frame 105 and 0 + 105 still is;
    // 300 + 7 was 307 and 200 + 107 still is.
    EXPECT_EQ(result.endFrame, 400) << "rebased to start at 0";
    EXPECT_EQ(result.blocks[0].start, 0);
    EXPECT_EQ(result.blocks[0].offst, 105);
    EXPECT_EQ(result.blocks[2].offst, 107);
    EXPECT_EQ(result.blocks[0].filen, result.blocks[2].filen) << "one copy for both blocks";

    DocumentVideoStore& to = store(*target);
    // The copy and the outside file count; the number without a file does not.
    EXPECT_EQ(to.fileCount(), 2);
    EXPECT_EQ(QFileInfo(to.filePathOf(result.blocks[0].filen)).fileName(), QStringLiteral("pastedVideo_2.mp4"));
    EXPECT_TRUE(to.isTemporaryFile(result.blocks[0].filen));
    EXPECT_EQ(to.filePathOf(result.blocks[1].filen), from.filePathOf(outside)) << "outside files are referred to";
    EXPECT_FALSE(to.isTemporaryFile(result.blocks[1].filen));
    EXPECT_FALSE(to.hasFile(result.blocks[3].filen)) << "a number without a file stays without one";
    EXPECT_NE(result.blocks[3].filen, result.blocks[0].filen);
    EXPECT_NE(result.blocks[3].filen, result.blocks[1].filen);

    // A table without blocks has no first start to shift by and keeps its end.
    EXPECT_EQ(target->document().importVideoBlocks(DataManager::BlockIndexTable(77), from).endFrame, 77);
}

TEST_F(DocumentVideoTest, AFailedCopyRefersToTheSourceFile)
{
    auto source = newRecording(1000);
    VideoStoreDouble::writeClip(temp.file("owned.mp4"), 640, 360, 1.0);
    const int owned = store(*source).addFile(QString::fromStdString(temp.file("owned.mp4").string()), true);
    DataManager::BlockIndexTable table(100);
    table.blocks = { { 0, owned, 0 } };

    auto target = newRecording(1000);
    // The copy's name is taken by a folder with something in it.
    fs::create_directories(tempFolder(*target) + "pastedVideo_1.mp4/x");
    const DataManager::BlockIndexTable result = target->document().importVideoBlocks(table, store(*source));
    ASSERT_EQ(result.blocks.size(), 1u);
    EXPECT_EQ(store(*target).filePathOf(result.blocks[0].filen), store(*source).filePathOf(owned));
    // The file belongs to the source document. Marked as temporary here, it would be removed along
    // with the target's own files.
    EXPECT_FALSE(store(*target).isTemporaryFile(result.blocks[0].filen));
}

TEST_F(DocumentVideoTest, ACameraTakeJoinsTheVideoTrackWithUndo)
{
    auto window = newRecording(44100);
    const std::string take = cameraTake(*window, 1.0);
    EXPECT_FALSE(window->hasVideo());
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, take));
    EXPECT_TRUE(window->hasVideo());
    EXPECT_TRUE(window->document().hasVideoContent());
    const int file = videoBlocks(*window).at(0).filen;
    EXPECT_EQ(store(*window).filePathOf(file).toStdString(), take);
    EXPECT_TRUE(store(*window).isTemporaryFile(file));
    // The video's edit list reaches as far as the recorded audio, 44100 frames or one second.
    EXPECT_EQ(store(*window).editList().endFrame(), 44100);
    EXPECT_DOUBLE_EQ(window->videoDuration(), 1.0);

    const int32_t second = record(*window, 22050);
    // The second take is placed where its audio begins, at frame 44100. The duration becomes 66150
    // / 44100 = 1.5 seconds.
    ASSERT_TRUE(window->registerRecordedVideoTake(second, 0, cameraTake(*window, 0.5)));
    ASSERT_EQ(videoBlocks(*window).size(), 2u);
    EXPECT_EQ(videoBlocks(*window)[1].start, 44100);
    EXPECT_DOUBLE_EQ(window->videoDuration(), 1.5);

    window->undo();
    EXPECT_EQ(videoBlocks(*window).size(), 1u);
    window->redo();
    EXPECT_EQ(videoBlocks(*window).size(), 2u);

    // A take the store cannot play leaves the audio take and the video as they were.
    const int32_t third = record(*window, 100);
    // This is the third path asked for in this window, which is why the take below is named
    // videoTake_3.
    std::ofstream(window->newVideoTakePath()) << "broken";
    EXPECT_FALSE(window->registerRecordedVideoTake(third, 0, tempFolder(*window) + "videoTake_3.mp4"));
    EXPECT_EQ(window->fileManager().getEndFrame(), 44100 + 22050 + 100);
    EXPECT_EQ(videoBlocks(*window).size(), 2u);
}

TEST_F(DocumentVideoTest, TheWindowsHearOfATakeOnlyAfterTheStoreIsUnlocked)
{
    auto window = newRecording(4410);
    LockProbeView view;
    view.store = &window->fileManager();
    window->viewData().setViewListener(&view);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, cameraTake(*window, 0.1)));
    // The view is declared after the window and so is destroyed before it; it is taken off here so
    // that closing the window cannot notify a view that is gone.
    window->viewData().setViewListener(nullptr);
    // At least one notification has to arrive, or the flag for a locked store would stay false
    // without proving anything.
    EXPECT_GT(view.dataChanges, 0);
    EXPECT_TRUE(view.freeWhenNotified);
    EXPECT_FALSE(view.lockedWhenNotified) << "update threads reading the store would wait for the cycle";
}

TEST_F(DocumentVideoTest, OpeningAnotherFileDropsTheVideoAndItsTemporaryFiles)
{
    auto window = newRecording(44100);
    const std::string take = cameraTake(*window, 1.0);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, take));
    writeTone(temp.file("other.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 4410);
    ASSERT_TRUE(window->openFile(temp.file("other.wav").string(), nullptr));
    // Asked through the getter that does not make a store, so null shows that the old one is gone
    // and no new one took its place.
    EXPECT_EQ(window->document().videoEditList(), nullptr);
    EXPECT_FALSE(window->hasVideo());
    EXPECT_FALSE(fs::exists(take));
    EXPECT_EQ(window->document().history().size(), 0) << "the history referred to the video's edit list";
}

TEST_F(DocumentVideoTest, APasteBringsTheVideoAlongAsAnOwnCopy)
{
    auto source = newRecording(44100);
    const std::string take = cameraTake(*source, 1.0);
    ASSERT_TRUE(source->registerRecordedVideoTake(0, 0, take));
    // Half a second from the middle: 33075 - 11025 = 22050 frames.
    source->setSelection(FrameRange(11025, 33075));
    ASSERT_TRUE(source->copyFromFile(false, 0, 7));

    auto target = openWav("target.wav", 44100, 44100);
    // Fills the target's copy buffer from the source. The video file is copied into the target at
    // this point, before pasteAudio puts anything on the time line.
    ASSERT_TRUE(target->pasteEmbeddedSettings(*source, 7));
    const FileManagerCommands::DataCopyCommand* video = target->document().copyBuffer()->videoPart();
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->savedTable().blocks.size(), 1u);
    const Block pasted = video->savedTable().blocks[0];
    EXPECT_EQ(pasted.start, 0);
    // The copied piece starts at 0, so the offset alone carries the position in the file: frame
    // 11025, where the selection began.
    EXPECT_EQ(pasted.offst, 11025);
    const QString copy = store(*target).filePathOf(pasted.filen);
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("pastedVideo_1.mp4"));

    // With an empty selection the paste inserts at the cursor instead of replacing, so the target
    // grows by the full 22050 frames.
    target->setSelection(FrameRange());
    target->setPlaybackCursor(0, false);
    target->pasteAudio();
    EXPECT_EQ(target->fileManager().getEndFrame(), 44100 + 22050);
    ASSERT_FALSE(videoBlocks(*target).empty());
    EXPECT_EQ(videoBlocks(*target)[0].filen, pasted.filen);
    EXPECT_TRUE(target->document().hasVideoContent());

    // Closing the source removes its temporary files. The target must not depend on them, which is
    // the reason for pasting a copy.
    source.reset();
    EXPECT_FALSE(fs::exists(take)) << "the source's own take goes with it";
    EXPECT_TRUE(QFileInfo::exists(copy)) << "the pasted copy stays with the target";
}

TEST_F(DocumentVideoTest, AProjectKeepsItsVideoFilesAndEditList)
{
    auto window = newRecording(44100);
    const std::string take = cameraTake(*window, 1.0);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, take));
    VideoStoreDouble::writeClip(temp.file("outside.mp4"), 1280, 720, 1.0);
    const int outside = store(*window).addFile(QString::fromStdString(temp.file("outside.mp4").string()), false);
    DataManager::BlockIndexTable table(88200);
    // The take, file number 0, fills the first second. The outside file follows at 44100 and plays
    // from its own start, as 44100 - 44100 is 0.
    table.blocks = { { 0, 0, 0 }, { 44100, outside, -44100 } };
    FileSessionImplementation::setVideoBlocks(store(*window).editList(), table);

    const fs::path folder = temp.file("one.tqproj");
    // The last argument decides about outside files: false leaves them where they are, true (used
    // for the second project below) copies them into the project.
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    // The digit in the name is the file's number in the store: 0 for the take, 1 for the outside
    // file.
    const fs::path embedded = folder / "media/video/take_0.mp4";
    EXPECT_TRUE(fs::exists(embedded));
    EXPECT_FALSE(fs::exists(take)) << "the take moved out of the temp folder";
    // The store follows the file to its new place and stops treating it as temporary; otherwise
    // closing the document would delete it from the project.
    EXPECT_EQ(store(*window).filePathOf(0).toStdString(), embedded.string());
    EXPECT_FALSE(store(*window).isTemporaryFile(0));
    EXPECT_TRUE(fs::exists(temp.file("outside.mp4")));
    EXPECT_FALSE(fs::exists(folder / "media/video/source_1.mp4")) << "outside files are referred to";

    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false)) << "saving again moves nothing";
    window.reset();
    EXPECT_TRUE(fs::exists(embedded)) << "a project's take outlives the document";

    auto opened = std::make_unique<SessionHandle>(engine, environment, nullptr);
    ASSERT_TRUE(opened->openProject(folder.string(), nullptr));
    // The blocks compare equal including their file numbers, so saving and opening must not
    // renumber the files.
    EXPECT_EQ(videoBlocks(*opened), table.blocks);
    EXPECT_EQ(store(*opened).editList().endFrame(), 88200);
    EXPECT_EQ(store(*opened).filePathOf(0).toStdString(), fs::absolute(embedded).string());
    // Owned and temporary are separate: a project's take belongs to the document, but it is not
    // removed when the document closes.
    EXPECT_TRUE(store(*opened).isOwnedFile(0));
    EXPECT_FALSE(store(*opened).isTemporaryFile(0));
    EXPECT_EQ(store(*opened).filePathOf(outside).toStdString(), temp.file("outside.mp4").string());
    EXPECT_FALSE(store(*opened).isOwnedFile(outside));
    EXPECT_EQ(store(*opened).sampleRate(), 44100.0);
    QString path;
    QSize size;
    ASSERT_TRUE(opened->document().videoSource(path, size));
    EXPECT_EQ(size, QSize(640, 360));

    const fs::path copied = temp.file("two.tqproj");
    // The take already belongs to the first project, so it is copied to the second and not moved;
    // the first project has to stay complete.
    ASSERT_TRUE(opened->saveProject(copied.string(), nullptr, true));
    EXPECT_TRUE(fs::exists(copied / "media/video/take_0.mp4")) << "an embedded take is copied on";
    EXPECT_TRUE(fs::exists(embedded));
    EXPECT_TRUE(fs::exists(copied / "media/video/source_1.mp4"));
    EXPECT_EQ(store(*opened).filePathOf(outside).toStdString(), (copied / "media/video/source_1.mp4").string());
}

TEST_F(DocumentVideoTest, AnOwnedVideoThatCannotBeEmbeddedFailsTheSave)
{
    auto window = newRecording(44100);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, cameraTake(*window, 1.0)));
    const fs::path first = temp.file("first.tqproj");
    ASSERT_TRUE(window->saveProject(first.string(), nullptr, false));

    const fs::path second = temp.file("second.tqproj");
    // A folder with something in it stands where the take should go, so the take cannot be put
    // there.
    fs::create_directories(second / "media/video/take_0.mp4/blocked");
    EXPECT_FALSE(window->saveProject(second.string(), nullptr, false));
    // No project file is left that would name a video the folder does not hold, and the store
    // keeps pointing at the first project's file.
    EXPECT_FALSE(fs::exists(second / "project.xml"));
    EXPECT_EQ(store(*window).filePathOf(0).toStdString(), (first / "media/video/take_0.mp4").string());
    EXPECT_TRUE(fs::exists(first / "media/video/take_0.mp4"));
}

TEST_F(DocumentVideoTest, EmbeddedVideoEntriesOutsideTheProjectAreRefused)
{
    auto window = newRecording(44100);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, cameraTake(*window, 1.0)));
    const fs::path folder = temp.file("p.tqproj");
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    window.reset();
    // The file exists and is a clip the store double wrote itself, so a refusal is due to the path
    // and not to a missing or broken video.
    VideoStoreDouble::writeClip(temp.file("private.mp4"), 640, 360, 1.0);

    const std::string original = readText(folder / "project.xml");
    const std::string entry = "media/video/take_0.mp4";
    ASSERT_NE(original.find(entry), std::string::npos);
    // One path climbs out directly, one is absolute, and one starts inside the project: media/..
    // is the project folder, and the next .. leaves it.
    for (const std::string& hostile : { std::string("../private.mp4"), temp.file("private.mp4").string(),
             std::string("media/../../private.mp4") }) {
        // Each round starts from the saved text, so exactly one altered entry is tested at a time.
        std::string text = original;
        text.replace(text.find(entry), entry.size(), hostile);
        // The stream is a temporary and closes at the end of the statement, so the whole text is
        // on disk before the project is opened.
        std::ofstream(folder / "project.xml") << text;
        auto opened = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_FALSE(opened->openProject(folder.string(), nullptr)) << hostile;
    }
}

TEST_F(DocumentVideoTest, AVideoLongerThanItsAudioAndFilesCanFillIsRefused)
{
    auto window = newRecording(44100);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, cameraTake(*window, 1.0)));
    const fs::path folder = temp.file("p.tqproj");
    ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false));
    window.reset();
    // The unchanged project opens, so the refusal at the end comes from the edited number alone.
    auto saved = std::make_unique<SessionHandle>(engine, environment, nullptr);
    ASSERT_TRUE(saved->openProject(folder.string(), nullptr));
    saved.reset();

    std::string text = readText(folder / "project.xml");
    const size_t video = text.find("<VideoData>");
    ASSERT_NE(video, std::string::npos);
    // The search starts at the video element, so that an endFrame attribute earlier in the file is
    // left alone. The result points at the first digit after the quote.
    const size_t end = text.find("endFrame=\"", video) + std::string("endFrame=\"").size();
    // The largest signed 32-bit number, against one second of audio and one second of video, 44100
    // frames each.
    text.replace(end, text.find('"', end) - end, "2147483647");
    std::ofstream(folder / "project.xml") << text;
    auto opened = std::make_unique<SessionHandle>(engine, environment, nullptr);
    EXPECT_FALSE(opened->openProject(folder.string(), nullptr));
}

TEST_F(DocumentVideoTest, AVideoExportChoosesItsRangeAndAudioAndLeavesNoTemporaryFile)
{
    auto window = newRecording(44100);
    ASSERT_TRUE(window->registerRecordedVideoTake(0, 0, cameraTake(*window, 1.0)));
    const std::string target = temp.file("out.mp4").string();
    // Files of the user's beside the target keep their content.
    for (const char* suffix : { ".audio.wav", ".audio.flac" })
        std::ofstream(target + suffix) << "mine";

    // An empty range stands for the whole video, and no options at all means that audio is
    // included.
    ASSERT_TRUE(window->document().exportVideo(target, 640, 0, nullptr, nullptr, FrameRange(), 25.0));
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0].request.width, 640);
    EXPECT_EQ(exports[0].request.frameRate, 25.0);
    EXPECT_EQ(exports[0].blocks.endFrame, 44100);
    EXPECT_TRUE(exports[0].request.audioPath.endsWith(QStringLiteral(".flac")));
    // The audio file is there while the export runs and is removed once it is done.
    EXPECT_TRUE(exports[0].audioExisted);
    EXPECT_FALSE(QFileInfo::exists(exports[0].request.audioPath));

    Options::VideoExportOptions options;
    options.includeAudio = false;
    // The exported blocks are cut to the range and start at 0: 22050 - 11025 leaves 11025 frames,
    // and the offset of 11025 keeps the right part of the take.
    ASSERT_TRUE(window->document().exportVideo(target, 0, 0, nullptr, &options, FrameRange(11025, 22050), 0.0));
    EXPECT_TRUE(exports[1].request.audioPath.isEmpty());
    EXPECT_EQ(exports[1].blocks.endFrame, 11025);
    ASSERT_EQ(exports[1].blocks.blocks.size(), 1u);
    EXPECT_EQ(exports[1].blocks.blocks[0].offst, 11025);

    options.includeAudio = true;
    options.contentMode = 1;
    // In this content mode the playback speed is handed on with the request, and the audio is a
    // .wav file instead of a .flac one.
    engine.getOptions().playbackSpeed = 0.5;
    ASSERT_TRUE(window->document().exportVideo(target, 0, 0, nullptr, &options, FrameRange(), 0.0));
    EXPECT_TRUE(exports[2].request.audioPath.endsWith(QStringLiteral(".wav")));
    EXPECT_TRUE(exports[2].audioExisted);
    EXPECT_NEAR(exports[2].request.speed, 0.5, 0.01);
    engine.getOptions().playbackSpeed = 1.0;

    // The video ends at 44100, before the range begins. The export reports false without calling
    // the export function, so the list stays at three calls.
    EXPECT_FALSE(window->document().exportVideo(target, 0, 0, nullptr, nullptr, FrameRange(50000, 60000), 0.0))
        << "the range misses the video";
    EXPECT_EQ(exports.size(), 3u);
    // Three exports to this target have run by now, two of them with a temporary audio file, and
    // none may have used or removed these names.
    for (const char* suffix : { ".audio.wav", ".audio.flac" })
        EXPECT_EQ(readText(target + suffix), "mine");

    // A document without video has nothing to export and is refused in the same way, before the
    // export function is reached.
    auto audioOnly = openWav("plain.wav", 44100, 4410);
    EXPECT_FALSE(audioOnly->document().exportVideo(target, 0, 0, nullptr, nullptr, FrameRange(), 0.0));
    EXPECT_EQ(exports.size(), 3u);
}
