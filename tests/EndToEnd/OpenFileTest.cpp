// Opening a good recording the two ways a user does: on the command line and through File > Open.
#include "ProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

namespace {

class OpenFile : public ProgramTest {
protected:
    std::string writeVoice()
    {
        return writeRecording("voice.wav", TestSupport::harmonics(220.0, 48000.0, 3 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    }

    void expectTheVoiceShown()
    {
        ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        // The views draw in the background after the title changes: wait for a picture.
        QImage grab;
        const bool drawn = waitUntil([&] {
            grab = Pictures::spectrogram(grabViews("voice"));
            return Pictures::colourfulFraction(grab) >= Pictures::drawnSpectrogram;
        }, Deadlines::reaction);
        EXPECT_TRUE(drawn) << "the spectrogram is blank: " << Pictures::colourfulFraction(grab)
                           << " of its pixels coloured; see voice.png in the kept folder";
    }
};

TEST_F(OpenFile, FromTheCommandLineShowsItsNameAndItsSpectrogram)
{
    const std::string path = writeVoice();
    startProgram({ path });
    expectTheVoiceShown();
    EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
}

TEST_F(OpenFile, ThroughTheOpenDialogShowsItsNameAndItsSpectrogram)
{
    const std::string path = writeVoice();
    startProgram();
    ASSERT_TRUE(openThroughTheDialog(path));
    expectTheVoiceShown();
    EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
}

} // namespace
