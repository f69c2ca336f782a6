/*
 * Finds where frequencies lie in the main window's picture, and reads back the sliders, rulers and
 * resonances the program saves. Positions are kept relative to the window, so that they index the
 * grabbed pictures, and toScreen turns them into screen positions for the pointer.
 * measureFrequencyRows places rulers at two rows, reads their frequencies out of a saved project
 * and derives the mapping with which placeRulers goes back from frequencies to rows. The column
 * and label searches work on pixels alone, within the strip that the accessible extents give. The
 * program has to be running first, which startWithGuides sees to.
 */
#include "GuideProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QFile>
#include <QJsonArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool bright(QRgb pixel)
{
    // qGray weighs green most and blue least, so pure yellow (215) counts as bright while pure
    // blue (39) does not.
    return qGray(pixel) >= 200;
}

// The fraction of the rows [top, bottom) of column x that satisfy the test.
template <typename Test> double columnFraction(const QImage& image, int x, int top, int bottom, Test&& test)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        count += test(image.pixel(x, y)) ? 1 : 0;
    // An empty range gives 0 instead of dividing by zero; three hits in rows [10, 14) give 0.75.
    return bottom > top ? double(count) / (bottom - top) : 0.0;
}

} // namespace

// The inverse of hzAt, so the slope must not be zero, and on a logarithmic scale hz must be
// positive. With offset 10 and slope -0.01, 256 Hz is 8 octaves, which lies at row (8 - 10) /
// -0.01 = 200.
double GuideProgramTest::FrequencyRows::rowOf(double hz) const
{
    return ((linear ? hz : std::log2(hz)) - offset) / slope;
}

double GuideProgramTest::FrequencyRows::hzAt(double row) const
{
    // The unit is hertz on a linear scale and octaves (log2 of hertz) otherwise; rows are evenly
    // spaced in it.
    const double unit = offset + slope * row;
    return linear ? unit : std::exp2(unit);
}

void GuideProgramTest::startWithGuides(const std::vector<std::string>& environment)
{
    // A fatal failure in here only leaves this function, so a caller has to check for it before
    // going on.
    ASSERT_NO_FATAL_FAILURE(startWithVoice(environment));
    ASSERT_TRUE(windowExtents()) << describeWindows();
    // The pointer rests outside the window, where it shows no hover.
    const auto area = windowExtents();
    screen().moveTo(area->x + area->width + 50, area->y + area->height + 50);
}

std::optional<Accessible::Rect> GuideProgramTest::windowExtents() const
{
    const auto window = mainWindow();
    return window ? window->extents() : std::nullopt;
}

// Lists the resonances in the order of the settings file. A file that does not open gives an empty
// list, just as one without resonances does.
std::vector<GuideProgramTest::SavedResonance> GuideProgramTest::savedResonances()
{
    std::vector<SavedResonance> resonances;
    QFile file(QString::fromStdString((world().dataFolder() / "UserSettings.tsy").string()));
    if (!file.open(QIODevice::ReadOnly))
        return resonances;
    // Root > ToneGeneratorOptions > DefaultNode > Filters > Filter.
    QXmlStreamReader xml(&file);
    // The names of the elements open at this point, root first, so that an element is recognised
    // by its place and not by its name alone.
    std::vector<QString> path;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            path.pop_back();
        if (token != QXmlStreamReader::StartElement)
            continue;
        path.push_back(xml.name().toString());
        // The size is tested first, which keeps the indices valid, and it also shuts out Filter
        // elements at any other depth.
        if (path.size() == 5 && path[1] == "ToneGeneratorOptions" && path[2] == "DefaultNode" && path[4] == "Filter")
            resonances.push_back({ xml.attributes().value("frequency").toDouble(),
                xml.attributes().value("enabled") == QStringLiteral("true") });
    }
    return resonances;
}

// With the window at (100, 40), the point (300, 200) becomes (400, 240). Without a window the
// point comes back unchanged.
QPoint GuideProgramTest::toScreen(QPoint windowPoint) const
{
    const auto area = windowExtents();
    return area ? windowPoint + QPoint(area->x, area->y) : windowPoint;
}

bool GuideProgramTest::isChecked(const std::string& action)
{
    const QJsonArray actions = remote.call("action.list").value("result").toArray();
    for (const QJsonValue& entry : actions) {
        if (entry.toObject().value("name").toString().toStdString() == action)
            return entry.toObject().value("checked").toBool();
    }
    // An unknown action fails the test here, since the false returned would otherwise pass for an
    // unchecked one.
    ADD_FAILURE() << "no action " << action << " in action.list";
    return false;
}

void GuideProgramTest::setChecked(const std::string& action, bool on)
{
    // The trigger switches the action over, so sending it when the state is already right would
    // undo it.
    if (isChecked(action) == on)
        return;
    remote.result("action.trigger", { { "name", QString::fromStdString(action) } });
    EXPECT_TRUE(waitUntil([&] { return isChecked(action) == on; }, Deadlines::reaction))
        << action << " stays " << (on ? "unchecked" : "checked");
}

// Saves the project under the given name and parses the project.xml in it, so each call writes to
// the world's folder.
GuideProgramTest::SavedSliders GuideProgramTest::savedSliders(const std::string& projectName)
{
    SavedSliders saved;
    const std::string projectPath = (world().folder() / projectName).string();
    const QJsonObject session
        = remote.result("file.saveProject", { { "path", QString::fromStdString(projectPath) } });
    EXPECT_FALSE(session.isEmpty()) << remote.lastReply();
    QFile file(QString::fromStdString(projectPath + "/project.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no project.xml in " << projectPath;
        return saved;
    }
    // TonaspectProject > Sliders (temporal) > Notes or Sliders > Note, and > Rulers > Ruler.
    QXmlStreamReader xml(&file);
    std::vector<QString> path;
    bool temporal = true;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            path.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        path.push_back(xml.name().toString());
        const QXmlStreamAttributes attributes = xml.attributes();
        // Read at the start tag, before the lists inside are reached, because it decides which
        // list counts. A missing attribute means temporal.
        if (path.size() == 2 && path[1] == "Sliders")
            temporal = attributes.value("temporal") != QStringLiteral("false");
        // Entries sit at depth four: root, Sliders, list, entry.
        if (path.size() != 4 || path[1] != "Sliders")
            continue;
        const double f = attributes.value("f").toDouble();
        const QString& list = path[2];
        // The list that does not match the temporal setting is passed over.
        if (path[3] == "Note" && list == (temporal ? "Notes" : "Sliders"))
            saved.sliders.push_back(f);
        else if (path[3] == "Ruler" && list == "Rulers" && !attributes.hasAttribute("i"))
            saved.freeRulers.push_back(f);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return saved;
}

int GuideProgramTest::spectrogramColumn() const
{
    // Views starting at 300 and 800 wide, in a window at 100, give column 200 + 400 = 600.
    const auto views = viewsArea();
    const auto window = windowExtents();
    return views && window ? views->x - window->x + views->width / 2 : 0;
}

int GuideProgramTest::spectrogramTop() const
{
    const auto views = viewsExtents();
    const auto window = windowExtents();
    // Multiplying before dividing keeps the integer share exact enough: a height of 500 gives 30
    // rows, where 6 / 100 alone would be 0.
    return views && window ? views->y - window->y + views->height * 6 / 100 : 0;
}

int GuideProgramTest::spectrogramBottom() const
{
    const auto views = viewsExtents();
    const auto window = windowExtents();
    return views && window ? views->y - window->y + views->height * 70 / 100 : 0;
}

// Returns the frequency in hertz, or 0 if no two successive measurements agree in time. All rulers
// are deleted on the way, so it has to run before a test places its own.
double GuideProgramTest::rulerFrequencyAtRow(int row)
{
    const QPoint point = toScreen({ spectrogramColumn(), row });
    const auto placed = [&] {
        screen().moveTo(point.x(), point.y());
        // The new ruler goes where the program believes the pointer to be, so the move has to be
        // handled first.
        remote.call("app.waitIdle");
        remote.result("action.trigger", { { "name", "ID_FREQSCALE_NEWRULER" } });
        const std::vector<double> rulers = savedSliders().freeRulers;
        // Deleted after each try, so that the next save holds just the one new ruler.
        remote.result("action.trigger", { { "name", "ID_FREQSCALE_DELETEALLRULERS" } });
        return rulers.size() == 1 ? rulers.front() : 0.0;
    };
    // The program has taken the pointer's place once two rulers placed one after the other agree.
    double last = placed();
    double frequency = 0.0;
    waitUntil([&] {
        const double next = placed();
        // Two failed tries both give 0 and would agree, hence the test for a positive frequency.
        const bool agree = next > 0.0 && std::abs(next - last) < 1e-3;
        last = next;
        frequency = agree ? next : 0.0;
        return agree;
    }, Deadlines::reaction);
    return frequency;
}

GuideProgramTest::FrequencyRows GuideProgramTest::measureFrequencyRows(bool linear)
{
    const int top = spectrogramTop();
    const int bottom = spectrogramBottom();
    // The two rows lie a quarter of the height from either end: rows 30 to 350 give 110 and 270.
    const int high = top + (bottom - top) / 4;
    const int low = bottom - (bottom - top) / 4;
    const double highHz = rulerFrequencyAtRow(high);
    const double lowHz = rulerFrequencyAtRow(low);
    FrequencyRows rows;
    rows.linear = linear;
    if (highHz <= 0.0 || lowHz <= 0.0) {
        ADD_FAILURE() << "no ruler placed at rows " << high << " and " << low << ": " << remote.lastReply();
        return rows;
    }
    const auto unit = [linear](double hz) { return linear ? hz : std::log2(hz); };
    // A line through the two points. With 1024 Hz at row 110 and 256 Hz at row 270, the slope is
    // (10 - 8) / (110 - 270) = -0.0125 octaves a row and the offset is 10 + 1.375 = 11.375.
    rows.slope = (unit(highHz) - unit(lowHz)) / (high - low);
    rows.offset = unit(highHz) - rows.slope * high;
    EXPECT_TRUE(rows.valid()) << highHz << " Hz at row " << high << ", " << lowHz << " Hz at row " << low;
    return rows;
}

QImage GuideProgramTest::settledWindow(const std::string& name)
{
    QImage last;
    // The condition accepts every picture, so no particular content is asked for.
    Pictures::waitForSettled([&] { return grabMainWindow(name); }, [](const QImage&) { return true; }, last);
    return last;
}

QRect GuideProgramTest::guideStrip() const
{
    const auto views = viewsExtents();
    const auto area = viewsArea();
    const auto window = windowExtents();
    if (!views || !area || !window)
        return {};
    // Down to the bottom of the spectrogram, above the time ruler and the waveform.
    const int top = views->y - window->y;
    // Spans from the left edge of the views to the left edge of the area that spectrogramColumn
    // takes its middle from.
    return QRect(views->x - window->x, top, area->x - views->x, spectrogramBottom() - top);
}

std::optional<QRect> GuideProgramTest::vowelChartPlot() const
{
    const auto window = mainWindow();
    const auto origin = window ? window->extents() : std::nullopt;
    const auto views = viewsExtents();
    if (!origin || !views)
        return std::nullopt;
    // The dock is the main window's shown frame beside the document's views.
    const QRect viewsRect(views->x, views->y, views->width, views->height);
    const auto isDock = [&](const Accessible& node) {
        if (node.role() != ATSPI_ROLE_FRAME || !node.showing())
            return false;
        const auto area = node.extents();
        return area && !QRect(area->x, area->y, area->width, area->height).intersects(viewsRect);
    };
    const auto dock = window->find(isDock, 1);
    const auto plot = dock ? vowelChartArea(*dock) : std::nullopt;
    if (!plot)
        return std::nullopt;
    // Made relative to the window, so that the rectangle can be used on grabbed pictures.
    return QRect(plot->x - origin->x, plot->y - origin->y, plot->width, plot->height);
}

std::optional<QRect> GuideProgramTest::openVowelChart()
{
    remote.result("action.trigger", { { "name", "ID_VIEW_VOWELCHART" } });
    // The dock takes its place beside the views: the window settles with the plot where it
    // stays.
    std::optional<QRect> plot;
    QImage last;
    Pictures::waitForSettled([&] { return grabMainWindow("vowel-chart"); },
        [&](const QImage&) {
            const std::optional<QRect> now = vowelChartPlot();
            // The first look never passes, as there is no earlier plot to compare with; two looks
            // in a row must find the same rectangle.
            const bool stays = now && plot && *now == *plot;
            plot = now;
            return stays;
        },
        last);
    return plot;
}

// Finds a vertical and a horizontal line that appeared between two pictures, as the column and the
// row with the most changed pixels. Of equal ones the first wins, so a line two pixels wide is
// reported at its left or upper pixel.
std::optional<QPoint> GuideProgramTest::rulerCrossing(const QImage& without, const QImage& with)
{
    if (without.size() != with.size())
        return std::nullopt;
    int bestColumn = -1;
    int bestRow = -1;
    int columnCount = 0;
    int rowCount = 0;
    for (int x = 0; x < with.width(); ++x) {
        int n = 0;
        for (int y = 0; y < with.height(); ++y)
            n += without.pixel(x, y) != with.pixel(x, y) ? 1 : 0;
        if (n > columnCount)
            columnCount = n, bestColumn = x;
    }
    for (int y = 0; y < with.height(); ++y) {
        int n = 0;
        for (int x = 0; x < with.width(); ++x)
            n += without.pixel(x, y) != with.pixel(x, y) ? 1 : 0;
        if (n > rowCount)
            rowCount = n, bestRow = y;
    }
    // Smaller changes are no ruler lines: in a window of 1000 by 800, the column needs 480 changed
    // pixels and the row 600.
    if (columnCount < with.height() * 6 / 10 || rowCount < with.width() * 6 / 10)
        return std::nullopt;
    return QPoint(bestColumn, bestRow);
}

void GuideProgramTest::leaveThePointerAside()
{
    const auto area = windowExtents();
    if (area)
        screen().moveTo(area->x + area->width + 50, area->y + area->height + 50);
}

// The rulers stay in place, unlike those of rulerFrequencyAtRow. Each goes to the nearest whole
// row, so its frequency can be off by up to half a row.
void GuideProgramTest::placeRulers(const FrequencyRows& rows, const std::vector<double>& frequencies)
{
    for (const double hz : frequencies) {
        const QPoint at = toScreen({ spectrogramColumn(), int(std::lround(rows.rowOf(hz))) });
        screen().moveTo(at.x(), at.y());
        remote.call("app.waitIdle");
        remote.result("action.trigger", { { "name", "ID_FREQSCALE_NEWRULER" } });
    }
}

GuideProgramTest::StripColumns GuideProgramTest::stripColumns(const QImage& window) const
{
    StripColumns columns;
    const QRect strip = guideStrip();
    const int top = spectrogramTop();
    const int bottom = spectrogramBottom();
    // Every pixel read below stays inside the picture because of this check.
    if (strip.isEmpty() || window.width() <= strip.right() || window.height() < bottom)
        return columns;
    // The keyboard is the first run of mostly white columns.
    for (int x = strip.left(); x < strip.right(); ++x) {
        // Less than half is enough, as dark parts may interrupt the white within a column.
        const bool white = columnFraction(window, x, top, bottom, bright) > 0.4;
        if (white)
            columns.keyboardEnd = x + 1;
        else if (columns.keyboardEnd >= 0)
            break;
    }
    // The background is sampled five columns past the keyboard, so some strip has to remain there.
    if (columns.keyboardEnd < 0 || columns.keyboardEnd + 10 >= strip.right())
        return columns;
    // Past the keyboard's edge the scale's background: the commonest colour a few columns on.
    std::map<QRgb, int> counts;
    for (int y = top; y < bottom; ++y)
        ++counts[window.pixel(columns.keyboardEnd + 5, y)];
    const QRgb background
        = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
              return a.second < b.second;
          })->first;
    // The scale ends at its axis line, the first column after it where its background is rare.
    for (int x = columns.keyboardEnd + 5; x < strip.right(); ++x) {
        // Text covers only part of a column, whereas the axis line takes the background from more
        // than half of it. If no column does so, scaleEnd keeps its initial value.
        if (columnFraction(window, x, top, bottom, [&](QRgb p) { return p == background; }) < 0.5) {
            columns.scaleEnd = x;
            break;
        }
    }
    return columns;
}

QRect GuideProgramTest::guidesAndScale(const QImage& window) const
{
    const StripColumns columns = stripColumns(window);
    const QRect strip = guideStrip();
    // The column scaleEnd itself, the axis line, is left out: a strip from 10 with scaleEnd 90 is
    // 80 wide.
    return columns.valid() ? QRect(strip.left(), strip.top(), columns.scaleEnd - strip.left(), strip.height()) : QRect();
}

// Gives the top row of each group of changed rows in the scale. The columns are found in the later
// picture and used for both, so the sizes must match.
std::vector<int> GuideProgramTest::newScaleLabelRows(const QImage& before, const QImage& after) const
{
    std::vector<int> rows;
    const StripColumns columns = stripColumns(after);
    if (before.size() != after.size() || !columns.valid())
        return rows;
    // Far enough above the picture that the first changed row starts a group, even row 0.
    int runEnd = -10;
    for (int y = spectrogramTop(); y < spectrogramBottom(); ++y) {
        bool differs = false;
        for (int x = columns.keyboardEnd; x < columns.scaleEnd && !differs; ++x)
            differs = before.pixel(x, y) != after.pixel(x, y);
        if (!differs)
            continue;
        // A single unchanged row does not split a label: changed rows 100, 101, 103 and 106 give
        // the labels 100 and 106.
        if (y > runEnd + 2)
            rows.push_back(y);
        runEnd = y;
    }
    return rows;
}
