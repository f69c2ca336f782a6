// A picture of the views taken right after they changed, as the image export takes it (the
// "export" target of window.grab), shows the spectrogram of what they show now, whole: it waits
// for no drawing, and no column is missing or left from before, however far the analysis had got
// when the picture was asked for.
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ExportedPicture : public RemoteProgramTest { };

TEST_F(ExportedPicture, TakenRightAfterTheViewChangedShowsItsWholeSpectrogram)
{
    // Two minutes of which the first half minute holds a voice-like tone: a view of the half
    // minute has it in every spectrogram column, a view of the whole in a quarter of them.
    std::vector<float> samples
        = TestSupport::harmonics(220.0, 48000.0, 120 * 48000, { 0.4, 0.25, 0.15, 0.1 });
    std::fill(samples.begin() + 30 * 48000, samples.end(), 0.0f);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ writeRecording("halfminute.wav", samples) }));
    ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();

    // The spectrogram right of its frequency scale and above its time axis: the share of its
    // columns that show the tone.
    const auto toneColumns = [&](const std::string& name, double& share) {
        const fs::path file = world().folder() / (name + ".png");
        if (remote
                .result("window.grab",
                    { { "target", "export" }, { "path", QString::fromStdString(file.string()) } })
                .isEmpty())
            return testing::AssertionFailure() << remote.lastReply();
        const QImage picture(QString::fromStdString(file.string()));
        if (picture.isNull())
            return testing::AssertionFailure() << "no picture in " << file;
        share = Pictures::colouredColumns(picture.copy(
            picture.width() / 4, picture.height() / 10, picture.width() * 73 / 100, picture.height() / 2));
        return testing::AssertionSuccess();
    };
    // Each change of the view is followed at once by the picture, a few times over.
    for (int round = 0; round < 6; ++round) {
        const double end = 29.5 - 0.5 * round;
        ASSERT_FALSE(
            remote.result("view.set", { { "timelineStartSec", 0.0 }, { "timelineEndSec", end } }).isEmpty())
            << remote.lastReply();
        double share = 0;
        const std::string tone = "tone-" + std::to_string(round);
        ASSERT_TRUE(toneColumns(tone, share));
        EXPECT_EQ(share, 1.0) << "the view of [0, " << end << "] s shows the tone in " << share * 100
                              << " % of its columns (see " << tone << ".png)";

        ASSERT_FALSE(
            remote.result("view.set", { { "timelineStartSec", 0.0 }, { "timelineEndSec", 120.0 } }).isEmpty())
            << remote.lastReply();
        const std::string whole = "whole-" + std::to_string(round);
        ASSERT_TRUE(toneColumns(whole, share));
        EXPECT_LT(share, 0.5) << "the view of the whole file shows the tone in " << share * 100
                              << " % of its columns (see " << whole << ".png)";
    }
}

} // namespace
