// The document's pitch track over the spectrogram of the program's window: a WAV file of a 440 Hz
// tone with a silent stretch in the middle shows the pitch line at the 440 Hz row while the tone
// sounds, and no line across the silence.
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Colors/ColorTable.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using ProgramWindowTest::waitFor;

constexpr int kRate = 16000;
// Tone from 0 to 1 s and from 1.5 to 2.5 s, silence between.
constexpr double kToneEnd = 1.0;
constexpr double kToneAgain = 1.5;
constexpr double kLength = 2.5;

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
        < tolerance;
}

class SpectrogramPitchRender : public ProgramWindowFixture {
protected:
    void openToneWithGap()
    {
        start();
        std::vector<float> samples = TestSupport::sine(440.0, kRate, size_t(kLength * kRate), 0.5);
        for (size_t i = size_t(kToneEnd * kRate); i < size_t(kToneAgain * kRate); ++i)
            samples[i] = 0.0f;
        const auto wav = temp.file("tone-440-gap.wav");
        TestSupport::writeWav(wav, samples, 1, kRate, TestSupport::SampleFormat::Pcm16);
        ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
        document = dynamic_cast<GraphDocumentView*>(window->activeView());
        ASSERT_NE(document, nullptr);
        TrevalonGraphView& container = document->container();
        ASSERT_TRUE(
            waitFor([&] { return container.view(TrevalonGraphView::PrimaryFrequencyItem) != nullptr; }));
        view = dynamic_cast<FrequencyView*>(container.view(TrevalonGraphView::PrimaryFrequencyItem));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(waitFor([&] { return view->viewWidth() > 100 && view->viewHeight() > 100; }));
        PitchCache& pitch = document->session().document().pitchCache();
        ASSERT_TRUE(waitFor([&] { return pitch.track().size() > 0 && !pitch.isUpdating(); }));
    }

    QImage grab() { return window->documentPanes()->graphWindow()->grabOpaqueImage(); }

    // The graph window's point of a time (seconds) and a frequency in the view.
    QPoint at(double seconds, double frequency) const
    {
        const FrameRange shown = view->frameRangeShown();
        const double fraction = (seconds * kRate - shown.start) / double(shown.length());
        const int across = int(std::lround(fraction * view->viewWidth()));
        const int up = int(std::lround(view->pixelOfFrequency(frequency)));
        return view->geometry().topLeft() + QPoint(across, view->viewHeight() - 1 - up);
    }

    // Whether the pitch line's colour lies within reach pixels above or below p.
    static bool pitchNear(const QImage& image, QPoint p, int reach)
    {
        const QColor line = ColorTable::getQColor(ColorTable::PitchLine);
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint q = p + QPoint(0, dy);
            if (image.rect().contains(q) && near(image.pixelColor(q), line, 60))
                return true;
        }
        return false;
    }

    GraphDocumentView* document = nullptr;
    FrequencyView* view = nullptr;
};

TEST_F(SpectrogramPitchRender, ThePitchLineFollowsTheToneAndBreaksAcrossTheSilence)
{
    ASSERT_NO_FATAL_FAILURE(openToneWithGap());
    ASSERT_TRUE(view->isFrequencyVertical());
    QImage image;
    // The line shows once the spectrogram's columns have arrived and the track is drawn.
    const bool shown = waitFor([&] {
        image = grab();
        return !view->frameRangeShown().isEmpty() && pitchNear(image, at(0.5, 440.0), 3)
            && pitchNear(image, at(2.0, 440.0), 3);
    });
    image.save("/tmp/app-views-pitch-440.png");
    ASSERT_TRUE(shown) << "grab saved as /tmp/app-views-pitch-440.png";

    // Along both tones the line lies on the 440 Hz row (the detector's first and last slices of
    // each tone are left out).
    for (double t : { 0.15, 0.3, 0.5, 0.7, 0.85, 1.65, 1.8, 2.0, 2.2, 2.35 })
        EXPECT_TRUE(pitchNear(image, at(t, 440.0), 3)) << "at " << t << " s";
    // Nothing joins the two tones across the silence, nor does the line stray from the tone.
    for (double t : { 1.15, 1.25, 1.35 }) {
        const QPoint p = at(t, 440.0);
        EXPECT_FALSE(pitchNear(image, p, 40)) << "at " << t << " s";
    }
    for (double t : { 0.5, 2.0 }) {
        EXPECT_FALSE(pitchNear(image, at(t, 880.0), 2)) << "at " << t << " s";
        EXPECT_FALSE(pitchNear(image, at(t, 220.0), 2)) << "at " << t << " s";
    }
}

}
