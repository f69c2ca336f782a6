// The vowel chart and the staff view's range labels at the display scales of high-density
// screens: the program started with QT_SCALE_FACTOR 1, 1.5 and 2 on a screen of 2880 by 1800
// pixels, its main window 1080 by 675 logical pixels, in English and in German. The vowel chart
// at 1.5 and 2 is the chart at 1: its axes where they are at 1, its texts as tall in logical
// pixels and its tick labels where they are at 1. A range's name in the staff view stays
// inside the view, a short one too: no edge of it cuts the name.
#include "ScaledProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QImage>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int windowWidth = 1080;
constexpr int windowHeight = 675;

// The vowel chart's lines and letters against its dark grey.
bool lit(QRgb pixel)
{
    return qGray(pixel) >= 100;
}

// Text of the staff view against its bands: the colours of a row of one column differ.
int spread(const QImage& image, int y, int x0, int x1)
{
    int low[3] = { 255, 255, 255 };
    int high[3] = { 0, 0, 0 };
    for (int x = x0; x <= x1; ++x) {
        const QRgb p = image.pixel(x, y);
        const int c[3] = { qRed(p), qGreen(p), qBlue(p) };
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], c[i]);
            high[i] = std::max(high[i], c[i]);
        }
    }
    return std::max({ high[0] - low[0], high[1] - low[1], high[2] - low[2] });
}

// Runs of marked positions that lie closer together than gap: the labels along an axis.
std::vector<std::pair<int, int>> runs(const std::vector<bool>& marked, int gap)
{
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < int(marked.size()); ++i) {
        if (!marked[size_t(i)])
            continue;
        if (!found.empty() && i - found.back().second <= gap)
            found.back().second = i;
        else
            found.push_back({ i, i });
    }
    return found;
}

// What the vowel chart's axes show, in logical pixels of the chart.
struct ChartAxes {
    int axisX = -1; // the vertical axis line
    int axisY = -1; // the horizontal axis line
    double labelHeight = 0; // of the row of tick labels under the horizontal axis
    std::vector<double> xLabels; // the middles of those labels
    std::vector<double> yLabels; // the middles of the vertical axis's labels and title
};

std::ostream& operator<<(std::ostream& out, const ChartAxes& axes)
{
    out << "axis lines at x " << axes.axisX << " and y " << axes.axisY << ", labels " << axes.labelHeight
        << " high; x labels at";
    for (double x : axes.xLabels)
        out << " " << x;
    out << "; y labels at";
    for (double y : axes.yLabels)
        out << " " << y;
    return out;
}

// Reads the axes from a grab of the chart in device pixels.
ChartAxes readAxes(const QImage& chart, double factor)
{
    ChartAxes axes;
    const int w = chart.width();
    const int h = chart.height();
    const auto litIn = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += lit(chart.pixel(x, y)) ? 1 : 0;
        return n;
    };
    // The axis lines: the lowest row and the leftmost columns lit across half the chart.
    int lineY = -1;
    for (int y = 0; y < h; ++y)
        lineY = litIn(0, w, y, y + 1) > w / 2 ? y : lineY;
    int lineX = -1;
    for (int x = 0; x < w && (lineX < 0 || litIn(x, x + 1, 0, h) > h / 2); ++x)
        lineX = litIn(x, x + 1, 0, h) > h / 2 ? x : lineX;
    if (lineX < 0 || lineY < 0)
        return axes;
    axes.axisX = int(lineX / factor);
    axes.axisY = int(lineY / factor);
    const int gap = int(std::ceil(3 * factor));

    // The row of tick labels: below the ticks, which hang from the line, and a gap.
    const auto rowLit = [&](int y) { return litIn(lineX + 1, w, y, y + 1) > 0; };
    int top = lineY + 1;
    while (top < h && rowLit(top))
        ++top;
    while (top < h && !rowLit(top))
        ++top;
    int bottom = top;
    while (bottom < h && rowLit(bottom))
        ++bottom;
    axes.labelHeight = (bottom - top) / factor;
    std::vector<bool> columns(size_t(w), false);
    for (int x = lineX + 1; x < w; ++x)
        columns[size_t(x)] = litIn(x, x + 1, top, bottom) > 0;
    for (const auto& [from, to] : runs(columns, gap))
        axes.xLabels.push_back((from + to) / 2.0 / factor);

    // The vertical axis's labels and title: left of its ticks and a gap.
    const auto columnLit = [&](int x) { return litIn(x, x + 1, 0, lineY) > 0; };
    int right = lineX - 1;
    while (right >= 0 && columnLit(right))
        --right;
    while (right >= 0 && !columnLit(right))
        --right;
    int left = right;
    while (left >= 0 && columnLit(left))
        --left;
    std::vector<bool> rows(size_t(lineY), false);
    for (int y = 0; y < lineY; ++y)
        rows[size_t(y)] = litIn(left + 1, right + 1, y, y + 1) > 0;
    // The title's lines count as one label: how close they stand depends on the font's size in
    // device pixels, and the tick labels stand farther apart than a line.
    const int lineGap = int(std::ceil(6 * factor));
    for (const auto& [from, to] : runs(rows, lineGap))
        axes.yLabels.push_back((from + to) / 2.0 / factor);
    return axes;
}

testing::AssertionResult sameAxes(const ChartAxes& scaled, const ChartAxes& atOne)
{
    const auto near = [](const std::vector<double>& a, const std::vector<double>& b, double tolerance) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > tolerance)
                return false;
        return true;
    };
    if (scaled.axisX < 0 || atOne.axisX < 0)
        return testing::AssertionFailure() << "no axis lines found";
    if (std::abs(scaled.axisX - atOne.axisX) > 1 || std::abs(scaled.axisY - atOne.axisY) > 1
        || std::abs(scaled.labelHeight - atOne.labelHeight) > 1.5 || !near(scaled.xLabels, atOne.xLabels, 3)
        || !near(scaled.yLabels, atOne.yLabels, 3))
        return testing::AssertionFailure()
            << "the chart shows " << scaled << "\nwhere at 1 it shows " << atOne;
    return testing::AssertionSuccess();
}

// Where the name of the staff view's last range lies, in device pixels of the screen.
struct StaffLabel {
    int viewWidth = 0;
    int viewTop = -1;
    int viewBottom = -1;
    int top = -1; // its letters' first and last row
    int bottom = -1;
};

std::ostream& operator<<(std::ostream& out, const StaffLabel& label)
{
    return out << "letters in rows " << label.top << " to " << label.bottom << " of the staff view's "
               << label.viewTop << " to " << label.viewBottom << ", " << label.viewWidth << " wide";
}

// The main window started at a display scale, with the recording open.
class ScaledGuides : public RemoteProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    TestWorld::Options worldOptions() const override { return screenForScales(); }

    // Starts the program at the display scale in a fresh home, in the case's language, with the
    // recording open and its main window 1080 by 675 logical pixels. A former run ends first, as
    // File > Exit ends it.
    void startAtScale(double scale)
    {
        factor = scale;
        std::vector<std::string> environment { "QT_SCALE_FACTOR=" + QString::number(scale).toStdString() };
        if (std::string(GetParam().language) == "de")
            environment.push_back("LC_ALL=de_DE.UTF-8");
        ASSERT_NO_FATAL_FAILURE(startWithVoice(environment));
        ASSERT_NO_FATAL_FAILURE(setWindowHeight(windowHeight));
    }

    void setWindowHeight(int height)
    {
        ASSERT_FALSE(
            remote.result("window.setSize", { { "width", windowWidth }, { "height", height } }).isEmpty())
            << remote.lastReply();
        // Away from the views, whose pictures follow the pointer.
        screen().moveTo(2870, 1790);
        remote.result("app.waitIdle");
    }

    // The area in device pixels of the screen once it shows what the condition asks for and two
    // grabs a moment apart agree; saved as "<name>.png". A null image when it does not.
    template <typename Condition>
    QImage settledGrab(const Accessible::Rect& logical, const std::string& name, Condition&& condition)
    {
        const QRect area(int(std::lround(logical.x * factor)), int(std::lround(logical.y * factor)),
            int(std::lround(logical.width * factor)), int(std::lround(logical.height * factor)));
        QImage last;
        const bool settled = Pictures::waitForSettled([&] { return screen().grab(area); }, condition, last);
        last.save(QString::fromStdString((world().folder() / (name + ".png")).string()));
        return settled ? last : QImage();
    }

    // Opens the vowel chart's dock and reads its axes once it is drawn.
    std::optional<ChartAxes> vowelChartAxes(const std::string& name)
    {
        const QJsonObject shown = remote.result("action.trigger", { { "name", "ID_VIEW_VOWELCHART" } });
        EXPECT_TRUE(shown.value("checked").toBool()) << remote.lastReply();
        remote.result("app.waitIdle");
        const auto dock = vowelChartDock("voice.wav");
        const auto area = dock ? vowelChartArea(*dock) : std::nullopt;
        if (!area || laidOutViews(name + "-views").isNull())
            return std::nullopt;
        const QImage chart = settledGrab(
            *area, name, [&](const QImage& image) { return readAxes(image, factor).axisX >= 0; });
        if (chart.isNull())
            return std::nullopt;
        return readAxes(chart, factor);
    }

    // The program's own picture of the views, saved as "<name>.png", once their window has taken
    // the area the main window gives it (it follows the main window's layout a little later) and
    // the views have drawn: two pictures a moment apart agree, and show the piano keyboard, the
    // staff view's bands and the spectrogram's tone. A null image when they do not.
    QImage laidOutViews(const std::string& name)
    {
        const auto picture = [&] { return grabProgramViews(name); };
        const auto complete = [&](const QImage& views) {
            const auto area = viewsExtents();
            if (!area || std::abs(views.width() - area->width * factor) > 1
                || std::abs(views.height() - area->height * factor) > 1)
                return false;
            const StaffLabel label = staffLabel(views);
            // The spectrogram fills the right of the views, beside the staff, the piano and the scale.
            const QImage upper = Pictures::spectrogram(views);
            const QImage spectrogram
                = upper.copy(upper.width() / 4, 0, upper.width() - upper.width() / 4, upper.height());
            return label.viewWidth > 0 && !Pictures::plain(upper.copy(0, 0, label.viewWidth, upper.height()))
                && label.viewBottom > label.viewTop
                && Pictures::colourfulFraction(spectrogram) > Pictures::drawnSpectrogram;
        };
        QImage views;
        // The last picture stays in the folder for the test's reader, as the program saved it.
        return Pictures::waitForSettled(picture, complete, views) ? views : QImage();
    }

    StaffLabel staffLabelAt(int height, const std::string& name)
    {
        setWindowHeight(height);
        const QImage views = laidOutViews(name);
        return views.isNull() ? StaffLabel() : staffLabel(views);
    }

    // Finds the staff view beside the piano in a picture of the views and the name of its last
    // range, the band nearest the keyboard.
    StaffLabel staffLabel(const QImage& views) const
    {
        StaffLabel label;
        const int keys = Pictures::pianoKeyboardLeft(views, int(10 * factor));
        if (keys < 0)
            return label;
        // The staff view's gap column at its left edge shows its background, crossed by the staff
        // lines, from its top down to its bottom.
        std::map<QRgb, int> upper;
        for (int y = 0; y < views.height() / 3; ++y)
            ++upper[views.pixel(0, y)];
        const QRgb background
            = std::max_element(upper.begin(), upper.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
              })->first;
        label.viewWidth = keys;
        label.viewTop = 0;
        while (label.viewTop < views.height() && views.pixel(0, label.viewTop) != background)
            ++label.viewTop;
        label.viewBottom = label.viewTop;
        while (label.viewBottom + 1 < views.height()
            && (views.pixel(0, label.viewBottom + 1) == background
                || lit(views.pixel(0, label.viewBottom + 1))))
            ++label.viewBottom;
        // Its bands span a column but the gaps between the columns; the letters break a row of it.
        const int w = keys / kStaffRanges;
        for (int y = label.viewTop; y <= label.viewBottom; ++y) {
            if (spread(views, y, (kStaffRanges - 1) * w + 1, kStaffRanges * w - 2) > 60) {
                label.top = label.top < 0 ? y : label.top;
                label.bottom = y;
            }
        }
        return label;
    }

    // The ranges of the built-in set shown at a first start.
    static constexpr int kStaffRanges = 5;

    double factor = 1.0;
};

using ScaledVowelChart = ScaledGuides;
using ScaledStaffLabels = ScaledGuides;

} // namespace

TEST_P(ScaledVowelChart, IsTheChartOfScaleOne)
{
    ASSERT_NO_FATAL_FAILURE(startAtScale(1.0));
    const std::optional<ChartAxes> atOne = vowelChartAxes("chart-1");
    ASSERT_TRUE(atOne) << "no vowel chart with its axes shows; see chart-1.png";

    ASSERT_NO_FATAL_FAILURE(startAtScale(GetParam().factor));
    const std::optional<ChartAxes> scaled = vowelChartAxes("chart-scaled");
    ASSERT_TRUE(scaled) << "no vowel chart with its axes shows; see chart-scaled.png";
    EXPECT_TRUE(sameAxes(*scaled, *atOne)) << "see chart-1.png and chart-scaled.png";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledVowelChart,
    testing::Values(
        DisplayScale { "OneAndAHalf", 1.5, "en" }, DisplayScale { "Two", 2.0, "en" }, DisplayScale { "TwoInGerman", 2.0, "de" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

TEST_P(ScaledStaffLabels, ARangeNameStaysInsideAShortView)
{
    ASSERT_NO_FATAL_FAILURE(startAtScale(GetParam().factor));
    for (const int height : { windowHeight, 500, 360 }) {
        const std::string name = "staff-" + std::to_string(height);
        SCOPED_TRACE(name);
        const StaffLabel label = staffLabelAt(height, name);
        ASSERT_GE(label.top, 0) << "no staff view with a label shows; see " << name << ".png";
        // Its letters stay clear of the view's ends: no edge cuts the name.
        EXPECT_GT(label.top, label.viewTop) << label;
        EXPECT_LT(label.bottom, label.viewBottom) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledStaffLabels,
    testing::Values(DisplayScale { "One", 1.0, "en" }, DisplayScale { "OneAndAHalf", 1.5, "en" },
        DisplayScale { "Two", 2.0, "en" }, DisplayScale { "TwoInGerman", 2.0, "de" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });
