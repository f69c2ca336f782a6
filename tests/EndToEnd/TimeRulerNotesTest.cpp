// The note sliders in the time ruler, where a user sees them: sliders on the timeline are drawn
// as near-white bars over their time span, one at the fundamental and, for a slider with
// overtones, one at its highest overtone; sliders pinned to the screen are no notes in time and
// draw nothing there.
#include "NoteSliderProgramTest.h"

#include "Pictures.h"
#include "WaveLanes.h"

#include "TestSupport/SignalGenerators.h"

#include <QColor>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

constexpr double lengthSeconds = 4.0;

// The near-white fill of a note's bar (the frame around it and everything else in the lane is
// darker).
bool isNoteFill(QRgb pixel)
{
    const QColor c(pixel);
    return c.red() >= 235 && c.green() >= 235 && c.blue() >= 240;
}

class TimeRulerNotes : public NoteSliderProgramTest {
protected:
    void startWithTone()
    {
        const std::string tone
            = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, int(lengthSeconds * 48000), 0.1));
        ASSERT_NO_FATAL_FAILURE(startScaledProgram({ tone }));
    }

    // The time ruler's lane in a settled grab of the window for which the condition holds.
    template <typename Condition> bool settledRuler(const std::string& name, Condition&& condition)
    {
        return Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) {
                const WaveLanes::Views views = WaveLanes::find(image);
                if (views.ruler.size() != 1)
                    return false;
                m_ruler = views.ruler[0];
                return condition(image);
            },
            m_last);
    }

    // The runs of rows near the lane's middle, top to bottom, that show a note's fill at each of
    // the times (the lane's band is where its waveform is found; it knows its middle only).
    std::vector<std::pair<int, int>> barsAt(const QImage& image, std::initializer_list<double> times) const
    {
        std::vector<std::pair<int, int>> bars;
        const int from = std::max(m_ruler.middle - rowsAround, 0);
        const int to = std::min(m_ruler.middle + rowsAround, image.height() - 1);
        for (int y = from; y <= to; ++y) {
            bool lit = true;
            for (const double t : times)
                lit = lit && isNoteFill(image.pixel(m_ruler.columnOf(t, 0.0, lengthSeconds), y));
            if (!lit)
                continue;
            if (!bars.empty() && bars.back().second == y - 1)
                bars.back().second = y;
            else
                bars.push_back({ y, y });
        }
        return bars;
    }

    // Whether the lane shows no bar anywhere along the document.
    bool showsNoNote(const QImage& image) const
    {
        for (double t = 0.1; t < lengthSeconds - 0.3; t += 0.2) {
            if (!barsAt(image, { t, t + 0.1, t + 0.2 }).empty())
                return false;
        }
        return true;
    }

    // How far from the lane's middle a bar may lie: the time ruler is about 80 pixels high.
    static constexpr int rowsAround = 40;
    WaveLanes::Lane m_ruler;
    QImage m_last;
};

TEST_F(TimeRulerNotes, TimelineSlidersShowTheirFundamentalAndTopOvertoneAndPinnedOnesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startWithTone());
    // 220 Hz with two overtones (the highest at 660 Hz) over 0.5-1.5 s, 330 Hz alone over 2-3 s.
    Slider withOvertones { 220.0, 0.5, 1.5 };
    withOvertones.overtones = 2;
    const std::string timeline = writeLayout("timeline.tsy", { withOvertones, { 330.0, 2.0, 3.0 } }, true);
    ASSERT_TRUE(loadLayoutThroughTheDialog(timeline));
    std::vector<std::pair<int, int>> first, second, after;
    ASSERT_TRUE(settledRuler("timeline-notes", [&](const QImage& image) {
        first = barsAt(image, { 0.7, 1.0, 1.3 });
        second = barsAt(image, { 2.2, 2.5, 2.8 });
        after = barsAt(image, { 3.3, 3.5, 3.7 });
        return first.size() == 2 && second.size() == 1;
    })) << "the time ruler does not show two bars at 1.0 s and one at 2.5 s; see timeline-notes.png";
    // Higher frequencies stand higher: the 660 Hz bar above the 330 Hz one above the 220 Hz one.
    EXPECT_LT(first[0].second, second[0].first) << "the top overtone's bar is not above the 330 Hz note";
    EXPECT_LT(second[0].second, first[1].first) << "the 330 Hz note is not above the 220 Hz fundamental";
    EXPECT_TRUE(after.empty()) << "a bar after the notes' end, at 3.5 s";

    // Pinned to the screen, the sliders leave the time ruler without notes.
    const std::string pinned = writeLayout("pinned.tsy", { withOvertones, { 330.0, 1.0, 2.0 } }, false);
    ASSERT_TRUE(loadLayoutThroughTheDialog(pinned));
    EXPECT_TRUE(settledRuler("pinned-sliders", [&](const QImage& image) { return showsNoNote(image); }))
        << "pinned sliders draw bars in the time ruler; see pinned-sliders.png";
}

} // namespace
