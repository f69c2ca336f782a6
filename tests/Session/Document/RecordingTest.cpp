/*
 * Feeds device bytes to the session engine by hand and checks what the document holds once the
 * take ends. A test starts a recording, pushes PCM bytes into the recorder, ticks the engine and
 * sends the record command, which ends the take. The number of pushed bytes alone sets the
 * expected length. The last test makes the temp folder unusable and expects recording not to
 * start.
 */
#include "SessionFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Session/Document/FileSessionImplementation.h"

#include <vector>

namespace {

constexpr int rate = 48000;

// Clamps only the end: from 8 with count 5 in 10 bytes yields 2 bytes. The caller must keep from
// within the size.
std::vector<char> slice(const std::vector<char>& bytes, size_t from, size_t count)
{
    return std::vector<char>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, bytes.size())));
}

} // namespace

TEST_F(SessionTest, RecordsThreeSecondsIntoANewDocument)
{
    SessionHandle* window = startStereoRecording(rate);
    ASSERT_NE(window, nullptr);
    ViewDouble& view = views[0];
    EXPECT_TRUE(window->fileManager().hasRecordingFile());

    const std::vector<char> take = deviceToneBytes(Bits16, 2, 3 * rate, rate);
    // Three seconds of 16-bit stereo at 48000 Hz are 576000 bytes, so each part has 192000, a
    // whole number of 4-byte frames.
    const size_t second = take.size() / 3;
    for (int part = 0; part < 3; ++part) {
        audio->recorder->pushFromAudioThread(slice(take, part * second, second), 1920);
        engine.tick((part + 1) * 1'000'000'000LL);
    }
    engine.onRecordCommand();

    EXPECT_TRUE(engine.isIdle());
    EXPECT_EQ(window->endFrame(), 3 * rate);
    EXPECT_EQ(window->sampleRate(), rate);
    EXPECT_EQ(window->document().history().size(), 1) << "the take is one record command";
    EXPECT_TRUE(window->isModified());
    window->setSessionName(QStringLiteral("take"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("take *"));
    EXPECT_EQ(view.modifiedChanges, 1);
    std::vector<float> frames(2 * 100);
    window->fileManager().readFrames(frames.data(), rate, 100, false, false);
    const std::vector<char> expected = deviceToneBytes(Bits16, 2, rate + 100, rate);
    int16_t sample = 0;
    // A frame takes 4 bytes, so this offset is the first channel of frame rate + 10. The read
    // above began at frame rate with two floats per frame, which puts the same sample at
    // frames[20].
    std::memcpy(&sample, expected.data() + 4 * (rate + 10), 2);
    EXPECT_NEAR(frames[20], sample / 32768.0f, 1e-4f);

    // The analysis reads the take as the store holds it.
    std::vector<float> analysed(2 * 100);
    window->document().analysisSource().read(analysed.data(), rate, 100, false, false);
    EXPECT_EQ(analysed, frames);
    std::vector<float> mono(100);
    window->document().analysisSource().read(mono.data(), 3 * rate - 100, 100, true, false);
    std::vector<float> storedMono(100);
    window->fileManager().readFrames(storedMono.data(), 3 * rate - 100, 100, true, false);
    EXPECT_EQ(mono, storedMono);

    window->undo();
    EXPECT_EQ(window->endFrame(), 0);
    window->redo();
    EXPECT_EQ(window->endFrame(), 3 * rate);
}

TEST_F(SessionTest, DocumentOfTheStartupRecordingNeverCountsAsModified)
{
    engine.getDeviceOptions().inputSamplingRate2 = rate;
    // The length check below expects exactly 4800 frames, so no silence may follow the take.
    engine.getOptions().insertSilenceAfterTake = 0.0;
    engine.startRecording();
    SessionHandle* window = active();
    ASSERT_NE(window, nullptr);
    window->document().setNeverModified(true);
    audio->recorder->pushFromAudioThread(deviceToneBytes(Bits16, 1, rate / 10, rate), 960);
    engine.tick(1'000'000'000LL);
    engine.onRecordCommand();
    EXPECT_EQ(window->endFrame(), rate / 10);
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(window->windowTitle().endsWith(" *"));
}

TEST_F(SessionTest, RecordingNeedsATempFile)
{
    SessionHandle* window = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
    ASSERT_NE(window, nullptr);
    // The store's temp folder is gone and cannot be made again: a plain file stands there.
    const std::string folder = window->fileManager().getTempFolder();
    // The folder has to go first, since a file cannot be written at a path that a directory
    // occupies.
    std::filesystem::remove_all(temp.file("work"));
    TestSupport::writeFile(temp.file("work"), "not a folder");
    EXPECT_FALSE(window->prepareRecording()) << folder;
    engine.startRecording();
    EXPECT_FALSE(engine.isRecording());
}
