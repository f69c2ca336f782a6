/*
 * Asks windows opened on real files whether saving them takes a project, how long they last and
 * which video rotation they hold. The windows are built straight from the fixture's engine and
 * environment and are owned by the test, so they close when their pointers go. The project answer
 * depends on the file's suffix and on what the document has gained since it was opened.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <sndfile.h>

namespace {

using TestSupport::SampleFormat;

class WindowQueriesTest : public SessionTest {
protected:
    std::unique_ptr<SessionHandle> openAt(const std::filesystem::path& path)
    {
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(path.string(), nullptr)) << path;
        return window;
    }
};

} // namespace

TEST_F(WindowQueriesTest, OnlyWavAndFlacFilesSaveWithoutAProject)
{
    // The upper-case suffix shows that the query does not depend on case.
    const auto wav = temp.file("VOICE.WAV");
    TestSupport::writeWav(wav, TestSupport::sine(440.0, 8000, 8000, 0.5), 1, 8000, SampleFormat::Pcm16);
    const auto flac = temp.file("voice.flac");
    writeTone(flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 8000, 8000);
    const std::unique_ptr<SessionHandle> wavWindow = openAt(wav);
    const auto mp3 = temp.file("voice.mp3");
    // The MP3 is written by the program itself, so the loop below has a real file of that kind to
    // open.
    ASSERT_TRUE(wavWindow->saveFileAs(mp3.string(), nullptr, nullptr, FrameRange()));

    struct Case {
        std::filesystem::path path;
        bool needsProject;
    };
    for (const Case& c : { Case { wav, false }, Case { flac, false }, Case { mp3, true } }) {
        const std::unique_ptr<SessionHandle> window = openAt(c.path);
        EXPECT_FALSE(window->isModified()) << c.path;
        EXPECT_EQ(window->needsProjectToSave(), c.needsProject) << c.path;
        // 0.06 s is 480 frames at 8 kHz, which leaves room for the padding an MP3 encoder adds
        // around the 8000 frames.
        EXPECT_NEAR(window->durationSeconds(), 1.0, 0.06) << c.path;
    }

    auto empty = std::make_unique<SessionHandle>(engine, environment, nullptr);
    empty->createNewFile();
    EXPECT_FALSE(empty->needsProjectToSave()) << "no suffix";
    EXPECT_EQ(empty->durationSeconds(), 0.0);

    // A second track with audio and an earlier project need one too.
    const std::unique_ptr<SessionHandle> withTake = openAt(wav);
    ASSERT_TRUE(withTake->addTake(flac.string(), nullptr));
    EXPECT_TRUE(withTake->secondTrackHasAudio());
    EXPECT_TRUE(withTake->needsProjectToSave());
    ASSERT_TRUE(wavWindow->saveProject(temp.file("p.tqproj").string(), nullptr, false));
    EXPECT_TRUE(wavWindow->isProject());
    EXPECT_TRUE(wavWindow->needsProjectToSave());
}

TEST_F(WindowQueriesTest, ARotationBeyondAFullTurnCountsAsUnset)
{
    const auto path = temp.file("turned.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800,
        "<TonalrixSurveyor><SliderData><FileFormat rotationDegrees=\"400\"/></SliderData></TonalrixSurveyor>");
    const std::unique_ptr<SessionHandle> window = openAt(path);
    EXPECT_FALSE(window->hasVideoRotation());
    // The 400 degrees in the file counted as unset, so this call takes effect. The 180 below meets
    // the 90 stored here and changes nothing.
    window->setVideoRotationIfUnset(90.0);
    EXPECT_TRUE(window->hasVideoRotation());
    EXPECT_EQ(window->videoRotation(), 90.0);
    window->setVideoRotationIfUnset(180.0);
    EXPECT_EQ(window->videoRotation(), 90.0) << "a stored rotation stays";
}
