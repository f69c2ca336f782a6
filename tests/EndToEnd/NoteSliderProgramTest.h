#pragma once

#include "ScaledProgramTest.h"

#include "TestSupport/MonitorRecorder.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

// The program with a document open and note sliders loaded from a layout file through Notes >
// Load Note Slider Layout, the sliders read back from the project that file.saveProject writes,
// and the sliders found on the screen where the spectrogram draws them. At the display scale 1
// unless a fixture says otherwise.
class NoteSliderProgramTest : public ScaledProgramTest {
public:
    // A slider as the saved project holds it: Hz and, on the timeline, seconds (pinned sliders
    // count columns).
    struct Slider {
        double frequency = 0.0;
        double begin = 0.0;
        double end = 0.0;
        // Overtones shown above the fundamental (a layout writes them; a saved project is not read
        // for them).
        int overtones = 0;
    };

    // A slider line drawn across the spectrogram: its row and the columns of its longest run
    // (beside its label), and the right edge of the label before it (-1 for none), in screen
    // pixels.
    struct DrawnLine {
        int row = 0;
        int from = 0;
        int to = 0;
        int labelRight = -1;
    };

protected:
    DisplayScale displayScale() const override { return { "1x", 1.0, "en" }; }

    // A layout file of the sliders ("Note" elements with f, b and e), on the timeline or pinned,
    // with the attributes given for its SliderData element.
    std::string writeLayout(const std::string& name, const std::vector<Slider>& sliders, bool timeline,
        const std::string& attributes = {});
    // Notes > Load Note Slider Layout with the path typed into its Open dialog.
    testing::AssertionResult loadLayoutThroughTheDialog(const std::string& path);
    // The sliders of the active document, in order, as file.saveProject writes them now; empty
    // (with a failure added) when the project cannot be saved or read.
    std::vector<Slider> savedSliders();

    // The screen while it shows the number of slider lines, settled (saved as "<name>.png"); a
    // null image when it does not before the deadline.
    QImage screenWithLines(const std::string& name, size_t lines);
    // The slider lines drawn on the screen, top to bottom.
    static std::vector<DrawnLine> drawnLines(const QImage& screen);
    // The columns of the spectrogram's slider boundaries (the thin lines at their edges), left to
    // right.
    static std::vector<int> boundaryColumns(const QImage& screen);

    // The playback cursor, in seconds.
    double playbackSeconds();

    // The first second of what the monitor recorded from the first sound (0.01 or louder) at or
    // after the sample from, once it has arrived; empty when none arrives before the deadline.
    static std::vector<float> firstSecondOfSound(
        const TestSupport::MonitorRecorder& recorder, size_t from = 0);
    // Waits until the last quarter second recorded is quiet (below 0.002) and returns the number
    // of samples recorded then; 0 when it stays loud.
    static size_t quietNow(const TestSupport::MonitorRecorder& recorder);

private:
    int m_projects = 0;
};

// The row of a frequency on a logarithmic axis through two rows of known frequencies.
int rowOfFrequency(double frequency, int rowA, double frequencyA, int rowB, double frequencyB);
