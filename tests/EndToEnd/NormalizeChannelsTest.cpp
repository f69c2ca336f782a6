// Edit > Normalize Volume… with "Normalize stereo channels independently" on a stereo file whose
// left channel stands at the dialog's level (-0.5 dB) already and whose right channel is quieter:
// the right channel is raised to the level and the left one stays, as the exported file shows. A
// louder channel at the level does not make the whole range count as normalised.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/WavFixture.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace fs = std::filesystem;

namespace {

class NormalizeChannels : public FileDialogsProgramTest { };

TEST_F(NormalizeChannels, TheQuieterChannelReachesTheLevelWhenTheLouderStandsAtIt)
{
    // The dialog's default level, and a left channel whose peak is exactly that.
    const float level = std::pow(10.0f, -0.5f / 20.0f);
    const int frames = 2 * 48000;
    std::vector<float> samples(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const float wave = float(std::sin(2.0 * M_PI * 220.0 * i / 48000.0));
        samples[size_t(i) * 2] = 0.9f * level * wave;
        samples[size_t(i) * 2 + 1] = 0.2f * wave;
    }
    samples[200] = level;
    samples[201] = 0.25f;
    const fs::path path = world().folder() / "stereo.wav";
    TestSupport::writeWav(path, samples, 2, 48000, TestSupport::SampleFormat::Float32);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path.string() }));
    ASSERT_TRUE(waitForTitle("stereo.wav - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    ASSERT_TRUE(choose("Edit", "Normalize Volume…")) << describeWindows();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Normalize")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto independently = dialog->find([](const Accessible& n) {
        return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Normalize stereo channels independently";
    });
    ASSERT_TRUE(independently) << dialog->describe(8);
    if (!independently->has(ATSPI_STATE_CHECKED))
        ASSERT_TRUE(independently->doAction());
    ASSERT_TRUE(waitUntil([&] { return independently->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction));
    ASSERT_TRUE(pressButton("Normalize", "OK")) << describeWindows();
    ASSERT_TRUE(waitUntil([&] { return !window("Normalize").has_value(); }, Deadlines::reaction))
        << describeWindows();
    EXPECT_TRUE(waitUntil(
        [&] { return remote.result("session.get").value("isModified").toBool(); }, Deadlines::reaction))
        << "the normalisation changed nothing: " << remote.lastReply();

    const std::vector<float> written = exportedAudio("normalized.wav");
    ASSERT_EQ(written.size(), samples.size());
    float left = 0.0f;
    float right = 0.0f;
    for (size_t i = 0; i < written.size(); i += 2) {
        left = std::max(left, std::fabs(written[i]));
        right = std::max(right, std::fabs(written[i + 1]));
    }
    EXPECT_NEAR(left, level, 1e-3f) << "the left channel stays at the level";
    EXPECT_NEAR(right, level, 1e-3f) << "the right channel is raised to the level";
    // Frame 12, a third of the way up the wave: the left sample stays, the right one is scaled.
    EXPECT_NEAR(written[24], samples[24], 1e-3f) << "the left channel's samples stay";
    EXPECT_NEAR(written[25], samples[25] * level / 0.25f, 1e-3f);
}

} // namespace
