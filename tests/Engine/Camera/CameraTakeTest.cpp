// Camera takes beside the audio: the recording state starts the shared camera's take with the
// selected camera, ends it when the recording stops and hands its file to the document with the
// take; what the user is told when the camera fails, and that the audio is kept in every case.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Camera/CameraDouble.h"
#include "Core/Log/WarningPresenter.h"
#include "Engine/Camera/LivePreview.h"
#include "EngineFixture.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Video/VideoOptions.h"
#include "TestSupport/TempDir.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Device input rate in Hz. The expected lengths derive from it: half a second is rate / 2 = 24000
// frames.
constexpr int rate = 48000;

// A document that names its camera files in its temp folder and tells which takes it was given.
class CameraDocument : public DocumentDouble {
public:
    using DocumentDouble::DocumentDouble;

    // The counter is raised before it is used, so a document's first file is videoTake_1.mp4 and
    // its second videoTake_2.mp4. It counts per document, while the folder is the one shared by
    // the factory's documents, so a later document starts again at 1.
    std::string newVideoTakePath() override
    {
        return folder + "/videoTake_" + std::to_string(++videoFiles) + ".mp4";
    }
    // Logs the call and registers the audio before it looks at the video, so the audio take is in
    // the document whatever becomes of the camera file. An empty path stands for a take without
    // video and counts as success. Otherwise the result tells whether the video could be used, and
    // false is what leads the engine to its warning.
    bool registerRecordedVideoTake(int32_t startFrame, int32_t gap, const std::string& videoPath) override
    {
        registered.push_back({ startFrame, videoPath });
        registerRecordedTake(startFrame, gap);
        if (videoPath.empty())
            return true;
        // With videoOpens false a file that exists is still refused, which plays the part of a
        // take that cannot be read.
        const bool opened = videoOpens && std::filesystem::exists(videoPath);
        // A later take that fails to open does not undo the video of an earlier one.
        video = video || opened;
        return opened;
    }
    // Fills in only what the document lacks. A rotation outside -360 to 360 and a negative
    // mirroring mean "not set": 1000.0 and -1 become 90.0 and 1 with the fixture's options, while
    // 180.0 and 0 stay as they are.
    void applyDefaultVideoOrientation(double degrees, bool mirrored) override
    {
        if (rotation > 360.0 || rotation < -360.0)
            rotation = degrees;
        if (mirroring < 0)
            mirroring = mirrored ? 1 : 0;
    }

    // What one registration call passed in. The gap is not kept, and videoPath is empty for a take
    // without video.
    struct Take {
        int32_t startFrame;
        std::string videoPath;
    };
    // Filled in by the factory after construction; newVideoTakePath builds on it.
    std::string folder;
    int videoFiles = 0;
    bool videoOpens = true;
    // In call order, so index 1 is the second take of this document.
    std::vector<Take> registered;
};

// Makes the engine's sessions as CameraDocuments and remembers them. The document() cast in the
// fixture relies on every session coming from here.
class CameraDocumentFactory : public FileSessionFactory {
public:
    explicit CameraDocumentFactory(AppEngine& engine)
        : m_engine(engine)
    {
    }
    // A session made from another one is a further window on the same document and takes over its
    // id; without one a new id is drawn, starting at 100. The window number is new in both cases.
    std::unique_ptr<FileSession> createSession(FileSession* other) override
    {
        const int64_t document = other ? other->documentId() : m_nextDocument++;
        auto made = std::make_unique<CameraDocument>(m_nextWindow++, document, m_engine, temp.path().string());
        made->folder = temp.path().string();
        made->liveView = liveView;
        // The returned pointer passes ownership to the caller, so these entries do not keep a
        // document alive.
        documents.push_back(made.get());
        return made;
    }

    TestSupport::TempDir temp;
    // Copied into each document as it is made; setting it later does not reach documents that
    // exist already.
    LiveVideoView* liveView = nullptr;
    std::vector<CameraDocument*> documents;

private:
    AppEngine& m_engine;
    int m_nextWindow = 1;
    int64_t m_nextDocument = 100;
};

// Is the installed presenter for as long as it lives and collects the texts instead of showing
// them. The destructor installs null so that no dangling presenter stays behind for the next test.
struct Warnings : WarningPresenter {
    Warnings() { install(this); }
    ~Warnings() override { install(nullptr); }
    void presentWarning(const QString&, const QString& text) override { texts.push_back(text.toStdString()); }
    std::vector<std::string> texts;
};

// Runs a real AppEngine on doubles for documents, audio and camera. The engine side owns the
// doubles; the fixture keeps plain pointers to them, which are taken before ownership moves away.
class CameraTakeTest : public ::testing::Test {
protected:
    // The order matters: the view is set before the engine gets the factory, because documents
    // copy it when they are made, and the camera maker can be set only once createImplementation
    // has run.
    void SetUp() override
    {
        auto factory = std::make_unique<CameraDocumentFactory>(engine);
        documents = factory.get();
        documents->liveView = &view;
        auto made = std::make_unique<FakeAudioFactory>(false);
        audio = made.get();
        engine.createImplementation(std::move(factory), std::move(made));
        // Runs when the engine first needs a camera, so the member stays null until then. The
        // local variable hides the member of the same name, hence this->camera.
        engine.implementation()->livePreview().setCameraMaker([this] {
            auto camera = std::make_unique<CameraDouble>();
            this->camera = camera.get();
            // Leaves a small real file at the take's path, since registerRecordedVideoTake checks
            // that the file exists.
            camera->writeTake = [](const std::string& path) { std::ofstream(path) << "clip"; };
            return camera;
        });
        engine.getDeviceOptions().inputSamplingRate2 = rate;
        engine.getDeviceOptions().inputBitDepthType = Bits16;
        engine.getDeviceOptions().inputChannelFormat3 = Mono;
        Options::KalventGraphOptions& options = engine.getOptions();
        options.useVideo = true;
        options.autoShowVideoOnRecord = true;
        // Hidden at the start, so a visible view later proves that the take showed it.
        options.windowLayout.setVideoViewVisible(false);
        listTestCamera();
        options.videoOptions().rotationAngle = 90.0;
        options.videoOptions().mirrorCameraRecordings = true;
    }
    // Replaces the whole device list by one selected camera with two formats: index 0 is 640 x 480
    // at 30, index 1 is 1280 x 720 at 25. It also brings the camera back after a case that emptied
    // the list.
    void listTestCamera()
    {
        Options::VideoOptions& video = engine.getOptions().videoOptions();
        Options::VideoOptions::CaptureDevice device("Test camera");
        device.formats = { { 640, 480, 30.0, 0 }, { 1280, 720, 25.0, 0 } };
        video.devices = { device };
        video.current = "Test camera";
    }
    // A failed ASSERT leaves the test body in the middle of a recording; this still runs and stops
    // it before the engine is destroyed.
    void TearDown() override
    {
        if (!engine.isIdle())
            engine.stopRecordingAndPlayback(false);
    }

    CameraDocument* document() { return static_cast<CameraDocument*>(engine.getActiveSession()); }
    // Asks for the recorder so that the maker runs, which lets a test set the double's results
    // before the recording starts.
    CameraDouble& madeCamera()
    {
        engine.getCameraRecorder();
        return *camera;
    }
    bool videoViewVisible()
    {
        return (engine.getOptions().windowLayout.windowVisibility & Options::WindowLayout::VideoViewBit) != 0;
    }
    // Half a second of tone into the running take.
    void recordSome()
    {
        // The tone is mono and 16 bits deep like the device options in SetUp. One call adds rate /
        // 2 = 24000 frames, the length the tests expect at the end of a take.
        audio->recorder->pushFromAudioThread(deviceToneBytes(Bits16, 1, rate / 2, rate), 960);
        engine.tick(500'000'000);
    }

    AppEngine engine { false, true };
    CameraDocumentFactory* documents = nullptr;
    FakeAudioFactory* audio = nullptr;
    CameraDouble* camera = nullptr;
    LiveViewDouble view;
    Warnings warnings;
};

// Follows one take from start to stop: first the state while it runs, then what the document
// received and what was released.
TEST_F(CameraTakeTest, ATakeWithVideoRegistersTheCameraFileWithTheAudio)
{
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    CameraDocument* doc = document();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->takeRunning);
    EXPECT_EQ(camera->deviceId, "Test camera");
    EXPECT_EQ(camera->width, 640);
    EXPECT_EQ(camera->height, 480);
    EXPECT_DOUBLE_EQ(camera->frameRate, 30.0);
    EXPECT_EQ(camera->takePath, doc->folder + "/videoTake_1.mp4");
    EXPECT_TRUE(videoViewVisible()) << "the hidden video view is shown for the take";
    EXPECT_EQ(view.source, camera) << "the view shows the camera during the take";
    EXPECT_DOUBLE_EQ(view.rotation, 90.0) << "the options' default orientation";
    EXPECT_TRUE(view.mirrored);
    EXPECT_DOUBLE_EQ(doc->rotation, 90.0) << "the document takes the default orientation it lacked";
    EXPECT_EQ(doc->mirroring, 1);

    recordSome();
    // The record command ends a running recording, so the same command serves for start and stop.
    engine.onRecordCommand();

    EXPECT_TRUE(engine.isIdle());
    EXPECT_FALSE(camera->takeRunning);
    // The counterpart is TheRequestedSharedCameraOutlivesTheTake, where an open request makes this
    // flag true.
    EXPECT_FALSE(camera->keptCamera) << "nobody wants the camera after the take";
    ASSERT_EQ(doc->registered.size(), 1u);
    EXPECT_EQ(doc->registered[0].startFrame, 0);
    EXPECT_EQ(doc->registered[0].videoPath, doc->folder + "/videoTake_1.mp4");
    EXPECT_EQ(doc->endFrame(), rate / 2);
    EXPECT_EQ(doc->history.size(), 1) << "the take is one record command";
    EXPECT_EQ(view.source, nullptr) << "the live source ends with the take";
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_TRUE(videoViewVisible()) << "a take with video keeps its view";
}

// Every case records the same half second and differs only in how the camera side fails. Each gets
// a new document, so its takes and history start empty, while the engine, the camera double and
// the warnings carry over and are reset at the top of the loop.
TEST_F(CameraTakeTest, FailuresKeepTheAudioAndWarnOnce)
{
    struct Case {
        const char* name;
        bool cameraListed;
        bool cameraStarts;
        std::string cameraError;
        bool videoOpens;
        // Only the beginning of the expected text; the sentence about the saved audio is checked
        // separately.
        std::string warning;
        // True if the document is handed a file path at all. An unreadable take was written and is
        // handed over, and only then refused by the document; a camera that did not start has no
        // path to give.
        bool registersFile;
    };
    const std::string notStarted = "The video recording could not be started: ";
    // A reason given by the camera is added to the warning with a full stop after it; an empty
    // reason gives the general sentence instead, as the "camera silent" case shows.
    const Case cases[] = {
        { "no camera", false, true, "", true, notStarted + "no camera is available.", false },
        { "camera busy", true, false, "the camera 'Test camera' could not be started: busy", true,
            notStarted + "the camera 'Test camera' could not be started: busy.", false },
        { "camera silent", true, false, "", true, notStarted + "the camera could not be started.", false },
        { "take unreadable", true, true, "", false, "The camera take could not be saved, so no video was added.",
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.texts.clear();
        engine.getOptions().windowLayout.setVideoViewVisible(false);
        Options::VideoOptions& video = engine.getOptions().videoOptions();
        if (c.cameraListed) {
            listTestCamera();
        } else {
            // The state lists the machine's cameras when none is listed.
            video.enumerateDevices();
            // On a machine with a real camera this case cannot be set up, so it is skipped there.
            if (!video.devices.empty())
                continue;
        }
        // Both results are set in each case, so nothing is left over from the case before.
        CameraDouble& cam = madeCamera();
        cam.startResult = c.cameraStarts;
        cam.startError = c.cameraError;
        CameraDocument* doc = static_cast<CameraDocument*>(engine.createSession(true, nullptr, nullptr));
        doc->videoOpens = c.videoOpens;

        engine.startRecording();
        ASSERT_TRUE(engine.isRecording()) << "the audio records without the camera";
        ASSERT_EQ(document(), doc);
        recordSome();
        engine.onRecordCommand();

        EXPECT_EQ(doc->endFrame(), rate / 2) << "the audio take is kept";
        EXPECT_EQ(doc->history.size(), 1);
        ASSERT_EQ(doc->registered.size(), 1u);
        EXPECT_EQ(doc->registered[0].videoPath.empty(), !c.registersFile);
        ASSERT_EQ(warnings.texts.size(), 1u) << "exactly one warning";
        // rfind with position 0 finds the text only at the very start, so this is a "begins with"
        // test.
        EXPECT_EQ(warnings.texts[0].rfind(c.warning, 0), 0u) << warnings.texts[0];
        EXPECT_NE(warnings.texts[0].find("Your audio recording was saved."), std::string::npos);
        EXPECT_FALSE(videoViewVisible()) << "no video view is left shown for a take without video";
    }
}

// With useVideo off the take is registered with an empty path and the camera, the warnings and the
// document's orientation stay untouched.
TEST_F(CameraTakeTest, AudioOnlyTakesLeaveTheCameraAlone)
{
    engine.getOptions().useVideo = false;
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    recordSome();
    engine.onRecordCommand();
    CameraDocument* doc = document();
    ASSERT_EQ(doc->registered.size(), 1u);
    EXPECT_TRUE(doc->registered[0].videoPath.empty());
    // Both are fine: no camera was made, or one was made but started no take.
    EXPECT_TRUE(camera == nullptr || camera->takesStarted == 0);
    EXPECT_TRUE(warnings.texts.empty());
    // Above 360 is the "not set" range; applyDefaultVideoOrientation would have turned it into 90.
    EXPECT_GT(doc->rotation, 360.0) << "a document without video gets no orientation (it would count as modified)";
    EXPECT_LT(doc->mirroring, 0);
}

// The audio recorder refuses to start after the camera take has begun, as takesStarted shows, so
// the engine has to take the camera's part back, including its file and the video view.
TEST_F(CameraTakeTest, ARecorderThatDoesNotStartEndsTheCameraTakeAndRemovesItsFile)
{
    ASSERT_NE(audio->recorder, nullptr);
    audio->recorder->startResult = false;
    CameraDouble& cam = madeCamera();

    engine.startRecording();

    EXPECT_FALSE(engine.isRecording());
    EXPECT_EQ(cam.takesStarted, 1);
    EXPECT_FALSE(cam.takeRunning) << "no camera take outlives a recording that did not start";
    EXPECT_FALSE(std::filesystem::exists(cam.takePath)) << "the orphaned camera file is removed";
    EXPECT_FALSE(videoViewVisible());
}

// A running take cannot change its picture size, so the engine closes it with the first file and
// goes on in a second one. The two takes lie end to end in the same document.
TEST_F(CameraTakeTest, ChangingTheCameraFormatDuringATakeCommitsItAndStartsANewOne)
{
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    CameraDocument* doc = document();
    recordSome();
    // The options are changed first and the engine is told afterwards, so that the new take starts
    // with index 1, 1280 x 720 at 25.
    engine.getOptions().videoOptions().currentDevice()->setFormatIndex(1);

    engine.onCameraSettingsChanged();

    ASSERT_TRUE(engine.isRecording()) << "recording goes on with the new format";
    ASSERT_EQ(doc->registered.size(), 1u) << "the first take is committed";
    EXPECT_EQ(doc->registered[0].videoPath, doc->folder + "/videoTake_1.mp4");
    EXPECT_TRUE(camera->takeRunning);
    EXPECT_EQ(camera->width, 1280);
    EXPECT_EQ(camera->height, 720);
    EXPECT_DOUBLE_EQ(camera->frameRate, 25.0);
    EXPECT_EQ(camera->takePath, doc->folder + "/videoTake_2.mp4");
    recordSome();
    engine.onRecordCommand();
    ASSERT_EQ(doc->registered.size(), 2u);
    // The second take begins at frame 24000, right where the first half second ended.
    EXPECT_EQ(doc->registered[1].startFrame, rate / 2);
    EXPECT_EQ(doc->registered[1].videoPath, doc->folder + "/videoTake_2.mp4");
    EXPECT_TRUE(warnings.texts.empty());
}

// A request for the shared camera and a take are two separate reasons to keep the camera open;
// ending one must not end the other.
TEST_F(CameraTakeTest, TheRequestedSharedCameraOutlivesTheTake)
{
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    engine.setSharedCameraRequested(true);
    engine.setSharedCameraRequested(false);
    EXPECT_TRUE(camera->takeRunning) << "withdrawing the request leaves the take running";
    // Asked for again so that a request is open when the take ends.
    engine.setSharedCameraRequested(true);
    recordSome();
    engine.onRecordCommand();
    EXPECT_TRUE(camera->keptCamera) << "the settings page still shows the camera";
    EXPECT_TRUE(camera->open);
    engine.setSharedCameraRequested(false);
}

} // namespace
