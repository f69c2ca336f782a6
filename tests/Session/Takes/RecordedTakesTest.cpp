#include "SessionFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFileInfo>

namespace {

class RecordedTakesTest : public SessionTest {
protected:
    RecordedTakesTest()
    {
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = 44100;
        options.inputBitDepthType = Bits16;
        options.inputChannelFormat3 = Mono;
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        window->createNewFile();
        window->setSampleRate(static_cast<int>(window->fileManager().getSampleRate()));
    }

    // Records frames of a quarter-scale signal, as the recording state appends them.
    int32_t record(int32_t frames)
    {
        EXPECT_TRUE(window->prepareRecording());
        const int channels = window->fileManager().getChannelCount();
        const std::vector<float> take(static_cast<size_t>(frames) * channels, 0.25f);
        const int32_t start = window->fileManager().getEndFrame();
        window->fileManager().appendFloatFrames(take.data(), frames, true);
        return start;
    }

    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST_F(RecordedTakesTest, SilenceFollowsTheTakeAndTheCursorStaysAtItsEnd)
{
    ASSERT_EQ(window->fileManager().getSampleRate(), 44100u);
    engine.getOptions().insertSilenceAfterTake = 0.5;
    EXPECT_TRUE(window->hasVideoOrNoAudio()) << "no audio files yet";
    const int32_t start = record(44100);
    EXPECT_FALSE(window->hasVideoOrNoAudio());

    ASSERT_TRUE(window->registerRecordedVideoTake(start, {}));
    EXPECT_EQ(window->fileManager().getEndFrame(), 44100 + 22050);
    EXPECT_EQ(window->playbackCursor(), 44100);
    EXPECT_GE(window->viewRange().end, 44100 + 22050);
    std::vector<float> tail(100);
    window->fileManager().readFrames(tail.data(), 44100 + 22050 - 100, 100, true, false);
    EXPECT_EQ(tail, std::vector<float>(100, 0.0f));
    EXPECT_EQ(window->document().history().size(), 1) << "take and silence are one command";

    window->undo();
    EXPECT_EQ(window->fileManager().getEndFrame(), 0);
    window->redo();
    EXPECT_EQ(window->fileManager().getEndFrame(), 44100 + 22050);
}

TEST_F(RecordedTakesTest, ACameraTakeThatCannotPlayStillKeepsTheAudio)
{
    engine.getOptions().insertSilenceAfterTake = 0.0;
    const int32_t start = record(4410);
    EXPECT_FALSE(window->registerRecordedVideoTake(start, temp.file("videoTake_1.mp4").string()));
    EXPECT_EQ(window->fileManager().getEndFrame(), 4410);
    EXPECT_EQ(window->document().history().size(), 1);
    EXPECT_FALSE(window->hasVideo());
    EXPECT_EQ(window->videoDuration(), 0.0);
}

TEST_F(RecordedTakesTest, CameraTakesAreNumberedInTheStoresTempFolder)
{
    const QFileInfo first(QString::fromStdString(window->newVideoTakePath()));
    const QFileInfo second(QString::fromStdString(window->newVideoTakePath()));
    EXPECT_EQ(first.fileName(), QStringLiteral("videoTake_1.mp4"));
    EXPECT_EQ(second.fileName(), QStringLiteral("videoTake_2.mp4"));
    EXPECT_EQ(first.absolutePath(), second.absolutePath());
    EXPECT_TRUE(first.absolutePath().startsWith(QString::fromStdString(environment.tempFolder)))
        << first.absolutePath().toStdString();
    EXPECT_TRUE(QFileInfo(first.absolutePath()).isDir());
}
