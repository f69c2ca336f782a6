// A selection, however it is made, shows in the spectrogram at once and enables the commands that
// act on it, so that their keys work without a menu having been opened.
#include "ProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

namespace {

class Selection : public ProgramTest {
protected:
    // A 6 s sine open and drawn; no menu has been opened.
    void openSine()
    {
        const std::string path = writeRecording("sine.wav", TestSupport::sine(220.0, 48000, 6 * 48000, 0.5));
        startProgram({ path });
        ASSERT_TRUE(waitForTitle("sine.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_TRUE(waitUntilViews("before", [&](const QImage& views) {
            m_before = Pictures::spectrogram(views);
            return Pictures::colourfulFraction(m_before) >= Pictures::drawnSpectrogram / 10;
        })) << "the sine is not drawn; see before.png";
    }

    QImage m_before;
};

// The commands that need a selection, as the Edit menu names them.
const std::vector<std::string> selectionCommands { "Cut", "Copy", "Delete Selection", "Crop to Selection",
    "Replace with Silence" };

TEST_F(Selection, SelectAllLightensTheSpectrogramAndEnablesTheSelectionCommands)
{
    openSine();
    ASSERT_FALSE(HasFatalFailure());
    for (const std::string& command : selectionCommands)
        EXPECT_TRUE(waitForEnabled("Edit", command, false)) << command << " is enabled without a selection";

    pressKeysInMainWindow("Ctrl+A");
    // The selected columns take the selection's background, which the black around the sine had.
    const double darkBefore = Pictures::blackFraction(m_before);
    EXPECT_TRUE(waitUntilViews("selected", [&](const QImage& views) {
        return Pictures::blackFraction(Pictures::spectrogram(views)) < darkBefore / 4;
    })) << "the spectrogram does not show the selection; see before.png and selected.png";
    for (const std::string& command : selectionCommands)
        EXPECT_TRUE(waitForEnabled("Edit", command, true)) << command << " stays disabled after Select All";
}

TEST_F(Selection, DeleteRightAfterSelectAllEmptiesTheDocumentWithNoMenuOpened)
{
    openSine();
    ASSERT_FALSE(HasFatalFailure());
    // Both keys at once: the second comes before any timer of the program has run.
    pressKeysInMainWindow("Ctrl+A");
    screen().pressKeys("Del");
    EXPECT_TRUE(waitForTitle("sine.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    // Nothing is left to select, and the deletion can be undone.
    EXPECT_TRUE(waitForEnabled("Edit", "Delete Selection", false));
    EXPECT_TRUE(waitForEnabled("Edit", "Undo", true));
    EXPECT_TRUE(waitUntilViews("deleted", [&](const QImage& views) {
        return Pictures::colourfulFraction(Pictures::spectrogram(views)) < Pictures::drawnSpectrogram / 100;
    })) << "the sine is still drawn; see deleted.png";
}

TEST_F(Selection, DeleteRightAfterADragShortensTheDocumentWithNoMenuOpened)
{
    openSine();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(choose("Edit", "Drag Selects")) << describeWindows();
    const auto views = viewsArea();
    ASSERT_TRUE(views);
    // Across the middle of the spectrogram, above the sine's row, then Del at once.
    const int y = views->y + views->height / 5;
    focusMainWindow();
    ASSERT_FALSE(HasFatalFailure());
    screen().drag(views->x + views->width * 3 / 10, y, views->x + views->width * 6 / 10, y);
    screen().pressKeys("Del");
    EXPECT_TRUE(waitForTitle("sine.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    EXPECT_TRUE(waitForEnabled("Edit", "Undo", true));
    // What is left of the sine is still drawn.
    EXPECT_TRUE(waitUntilViews("shortened", [&](const QImage& views) {
        return Pictures::colourfulFraction(Pictures::spectrogram(views)) >= Pictures::drawnSpectrogram / 10;
    })) << "see shortened.png";
}

} // namespace
