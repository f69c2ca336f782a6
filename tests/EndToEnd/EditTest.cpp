// An edit from the Edit menu marks the document modified, redraws its views and is undone.
#include "ProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"

namespace {

using Edit = ProgramTest;

TEST_F(Edit, SelectAllThenReverseMarksTheDocumentModifiedAndRedrawsUntilUndone)
{
    // A sweep that rises and grows: reversed, it falls in the spectrogram and shrinks in the
    // waveform.
    std::vector<float> samples = TestSupport::sweep(200.0, 3000.0, 48000.0, 4 * 48000, 0.5);
    // The factor climbs from 0 at the first sample to just under 1 at the last; at half the length
    // it is 0.5. Reversing therefore changes the loudness slope as well as the pitch slope.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(samples.size());
    const std::string path = writeRecording("sweep.wav", samples);
    startProgram({ path });
    ASSERT_TRUE(waitForTitle("sweep.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    // Seen disabled here, Save can show by being enabled later that the edit did it.
    EXPECT_TRUE(waitForEnabled("File", "Save", false)) << "Save is enabled before any change";
    // The colour threshold comes first because an undrawn spectrogram has no rise either, and
    // could pass for the falling one when rising is false. Both views must then agree on the
    // direction.
    const auto showsTheSweep = [](const QImage& views, bool rising) {
        const QImage spectrogram = Pictures::spectrogram(views);
        return Pictures::colourfulFraction(spectrogram) >= Pictures::drawnSpectrogram
            && Pictures::risesToTheRight(spectrogram) == rising
            && Pictures::growsToTheRight(Pictures::waveform(views)) == rising;
    };
    ASSERT_TRUE(waitUntilViews("before", [&](const QImage& views) { return showsTheSweep(views, true); }))
        << "the rising sweep is not drawn; see before.png";

    // Nothing is selected by the test before this, so the whole sweep is chosen explicitly for
    // Reverse.
    ASSERT_TRUE(choose("Edit", "Select All")) << describeWindows();
    ASSERT_TRUE(choose("Edit", "Reverse")) << describeWindows();
    EXPECT_TRUE(waitForTitle("sweep.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    EXPECT_TRUE(waitForEnabled("File", "Save", true)) << "Save is not enabled after the change";
    EXPECT_TRUE(waitUntilViews("reversed", [&](const QImage& views) { return showsTheSweep(views, false); }))
        << "the spectrogram and the waveform do not show the reversed sweep; see reversed.png";

    ASSERT_TRUE(choose("Edit", "Undo")) << describeWindows();
    // The same condition as before the edit, so Undo has to turn both views back.
    EXPECT_TRUE(waitUntilViews("undone", [&](const QImage& views) { return showsTheSweep(views, true); }))
        << "the views do not show the sweep as it was; see undone.png";
}

} // namespace
