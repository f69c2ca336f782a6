// A settings profile that holds the inner window layout, opened as a user opens any file: a layout
// that names no analyzer pane shows the spectrogram pane, as choosing no pane in the program does,
// so that the View menu's spectrogram time scale stays to be had.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string innerLayoutProfile(int analyzerDisplayMode)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TonalrixSurveyor releaseVersion=\"7\" name=\"Panes "
        + std::to_string(analyzerDisplayMode) + "\" category=\"Mine\" included=\"8\">\n"
        + "  <InnerWindowLayout analyzerDisplayMode=\"" + std::to_string(analyzerDisplayMode)
        + "\" />\n</TonalrixSurveyor>\n";
}

class AppliedProfilePanes : public RemoteProgramTest {
protected:
    // file.open of the profile, whose reply comes once its confirmation has gone.
    testing::AssertionResult apply(int analyzerDisplayMode)
    {
        const fs::path path = world().folder() / ("Panes " + std::to_string(analyzerDisplayMode) + ".tqxp");
        TestSupport::writeFile(path, innerLayoutProfile(analyzerDisplayMode));
        if (!remote.send("file.open", { { "path", QString::fromStdString(path.string()) } }))
            return testing::AssertionFailure() << "the request was not sent";
        testing::AssertionResult accepted = acceptMessageBox("Profile Applied",
            "The settings from the profile \"Panes " + std::to_string(analyzerDisplayMode)
                + "\" were applied.");
        if (!accepted)
            return accepted;
        if (!waitUntil([&] { return remote.replied(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "file.open has not returned:\n" << describeWindows();
        return testing::AssertionSuccess();
    }
};

TEST_F(AppliedProfilePanes, ALayoutWithoutAnyAnalyzerPaneShowsTheSpectrogram)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    // The spectrum alone first: the spectrogram's time scale is not to be had then.
    ASSERT_TRUE(apply(1));
    EXPECT_TRUE(waitForEnabled("View", "Spectrogram Time Scale", false));
    EXPECT_TRUE(waitForEnabled("View", "Spectrum Intensity Scale", true));

    ASSERT_TRUE(apply(0));
    EXPECT_TRUE(waitForEnabled("View", "Spectrogram Time Scale", true));
    EXPECT_TRUE(waitForEnabled("View", "Spectrum Intensity Scale", false));
}

} // namespace
