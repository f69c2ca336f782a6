// An edit from the Edit menu marks the document modified, redraws its views and is undone.
#include "ProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

namespace {

using Edit = ProgramTest;

TEST_F(Edit, SelectAllThenReverseMarksTheDocumentModifiedAndRedrawsUntilUndone)
{
    // A rising sweep: reversed, it falls, which changes both the spectrogram and the waveform.
    std::vector<float> samples = TestSupport::sweep(200.0, 3000.0, 48000.0, 4 * 48000, 0.5);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(samples.size());
    const std::string path = writeRecording("sweep.wav", samples);
    startProgram({ path });
    ASSERT_TRUE(waitForTitle("sweep.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    const QImage before = settledViews("before");
    ASSERT_GE(Pictures::colourfulFraction(before), Pictures::drawnDocument) << "the document was not drawn";
    EXPECT_TRUE(waitForEnabled("File", "Save", false)) << "Save is enabled before any change";

    ASSERT_TRUE(choose("Edit", "Select All")) << describeWindows();
    ASSERT_TRUE(choose("Edit", "Reverse")) << describeWindows();
    EXPECT_TRUE(waitForTitle("sweep.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    EXPECT_TRUE(waitForEnabled("File", "Save", true)) << "Save is not enabled after the change";
    const QImage reversed = settledViews("reversed");
    EXPECT_GT(Pictures::changedFraction(before, reversed), Pictures::redrawn)
        << "the views did not change; compare before.png and reversed.png";

    ASSERT_TRUE(choose("Edit", "Undo")) << describeWindows();
    EXPECT_TRUE(waitUntilViews("undone", [&](const QImage& views) {
        return Pictures::changedFraction(before, views) < Pictures::same;
    })) << "the views did not return; compare before.png and undone.png";
}

} // namespace
