/*
 * Checks how KalventGraphOptions keeps the shown panes and their content consistent. Each table
 * row holds a start state, one operation and the state expected after it, and one parameterized
 * test runs them all. In analyzerDisplayMode and displayPitch alike, 1 stands for the spectrum
 * pane, 2 for the spectrogram pane and 3 for both. Hiding the last shown pane brings up the other
 * one, which is filled if it has neither its graph nor pitch.
 */
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

using Options::KalventGraphOptions;

// Rows fill this by position: start state, operation, then the expected state in the same order.
// Two swapped bools would still compile.
struct PaneCase {
    // Also becomes the test's name, so it must stay unique after punctuation and spaces turn into
    // underscores.
    const char* what;
    unsigned mode;
    bool spectrogram;
    bool spectrum;
    int pitch;
    std::function<void(KalventGraphOptions&)> operation;
    unsigned expectedMode;
    bool expectedSpectrogram;
    bool expectedSpectrum;
    int expectedPitch;
};

class AnalyzerPaneOperationsTest : public testing::TestWithParam<PaneCase> { };

TEST_P(AnalyzerPaneOperationsTest, KeepsPanesAndContentConsistent)
{
    const PaneCase& c = GetParam();
    KalventGraphOptions options(false);
    // Plain assignment gives exactly the row's start state, whereas setAnalyzerDisplayMode may
    // change the mode it is given and fill a pane.
    options.analyzerDisplayMode = c.mode;
    // Refers to the object inside options, so the checks after the operation see its changes.
    Options::AnalyzerDisplayType& type = options.analyzerDisplayType();
    type.displaySpectrogram = c.spectrogram;
    type.displaySpectrum = c.spectrum;
    type.displayPitch = c.pitch;

    c.operation(options);

    EXPECT_EQ(options.analyzerDisplayMode, c.expectedMode);
    EXPECT_EQ(type.displaySpectrogram, c.expectedSpectrogram);
    EXPECT_EQ(type.displaySpectrum, c.expectedSpectrum);
    EXPECT_EQ(type.displayPitch, c.expectedPitch);
    // At least one pane must remain shown, whatever the row itself expects.
    EXPECT_NE(options.analyzerDisplayMode & 3u, 0u);
}

// Operations without an argument, used by name in the table; rows that pass an argument write
// their lambda in place.
const auto toggleSpectrumPane = [](KalventGraphOptions& o) { o.toggleSpectrumPane(); };
const auto toggleSpectrogramPane = [](KalventGraphOptions& o) { o.toggleSpectrogramPane(); };
const auto toggleDisplaySpectrum = [](KalventGraphOptions& o) { o.toggleDisplaySpectrum(); };
const auto toggleDisplaySpectrogram = [](KalventGraphOptions& o) { o.toggleDisplaySpectrogram(); };
const auto toggleSpectrogramPitch = [](KalventGraphOptions& o) { o.toggleSpectrogramPitch(); };
const auto toggleSpectrumPitch = [](KalventGraphOptions& o) { o.toggleSpectrumPitch(); };

// In the second row mode 2 loses its only bit, so it becomes 1; pitch 2 lies in the other pane, so
// the empty spectrum pane gets its spectrum. In the third row pitch 1 already fills that pane and
// the spectrum stays off. Turning content on adds its pane, as from 2 to 3, but turning content
// off leaves the mode alone, even when the pane ends up empty.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyzerPaneOperationsTest,
    testing::Values(
        PaneCase { "spectrum pane off from both", 3, true, true, 3, toggleSpectrumPane, 2, true, true, 3 },
        PaneCase { "last pane off shows the spectrum pane and fills it", 2, true, false, 2,
            toggleSpectrogramPane, 1, true, true, 2 },
        PaneCase { "last pane off keeps the spectrum pane's pitch", 2, true, false, 1, toggleSpectrogramPane,
            1, true, false, 1 },
        PaneCase { "spectrum pane is the last one", 1, false, true, 0, toggleSpectrumPane, 2, true, true, 0 },
        PaneCase { "emptied spectrogram pane keeps its pitch", 1, false, true, 2, toggleSpectrumPane, 2,
            false, true, 2 },
        PaneCase {
            "spectrogram pane shown again", 1, true, true, 3, toggleSpectrogramPane, 3, true, true, 3 },
        PaneCase { "mode 0 becomes 2 with a spectrogram", 1, false, false, 0,
            [](KalventGraphOptions& o) { o.setAnalyzerDisplayMode(0); }, 2, true, false, 0 },
        PaneCase { "mode 0 with pitch in the spectrogram pane", 1, false, false, 2,
            [](KalventGraphOptions& o) { o.setAnalyzerDisplayMode(0); }, 2, false, false, 2 },
        PaneCase { "a shown mode is stored", 2, true, true, 3,
            [](KalventGraphOptions& o) { o.setAnalyzerDisplayMode(1); }, 1, true, true, 3 },
        PaneCase { "pitch into the hidden spectrogram pane shows it", 1, false, true, 1,
            toggleSpectrogramPitch, 3, false, true, 3 },
        PaneCase { "pitch out of the spectrogram pane hides nothing", 3, false, true, 3,
            toggleSpectrogramPitch, 3, false, true, 1 },
        PaneCase { "spectrum on shows its pane", 2, true, false, 2, toggleDisplaySpectrum, 3, true, true, 2 },
        PaneCase {
            "spectrum off leaves the mode", 2, true, true, 2, toggleDisplaySpectrum, 2, true, false, 2 },
        PaneCase { "spectrogram off leaves both panes", 3, true, true, 1, toggleDisplaySpectrogram, 3, false,
            true, 1 },
        PaneCase {
            "spectrogram on shows its pane", 1, false, true, 1, toggleDisplaySpectrogram, 3, true, true, 1 },
        PaneCase { "pitch into the hidden spectrum pane shows it", 2, true, false, 0, toggleSpectrumPitch, 3,
            true, false, 1 },
        PaneCase { "spectrogram on over a shown pane", 2, false, true, 0, toggleDisplaySpectrogram, 2, true,
            true, 0 },
        PaneCase { "average spectrum changes no pane", 2, true, false, 2,
            [](KalventGraphOptions& o) { o.showAverageSpectrum(true); }, 2, true, false, 2 }),
    [](const testing::TestParamInfo<PaneCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name.
        std::string name;
        // The cast matters because isalnum is undefined for a negative char.
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(AnalyzerPaneOperations, TogglesFlipTheirOwnFieldOnly)
{
    KalventGraphOptions options(false);
    Options::AnalyzerDisplayType& type = options.analyzerDisplayType();
    // The start value is read, not assumed, so the check holds for either default.
    const bool unfiltered = type.unfilteredSpectrum;
    options.toggleUnfilteredSpectrum();
    EXPECT_EQ(type.unfilteredSpectrum, !unfiltered);
    // Setting false and then true makes at least one of the calls change the value, whatever it
    // was before.
    options.showAverageSpectrum(false);
    EXPECT_FALSE(type.displayAverageSpectrum);
    options.showAverageSpectrum(true);
    EXPECT_TRUE(type.displayAverageSpectrum);
}

} // namespace
