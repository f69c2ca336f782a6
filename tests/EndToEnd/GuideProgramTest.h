#pragma once

#include "Pictures.h"
#include "RemoteProgramTest.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

// The program with "voice.wav" (220 Hz and its harmonics up to 880 Hz) open, and what a test of
// the guides over its views needs: the commands' check marks, the sliders and rulers as a saved
// project holds them, where frequencies lie on the frequency axis, and the parts of a grab of the
// main window that show the staff and keyboard, the frequency scale and the vowel chart.
// Grabs of the main window are in its own pixels; the pointer goes to the screen through
// toScreen.
class GuideProgramTest : public RemoteProgramTest {
protected:
    // Where the frequency axis puts frequencies: rows of the main window, higher frequencies
    // higher up, on a logarithmic axis (log2 of the frequency = offset + slope x row) or a linear
    // one (the frequency = offset + slope x row).
    struct FrequencyRows {
        bool linear = false;
        double offset = 0.0;
        double slope = 0.0;
        bool valid() const { return slope < 0.0; }
        double rowOf(double hz) const;
        double hzAt(double row) const;
    };

    // What a project saved from the session holds of its sliders: the frequencies of the sliders
    // (of the list in use), and those of the rulers placed by the user and of the rulers bound to
    // the tone generator's resonances (a project keeps only the first kind).
    struct SavedSliders {
        std::vector<double> sliders;
        std::vector<double> freeRulers;
    };

    // Starts with the voice, the main window settled, the views laid out.
    void startWithGuides(const std::vector<std::string>& environment = {});

    QPoint toScreen(QPoint windowPoint) const;
    // The checked state of an action as action.list reports it; setChecked triggers the action
    // when it differs and waits for the new state.
    bool isChecked(const std::string& action);
    void setChecked(const std::string& action, bool on);

    // Saves the active session as a project (again at the same place; another document of the
    // session under a name of its own) and reads it.
    SavedSliders savedSliders(const std::string& projectName = "guides.tqproj");

    // The resonance filters of the tone generator's current node in the settings file that the
    // program left when it ended, in their order (the table's presets, deeper in the file, are not
    // read).
    struct SavedResonance {
        double frequency = 0.0;
        bool enabled = false;
    };
    std::vector<SavedResonance> savedResonances();

    // The frequencies of two rows, read from rulers placed with the pointer there, on the axis of
    // that scale; the rulers placed by the user are deleted afterwards.
    FrequencyRows measureFrequencyRows(bool linear = false);
    // The frequency of a free ruler placed with the pointer on the spectrogram at the row (all
    // free rulers are deleted afterwards); 0 when none was placed.
    double rulerFrequencyAtRow(int row);
    // A column well inside the spectrogram, in window pixels.
    int spectrogramColumn() const;
    // The rows of the views' area that the spectrogram surely covers, in window pixels.
    int spectrogramTop() const;
    int spectrogramBottom() const;

    // A settled grab of the main window, the pointer left where it is.
    QImage settledWindow(const std::string& name);
    // The part of the window left of the spectrogram, down to spectrogramBottom: the staff view,
    // the keyboard and the frequency scale (and the spectrogram's start), in window pixels.
    QRect guideStrip() const;
    // The vowel chart's plot in window pixels; none while the chart is not shown.
    std::optional<QRect> vowelChartPlot() const;
    // Shows the vowel chart and waits until the window has laid it out; its plot.
    std::optional<QRect> openVowelChart();
    // The vowel chart's plot (cut from grabs of the main window, saved as "<name>.png") once it
    // settles in a picture for which the condition holds; a null image when it does not.
    template <typename Condition> QImage settledVowelChart(const std::string& name, Condition&& condition);
    // The column and the row across which two pictures of the chart differ over most of its
    // height and width: the lines a ruler pair adds.
    static std::optional<QPoint> rulerCrossing(const QImage& without, const QImage& with);
    // The pointer goes beside the main window, where it shows no hover.
    void leaveThePointerAside();
    // Places free rulers with the pointer in the spectrogram at the frequencies, in their order.
    void placeRulers(const FrequencyRows& rows, const std::vector<double>& frequencies);

    // In a grab of the window: the staff view, the keyboard and the frequency scale up to its axis
    // line (an empty rectangle when the picture shows no keyboard beside a scale).
    QRect guidesAndScale(const QImage& window) const;
    // The rows at which the frequency scale shows labels that are not in before: the top row of
    // each run of rows with differing pixels in the scale, top to bottom.
    std::vector<int> newScaleLabelRows(const QImage& before, const QImage& after) const;

private:
    // The first column right of the keyboard, and the frequency scale's axis line: the scale
    // lies between.
    struct StripColumns {
        int keyboardEnd = -1;
        int scaleEnd = -1;
        bool valid() const { return keyboardEnd >= 0 && scaleEnd > keyboardEnd + 10; }
    };
    StripColumns stripColumns(const QImage& window) const;

    std::optional<Accessible::Rect> windowExtents() const;
};

template <typename Condition>
QImage GuideProgramTest::settledVowelChart(const std::string& name, Condition&& condition)
{
    const QRect plot = vowelChartPlot().value_or(QRect());
    QImage last;
    const bool settled
        = Pictures::waitForSettled([&] { return grabMainWindow(name).copy(plot); }, condition, last);
    return settled ? last : QImage();
}
