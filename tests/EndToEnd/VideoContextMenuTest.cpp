// The video view's context menu, as a user meets it on a clip open in the floating video frame:
// an angle typed into its "Angle:" field turns the picture, on the screen and in an exported
// image of the video alone; a placement chosen in its "Video placement" list moves the video
// there; and Fit Frame to Video shrinks the frame around the picture, cutting off the black bars
// of a letter-boxed clip. A right click anywhere on the picture, also low on it where its
// playback controls show, opens that menu at the pointer. A button of those controls shows its
// tip also when the pointer comes to it straight from the next button, and the controls stay
// while the pointer rests on a button.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QImage>
#include <QProcess>
#include <QRect>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A four-second 320 x 240 H.264 clip of the picture (a lavfi filter graph) with a silent sound
// track, whose spectrogram stays dark around the video; empty when ffmpeg fails.
std::string writeClip(const fs::path& folder, const std::string& name, const std::string& picture)
{
    const fs::path file = folder / name;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
        { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", QString::fromStdString(picture),
            "-f", "lavfi", "-i", "anullsrc=r=48000:cl=mono", "-t", "4", "-c:v", "libx264", "-pix_fmt",
            "yuv420p", "-c:a", "aac", "-shortest", QString::fromStdString(file.string()) });
    if (!ffmpeg.waitForFinished(int(std::chrono::milliseconds(Deadlines::reaction).count()))
        || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return {};
    return file.string();
}

// The left half red, the right half blue.
const std::string halves
    = "color=c=red:s=160x240:r=25:d=4[l];color=c=blue:s=160x240:r=25:d=4[r];[l][r]hstack";
// A green 320 x 160 picture between black bars of 40 rows above and below.
const std::string letterBoxed = "color=c=0x00C000:s=320x160:r=25:d=4,pad=320:240:0:40:black";

// A plain navy blue 16:9 picture, which fills the floating frame.
const std::string navy = "color=c=0x000080:s=320x180:r=25:d=4";

bool red(QRgb p)
{
    return qRed(p) > 235 && qGreen(p) < 24 && qBlue(p) < 24;
}

bool blue(QRgb p)
{
    return qBlue(p) > 235 && qRed(p) < 24 && qGreen(p) < 24;
}

bool green(QRgb p)
{
    return qGreen(p) > 150 && qRed(p) < 40 && qBlue(p) < 40;
}

bool navyBlue(QRgb p)
{
    return qBlue(p) > 100 && qBlue(p) < 160 && qRed(p) < 30 && qGreen(p) < 30;
}

// The light frame line around the floating video.
bool frameLine(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) > 150;
}

// The area that a colour fills: the rows and columns that hold at least 40 of its pixels (a
// label or a line of a like colour holds fewer).
QRect areaOf(const QImage& image, const std::function<bool(QRgb)>& colour)
{
    std::vector<int> rows(image.height());
    std::vector<int> columns(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colour(image.pixel(x, y))) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    const auto first = [](const std::vector<int>& counts) {
        for (size_t i = 0; i < counts.size(); ++i)
            if (counts[i] >= 40)
                return int(i);
        return -1;
    };
    const auto last = [](const std::vector<int>& counts) {
        for (size_t i = counts.size(); i-- > 0;)
            if (counts[i] >= 40)
                return int(i);
        return -1;
    };
    const int top = first(rows);
    const int left = first(columns);
    if (top < 0 || left < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(last(columns), last(rows)));
}

bool redAboveBlue(const QImage& image)
{
    const QRect r = areaOf(image, red);
    const QRect b = areaOf(image, blue);
    return !r.isEmpty() && !b.isEmpty() && r.bottom() < b.top();
}

// The inside of the frame line around a picture: from the picture's middle outwards, the first
// light pixel on each side; null when a side has none.
QRect frameAround(const QImage& image, const QRect& picture)
{
    const QPoint middle = picture.center();
    const auto walk = [&](int dx, int dy) {
        QPoint p = middle;
        while (image.rect().contains(p) && !frameLine(image.pixel(p)))
            p += QPoint(dx, dy);
        return image.rect().contains(p) ? std::optional<QPoint>(p) : std::nullopt;
    };
    const auto top = walk(0, -1);
    const auto bottom = walk(0, 1);
    const auto left = walk(-1, 0);
    const auto right = walk(1, 0);
    if (!top || !bottom || !left || !right)
        return {};
    return QRect(QPoint(left->x() + 1, top->y() + 1), QPoint(right->x() - 1, bottom->y() - 1));
}

class VideoContextMenu : public RemoteProgramTest {
protected:
    // Starts the program on a clip of the picture, with exported images showing the video alone
    // and the video in the placement (0, the floating frame, unless told), and waits until the
    // video shows the colour.
    void openClip(const std::string& picture, const std::function<bool(QRgb)>& colour, int placement = 0)
    {
        const std::string clip = writeClip(world().folder(), "clip.mp4", picture);
        ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
        fs::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <ImageExport sourceMode=\"1\" sourceWindows=\""
                + std::to_string(1u << 11) + "\" />\n  <WindowLayout videoPlacement=\""
                + std::to_string(placement) + "\" />\n</TonalrixSurveyor>\n");
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ clip }));
        ASSERT_TRUE(waitForTitle("clip.mp4 - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the views are not laid out: " << remote.lastReply();
        ASSERT_FALSE(
            shown("opened", [&](const QImage& window) { return !areaOf(window, colour).isEmpty(); }).isNull())
            << "the video does not show (see opened.png)";
    }

    // The settled grab of the main window (kept as "<name>.png") for which the condition holds,
    // with the pointer off the video, so that the video's controls hide; null when there is none.
    QImage shown(const std::string& name, const std::function<bool(const QImage&)>& condition)
    {
        const auto frame = mainWindow() ? mainWindow()->extents() : std::nullopt;
        if (!frame)
            return {};
        // Over the status bar at the foot of the window, off every placement of the video and of
        // its controls, which stay while the pointer rests on them.
        screen().moveTo(frame->x + frame->width / 3, frame->y + frame->height - 6);
        QImage last;
        return Pictures::waitForSettled([&] { return grabMainWindow(name); }, condition, last) ? last
                                                                                               : QImage();
    }

    // The video view's context menu, opened by a right click on the middle of the area.
    std::optional<Accessible> openMenuOn(const QRect& area)
    {
        const auto frame = mainWindow() ? mainWindow()->extents() : std::nullopt;
        if (!frame)
            return std::nullopt;
        screen().rightClick(frame->x + area.center().x(), frame->y + area.center().y());
        std::optional<Accessible> menu;
        waitUntil(
            [&] {
                menu = shownPopupMenu();
                return menu
                    && menu->find([](const Accessible& n) { return n.name() == "Reset Orientation"; }, 2);
            },
            Deadlines::reaction);
        return menu;
    }

    // The menu item of that name.
    static std::optional<Accessible> item(const Accessible& menu, const std::string& name)
    {
        return menu.find(
            [&](const Accessible& n) { return n.role() == ATSPI_ROLE_MENU_ITEM && n.name() == name; }, 2);
    }

    static std::optional<QPoint> middleOf(const Accessible& node)
    {
        const auto extents = node.extents();
        if (!extents || extents->width < 1 || extents->height < 1)
            return std::nullopt;
        return QPoint(extents->x + extents->width / 2, extents->y + extents->height / 2);
    }
};

TEST_F(VideoContextMenu, AnAngleTypedIntoTheMenuTurnsThePictureOnTheScreenAndInAnExportedImage)
{
    ASSERT_NO_FATAL_FAILURE(openClip(halves, red));
    const QImage before = shown("before", [](const QImage& w) { return !areaOf(w, blue).isEmpty(); });
    ASSERT_FALSE(before.isNull()) << "see before.png";
    const QRect redBefore = areaOf(before, red);
    const QRect blueBefore = areaOf(before, blue);
    ASSERT_LT(redBefore.right(), blueBefore.left()) << "red stands left of blue (see before.png)";

    const auto menu = openMenuOn(redBefore | blueBefore);
    ASSERT_TRUE(menu) << "no context menu on the video:\n" << describeWindows();
    // The angle field is the row before Reset Orientation: the label "Angle:", then the field.
    const std::vector<Accessible> items = menu->children();
    const auto reset = std::find_if(
        items.begin(), items.end(), [](const Accessible& n) { return n.name() == "Reset Orientation"; });
    ASSERT_TRUE(reset != items.end() && reset != items.begin()) << menu->describe(2);
    const Accessible angleRow = *(reset - 1);
    const auto row = angleRow.extents();
    ASSERT_TRUE(row && row->height > 0) << menu->describe(2);
    EXPECT_EQ(angleRow.name(), "") << "the row before Reset Orientation is the angle field's";
    screen().click(row->x + 90, row->y + row->height / 2);
    screen().pressKeys("Ctrl+a");
    screen().pressKeys("9");
    screen().pressKeys("0");
    screen().pressKeys("Return");
    screen().pressKeys("Esc");
    ASSERT_TRUE(menuCloses());

    // Turned a quarter to the right: red stands above blue, in a picture taller than wide.
    const QImage turned = shown("turned", [](const QImage& w) { return redAboveBlue(w); });
    ASSERT_FALSE(turned.isNull()) << "the picture does not turn (see turned.png)";
    const QRect picture = areaOf(turned, red) | areaOf(turned, blue);
    EXPECT_GT(picture.height(), picture.width()) << Pictures::shape(picture);

    const fs::path exported = world().folder() / "video.png";
    ASSERT_FALSE(remote
                     .result("window.grab",
                         { { "target", "export" }, { "path", QString::fromStdString(exported.string()) } })
                     .isEmpty())
        << remote.lastReply();
    const QImage still(QString::fromStdString(exported.string()));
    EXPECT_EQ(still.size(), QSize(240, 320)) << "the exported image of the video alone is turned too";
    EXPECT_TRUE(redAboveBlue(still)) << "red " << Pictures::shape(areaOf(still, red)) << ", blue "
                                     << Pictures::shape(areaOf(still, blue)) << " (see video.png)";
}

TEST_F(VideoContextMenu, FitFrameToVideoShrinksTheFrameAroundThePictureWithoutItsBlackBars)
{
    ASSERT_NO_FATAL_FAILURE(openClip(letterBoxed, green));
    QRect picture;
    QRect frame;
    const QImage before = shown("before", [&](const QImage& w) {
        picture = areaOf(w, green);
        frame = frameAround(w, picture);
        return !frame.isEmpty();
    });
    ASSERT_FALSE(before.isNull()) << "no frame around the picture (see before.png)";
    // The floating frame is wider than the clip, whose black bars show above and below it.
    ASSERT_GE(frame.height() - picture.height(), 60)
        << "the picture " << Pictures::shape(picture) << " in the frame " << Pictures::shape(frame)
        << " (see before.png)";

    const auto menu = openMenuOn(picture);
    ASSERT_TRUE(menu) << "no context menu on the video:\n" << describeWindows();
    const auto fit = item(*menu, "Fit Frame to Video");
    ASSERT_TRUE(fit && fit->showing()) << "Fit Frame to Video shows for the floating video:\n"
                                       << menu->describe(2);
    const auto fitAt = middleOf(*fit);
    ASSERT_TRUE(fitAt);
    screen().click(fitAt->x(), fitAt->y());
    ASSERT_TRUE(menuCloses());

    // The frame closes in on the green picture: the bars are cut off, the picture keeps its size.
    const QRect pictureBefore = picture;
    const QImage fitted = shown("fitted", [&](const QImage& w) {
        picture = areaOf(w, green);
        frame = frameAround(w, picture);
        return !frame.isEmpty() && std::abs(frame.height() - picture.height()) <= 4
            && std::abs(frame.width() - picture.width()) <= 4;
    });
    EXPECT_FALSE(fitted.isNull()) << "the picture " << Pictures::shape(picture) << " in the frame "
                                  << Pictures::shape(frame) << " (see fitted.png)";
    EXPECT_LE(std::abs(picture.width() - pictureBefore.width()), 4)
        << Pictures::shape(picture) << ", before " << Pictures::shape(pictureBefore);
    EXPECT_LE(std::abs(picture.height() - pictureBefore.height()), 4)
        << Pictures::shape(picture) << ", before " << Pictures::shape(pictureBefore);
}

// The tips of the playback controls over the blue picture: the controls' right-hand buttons
// are 30 pixels square, 2 apart, 12 from the right and the bottom of the frame's outer edge
// (its line 2 wide), and a tip stands above the row of buttons, in near black.
TEST_F(VideoContextMenu, AButtonShowsItsTipAlsoWhenThePointerComesFromTheNextButton)
{
    ASSERT_NO_FATAL_FAILURE(openClip(navy, navyBlue));
    QRect frame;
    const QImage before = shown("before", [&](const QImage& w) {
        frame = frameAround(w, areaOf(w, navyBlue));
        return !frame.isEmpty();
    });
    ASSERT_FALSE(before.isNull()) << "no frame around the picture (see before.png)";
    const auto window = mainWindow() ? mainWindow()->extents() : std::nullopt;
    ASSERT_TRUE(window);

    const int right = frame.right() + 3; // past the frame's line
    const int bottom = frame.bottom() + 3;
    const int rowY = bottom - 12 - 15;
    const QPoint menuButton(right - 12 - 15, rowY);
    const QPoint maximizeButton(right - 12 - 30 - 2 - 15, rowY);
    const QRect tipArea(QPoint(frame.left(), rowY - 15 - 45), QPoint(frame.right(), rowY - 15 - 4));
    const auto tipIn = [&](const QImage& w) {
        const QImage area = w.copy(tipArea);
        int dark = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb p = area.pixel(x, y);
                dark += std::max({ qRed(p), qGreen(p), qBlue(p) }) < 40 ? 1 : 0;
            }
        return dark >= 600;
    };
    const auto moveTo = [&](QPoint p) { screen().moveTo(window->x + p.x(), window->y + p.y()); };
    // The settled grab of the window for which the condition holds, kept as "<name>.png".
    const auto settled = [&](const std::string& name, const std::function<bool(const QImage&)>& condition) {
        QImage last;
        return Pictures::waitForSettled([&] { return grabMainWindow(name); }, condition, last) ? last
                                                                                             : QImage();
    };
    // The tip of a button that the pointer reaches from the picture above the controls.
    int step = 0;
    const auto tipFromAbove = [&](QPoint button, const std::string& name) {
        moveTo(frame.center() + QPoint(0, ++step));
        if (settled(name + "-off", [&](const QImage& w) { return !tipIn(w); }).isNull())
            return QImage();
        moveTo(button);
        const QImage shownTip = settled(name, tipIn);
        return shownTip.isNull() ? QImage() : shownTip.copy(tipArea);
    };
    const QImage menuTip = tipFromAbove(menuButton, "menu-tip");
    ASSERT_FALSE(menuTip.isNull()) << "the menu button shows no tip (see menu-tip.png)";
    const QImage maximizeTip = tipFromAbove(maximizeButton, "maximize-tip");
    ASSERT_FALSE(maximizeTip.isNull()) << "the maximize button shows no tip (see maximize-tip.png)";
    ASSERT_GT(Pictures::differingFraction(menuTip, maximizeTip, 48), 0.01) << "the two tips differ";

    struct Jump {
        const char* name;
        QPoint from;
        QPoint to;
        const QImage& tip;
    };
    for (const Jump& jump : { Jump { "to-menu", maximizeButton, menuButton, menuTip },
             Jump { "to-maximize", menuButton, maximizeButton, maximizeTip } }) {
        SCOPED_TRACE(jump.name);
        moveTo(frame.center() + QPoint(0, ++step));
        moveTo(jump.from);
        ASSERT_FALSE(settled(std::string(jump.name) + "-from", [&](const QImage& w) {
            return tipIn(w) && Pictures::differingFraction(w.copy(tipArea), jump.tip, 48) > 0.01;
        }).isNull()) << "the first button's tip does not show";
        // In one step onto the next button, without passing the gap between them.
        moveTo(jump.to);
        const auto itsTip = [&](const QImage& w) {
            return tipIn(w) && Pictures::differingFraction(w.copy(tipArea), jump.tip, 48) < 0.01;
        };
        ASSERT_FALSE(settled(jump.name, itsTip).isNull())
            << "the button the pointer came to does not show its tip (see " << jump.name << ".png)";
        // Resting there past the controls' 2.5 s hide delay (the rest is what is tested, so it is a
        // time of the test's own), the controls and the tip stay in the settled picture.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        const QImage resting = settled(std::string(jump.name) + "-resting", [](const QImage&) { return true; });
        EXPECT_TRUE(!resting.isNull() && itsTip(resting))
            << "the controls hide while the pointer rests on a button (see " << jump.name << "-resting.png)";
    }
}

struct Placement {
    const char* name;
    int row; // in the list, from the top
    // The picture's height in the views' height, at least and at most.
    double leastHeight;
    double mostHeight;
};

void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name;
}

class VideoPlacements : public VideoContextMenu, public testing::WithParamInterface<Placement> { };

TEST_P(VideoPlacements, APlacementChosenInTheMenuMovesTheVideoThere)
{
    ASSERT_NO_FATAL_FAILURE(openClip(halves, red));
    const QImage before = shown("before", [](const QImage& w) { return !areaOf(w, blue).isEmpty(); });
    ASSERT_FALSE(before.isNull()) << "see before.png";
    const QRect floating = areaOf(before, red) | areaOf(before, blue);

    const auto menu = openMenuOn(floating);
    ASSERT_TRUE(menu) << "no context menu on the video:\n" << describeWindows();
    const auto placements = item(*menu, "Video placement");
    ASSERT_TRUE(placements) << menu->describe(2);
    const auto opener = middleOf(*placements);
    ASSERT_TRUE(opener);
    screen().click(opener->x(), opener->y());
    // The sub-menu shows the six placements in a list, one row each.
    std::optional<Accessible::Rect> list;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto shownMenu = shownPopupMenu();
            const std::vector<Accessible> rows
                = shownMenu ? shownMenu->children() : std::vector<Accessible>();
            list = rows.size() == 1 ? rows[0].extents() : std::nullopt;
            return list && list->height > 6 * 10;
        },
        Deadlines::reaction))
        << "the placement list does not show:\n"
        << describeWindows();
    const int rowHeight = list->height / 6;
    screen().click(list->x + list->width / 2, list->y + rowHeight * GetParam().row + rowHeight / 2);
    ASSERT_TRUE(menuCloses());

    // The picture stands at the top of the views, in the middle of their width.
    const auto window = mainWindow() ? mainWindow()->extents() : std::nullopt;
    const auto extents = viewsExtents();
    ASSERT_TRUE(window && extents);
    const QRect views(extents->x - window->x, extents->y - window->y, extents->width, extents->height);
    const auto there = [&](const QRect& picture) {
        return !picture.isEmpty() && std::abs(picture.top() - views.top()) <= 4
            && std::abs(picture.center().x() - views.center().x()) <= views.width() / 50
            && picture.height() >= GetParam().leastHeight * views.height()
            && picture.height() <= GetParam().mostHeight * views.height();
    };
    QRect picture;
    const QImage moved = shown("moved", [&](const QImage& w) {
        picture = areaOf(w, red) | areaOf(w, blue);
        return there(picture);
    });
    EXPECT_FALSE(moved.isNull()) << "the picture stands " << Pictures::shape(picture) << " in the views "
                                 << Pictures::shape(views) << " (see moved.png; it floated "
                                 << Pictures::shape(floating) << ")";
}

const Placement placements[] = {
    { "FullWidthBandOnTop", 2, 0.2, 0.5 },
    { "Maximized", 5, 0.95, 1.0 },
};

INSTANTIATE_TEST_SUITE_P(Placements, VideoPlacements, testing::ValuesIn(placements),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

struct Docking {
    const char* name;
    int placement; // the video placement of the settings
};

void PrintTo(const Docking& docking, std::ostream* out)
{
    *out << docking.name;
}

class VideoMenuAtThePointer : public VideoContextMenu, public testing::WithParamInterface<Docking> { };

// The pointer rests on the picture until its playback controls show over its lower part; then a
// right click at 10 %, 50 % and 95 % of its height, each opening the video view's menu (its title
// first) with a corner at the pointer.
TEST_P(VideoMenuAtThePointer, ARightClickAnywhereOnThePictureOpensTheVideoMenuThere)
{
    ASSERT_NO_FATAL_FAILURE(openClip(halves, red, GetParam().placement));
    const QImage resting = shown("resting", [](const QImage& w) { return !areaOf(w, blue).isEmpty(); });
    ASSERT_FALSE(resting.isNull()) << "see resting.png";
    const QRect picture = areaOf(resting, red) | areaOf(resting, blue);
    const auto frame = mainWindow() ? mainWindow()->extents() : std::nullopt;
    ASSERT_TRUE(frame);

    for (const int percent : { 10, 50, 95 }) {
        const std::string name = "at" + std::to_string(percent);
        SCOPED_TRACE(name + " % of the picture " + Pictures::shape(picture));
        const QPoint at(
            picture.left() + picture.width() / 4, picture.top() + picture.height() * percent / 100);
        // Near the point first, so that the controls show when the click comes.
        screen().moveTo(frame->x + at.x(), frame->y + at.y() + 1);
        QImage hovered;
        ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow(name + "-hovered"); },
            [&](const QImage& w) { return Pictures::differingFraction(w, resting, 48) > 0.002; }, hovered))
            << "the controls do not show over the picture (see " << name << "-hovered.png)";

        const QPoint pointer(frame->x + at.x(), frame->y + at.y());
        const PoppedMenu popped = rightClickMenu(pointer);
        ASSERT_FALSE(popped.items.empty()) << "no menu opens:\n" << describeWindows();
        EXPECT_EQ(popped.items.front().name(), "Video View") << popped.menu->describe(2);
        EXPECT_TRUE(standsAt(popped.place, pointer));
        screen().pressKeys("Esc");
        ASSERT_TRUE(menuCloses());
    }
}

const Docking dockings[] = {
    { "Floating", 0 },
    { "RightOfTheTimeline", 4 },
};

INSTANTIATE_TEST_SUITE_P(Placements, VideoMenuAtThePointer, testing::ValuesIn(dockings),
    [](const testing::TestParamInfo<Docking>& info) { return std::string(info.param.name); });

} // namespace
