// The context menus of the graph window's views at display scales 1 and 2: the program started
// with QT_SCALE_FACTOR on a screen of 1440 x 900 logical pixels, on a clip whose magenta picture
// floats over the views (or stands right of the time ruler) over a quiet 220 Hz tone, with the
// Waveform pane on; the floating picture shows at every scale. A right click on each view (the
// waveform and its amplitude scale, the staff view, the piano, the frequency scale, the
// spectrogram and its time scale, the time ruler and its time scale, the video) opens that view's
// menu, its title first, with a corner at the pointer.
#include "ScaledProgramTest.h"

#include "ChildProcess.h"
#include "Pictures.h"
#include "Polling.h"
#include "WaveLanes.h"

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QRect>

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A four-second 320 x 240 H.264 clip of one magenta picture over a 220 Hz tone at a tenth of
// full scale, which the wave lanes draw as a thin band; empty when ffmpeg fails (its messages are
// in "clip.txt" beside it).
std::string writeClip(const fs::path& folder)
{
    const std::string path = (folder / "clip.mp4").string();
    ChildProcess ffmpeg({ { "ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                              "color=c=0xC000C0:s=320x240:r=25:d=4", "-f", "lavfi", "-i",
                              "sine=frequency=220:sample_rate=48000:duration=4,volume=0.8", "-c:v", "libx264",
                              "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path },
        { "PATH=/usr/bin:/bin" }, folder / "clip.txt", {}, {} });
    if (!ffmpeg.waitForExit(Deadlines::reaction) || !ffmpeg.exitedNormally() || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

bool magenta(QRgb p)
{
    return qRed(p) > 150 && qBlue(p) > 150 && qGreen(p) < 60;
}

// The rows and columns of the picture that hold at least 40 magenta pixels.
QRect videoArea(const QImage& image)
{
    std::vector<int> rows(size_t(image.height()));
    std::vector<int> columns(size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (magenta(image.pixel(x, y))) {
                ++rows[size_t(y)];
                ++columns[size_t(x)];
            }
        }
    }
    const auto span = [](const std::vector<int>& counts) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < int(counts.size()); ++i) {
            if (counts[size_t(i)] >= 40) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::pair(first, last);
    };
    const auto [top, bottom] = span(rows);
    const auto [left, right] = span(columns);
    if (top < 0 || left < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where the views lie in the program's picture of them, in its device pixels.
struct ViewsLayout {
    int height = 0;
    WaveLanes::Lane wave; // the Waveform pane's lane, above the spectrogram
    WaveLanes::Lane ruler; // the time ruler's, below it
    Pictures::ColumnRun frequencyAxis; // the frequency scale's axis line: the spectrogram's left edge
    int keysLeft = -1; // the piano keyboard's left edge: the staff view's right
    QRect video;
};

ViewsLayout layoutOf(const QImage& views, double factor)
{
    ViewsLayout layout;
    layout.height = views.height();
    const WaveLanes::Views lanes = WaveLanes::find(views);
    if (lanes.wave.size() == 1)
        layout.wave = lanes.wave.front();
    if (lanes.ruler.size() == 1)
        layout.ruler = lanes.ruler.front();
    layout.frequencyAxis = Pictures::frequencyScaleAxis(views);
    layout.keysLeft = Pictures::pianoKeyboardLeft(views, int(std::lround(10 * factor)));
    layout.video = videoArea(views);
    return layout;
}

bool complete(const ViewsLayout& layout)
{
    return layout.wave.right > layout.wave.left && layout.ruler.right > layout.ruler.left
        && layout.frequencyAxis.height() > layout.height / 3 && layout.keysLeft > 0
        && !layout.video.isEmpty();
}

struct Display {
    const char* name;
    double factor;
    int videoPlacement; // of the settings: 0 floating over the views, 4 right of the time ruler
};

void PrintTo(const Display& display, std::ostream* out)
{
    *out << display.name;
}

// A view, the title of its menu and the point a right click opens it at, in the views' picture.
struct ViewCase {
    const char* name;
    const char* title;
    QPoint (*at)(const ViewsLayout& layout, double factor);
};

int px(double logical, double factor)
{
    return int(std::lround(logical * factor));
}

// The spectrogram's first quarter, left of the floating video.
int spectrogramColumn(const ViewsLayout& l)
{
    return l.frequencyAxis.x + (l.wave.right - l.frequencyAxis.x) / 4;
}

int rulerColumn(const ViewsLayout& l)
{
    return l.ruler.left + (l.ruler.right - l.ruler.left) / 3;
}

const ViewCase views[] = {
    { "the wave view", "Waveform",
        [](const ViewsLayout& l, double) {
            return QPoint(l.wave.left + (l.wave.right - l.wave.left) / 3, l.wave.middle);
        } },
    { "the amplitude scale", "Amplitude Scale",
        [](const ViewsLayout& l, double f) { return QPoint(l.frequencyAxis.x - px(12, f), l.wave.middle); } },
    { "the staff view", "Staff View",
        [](const ViewsLayout& l, double) {
            return QPoint(l.keysLeft / 2, l.frequencyAxis.top + l.frequencyAxis.height() * 85 / 100);
        } },
    { "the piano", "Piano",
        [](const ViewsLayout& l, double f) {
            return QPoint(l.keysLeft + px(20, f), l.frequencyAxis.top + l.frequencyAxis.height() / 2);
        } },
    { "the frequency scale", "Frequency Scale",
        [](const ViewsLayout& l, double f) {
            return QPoint(
                l.frequencyAxis.x - px(12, f), l.frequencyAxis.top + l.frequencyAxis.height() * 3 / 4);
        } },
    { "the spectrogram", "Long-Term View",
        [](const ViewsLayout& l, double) {
            return QPoint(spectrogramColumn(l), l.frequencyAxis.top + l.frequencyAxis.height() * 80 / 100);
        } },
    { "the spectrogram's time scale", "Spectrogram Time Scale",
        [](const ViewsLayout& l, double f) {
            return QPoint(spectrogramColumn(l), l.frequencyAxis.bottom + px(10, f));
        } },
    { "the time ruler", "Timeline",
        [](const ViewsLayout& l, double) { return QPoint(rulerColumn(l), l.ruler.middle); } },
    { "the time ruler's time scale", "Timeline Time Scale",
        [](const ViewsLayout& l, double f) { return QPoint(rulerColumn(l), l.height - px(8, f)); } },
    { "the video", "Video View",
        [](const ViewsLayout& l, double) {
            return QPoint(l.video.center().x(), l.video.top() + l.video.height() / 3);
        } },
};

class ScaledContextMenus : public ScaledProgramTest, public testing::WithParamInterface<Display> {
protected:
    DisplayScale displayScale() const override { return { GetParam().name, GetParam().factor, "en" }; }

    // Off the views, whose pictures follow the pointer.
    void movePointerAway()
    {
        screen().moveTo(
            px(logicalScreenWidth, GetParam().factor) - 10, px(logicalScreenHeight, GetParam().factor) - 10);
    }
};

TEST_P(ScaledContextMenus, EachViewsMenuOpensAtThePointer)
{
    const double factor = GetParam().factor;
    const std::string clip = writeClip(world().folder());
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    writeUserSettings(
        "  <WindowLayout videoPlacement=\"" + std::to_string(GetParam().videoPlacement) + "\" />\n");
    ASSERT_NO_FATAL_FAILURE(startScaledProgram({ clip }));
    const QJsonObject wave = remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } });
    ASSERT_TRUE(wave.value("checked").toBool()) << remote.lastReply();
    movePointerAway();
    remote.result("app.waitIdle");

    ViewsLayout layout;
    QImage picture;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return grabScaledViews("views"); },
        [&](const QImage& image) {
            layout = layoutOf(image, factor);
            return complete(layout);
        },
        picture))
        << "the wave view, the time ruler, the frequency scale, the piano or the video is missing; see "
           "views.png";
    const auto extents = viewsExtents();
    ASSERT_TRUE(extents);
    // The views' top left corner on the screen, in its device pixels.
    const QPoint origin(px(extents->x, factor), px(extents->y, factor));

    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        const QPoint at = view.at(layout, factor);
        ASSERT_TRUE(picture.rect().contains(at)) << at.x() << ", " << at.y() << " lies outside the views";
        const QPoint pointer = origin + at;
        const PoppedMenu popped = rightClickMenu(pointer);
        ASSERT_FALSE(popped.items.empty())
            << "no menu opens at (" << at.x() << ", " << at.y() << ") of the views";
        EXPECT_EQ(popped.items.front().name(), view.title) << popped.menu->describe(2);
        // The screen reader gives the menu's place in logical pixels.
        EXPECT_TRUE(standsAt(popped.place, QPointF(pointer) / factor));
        screen().pressKeys("Esc");
        ASSERT_TRUE(menuCloses());
    }
}

const Display displays[] = {
    { "One", 1.0, 0 },
    { "Two", 2.0, 0 },
    { "TwoVideoRightOfTheTimeRuler", 2.0, 4 },
};

INSTANTIATE_TEST_SUITE_P(Displays, ScaledContextMenus, testing::ValuesIn(displays),
    [](const testing::TestParamInfo<Display>& info) { return std::string(info.param.name); });

} // namespace
