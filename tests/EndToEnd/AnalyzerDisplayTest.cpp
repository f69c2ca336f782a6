// What the analyzer draws of a recording, read from the program's own picture of the views: the
// frequency axis in its linear and logarithmic modes (the scale's ticks, the spectrogram's bands
// and the spectrum's peaks at the rows their frequencies take), the spectrum's harmonic labels
// and pitch mark, the pitch track after the channel roles change and after a new pitch range, the
// spectral peak marks, the vibrato cycle lines and the ticks of the analysis windows on the
// crosshair.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int rate = 48000;
constexpr int windowWidth = 1080;
constexpr int windowHeight = 675;
// The tone of most cases: 220 Hz with six harmonics of falling strength.
constexpr double fundamental = 220.0;
const std::vector<double> harmonicStrengths { 0.3, 0.2, 0.15, 0.1, 0.08, 0.06 };

int brightest(QRgb pixel)
{
    return std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
}

// The spectrogram's frequency axis: the scale's axis line, lit down the spectrogram's height at
// its left edge, and the rows it spans.
using FrequencyAxis = Pictures::ColumnRun;

// The frequency range that view.getFrequencyRange reports.
struct Range {
    double minHz = 0.0;
    double maxHz = 0.0;
    bool logarithmic = true;
};

// The row of the axis at which a frequency is drawn: the axis's pixels count upwards from its
// lowest row.
double rowOf(double frequency, const Range& range, const FrequencyAxis& axis)
{
    const auto unit = [&](double f) { return range.logarithmic ? std::log2(f) : f; };
    const double fraction = (unit(frequency) - unit(range.minHz)) / (unit(range.maxHz) - unit(range.minHz));
    return axis.bottom + 0.5 - fraction * axis.height();
}

// The middle rows of the bright bands that the spectrogram's column x draws between the axis's
// rows, from the lowest band up: a steady tone's harmonics.
std::vector<double> bandRows(const QImage& views, int x, const FrequencyAxis& axis)
{
    std::vector<double> rows;
    for (int y = axis.bottom; y >= axis.top;) {
        int end = y;
        while (end >= axis.top && brightest(views.pixel(x, end)) >= 60)
            --end;
        if (y - end >= 3)
            rows.push_back((y + end + 1) / 2.0);
        y = end - 1;
    }
    return rows;
}

// Whether the rows of a tone's harmonics (from the lowest up) are those of 220 Hz and its
// multiples on the axis.
bool atHarmonicRows(const std::vector<double>& rows, const Range& range, const FrequencyAxis& axis)
{
    if (rows.size() != harmonicStrengths.size())
        return false;
    for (size_t k = 0; k < rows.size(); ++k)
        if (std::abs(rows[k] - rowOf((k + 1) * fundamental, range, axis)) > 2.0)
            return false;
    return true;
}

// Whether rows stand at equal distances (within a pixel), as the ticks of a linear axis do.
bool evenlySpaced(const std::vector<double>& rows)
{
    if (rows.size() < 5)
        return false;
    const double step = (rows.back() - rows.front()) / double(rows.size() - 1);
    for (size_t i = 1; i < rows.size(); ++i)
        if (std::abs(rows[i] - rows[i - 1] - step) > 1.0)
            return false;
    return true;
}

// Whether ticks at equal distances stand at the multiples of a round step in Hz.
bool ticksAtRoundFrequencies(const std::vector<double>& rows, const Range& range, const FrequencyAxis& axis)
{
    if (rows.size() < 5)
        return false;
    const double hertzPerRow = (range.maxHz - range.minHz) / axis.height();
    const double step = std::abs(rows[1] - rows[0]) * hertzPerRow;
    const double round = std::pow(10.0, std::round(std::log10(step)));
    for (double row : rows) {
        const double hz = range.minHz + (axis.bottom + 0.5 - row) * hertzPerRow;
        if (std::abs(hz - std::round(hz / round) * round) > 1.5 * hertzPerRow)
            return false;
    }
    return true;
}

// A column of the spectrogram a sixth of its width in, away from the cursor at its middle.
int measureColumn(const QImage& views)
{
    return Pictures::frequencyScaleAxis(views).x + 80;
}

// The rows of the frequency scale's ticks: the lit runs of the column left of its axis line.
std::vector<double> tickRows(const QImage& views, const FrequencyAxis& axis)
{
    std::vector<double> rows;
    const int x = axis.x - 2;
    for (int y = axis.top; y <= axis.bottom;) {
        int end = y;
        while (end <= axis.bottom && Pictures::bright(views.pixel(x, end)))
            ++end;
        if (end > y)
            rows.push_back((y + end - 1) / 2.0);
        y = end + 1;
    }
    return rows;
}

// The pixels in which two pictures of one size differ, grouped into clusters of rows (along
// the frequency axis) or of columns (along time): a gap of more than two rows or columns
// without a difference (or the gap given) starts the next cluster.
struct Cluster {
    int first = 0;
    int last = 0;
    // The extent across: the first and last column of a cluster of rows, and the other way round.
    int from = 0;
    int to = 0;
    int pixels = 0;
    double middle() const { return (first + last) / 2.0; }
    double middleAcross() const { return (from + to) / 2.0; }
};

std::vector<Cluster> differences(
    const QImage& a, const QImage& b, const QRect& area, bool byRows, int gap = 3)
{
    std::vector<Cluster> clusters;
    if (a.size() != b.size())
        return clusters;
    const auto differs = [&](int x, int y) {
        const QRgb p = a.pixel(x, y);
        const QRgb q = b.pixel(x, y);
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
            > 60;
    };
    const int outerFirst = byRows ? area.top() : area.left();
    const int outerLast = byRows ? area.bottom() : area.right();
    const int innerFirst = byRows ? area.left() : area.top();
    const int innerLast = byRows ? area.right() : area.bottom();
    for (int i = outerFirst; i <= outerLast; ++i) {
        int count = 0;
        int from = innerLast;
        int to = innerFirst;
        for (int j = innerFirst; j <= innerLast; ++j) {
            if (byRows ? differs(j, i) : differs(i, j)) {
                ++count;
                from = std::min(from, j);
                to = std::max(to, j);
            }
        }
        if (count == 0)
            continue;
        if (clusters.empty() || i - clusters.back().last > gap)
            clusters.push_back(Cluster { i, i, from, to, 0 });
        Cluster& c = clusters.back();
        c.last = i;
        c.from = std::min(c.from, from);
        c.to = std::max(c.to, to);
        c.pixels += count;
    }
    return clusters;
}

std::string describe(const std::vector<double>& values)
{
    std::ostringstream text;
    for (double v : values)
        text << v << " ";
    return text.str();
}

std::string describe(const std::vector<Cluster>& clusters)
{
    std::ostringstream text;
    for (const Cluster& c : clusters)
        text << "[" << c.first << "-" << c.last << " across " << c.from << "-" << c.to << ", " << c.pixels
             << "] ";
    return text.str();
}

// The spectrum's fill, whose reach along the level axis peaks at the spectrum's peaks.
bool spectrumFill(QRgb pixel)
{
    const int r = qRed(pixel);
    const int b = qBlue(pixel);
    return std::abs(r - qGreen(pixel)) <= 4 && b - r >= 30 && b - r <= 90 && r >= 110;
}

// The rows at which the spectrum beside the spectrogram reaches furthest, from the lowest up.
std::vector<double> spectrumPeakRows(const QImage& views, const FrequencyAxis& axis)
{
    std::vector<int> reach(size_t(views.height()), 0);
    int most = 0;
    for (int y = axis.top; y <= axis.bottom; ++y) {
        for (int x = views.width() / 2; x < views.width(); ++x)
            reach[size_t(y)] += spectrumFill(views.pixel(x, y)) ? 1 : 0;
        most = std::max(most, reach[size_t(y)]);
    }
    std::vector<double> rows;
    for (int y = axis.bottom; y >= axis.top; --y) {
        const int r = reach[size_t(y)];
        if (r < most / 4)
            continue;
        bool peak = true;
        for (int d = -4; d <= 4 && peak; ++d) {
            const int other = y + d;
            if (other >= axis.top && other <= axis.bottom && reach[size_t(other)] > r)
                peak = false;
        }
        // A plateau counts once, at its middle.
        int end = y;
        while (end - 1 >= axis.top && reach[size_t(end - 1)] == r)
            --end;
        if (peak)
            rows.push_back((y + end) / 2.0);
        y = end;
    }
    return rows;
}

// The rows of the labels drawn in the strip at the right edge of the views, from the lowest up.
std::vector<double> labelRows(const QImage& views, const FrequencyAxis& axis)
{
    std::vector<double> rows;
    const auto textRow = [&](int y) {
        for (int x = views.width() - 40; x < views.width(); ++x)
            if (Pictures::bright(views.pixel(x, y)))
                return true;
        return false;
    };
    for (int y = axis.bottom; y >= axis.top;) {
        int end = y;
        while (end >= axis.top && textRow(end))
            --end;
        if (y - end >= 3)
            rows.push_back((y + end + 1) / 2.0);
        y = end - 1;
    }
    return rows;
}

// The pitch line's colour, the colour table's "Pitch Line" (47B6F0), as the spectrogram shows it.
bool pitchLineColour(QRgb pixel)
{
    return std::abs(qRed(pixel) - 0x47) <= 30 && std::abs(qGreen(pixel) - 0xB6) <= 30
        && std::abs(qBlue(pixel) - 0xF0) <= 30;
}

// The pixels of the pitch line's colour in an area: how many, in how many columns, and the mean
// of their rows.
struct LinePixels {
    int pixels = 0;
    int columns = 0;
    double meanRow = -1.0;
};

LinePixels pitchLinePixels(const QImage& views, const QRect& area)
{
    LinePixels line;
    double rows = 0.0;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool inColumn = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (pitchLineColour(views.pixel(x, y))) {
                ++line.pixels;
                rows += y;
                inColumn = true;
            }
        }
        line.columns += inColumn ? 1 : 0;
    }
    if (line.pixels > 0)
        line.meanRow = rows / line.pixels;
    return line;
}

class AnalyzerDisplay : public RemoteProgramTest {
protected:
    // Starts the program with the settings (the inner part of a settings file; none when empty)
    // and the recording, its window 1080 by 675 pixels, the spectrogram and the
    // spectrum shown side by side, the cursor at 1.5 s.
    // A former run ends first, as File > Exit ends it; its home goes unless freshHome is false.
    void startWith(const std::string& recording, const std::string& settings = {}, bool freshHome = true)
    {
        if (m_started) {
            remote.call("app.quit");
            ASSERT_TRUE(waitForExit()) << describeWindows();
            if (freshHome)
                world().freshHome();
        }
        m_started = true;
        if (!settings.empty()) {
            fs::create_directories(world().dataFolder());
            TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TonalrixSurveyor releaseVersion=\"7\" "
                "build=\"10487\">\n"
                    + settings + "\n</TonalrixSurveyor>\n");
        }
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recording }));
        const std::string name = fs::path(recording).filename().string();
        ASSERT_TRUE(waitForTitle(name + " - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
        ASSERT_FALSE(remote.result("window.setSize", { { "width", windowWidth }, { "height", windowHeight } })
                         .isEmpty())
            << remote.lastReply();
        ASSERT_NO_FATAL_FAILURE(trigger("ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM"));
        ASSERT_FALSE(remote.result("transport.seek", { { "sec", 1.5 } }).isEmpty()) << remote.lastReply();
        // Away from the views, whose pictures follow the pointer.
        screen().moveTo(1910, 1070);
        remote.result("app.waitIdle");
        ASSERT_FALSE(settledLayout().isEmpty()) << "the views keep changing their layout: " << remote.lastReply();
    }

    // What view.get reports once the views have come to rest after the window's resize and the
    // change of views: read after a settled picture, it is the range and width of that picture.
    // Empty when the pictures never settle.
    QJsonObject settledLayout()
    {
        QImage last;
        if (!Pictures::waitForSettled([&] { return grabProgramViews("laid-out"); }, [](const QImage&) { return true; }, last))
            return {};
        return remote.result("view.get");
    }

    std::string tone()
    {
        return writeRecording(
            "tone.wav", TestSupport::harmonics(fundamental, rate, 3 * rate, harmonicStrengths));
    }

    void trigger(const char* action)
    {
        ASSERT_FALSE(remote.result("action.trigger", { { "name", action } }).isEmpty()) << remote.lastReply();
    }


    // The settled picture of the views for which the condition holds; the last picture when none
    // does before the deadline (the test then judges it and fails).
    QImage settledView(const std::string& name, const std::function<bool(const QImage&)>& condition)
    {
        QImage last;
        Pictures::waitForSettled([&] { return grabProgramViews(name); }, condition, last);
        return last;
    }

    // The range view.getFrequencyRange reports, on an axis of the given kind.
    Range frequencyRange(bool logarithmic)
    {
        const QJsonObject range = remote.result("view.getFrequencyRange");
        return Range { range.value("minHz").toDouble(), range.value("maxHz").toDouble(), logarithmic };
    }

    // Whether the action shows checked.
    bool checked(const char* action)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            const QJsonObject item = entry.toObject();
            if (item.value("name").toString() == action)
                return item.value("checked").toBool();
        }
        return false;
    }

    // Sets check boxes of a page of the Settings window and closes it.
    void setChecks(const char* pageTitle, const std::vector<std::pair<std::string, bool>>& boxes)
    {
        ASSERT_NO_FATAL_FAILURE(showSettingsPage(pageTitle));
        std::optional<Accessible> settings;
        ASSERT_TRUE(
            waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
            << describeWindows();
        for (const auto& entry : boxes) {
            const std::string& name = entry.first;
            const bool on = entry.second;
            const auto box = settings->find(
                [&](const Accessible& n) { return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == name; });
            ASSERT_TRUE(box) << settings->describe(16);
            if (box->has(ATSPI_STATE_CHECKED) != on) {
                ASSERT_TRUE(box->doAction()) << name;
                ASSERT_TRUE(
                    waitUntil([&] { return box->has(ATSPI_STATE_CHECKED) == on; }, Deadlines::reaction))
                    << name;
            }
        }
        // Closing the sheet applies its pages, as its close button does.
        ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();
        ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction))
            << describeWindows();
        // The views follow the pointer while their window is the active one.
        ASSERT_NO_FATAL_FAILURE(focusMainWindow());
    }

    // Types the value into the pitch detection's lowest frequency on Settings > Analyzer Settings
    // as its user does (a click into the field, the old text selected, the keys and Tab), and
    // closes the Settings window.
    void typeLowestPitchFrequency(const std::string& hertz)
    {
        ASSERT_NO_FATAL_FAILURE(showSettingsPage("Analyzer Settings"));
        std::vector<Accessible> fields;
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::optional<Accessible> settings = window("Settings");
                const std::optional<Accessible> group = settings ? settings->find([](const Accessible& n) {
                    return n.role() == ATSPI_ROLE_PANEL && n.name() == "Pitch Detection" && n.showing();
                })
                                                                 : std::nullopt;
                // "Frequency range to detect:" from the lowest to the highest, then the thresholds.
                fields = group ? group->findAll([](const Accessible& n) {
                    return n.role() == ATSPI_ROLE_SPIN_BUTTON && n.showing();
                })
                               : std::vector<Accessible>();
                return fields.size() >= 2 && fields[0].extents().has_value();
            },
            Deadlines::reaction))
            << describeWindows();
        const Accessible lowest = fields[0];
        const auto area = lowest.extents();
        screen().click(area->x + area->width / 2, area->y + area->height / 2);
        screen().pressKeys("Ctrl+A");
        for (char key : hertz)
            screen().pressKeys(std::string(1, key));
        screen().pressKeys("Tab");
        EXPECT_TRUE(waitUntil([&] { return lowest.text().rfind(hertz, 0) == 0; }, Deadlines::reaction))
            << "the field shows \"" << lowest.text() << "\"";
        ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
        ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction))
            << describeWindows();
        // Away from the views, whose pictures follow the pointer.
        screen().moveTo(1910, 1070);
    }

private:
    bool m_started = false;
};

} // namespace

// Ctrl+5 (Linear Frequency Scale) puts the frequency axis into linear mode: the scale's ticks
// stand evenly at round frequencies, and the harmonics of the tone, in the spectrogram and in the
// spectrum, at the rows that the reported range gives them, evenly spaced; a new start keeps the
// mode. Ctrl+6 (Log Frequency Scale) brings the logarithmic axis back, the harmonics within a few
// rows of their first places (the range is widened to whole piano keys on the way).
TEST_F(AnalyzerDisplay, LinearFrequencyScaleReachesEveryViewAndLogScaleBringsItBack)
{
    const std::string recording = tone();
    ASSERT_NO_FATAL_FAILURE(startWith(recording));
    QImage log = settledView(
        "log", [&](const QImage& v) { return bandRows(v, measureColumn(v), Pictures::frequencyScaleAxis(v)).size() == 6; });
    const FrequencyAxis axis = Pictures::frequencyScaleAxis(log);
    ASSERT_GT(axis.height(), 300) << "no frequency axis in log.png";
    const Range first = frequencyRange(true);
    const std::vector<double> firstBands = bandRows(log, measureColumn(log), axis);
    EXPECT_TRUE(atHarmonicRows(firstBands, first, axis)) << describe(firstBands);
    EXPECT_FALSE(evenlySpaced(tickRows(log, axis))) << describe(tickRows(log, axis));

    const auto linearShown = [&](const QImage& v) {
        const Range range = frequencyRange(false);
        return atHarmonicRows(bandRows(v, measureColumn(v), axis), range, axis)
            && atHarmonicRows(spectrumPeakRows(v, axis), range, axis) && evenlySpaced(tickRows(v, axis));
    };
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+5"));
    QImage linear = settledView("linear", linearShown);
    ASSERT_TRUE(linearShown(linear)) << "bands " << describe(bandRows(linear, measureColumn(linear), axis))
                                     << "; spectrum peaks " << describe(spectrumPeakRows(linear, axis))
                                     << "; ticks " << describe(tickRows(linear, axis)) << "; see linear.png";
    EXPECT_TRUE(checked("ID_TOOLBAR_SCALELINEAR"));
    EXPECT_FALSE(checked("ID_TOOLBAR_SCALELOG"));
    EXPECT_TRUE(ticksAtRoundFrequencies(tickRows(linear, axis), frequencyRange(false), axis))
        << describe(tickRows(linear, axis));

    ASSERT_NO_FATAL_FAILURE(startWith(recording, {}, false));
    linear = settledView("linear-after-restart", linearShown);
    EXPECT_TRUE(linearShown(linear)) << "see linear-after-restart.png";

    const auto logShown = [&](const QImage& v) {
        return atHarmonicRows(bandRows(v, measureColumn(v), axis), frequencyRange(true), axis)
            && !evenlySpaced(tickRows(v, axis));
    };
    ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+6"));
    log = settledView("log-again", logShown);
    ASSERT_TRUE(logShown(log)) << describe(bandRows(log, measureColumn(log), axis)) << "; see log-again.png";
    EXPECT_TRUE(checked("ID_TOOLBAR_SCALELOG"));
    const std::vector<double> bands = bandRows(log, measureColumn(log), axis);
    ASSERT_EQ(bands.size(), firstBands.size());
    for (size_t k = 0; k < bands.size(); ++k)
        EXPECT_NEAR(bands[k], firstBands[k], 6.0) << "harmonic " << k + 1;
}

// With the cursor in a steady 220 Hz tone, the spectrum labels its harmonics H1 to H6 at their
// rows (the labels follow the pitch track there) and marks the fundamental at the row of
// 220 Hz; each goes when its option is switched off.
TEST_F(AnalyzerDisplay, TheSpectrumLabelsItsHarmonicsAndMarksItsPitch)
{
    ASSERT_NO_FATAL_FAILURE(startWith(tone()));
    const auto labelled = [](const QImage& v) {
        const FrequencyAxis axis = Pictures::frequencyScaleAxis(v);
        return atHarmonicRows(labelRows(v, axis), Range { 16.0, 4186.0, true }, axis);
    };
    const QImage shown = settledView("labels", labelled);
    const FrequencyAxis axis = Pictures::frequencyScaleAxis(shown);
    ASSERT_TRUE(labelled(shown)) << describe(labelRows(shown, axis)) << "; see labels.png";

    ASSERT_NO_FATAL_FAILURE(trigger("ID_DISPLAY_PITCH_ON_SPECTRUM"));
    const QImage withoutPitch = settledView("no-pitch-mark", [&](const QImage& v) { return v != shown; });
    // In the spectrum, right of the spectrogram (whose pitch line may still be growing).
    const int spectrumLeft = axis.x + remote.result("view.get").value("timePixels").toInt() + 1;
    const QRect spectrum(spectrumLeft, axis.top, shown.width() - spectrumLeft, axis.height());
    const std::vector<Cluster> mark = differences(shown, withoutPitch, spectrum, true);
    ASSERT_EQ(mark.size(), 1u) << describe(mark) << "; see labels.png and no-pitch-mark.png";
    EXPECT_NEAR(mark[0].middle(), rowOf(fundamental, Range { 16.0, 4186.0, true }, axis), 2.0);
    EXPECT_LT(mark[0].to - mark[0].from, 60) << "a short mark at the spectrum's edge";

    ASSERT_NO_FATAL_FAILURE(trigger("ID_SPECTRUMCONTEXT_LABELHARMONICS"));
    const QImage unlabelled
        = settledView("no-labels", [&](const QImage& v) { return labelRows(v, Pictures::frequencyScaleAxis(v)).empty(); });
    EXPECT_TRUE(labelRows(unlabelled, Pictures::frequencyScaleAxis(unlabelled)).empty())
        << describe(labelRows(unlabelled, Pictures::frequencyScaleAxis(unlabelled))) << "; see no-labels.png";
}

// A stereo recording of a 220 Hz voice (left) and a 150 Hz EGG-like wave (right): marking the
// right channel EGG recomputes the pitch track from the left, near 220 Hz; swapping the roles
// recomputes it from the right channel, which is the audio now, near 150 Hz.
TEST_F(AnalyzerDisplay, ThePitchTrackFollowsTheChannelRoles)
{
    const std::vector<float> voice = TestSupport::harmonics(220.0, rate, 4 * rate, { 0.3, 0.2, 0.1 });
    const std::vector<float> egg = TestSupport::harmonics(150.0, rate, 4 * rate, { 0.4, 0.1, 0.05 });
    const std::string path = (world().folder() / "voice-and-egg.wav").string();
    TestSupport::writeWav(
        path, TestSupport::interleave({ voice, egg }), 2, rate, TestSupport::SampleFormat::Pcm16);
    ASSERT_NO_FATAL_FAILURE(startWith(path));
    const int width = remote.result("view.get").value("timePixels").toInt();
    const Range range { 16.0, 4186.0, true };

    const auto expectPitchAt = [&](double hz, const std::string& name) {
        double row = -1.0;
        FrequencyAxis axis;
        const bool found = waitUntil(
            [&] {
                const QImage on = settledView(name + "-pitch", [](const QImage&) { return true; });
                trigger("ID_DISPLAY_PITCH_ON_SPECTROGRAM");
                const QImage off = settledView(name + "-no-pitch", [&](const QImage& v) { return v != on; });
                trigger("ID_DISPLAY_PITCH_ON_SPECTROGRAM");
                axis = Pictures::frequencyScaleAxis(on);
                const std::vector<Cluster> line = differences(
                    on, off, QRect(axis.x + 5, axis.top, std::max(1, width - 10), axis.height()), true);
                row = line.size() == 1 ? line[0].middle() : -1.0;
                return std::abs(row - rowOf(hz, range, axis)) <= 3.0;
            },
            Deadlines::reaction);
        EXPECT_TRUE(found) << "the pitch line is at row " << row << ", " << hz << " Hz is at row "
                           << rowOf(hz, range, axis) << "; see " << name << "-pitch.png";
    };

    QJsonObject list
        = remote.result("track.setRoles", { { "track", 0 }, { "roles", QJsonArray { "audio", "egg" } } });
    ASSERT_FALSE(list.isEmpty()) << remote.lastReply();
    EXPECT_EQ(list.value("tracks").toArray()[0].toObject().value("channelBits").toInt(), 1);
    expectPitchAt(220.0, "left-audio");

    list = remote.result("track.setRoles", { { "track", 0 }, { "roles", QJsonArray { "egg", "audio" } } });
    ASSERT_FALSE(list.isEmpty()) << remote.lastReply();
    EXPECT_EQ(list.value("tracks").toArray()[0].toObject().value("channelBits").toInt(), 2);
    expectPitchAt(150.0, "right-audio");
}

// Settings > Analyzer Settings on an open recording of a 220 Hz voice: 300 Hz typed as the lowest
// frequency to detect takes the pitch line off the spectrogram once Settings closes, the voice's
// bands staying; 65 Hz brings the line back along the 220 Hz band.
TEST_F(AnalyzerDisplay, ANewPitchRangeReachesThePitchLineOfTheOpenDocument)
{
    ASSERT_NO_FATAL_FAILURE(startWith(
        writeRecording("voice.wav", TestSupport::harmonics(fundamental, rate, 4 * rate, harmonicStrengths))));
    const int width = remote.result("view.get").value("timePixels").toInt();
    const Range range = frequencyRange(true);
    // The spectrogram, its edges (where the voice starts and ends) left out.
    const auto spectrogram = [&](const QImage& v) {
        const FrequencyAxis axis = Pictures::frequencyScaleAxis(v);
        return QRect(axis.x + 20, axis.top, std::max(1, width - 40), axis.height());
    };
    const auto laidOut = [&](const QImage& v) {
        const FrequencyAxis axis = Pictures::frequencyScaleAxis(v);
        return axis.height() > 300
            && brightest(v.pixel(measureColumn(v), int(rowOf(fundamental, range, axis)))) >= 60;
    };
    // Along the 220 Hz band across the spectrogram.
    const auto lineAtTheVoice = [&](const QImage& v) {
        if (!laidOut(v))
            return false;
        const LinePixels line = pitchLinePixels(v, spectrogram(v));
        return line.columns >= spectrogram(v).width() * 9 / 10
            && std::abs(line.meanRow - rowOf(fundamental, range, Pictures::frequencyScaleAxis(v))) <= 3.0;
    };
    const auto noLine
        = [&](const QImage& v) { return laidOut(v) && pitchLinePixels(v, spectrogram(v)).pixels == 0; };
    const auto describeLine = [&](const QImage& v) {
        const LinePixels line = pitchLinePixels(v, spectrogram(v));
        std::ostringstream text;
        text << line.pixels << " pixels of the pitch line's colour in " << line.columns << " of "
             << spectrogram(v).width() << " columns, at row " << line.meanRow << "; 220 Hz is at row "
             << rowOf(fundamental, range, Pictures::frequencyScaleAxis(v));
        return text.str();
    };

    QImage views = settledView("lowest-65", lineAtTheVoice);
    ASSERT_TRUE(lineAtTheVoice(views)) << describeLine(views) << "; see lowest-65.png";

    ASSERT_NO_FATAL_FAILURE(typeLowestPitchFrequency("300"));
    views = settledView("lowest-300", noLine);
    EXPECT_TRUE(noLine(views)) << describeLine(views) << "; see lowest-300.png";

    ASSERT_NO_FATAL_FAILURE(typeLowestPitchFrequency("65"));
    views = settledView("lowest-65-again", lineAtTheVoice);
    EXPECT_TRUE(lineAtTheVoice(views)) << describeLine(views) << "; see lowest-65-again.png";
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

// With Spectral Peaks on (a setting of the file, as no menu offers the command), the spectrogram
// marks the two strongest peaks of each column, the tone's first two harmonics, across its width;
// without it the same picture has no marks.
TEST_F(AnalyzerDisplay, SpectralPeaksAreMarkedAtTheStrongestHarmonics)
{
    const std::string recording = tone();
    const auto spectrogram = [&](const std::string& name) {
        // The pitch line would cover the first harmonic's marks.
        trigger("ID_DISPLAY_PITCH_ON_SPECTROGRAM");
        // A settled picture with its columns drawn: the marks alone light two bands, the columns six.
        return settledView(name, [](const QImage& v) {
            const FrequencyAxis axis = Pictures::frequencyScaleAxis(v);
            return axis.height() > 300 && bandRows(v, measureColumn(v), axis).size() >= 4;
        });
    };
    ASSERT_NO_FATAL_FAILURE(startWith(recording));
    const QImage plain = spectrogram("without-peaks");
    ASSERT_NO_FATAL_FAILURE(startWith(recording, "<AnalyzerDisplayType displaySpectrogramPeaks=\"true\" />"));
    const QImage marked = spectrogram("with-peaks");
    const FrequencyAxis axis = Pictures::frequencyScaleAxis(plain);
    const int width = remote.result("view.get").value("timePixels").toInt();
    // The recording's ends, where its onset and end sound broadly, are left out.
    const QRect inside(axis.x + 10, axis.top, width - 20, axis.height());
    const std::vector<Cluster> marks = differences(plain, marked, inside, true);
    ASSERT_EQ(marks.size(), 2u) << describe(marks) << "; see without-peaks.png and with-peaks.png";
    const Range range { 16.0, 4186.0, true };
    for (int k = 0; k < 2; ++k) {
        // From the lowest row up: the first harmonic, then the second.
        const Cluster& c = marks[size_t(1 - k)];
        EXPECT_NEAR(c.middle(), rowOf((k + 1) * fundamental, range, axis), 3.0) << "harmonic " << k + 1;
        EXPECT_GT(c.to - c.from, inside.width() * 9 / 10) << "marks in every column of harmonic " << k + 1;
    }
}

// Show Individual Cycles draws a line across the spectrogram at each crossing of the mean pitch of
// a 5.5 Hz vibrato, at the times k / 11 s.
TEST_F(AnalyzerDisplay, VibratoCycleLinesStandAtTheCycles)
{
    constexpr double vibratoRate = 5.5;
    ASSERT_NO_FATAL_FAILURE(startWith(writeRecording(
        "vibrato.wav", TestSupport::vibrato(fundamental, vibratoRate, 100.0, rate, 3 * rate, 0.5))));
    // Without the pitch line, which grows while the track is computed, the picture changes only by
    // the cycle lines.
    ASSERT_NO_FATAL_FAILURE(trigger("ID_DISPLAY_PITCH_ON_SPECTROGRAM"));
    const QImage plain
        = settledView("without-cycles", [](const QImage& v) { return Pictures::frequencyScaleAxis(v).height() > 300; });
    // The range of the settled picture.
    const QJsonObject view = remote.result("view.get");
    const int width = view.value("timePixels").toInt();
    const double start = view.value("spectrogramStartSec").toDouble();
    const double seconds = view.value("spectrogramEndSec").toDouble() - start;
    const FrequencyAxis axis = Pictures::frequencyScaleAxis(plain);
    ASSERT_NO_FATAL_FAILURE(trigger("ID_VIBRATO_CYCLES"));
    const QRect spectrogram(axis.x + 1, axis.top, width, axis.height());
    const QImage cycles = settledView("with-cycles",
        [&](const QImage& v) { return differences(plain, v, spectrogram, false).size() >= 20; });
    const std::vector<Cluster> lines = differences(plain, cycles, spectrogram, false);
    // The analysis needs a cycle or so at either end of the recording before it finds crossings.
    ASSERT_GE(lines.size(), 20u) << describe(lines) << "; see without-cycles.png and with-cycles.png";
    for (const Cluster& line : lines) {
        const double time = start + (line.middle() - axis.x - 1) / width * seconds;
        const double crossing = std::round(time * 2.0 * vibratoRate) / (2.0 * vibratoRate);
        EXPECT_NEAR(line.middle(), axis.x + 1 + (crossing - start) / seconds * width, 2.0)
            << "the line at " << time << " s";
        EXPECT_GT(line.to - line.from, axis.height() * 9 / 10) << "a line across the spectrogram";
    }
}

// With Always show crosshair and Time range on crosshair (Settings, Navigation), the crosshair
// over the spectrogram carries two ticks above its frequency line at the ends of the spectrum's
// analysis window and two below at the ends of the pitch window; they scale with the time zoom
// and go when the option is switched off.
TEST_F(AnalyzerDisplay, TheCrosshairShowsTheAnalysisWindows)
{
    ASSERT_NO_FATAL_FAILURE(startWith(tone()));
    ASSERT_NO_FATAL_FAILURE(
        setChecks("Navigation", { { "Always show crosshair", true }, { "Time range on crosshair", true } }));
    const QImage first
        = settledView("before-hover", [](const QImage& v) { return Pictures::frequencyScaleAxis(v).height() > 300; });
    const FrequencyAxis axis = Pictures::frequencyScaleAxis(first);
    const auto area = viewsExtents();
    ASSERT_TRUE(area) << describeWindows();
    // High above the fundamental, clear of the pitch line, which grows while the track is computed.
    const QPoint at(axis.x + 160, axis.top + 100);

    // The ticks of the window at the pointer: the difference to the picture with the option off.
    struct Ticks {
        std::vector<Cluster> above;
        std::vector<Cluster> below;
    };
    // The settled picture with the pointer at the place, come from elsewhere in the spectrogram:
    // the crosshair has moved with it.
    const auto hovered = [&](const std::string& name) {
        screen().moveTo(area->x + at.x() - 40, area->y + at.y() - 40);
        const QImage before = settledView(name + "-before", [](const QImage&) { return true; });
        screen().moveTo(area->x + at.x(), area->y + at.y());
        return settledView(name, [&](const QImage& v) { return v != before; });
    };
    const auto measure = [&](const std::string& name) {
        const QImage on = hovered(name);
        setChecks("Navigation", { { "Time range on crosshair", false } });
        const QImage off = hovered(name + "-off");
        setChecks("Navigation", { { "Time range on crosshair", true } });
        Ticks ticks;
        for (const Cluster& c : differences(on, off, QRect(at.x() - 60, at.y() - 15, 121, 31), false, 1))
            (c.middleAcross() < at.y() ? ticks.above : ticks.below).push_back(c);
        return ticks;
    };
    const auto expectPair = [&](const std::vector<Cluster>& pair, const char* which) {
        ASSERT_EQ(pair.size(), 2u) << which << ": " << describe(pair);
        EXPECT_NEAR(pair[0].middle() + pair[1].middle(), 2.0 * at.x(), 2.0) << which << " around the pointer";
        for (const Cluster& tick : pair)
            EXPECT_NEAR(tick.to - tick.from + 1, 10, 1) << which << " ticks 10 pixels long";
    };
    const Ticks wide = measure("crosshair");
    expectPair(wide.above, "the spectrum's window");
    expectPair(wide.below, "the pitch window");
    ASSERT_FALSE(HasFailure());

    // Zoomed in, the same windows span more pixels.
    const int framesPerPixel = remote.result("view.get").value("framesPerPixel").toInt();
    ASSERT_NO_FATAL_FAILURE(trigger("ID_TOOLS_ZOOMIN"));
    ASSERT_TRUE(
        waitUntil([&] { return remote.result("view.get").value("framesPerPixel").toInt() < framesPerPixel; },
            Deadlines::reaction))
        << remote.lastReply();
    const int zoomedFramesPerPixel = remote.result("view.get").value("framesPerPixel").toInt();
    const Ticks zoomed = measure("crosshair-zoomed");
    expectPair(zoomed.above, "the spectrum's window, zoomed");
    ASSERT_FALSE(HasFailure());
    const double scale = double(framesPerPixel) / zoomedFramesPerPixel;
    EXPECT_NEAR(zoomed.above[1].middle() - zoomed.above[0].middle(),
        (wide.above[1].middle() - wide.above[0].middle()) * scale, 2.0 + scale);
}
