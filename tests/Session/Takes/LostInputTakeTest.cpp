// A take whose input stream ends by itself (its device or sound server failed) stops as Stop
// would, with every block that arrived and nothing more, tells the user once why, and a later take
// records again.
#include "SessionFixture.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/WavFixture.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr int rate = 48000;
// 16-bit stereo.
constexpr int frameBytes = 4;
constexpr size_t blockBytes = 1920;
// The take's frames handed over before the failure, in a first tick and after it.
constexpr int firstFrames = rate / 2;
constexpr int laterFrames = rate / 4;
const QString lostInputText = QStringLiteral("Recording stopped: the input device or its sound server stopped working");

class LostInputTake : public SessionTest {
protected:
    LostInputTake() { Logger::getInstance()->open(QString::fromStdString(logPath.string()), Logger::Message, true); }
    ~LostInputTake() override { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }

    std::string logText() const
    {
        Logger::getInstance()->flush();
        return TestSupport::readFile(logPath);
    }

    // The source's frames [from, from + frames) as the device gives them.
    std::vector<char> part(int from, int frames) const
    {
        return std::vector<char>(source.begin() + static_cast<std::ptrdiff_t>(from) * frameBytes,
            source.begin() + static_cast<std::ptrdiff_t>(from + frames) * frameBytes);
    }

    // Frames of the document from the frame on that differ from the source's first frames.
    int differingFrames(SessionHandle& window, int from, int frames) const
    {
        std::vector<float> samples(2 * static_cast<size_t>(frames));
        window.fileManager().readFrames(samples.data(), from, frames, false, false);
        int differing = 0;
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < 2; ++channel) {
                int16_t expected = 0;
                std::memcpy(&expected, source.data() + static_cast<size_t>(frame) * frameBytes + 2 * channel, 2);
                if (samples[2 * static_cast<size_t>(frame) + channel] != expected / 32768.0f) {
                    ++differing;
                    break;
                }
            }
        }
        return differing;
    }

    std::filesystem::path logPath = temp.file("take.log");
    const std::vector<char> source = deviceToneBytes(Bits16, 2, firstFrames + laterFrames, rate);
};

// What ends the take once the stream has failed: the next tick, or a stop that comes first (the
// user's, or a device rescan's).
enum class Ending { Tick, StopFirst };

class LostInputTakeEnding : public LostInputTake, public testing::WithParamInterface<Ending> { };

TEST_P(LostInputTakeEnding, StopsWithEveryBlockThatArrivedSaysWhyOnceAndRecordsAgain)
{
    SessionHandle* window = startStereoRecording(rate);
    ASSERT_NE(window, nullptr);
    audio->recorder->pushFromAudioThread(part(0, firstFrames), blockBytes);
    engine.tick(1'000'000'000LL);
    ASSERT_TRUE(engine.isRecording());
    ASSERT_EQ(window->endFrame(), firstFrames);

    // Blocks still queued when the stream fails belong to the take.
    audio->recorder->pushFromAudioThread(part(firstFrames, laterFrames), blockBytes);
    audio->recorder->failFromAudioThread();
    if (GetParam() == Ending::Tick)
        engine.tick(1'100'000'000LL);
    else
        engine.stopRecordingAndPlayback(false);
    EXPECT_FALSE(engine.isRecording());
    EXPECT_TRUE(engine.isIdle());
    EXPECT_TRUE(warnings.texts.isEmpty()) << "the box comes once the stop has run its course";
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts, QStringList { lostInputText });
    ASSERT_EQ(window->endFrame(), firstFrames + laterFrames);
    EXPECT_EQ(differingFrames(*window, 0, firstFrames + laterFrames), 0);
    EXPECT_EQ(window->document().history().size(), 1) << "the take is one record command";
    const std::string takePath = window->fileManager().recordingEntry().path;
    EXPECT_EQ(TestSupport::readSound(takePath).samples.size(), 2u * (firstFrames + laterFrames));
    const std::string log = logText();
    EXPECT_NE(log.find("the input stream ended by itself"), std::string::npos) << log;
    EXPECT_EQ(log.find("input bytes were lost"), std::string::npos) << log;

    engine.tick(1'200'000'000LL);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts.size(), 1) << "told once";

    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    audio->recorder->pushFromAudioThread(part(0, firstFrames), blockBytes);
    engine.tick(2'000'000'000LL);
    engine.onRecordCommand();
    ASSERT_EQ(window->endFrame(), 2 * firstFrames + laterFrames);
    EXPECT_EQ(differingFrames(*window, firstFrames + laterFrames, firstFrames), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts.size(), 1) << "a take the user stops says nothing";
}

TEST_F(LostInputTake, AStreamThatFailsBeforeItsFirstBlockLeavesNoTakeAndSaysWhy)
{
    SessionHandle* window = startStereoRecording(rate);
    ASSERT_NE(window, nullptr);
    audio->recorder->failFromAudioThread();
    engine.tick(1'000'000'000LL);
    EXPECT_TRUE(engine.isIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts, QStringList { lostInputText });
    EXPECT_EQ(window->endFrame(), 0);
    EXPECT_EQ(window->document().history().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, LostInputTakeEnding, testing::Values(Ending::Tick, Ending::StopFirst),
    [](const testing::TestParamInfo<Ending>& info) {
        return std::string(info.param == Ending::Tick ? "Tick" : "StopFirst");
    });

} // namespace
