// Sound generated into a document shows its progress, and the progress window stops it: the window
// says what it does while the tone generator renders a long sound, and once the user cancels it
// (with its Cancel key, or by closing the window) the document is as it was, with nothing to undo.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A document at a high rate: the generator renders four times the frames of one at 48 kHz.
constexpr int rate = 192000;

enum class StopBy { CancelKey, ClosingTheWindow };

struct StopCase {
    const char* name;
    StopBy by;
};

class GeneratedSoundProgress : public RemoteProgramTest, public testing::WithParamInterface<StopCase> {
protected:
    // Starts the program on a two-second tone with the generator set to a sound that takes long to
    // render (the longest the window offers, a minute, of a low tone with all its overtones), and
    // opens the generator's window.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RemoteProgramTest::SetUp());
        fs::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <Options startPlaybackOnGenerate=\"false\" />\n"
            "  <ToneGeneratorOptions version=\"3\" fundamentalType=\"0\" overtoneNumberType=\"0\" "
            "numHarmonics=\"1000\" fundamentalFrom=\"20\" duration=\"60\"></ToneGeneratorOptions>\n"
            "</TonalrixSurveyor>\n");
        m_tone = TestSupport::harmonics(220.0, rate, 2 * rate, { 0.4, 0.25, 0.15 });
        const fs::path tone = world().folder() / "tone.wav";
        TestSupport::writeWav(tone, m_tone, 1, rate, TestSupport::SampleFormat::Pcm16);
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone.string() }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_TRUE(choose("Edit", "Open Sound Generator…")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return window("Generate Sound").has_value(); }, Deadlines::reaction))
            << describeWindows();
    }

    // The document's first channel as a project save writes it.
    std::vector<float> savedDocument()
    {
        const fs::path project = world().folder() / "saved.tqproj";
        if (remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } })
                .isEmpty()) {
            ADD_FAILURE() << "the project does not save: " << remote.lastReply();
            return {};
        }
        const TestSupport::WavContents saved = TestSupport::readSound(project / "media/audio.wav");
        const auto channels = static_cast<size_t>(std::max(saved.channels, 1));
        std::vector<float> first;
        for (size_t at = 0; at + channels <= saved.samples.size(); at += channels)
            first.push_back(saved.samples[at]);
        return first;
    }

    std::vector<float> m_tone;
};

TEST_P(GeneratedSoundProgress, TheProgressWindowShowsTheGenerationAndStoppingItLeavesTheDocumentAsItWas)
{
    ASSERT_TRUE(pressButton("Generate Sound", "Generate"));

    // The progress window of the edit, with what it does. While the work runs the program answers
    // between its steps only, so the window is found through the window system first.
    const pid_t pid = program().pid();
    ASSERT_TRUE(waitUntil([&] { return screen().focusWindow(pid, "Edit file"); }, Deadlines::reaction))
        << "no progress window:\n"
        << describeWindows();
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto progress = window("Edit file");
            return progress && progress->find([](const Accessible& node) {
                return node.name().find("Inserting generated sound") != std::string::npos;
            });
        },
        Deadlines::reaction))
        << "the progress window does not tell the generation";

    switch (GetParam().by) {
    case StopBy::CancelKey:
        ASSERT_TRUE(screen().focusWindow(pid, "Edit file")) << "the generation ended before it was stopped";
        screen().pressKeys("Escape");
        break;
    case StopBy::ClosingTheWindow:
        ASSERT_TRUE(screen().closeWindow(pid, "Edit file")) << "the generation ended before it was stopped";
        break;
    }
    ASSERT_TRUE(waitUntil([&] { return !screen().focusWindow(pid, "Edit file"); }, Deadlines::reaction))
        << "the progress window stays";
    ASSERT_FALSE(remote.result("app.waitIdle").isEmpty()) << remote.lastReply();

    EXPECT_EQ(mainWindowTitle(), "tone.wav - Tonaspect Video") << "the document is modified";
    EXPECT_NEAR(remote.result("session.get").value("durationSec").toDouble(-1), 2.0, 1e-6)
        << remote.lastReply();
    EXPECT_TRUE(waitForEnabled("Edit", "Undo", false)) << "the history keeps the stopped generation";
    const std::vector<float> saved = savedDocument();
    ASSERT_EQ(saved.size(), m_tone.size());
    float largest = 0.0f;
    for (size_t i = 0; i < saved.size(); ++i)
        largest = std::max(largest, std::abs(saved[i] - m_tone[i]));
    EXPECT_LT(largest, 1e-3f) << "the document's sound changed";
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(, GeneratedSoundProgress,
    testing::Values(StopCase { "CancelKey", StopBy::CancelKey },
        StopCase { "ClosingTheWindow", StopBy::ClosingTheWindow }),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

} // namespace
