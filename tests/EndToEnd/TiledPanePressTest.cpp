// A press in either pane of the split document area works in that pane's document: the press makes
// the document under the pointer the active one and then does there what it does in the active
// pane (a press in the spectrogram or the wave view puts that window's cursor at the press). Every
// view of each pane, side by side, stacked and with two windows of one file, and the floating
// video; a press while a modal dialog is open changes nothing. A press while a menu of the menu bar
// is open closes the menu and makes the pane under it the active one.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"
#include "RichDocuments.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

bool nearBlack(QRgb pixel)
{
    return std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) <= 12;
}

// Where the views of one pane lie on the screen, found in a grab of the main window by what they
// draw: the frequency scale's axis line runs down the left edge of the spectrogram (black between
// the tone's partials), the amplitude scale's down the left edge of the wave view above it, and the
// time ruler below the spectrogram's time scale is framed by light lines across the pane.
struct PaneViews {
    QRect spectrogram;
    int waveTop = 0;
    int waveBottom = 0;
    int rulerTop = 0;
    int rulerBottom = 0;

    int waveMiddle() const { return (waveTop + waveBottom) / 2; }
    int rulerMiddle() const { return (rulerTop + rulerBottom) / 2; }
    // The column of a fraction of the spectrogram's width (the wave view has the same time axis).
    int columnAt(double fraction) const
    {
        return spectrogram.left() + int(std::lround(fraction * spectrogram.width()));
    }
};

// The run of bright pixels down the column that ends within a few rows above row `to`, as
// [top, bottom]; none when there is none or it is not longer than `minimum`.
std::optional<std::pair<int, int>> brightRunAbove(const QImage& image, int x, int to, int minimum)
{
    int bottom = to;
    while (bottom >= 0 && bottom > to - 16 && !Pictures::bright(image.pixel(x, bottom)))
        --bottom;
    if (bottom < 0 || !Pictures::bright(image.pixel(x, bottom)))
        return std::nullopt;
    int top = bottom;
    while (top > 0 && Pictures::bright(image.pixel(x, top - 1)))
        --top;
    if (bottom - top < minimum)
        return std::nullopt;
    return std::pair { top, bottom };
}

// A row that a light frame line crosses, spread over the columns [left, right).
bool frameRow(const QImage& image, int y, int left, int right)
{
    for (double fraction : { 0.1, 0.3, 0.5, 0.7, 0.9 })
        if (!Pictures::bright(image.pixel(left + int(fraction * (right - left)), y)))
            return false;
    return true;
}

// The panes' views in the grab, ordered left to right, then top to bottom.
std::vector<PaneViews> findPanes(const QImage& image)
{
    std::vector<PaneViews> panes;
    for (int x = 8; x < image.width() - 8; ++x) {
        // A frequency axis: a long bright line with the spectrogram's black right of it.
        int y = 0;
        while (y < image.height()) {
            if (!Pictures::bright(image.pixel(x, y))) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < image.height() && Pictures::bright(image.pixel(x, y)))
                ++y;
            const int bottom = y - 1;
            if (bottom - top < 40)
                continue;
            int black = 0;
            for (int row = top; row <= bottom; ++row)
                black += nearBlack(image.pixel(x + 8, row)) && !nearBlack(image.pixel(x - 6, row));
            if (black < (bottom - top + 1) * 6 / 10)
                continue;
            const bool known = std::any_of(panes.begin(), panes.end(), [&](const PaneViews& p) {
                return std::abs(p.spectrogram.left() - x) < 6 && p.spectrogram.top() == top;
            });
            if (known)
                continue;
            PaneViews pane;
            // The spectrogram's right edge: where the black of its lowest rows ends (a cursor line
            // across it is narrower than the gap before the spectrum).
            int right = x + 8;
            for (int column = right, lit = 0; column < image.width() && lit < 5; ++column) {
                lit = nearBlack(image.pixel(column, bottom - 3)) ? 0 : lit + 1;
                if (!lit)
                    right = column;
            }
            pane.spectrogram = QRect(QPoint(x + 1, top), QPoint(right, bottom));
            if (const auto amplitude = brightRunAbove(image, x, top - 1, 20)) {
                pane.waveTop = amplitude->first;
                pane.waveBottom = amplitude->second;
            }
            for (int row = bottom + 8; row < image.height() && !pane.rulerBottom; ++row) {
                if (!frameRow(image, row, x, right))
                    continue;
                if (!pane.rulerTop)
                    pane.rulerTop = row;
                else if (row > pane.rulerTop + 4)
                    pane.rulerBottom = row;
            }
            panes.push_back(pane);
        }
    }
    return panes;
}

std::string describe(const PaneViews& pane)
{
    return "spectrogram " + Pictures::shape(pane.spectrogram) + ", wave view rows " + std::to_string(pane.waveTop)
        + "-" + std::to_string(pane.waveBottom) + ", time ruler rows " + std::to_string(pane.rulerTop) + "-"
        + std::to_string(pane.rulerBottom);
}

// A document window as session.list gives it.
struct Window {
    int session = -1;
    int pane = -1;
    bool active = false;
    double cursor = 0.0;
    double spectrogramStart = 0.0;
    double spectrogramEnd = 0.0;
};

// A view to press in and what the press does to the window's cursor.
struct ViewPress {
    const char* view;
    // The screen point in the pane.
    std::function<QPoint(const PaneViews&)> point;
    // The fraction of the spectrogram's width at which the press puts the cursor; none for a
    // view whose press does not place it.
    std::optional<double> cursorAt;
};

const std::vector<ViewPress>& viewPresses()
{
    static const std::vector<ViewPress> presses {
        { "spectrogram", [](const PaneViews& p) { return QPoint(p.columnAt(0.3), p.spectrogram.bottom() - 8); },
            0.3 },
        { "wave view", [](const PaneViews& p) { return QPoint(p.columnAt(0.6), p.waveMiddle()); }, 0.6 },
        { "spectrum", [](const PaneViews& p) { return QPoint(p.spectrogram.right() + 70, p.spectrogram.bottom() - 8); },
            std::nullopt },
        { "time ruler", [](const PaneViews& p) { return QPoint(p.columnAt(0.5), p.rulerMiddle()); }, std::nullopt },
        { "spectrogram's time scale",
            [](const PaneViews& p) { return QPoint(p.columnAt(0.45), p.spectrogram.bottom() + 10); }, std::nullopt },
        { "intensity scale",
            [](const PaneViews& p) { return QPoint(p.spectrogram.right() + 70, p.spectrogram.bottom() + 10); },
            std::nullopt },
        { "frequency scale",
            [](const PaneViews& p) { return QPoint(p.spectrogram.left() - 20, p.spectrogram.center().y()); },
            std::nullopt },
        { "amplitude scale", [](const PaneViews& p) { return QPoint(p.spectrogram.left() - 20, p.waveMiddle()); },
            std::nullopt },
        { "piano", [](const PaneViews& p) { return QPoint(p.spectrogram.left() - 105, p.spectrogram.center().y()); },
            std::nullopt },
        { "staff", [](const PaneViews& p) { return QPoint(p.spectrogram.left() - 200, p.spectrogram.center().y()); },
            std::nullopt },
    };
    return presses;
}

// How the document area is split.
struct Arrangement {
    const char* name;
    // Two files, or one opened in two windows.
    bool oneFile;
    const char* action;
};

void PrintTo(const Arrangement& arrangement, std::ostream* out)
{
    *out << arrangement.name;
}

class TiledPanePress : public RemoteProgramTest {
protected:
    std::vector<Window> windows()
    {
        std::vector<Window> list;
        for (const QJsonValue& entry : remote.call("session.list").value("result").toArray()) {
            const QJsonObject session = entry.toObject();
            const QJsonObject view = session.value("view").toObject();
            list.push_back({ session.value("session").toInt(-1), session.value("pane").toInt(-1),
                session.value("isActive").toBool(), session.value("playbackSec").toDouble(),
                view.value("spectrogramStartSec").toDouble(), view.value("spectrogramEndSec").toDouble() });
        }
        std::sort(list.begin(), list.end(), [](const Window& a, const Window& b) { return a.pane < b.pane; });
        return list;
    }

    // The two windows, one in each pane, once both panes show their views.
    bool split(std::vector<Window>& list)
    {
        return waitUntil(
            [&] {
                list = windows();
                return list.size() == 2 && list[0].pane == 0 && list[1].pane == 1;
            },
            Deadlines::reaction);
    }

    // The views of the two panes in a settled grab of the main window, in the panes' display order
    // (as session.list numbers them): left to right, or top to bottom.
    std::vector<PaneViews> panes(const std::string& name)
    {
        const auto frame = mainWindow() ? mainWindow()->extents() : std::nullopt;
        if (!frame)
            return {};
        const QPoint origin(frame->x, frame->y);
        // Off the views, so that no hover mark lies on them.
        screen().moveTo(frame->x + frame->width / 2, frame->y + frame->height - 4);
        QImage picture;
        std::vector<PaneViews> found;
        Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& grab) {
                found = findPanes(grab);
                return found.size() == 2
                    && std::all_of(found.begin(), found.end(),
                        [](const PaneViews& p) { return p.waveBottom > 0 && p.rulerBottom > 0; });
            },
            picture);
        for (PaneViews& pane : found) {
            pane.spectrogram.translate(origin);
            pane.waveTop += origin.y();
            pane.waveBottom += origin.y();
            pane.rulerTop += origin.y();
            pane.rulerBottom += origin.y();
        }
        return found;
    }

    // The press in the window of the pane: it is the active one, and its cursor is where the
    // press puts it (or as it was), while the other window's stays as it was.
    testing::AssertionResult pressTakesEffect(
        const ViewPress& press, const PaneViews& views, int pane, const std::vector<Window>& before, bool oneFile)
    {
        const QPoint point = press.point(views);
        screen().click(point.x(), point.y());
        const Window& own = before[size_t(pane)];
        const Window& other = before[size_t(1 - pane)];
        const double expected = press.cursorAt
            ? own.spectrogramStart + *press.cursorAt * (own.spectrogramEnd - own.spectrogramStart)
            : own.cursor;
        const double tolerance = 0.03 * (own.spectrogramEnd - own.spectrogramStart);
        std::vector<Window> after;
        const bool held = waitUntil(
            [&] {
                after = windows();
                return after.size() == 2 && after[size_t(pane)].active && !after[size_t(1 - pane)].active
                    && (!press.cursorAt || std::abs(after[size_t(pane)].cursor - expected) <= tolerance)
                    && (oneFile || after[size_t(1 - pane)].cursor == other.cursor);
            },
            Deadlines::reaction);
        if (held)
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << "a press at (" << point.x() << ", " << point.y() << ") in the " << press.view << " of pane "
                << pane << " (" << describe(views) << "); expected that window active with its cursor at "
                << expected << " s; now:";
        for (const Window& w : after)
            failure << " [window " << w.session << " in pane " << w.pane << (w.active ? ", active" : "")
                    << ", cursor " << w.cursor << " s]";
        return failure;
    }

    // Every view that a pane can show: the wave view above the spectrogram and the spectrum beside
    // it besides the default ones.
    void showEveryView()
    {
        ASSERT_TRUE(triggerAction("ID_VIEW_WAVEVIEW"));
        ASSERT_TRUE(triggerAction("ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM"));
    }

    // Opens the menu of the menu bar by a click on its title, as a user does.
    testing::AssertionResult openMenu(const std::string& name)
    {
        const auto window = mainWindow();
        const auto bar = window ? window->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_MENU_BAR; }, 3)
                                : std::nullopt;
        if (!bar)
            return testing::AssertionFailure() << "no menu bar";
        for (const Accessible& title : bar->children()) {
            const auto place = title.name() == name ? title.extents() : std::nullopt;
            if (!place)
                continue;
            screen().click(place->x + place->width / 2, place->y + place->height / 2);
            if (waitUntil([&] { return shownPopupMenu().has_value(); }, Deadlines::reaction))
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << "the " << name << " menu does not open";
        }
        return testing::AssertionFailure() << "no " << name << " menu on the menu bar";
    }

    void activate(const Window& window)
    {
        ASSERT_FALSE(remote.result("session.activate", { { "session", window.session } }).isEmpty())
            << remote.lastReply();
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const Window& w : windows())
                    if (w.session == window.session)
                        return w.active;
                return false;
            },
            Deadlines::reaction));
    }
};

class TiledPanePressInEachView : public TiledPanePress, public testing::WithParamInterface<Arrangement> { };

TEST_P(TiledPanePressInEachView, APressInEachViewOfEitherPaneWorksInThatPanesWindow)
{
    const Arrangement& arrangement = GetParam();
    std::vector<std::string> files { RichDocuments::writeMono(world().folder(), "first.wav") };
    if (!arrangement.oneFile)
        files.push_back(RichDocuments::writeStereo(world().folder(), "second.wav"));
    ASSERT_NO_FATAL_FAILURE(startWithDocuments(files));
    ASSERT_TRUE(triggerAction(arrangement.action));
    std::vector<Window> list;
    ASSERT_TRUE(split(list)) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(showEveryView());

    // Each pane's views pressed while the other pane's window is the active one, then the same
    // views while its own window is active already. The panes share the area by what they show,
    // so their views are found anew once the window that is to be active before the press is.
    for (int pane : { 0, 1 }) {
        for (bool fromOtherPane : { true, false }) {
            for (const ViewPress& press : viewPresses()) {
                const std::string step = std::string(press.view) + " of pane " + std::to_string(pane)
                    + (fromOtherPane ? ", the other pane's window active" : ", its own window active");
                SCOPED_TRACE(step);
                ASSERT_NO_FATAL_FAILURE(activate(list[size_t(fromOtherPane ? 1 - pane : pane)]));
                const std::vector<PaneViews> views = panes("panes");
                ASSERT_EQ(views.size(), 2u) << "the views of two panes are not found; see panes.png";
                list = windows();
                ASSERT_EQ(list.size(), 2u);
                ASSERT_TRUE(pressTakesEffect(press, views[size_t(pane)], pane, list, arrangement.oneFile));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TiledPanePressInEachView,
    testing::Values(Arrangement { "SideBySide", false, "ID_WINDOW_TILEVERTICALLY" },
        Arrangement { "Stacked", false, "ID_WINDOW_TILEHORIZONTALLY" },
        Arrangement { "TwoWindowsOfOneFile", true, "ID_WINDOW_NEWWINDOWOFCURRENTFILE" }),
    [](const testing::TestParamInfo<Arrangement>& info) { return std::string(info.param.name); });

TEST_F(TiledPanePress, APressInTheOtherPaneWhileAModalDialogIsOpenChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ RichDocuments::writeMono(world().folder(), "first.wav"),
        RichDocuments::writeStereo(world().folder(), "second.wav") }));
    ASSERT_TRUE(triggerAction("ID_WINDOW_TILEVERTICALLY"));
    std::vector<Window> list;
    ASSERT_TRUE(split(list)) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(showEveryView());
    ASSERT_NO_FATAL_FAILURE(activate(list[1]));
    const std::vector<PaneViews> views = panes("panes");
    ASSERT_EQ(views.size(), 2u) << "the views of two panes are not found; see panes.png";
    list = windows();
    ASSERT_EQ(list.size(), 2u);

    ASSERT_TRUE(choose("Help", "About Tonaspect Video")) << describeWindows();
    std::optional<Accessible::Rect> box;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> about = window("About Tonaspect Video");
            return about && (box = about->extents()).has_value();
        },
        Deadlines::reaction))
        << describeWindows();
    ASSERT_TRUE(waitUntil(
        [&] { return screen().focusWindow(program().pid(), "About Tonaspect Video"); }, Deadlines::reaction));
    // The left pane's spectrogram and time ruler, where the box leaves them free; then Escape, which
    // the server hands over after the presses, closes the box.
    const QRect covered(box->x, box->y, box->width, box->height);
    for (const QPoint point : { QPoint(views[0].columnAt(0.05), views[0].spectrogram.bottom() - 8),
             QPoint(views[0].columnAt(0.05), views[0].rulerMiddle()) }) {
        ASSERT_FALSE(covered.contains(point)) << "the box covers " << point.x() << ", " << point.y();
        screen().click(point.x(), point.y());
    }
    screen().pressKeys("Escape");
    ASSERT_TRUE(waitUntil([&] { return !window("About Tonaspect Video"); }, Deadlines::reaction))
        << describeWindows();
    const std::vector<Window> after = windows();
    ASSERT_EQ(after.size(), 2u) << remote.lastReply();
    EXPECT_FALSE(after[0].active);
    EXPECT_TRUE(after[1].active);
    EXPECT_EQ(after[0].cursor, list[0].cursor);
    EXPECT_EQ(after[1].cursor, list[1].cursor);

    // Without the dialog the same press works in the left pane.
    EXPECT_TRUE(pressTakesEffect(viewPresses().front(), views[0], 0, after, false));
}

TEST_F(TiledPanePress, APressWhileAMenuIsOpenClosesTheMenuAndActivatesThePaneUnderThePress)
{
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ RichDocuments::writeMono(world().folder(), "first.wav"),
        RichDocuments::writeStereo(world().folder(), "second.wav") }));
    ASSERT_TRUE(triggerAction("ID_WINDOW_TILEVERTICALLY"));
    std::vector<Window> list;
    ASSERT_TRUE(split(list)) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(showEveryView());

    // The right pane's window is active before each press; a press in the left pane makes its
    // window the active one, a press in the right pane leaves it so.
    struct Case {
        const char* where;
        int pane;
    };
    for (const Case c : { Case { "the other pane", 0 }, Case { "the active pane", 1 } }) {
        SCOPED_TRACE(c.where);
        ASSERT_NO_FATAL_FAILURE(activate(list[1]));
        const std::vector<PaneViews> views = panes("panes");
        ASSERT_EQ(views.size(), 2u) << "the views of two panes are not found; see panes.png";
        ASSERT_TRUE(openMenu("Help")) << describeWindows();
        const auto menu = shownPopupMenu();
        const auto place = menu ? menu->extents() : std::nullopt;
        ASSERT_TRUE(place);
        const QPoint point(views[size_t(c.pane)].columnAt(0.3), views[size_t(c.pane)].spectrogram.bottom() - 8);
        ASSERT_FALSE(QRect(place->x, place->y, place->width, place->height).contains(point))
            << "the menu covers " << point.x() << ", " << point.y();
        screen().click(point.x(), point.y());
        EXPECT_TRUE(menuCloses());
        std::vector<Window> after;
        EXPECT_TRUE(waitUntil(
            [&] {
                after = windows();
                return after.size() == 2 && after[size_t(c.pane)].active && !after[size_t(1 - c.pane)].active;
            },
            Deadlines::reaction))
            << "a press at " << point.x() << ", " << point.y() << ": " << remote.lastReply();
        // The active pane keeps its window: nothing else is activated a moment later.
        if (c.pane == 1) {
            screen().moveTo(point.x() + 5, point.y());
            ASSERT_NO_FATAL_FAILURE(panes("settled"));
            after = windows();
            ASSERT_EQ(after.size(), 2u);
            EXPECT_TRUE(after[1].active);
            EXPECT_FALSE(after[0].active);
        }
    }
}

TEST_F(TiledPanePress, APressOnTheFloatingVideoOfTheOtherPaneMakesItsDocumentTheActiveOne)
{
    const std::string clip = RichDocuments::writeVideo(world().folder());
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    writeUserSettings("  <WindowLayout videoPlacement=\"0\" />\n");
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ clip, RichDocuments::writeMono(world().folder(), "mono.wav") }));
    ASSERT_TRUE(triggerAction("ID_WINDOW_TILEVERTICALLY"));
    std::vector<Window> list;
    ASSERT_TRUE(split(list)) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(activate(list[1]));

    // The test picture's yellow bar in the left pane: the video floats over the clip's views.
    const auto frame = mainWindow() ? mainWindow()->extents() : std::nullopt;
    ASSERT_TRUE(frame);
    screen().moveTo(frame->x + frame->width / 2, frame->y + frame->height - 4);
    QRect yellow;
    QImage picture;
    const bool shown = Pictures::waitForSettled([&] { return grabMainWindow("video"); },
        [&](const QImage& grab) {
            yellow = QRect();
            for (int y = 0; y < grab.height(); ++y)
                for (int x = 0; x < grab.width() / 2; ++x) {
                    const QRgb p = grab.pixel(x, y);
                    if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60)
                        yellow |= QRect(x, y, 1, 1);
                }
            return yellow.width() >= 10 && yellow.height() >= 40;
        },
        picture);
    ASSERT_TRUE(shown) << "no video in the left pane; see video.png";
    const QPoint centre = yellow.center() + QPoint(frame->x, frame->y);
    screen().click(centre.x(), centre.y());
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::vector<Window> now = windows();
            return now.size() == 2 && now[0].active && !now[1].active;
        },
        Deadlines::reaction))
        << "a press at " << centre.x() << ", " << centre.y() << ": " << remote.lastReply();
}

} // namespace
