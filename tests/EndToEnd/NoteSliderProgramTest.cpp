/*
 * Hands note sliders to the running program and reads them back by three routes: the XML of a
 * saved project, the pixels of a screen grab and the samples a monitor recorder holds. A layout is
 * written to disk first, then loaded by path through the dialog. Reading the saved project and the
 * playback position goes through the remote connection, so that has to be up. The line and
 * boundary finders look at nothing but the image given; the waiting functions poll until the
 * picture or the sound fits, or the deadline passes.
 */
#include "NoteSliderProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

bool isSliderRed(QRgb p)
{
    return qRed(p) >= 200 && qGreen(p) <= 60 && qBlue(p) <= 60;
}

bool isLabelWhite(QRgb p)
{
    return qRed(p) >= 235 && qGreen(p) >= 235 && qBlue(p) >= 235;
}

// The boundary colour of the default scheme, a grey blue.
bool isBoundary(QRgb p)
{
    // Each channel may stray by 12 either way, so red from 124 to 148 still counts.
    return std::abs(qRed(p) - 136) <= 12 && std::abs(qGreen(p) - 168) <= 12 && std::abs(qBlue(p) - 176) <= 12;
}

// Runs of red of this many pixels or more, with no red a few rows above and below their middle,
// are slider lines; the toolbar's red button is round.
constexpr int minimumLineRun = 12;
// Red this many rows away rules a row out: a band up to 4 rows thick passes on all its rows, one
// of 8 or more on none.
constexpr int lineThicknessBelow = 4;

bool thinRun(const QImage& screen, int x, int y)
{
    // Rows outside the image count as not red, which keeps pixel() within bounds and lets a line
    // near the top or bottom edge pass.
    const auto red
        = [&](int row) { return row >= 0 && row < screen.height() && isSliderRed(screen.pixel(x, row)); };
    return !red(y - lineThicknessBelow) && !red(y + lineThicknessBelow);
}

} // namespace

int rowOfFrequency(double frequency, int rowA, double frequencyA, int rowB, double frequencyB)
{
    // Equal frequency ratios take equal numbers of rows. With 880 Hz at row 100 and 220 Hz at row
    // 300, 440 Hz gives the fraction 0.5 and so row 200. The two reference frequencies must differ
    // and all three be positive; a frequency beyond them is extrapolated, not clamped.
    const double fraction = std::log(frequency / frequencyA) / std::log(frequencyB / frequencyA);
    return static_cast<int>(std::lround(rowA + fraction * (rowB - rowA)));
}

std::string NoteSliderProgramTest::writeLayout(
    const std::string& name, const std::vector<Slider>& sliders, bool timeline, const std::string& attributes)
{
    const std::string path = (world().folder() / name).string();
    std::ofstream out(path);
    // The timeline flag sets both the temporal attribute and the name of the list element;
    // savedSliders expects the same pairing in a project.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TonalrixSurveyor releaseVersion=\"7\">\n"
        << "  <SliderData temporal=\"" << (timeline ? "true" : "false") << "\" numSliders=\""
        << sliders.size() << "\" " << attributes << ">\n    <" << (timeline ? "Notes" : "Sliders") << ">\n";
    // Numbers go out with the stream's default six significant digits, so 261.6256 is written as
    // 261.626 and comparisons have to allow for that.
    for (const Slider& slider : sliders)
        out << "      <Note f=\"" << slider.frequency << "\" b=\"" << slider.begin << "\" e=\"" << slider.end
            << "\" o=\"" << slider.overtones << "\" />\n";
    out << "    </" << (timeline ? "Notes" : "Sliders") << ">\n  </SliderData>\n</TonalrixSurveyor>\n";
    // The stream is closed on return, so the file is complete before the caller hands the path to
    // the program.
    return path;
}

testing::AssertionResult NoteSliderProgramTest::loadLayoutThroughTheDialog(const std::string& path)
{
    if (!choose("Notes", "Load Note Slider Layout"))
        return testing::AssertionFailure() << "no Notes > Load Note Slider Layout:\n" << describeWindows();
    std::optional<Accessible> dialog;
    if (!waitUntil([&] { return (dialog = window("Open")).has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "no Open dialog:\n" << describeWindows();
    const auto field = dialog->find([](const Accessible& n) {
        return n.role() == ATSPI_ROLE_TEXT && n.has(ATSPI_STATE_EDITABLE) && n.name() == "File name:";
    });
    if (!field || !field->setText(path))
        return testing::AssertionFailure() << "no file name field:\n" << dialog->describe(8);
    const auto open = dialog->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Open"; });
    if (!open || !open->doAction())
        return testing::AssertionFailure() << "no Open button:\n" << dialog->describe(8);
    // The closed dialog only shows that the button was taken; the log line with this path, awaited
    // next, shows that the layout was read.
    if (!waitUntil([&] { return !window("Open").has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "the Open dialog stays open:\n" << dialog->describe(8);
    if (!waitForLog("Loaded the layout file " + path))
        return testing::AssertionFailure() << "the layout was not loaded; log:\n" << runLog();
    return testing::AssertionSuccess();
}

std::vector<NoteSliderProgramTest::Slider> NoteSliderProgramTest::savedSliders()
{
    // The counter goes up before use, giving saved1.tqproj, saved2.tqproj and so on, so a later
    // call cannot read what an earlier one saved.
    const std::string folder
        = (world().folder() / ("saved" + std::to_string(++m_projects) + ".tqproj")).string();
    if (remote.result("file.saveProject", { { "path", QString::fromStdString(folder) } }).isEmpty()) {
        ADD_FAILURE() << "the project was not saved: " << remote.lastReply();
        return {};
    }
    QFile file(QString::fromStdString(folder + "/project.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no project.xml in " << folder;
        return {};
    }
    // The document's sliders: the "Sliders" element under the root, its list "Notes" on the
    // timeline and "Sliders" when pinned; an end left out is the next slider's begin.
    std::vector<Slider> sliders;
    // Runs parallel to the sliders and notes whether each one had its own "e" attribute, since a
    // missing one reads as 0.0 just as a written 0 does.
    std::vector<bool> ended;
    QXmlStreamReader xml(&file);
    // The root is at depth 1, "Sliders" at 2, its list at 3 and each "Note" at 4. The depth is
    // needed because a pinned list bears the same name as the element around it.
    int depth = 0;
    bool timeline = false;
    QString list;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QXmlStreamAttributes a = xml.attributes();
            if (depth == 2 && xml.name() == QLatin1String("Sliders"))
                timeline = a.value("temporal") == QLatin1String("true");
            else if (depth == 3)
                list = xml.name().toString();
            else if (depth == 4 && xml.name() == QLatin1String("Note")
                && list == (timeline ? QLatin1String("Notes") : QLatin1String("Sliders"))) {
                Slider slider;
                slider.frequency = a.value("f").toDouble();
                slider.begin = a.value("b").toDouble();
                slider.end = a.value("e").toDouble();
                // A note at 0 without an end, followed by one at 1.5, gets the end 1.5. A last
                // note without an end keeps 0.
                if (!sliders.empty() && !ended.back())
                    sliders.back().end = slider.begin;
                sliders.push_back(slider);
                ended.push_back(a.hasAttribute("e"));
            }
        } else if (xml.isEndElement()) {
            if (depth == 3)
                list.clear();
            --depth;
        }
    }
    // atEnd() is true after a parse error as well, so broken XML ends the loop like a finished
    // document and is told apart only here.
    if (xml.hasError())
        ADD_FAILURE() << "project.xml does not read: " << xml.errorString().toStdString();
    return sliders;
}

QImage NoteSliderProgramTest::screenWithLines(const std::string& name, size_t lines)
{
    QImage last;
    const bool settled = Pictures::waitForSettled(
        [&] {
            // Each attempt overwrites the same picture, so after a timeout the folder holds the
            // last screen that was tried.
            QImage image = screen().grab();
            image.save(QString::fromStdString((world().folder() / (name + ".png")).string()));
            return image;
        },
        [&](const QImage& image) { return drawnLines(image).size() == lines; }, last);
    return settled ? last : QImage();
}

std::vector<NoteSliderProgramTest::DrawnLine> NoteSliderProgramTest::drawnLines(const QImage& screen)
{
    std::vector<DrawnLine> found;
    for (int y = 0; y < screen.height(); ++y) {
        DrawnLine best;
        int bestLength = 0;
        for (int x = 0; x < screen.width();) {
            if (!isSliderRed(screen.pixel(x, y))) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < screen.width() && isSliderRed(screen.pixel(x, y)))
                ++x;
            // Only the longest red run of a row is kept, the leftmost among equals, so a row
            // yields one line at most.
            if (x - from > bestLength) {
                bestLength = x - from;
                best.row = y;
                best.from = from;
                best.to = x - 1;
            }
        }
        if (bestLength < minimumLineRun || !thinRun(screen, (best.from + best.to) / 2, y))
            continue;
        // A line drawn thicker than one pixel counts once, at its middle row.
        if (!found.empty() && found.back().row >= y - 3 && std::abs(found.back().from - best.from) <= 2) {
            found.back().row = (found.back().row + y + 1) / 2;
            continue;
        }
        // The label stands just before the line's run, a white box on its row.
        for (int x = best.from - 1; x >= 0 && best.from - x <= 4; --x) {
            // With a run starting at column 100, columns 99 down to 96 are tried; the first white
            // one is the label's right edge, and without one labelRight stays -1.
            if (isLabelWhite(screen.pixel(x, y))) {
                best.labelRight = x;
                break;
            }
        }
        found.push_back(best);
    }
    return found;
}

std::vector<int> NoteSliderProgramTest::boundaryColumns(const QImage& screen)
{
    std::vector<int> columns;
    for (int x = 0; x < screen.width(); ++x) {
        int run = 0;
        int longest = 0;
        for (int y = 0; y < screen.height(); ++y) {
            // Any other colour resets the run, so scattered pixels of the boundary colour do not
            // add up to a line.
            run = isBoundary(screen.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // On a screen 1000 rows high the run must reach 200. A boundary two pixels wide counts
        // once: with column 10 recorded, column 11 is passed over.
        if (longest >= screen.height() / 5 && (columns.empty() || columns.back() < x - 1))
            columns.push_back(x);
    }
    return columns;
}

double NoteSliderProgramTest::playbackSeconds()
{
    // A missing value gives -1, which a test can tell from a cursor standing at 0.
    return remote.result("session.get").value("playbackSec").toDouble(-1.0);
}

std::vector<float> NoteSliderProgramTest::firstSecondOfSound(
    const TestSupport::MonitorRecorder& recorder, size_t from)
{
    const size_t rate = size_t(recorder.sampleRate());
    std::vector<float> second;
    waitUntil(
        [&] {
            // One copy for each attempt: the recorder goes on meanwhile, and the iterators below
            // must belong to the same vector.
            const std::vector<float> samples = recorder.samples();
            if (samples.size() <= from)
                return false;
            const auto loud = std::find_if(samples.begin() + std::ptrdiff_t(from), samples.end(),
                [](float v) { return std::abs(v) >= 0.01f; });
            // When nothing is loud enough, loud is the end and the distance 0, so the wait goes
            // on. At 48000 Hz with sound from sample 5000, it ends once 53000 samples are there.
            if (samples.end() - loud < std::ptrdiff_t(rate))
                return false;
            second.assign(loud, loud + std::ptrdiff_t(rate));
            return true;
        },
        Deadlines::reaction);
    return second;
}

size_t NoteSliderProgramTest::quietNow(const TestSupport::MonitorRecorder& recorder)
{
    const size_t quarter = size_t(recorder.sampleRate()) / 4;
    size_t count = 0;
    waitUntil(
        [&] {
            const std::vector<float> samples = recorder.samples();
            if (samples.size() < quarter)
                return false;
            const bool quiet = std::all_of(samples.end() - std::ptrdiff_t(quarter), samples.end(),
                [](float v) { return std::abs(v) < 0.002f; });
            // The count comes from the copy just checked, so it can serve as the starting sample
            // for firstSecondOfSound without skipping sound that arrives later.
            count = quiet ? samples.size() : 0;
            return quiet;
        },
        Deadlines::reaction);
    return count;
}
