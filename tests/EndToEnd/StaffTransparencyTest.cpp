// The staff toolbar's transparency slider reaches every staff view: with two documents side by
// side, dragging the slider over the left one's staff view mixes the voice-range bands of both
// staff views anew with their background (the transparency is the program's, not a window's).
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"
#include "RichDocuments.h"

#include <QImage>
#include <QJsonArray>

#include <algorithm>
#include <optional>
#include <string>

namespace {

class StaffTransparency : public RemoteProgramTest {
protected:
    std::optional<Accessible::Rect> windowArea() const
    {
        const auto window = mainWindow();
        return window ? window->extents() : std::nullopt;
    }

    // The staff views of the two panes side by side in a grab of the main window: the strip of
    // each half left of its keyboard, below the toolbar and its value tip, down to the
    // spectrogram's lower part.
    static std::vector<QRect> staffViews(const QImage& window)
    {
        std::vector<QRect> views;
        const int top = window.height() / 4;
        const int bottom = window.height() * 2 / 3;
        const int half = window.width() / 2;
        for (int pane = 0; pane < 2; ++pane) {
            const int left = pane * half;
            const int keys = Pictures::pianoKeyboardLeft(window.copy(left, top, half / 3, bottom - top), 10);
            if (keys > 40)
                views.push_back(QRect(left + keys - 90 < left + 2 ? left + 2 : left + keys - 90, top,
                    std::min(88, keys - 4), bottom - top));
        }
        return views;
    }

    // The staff toolbar's slider knob in a grab of the main window: the column of the toolbar's
    // area below its combo with the tallest run of light pixels; none when no toolbar shows.
    std::optional<QPoint> sliderKnob(const QImage& window, QPoint toolbarTopLeft) const
    {
        int bestX = -1;
        int bestCount = 0;
        int bestY = 0;
        for (int x = toolbarTopLeft.x() + 2; x < toolbarTopLeft.x() + 148 && x < window.width(); ++x) {
            int count = 0;
            int sum = 0;
            for (int y = toolbarTopLeft.y() + 18; y < toolbarTopLeft.y() + 40 && y < window.height(); ++y) {
                if (qGray(window.pixel(x, y)) >= 180) {
                    ++count;
                    sum += y;
                }
            }
            if (count > bestCount) {
                bestCount = count;
                bestX = x;
                bestY = sum / count;
            }
        }
        // A knob is taller than the groove's line.
        if (bestCount < 5)
            return std::nullopt;
        return QPoint(bestX, bestY);
    }
};

TEST_F(StaffTransparency, TheSliderMixesTheBandsOfEveryStaffView)
{
    const std::string mono = RichDocuments::writeMono(world().folder());
    const std::string stereo = RichDocuments::writeStereo(world().folder());
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ mono, stereo }));
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_WINDOW_TILEVERTICALLY" } }).isEmpty())
        << remote.lastReply();
    remote.result("app.waitIdle");
    const auto origin = windowArea();
    ASSERT_TRUE(origin) << describeWindows();

    // Both panes with their staff views, the pointer away from them.
    screen().moveTo(origin->x + origin->width + 20, origin->y + origin->height + 20);
    QImage before;
    Pictures::waitForSettled([&] { return grabMainWindow("before"); },
        [&](const QImage& image) { return staffViews(image).size() == 2; }, before);
    const std::vector<QRect> views = staffViews(before);
    ASSERT_EQ(views.size(), 2u) << "no two staff views side by side; see before.png";

    // The toolbar shows at the top left of the left staff view under the pointer.
    // At the top of the views, the top of the keyboard's first column.
    int viewsTop = 0;
    while (viewsTop < before.height() / 4 && !Pictures::bright(before.pixel(views[0].right() + 40, viewsTop)))
        ++viewsTop;
    const QPoint toolbar(0, viewsTop);
    const QPoint over(views[0].center().x(), views[0].center().y());
    QImage hovered;
    std::optional<QPoint> knob;
    ASSERT_TRUE(waitUntil(
        [&] {
            screen().moveTo(origin->x + over.x(), origin->y + over.y());
            screen().moveTo(origin->x + over.x() + 1, origin->y + over.y());
            remote.call("app.waitIdle");
            hovered = grabMainWindow("toolbar");
            knob = sliderKnob(hovered, toolbar);
            return knob.has_value();
        },
        Deadlines::reaction))
        << "no staff toolbar with its slider; see toolbar.png";

    // The knob dragged most of the way to the other end.
    const int to = knob->x() < toolbar.x() + 75 ? toolbar.x() + 140 : toolbar.x() + 10;
    screen().drag(origin->x + knob->x(), origin->y + knob->y(), origin->x + to, origin->y + knob->y());
    remote.result("app.waitIdle");
    // The pointer back on the staff view, away from the toolbar, as it leaves the slider.
    screen().moveTo(origin->x + over.x(), origin->y + over.y());

    QImage after;
    const bool changed = Pictures::waitForSettled([&] { return grabMainWindow("after"); },
        [&](const QImage& image) {
            return Pictures::differingFraction(image.copy(views[0]), before.copy(views[0]), 8) > 0.05
                && Pictures::differingFraction(image.copy(views[1]), before.copy(views[1]), 8) > 0.05;
        },
        after);
    EXPECT_TRUE(changed) << "the left staff view's bands changed by "
                         << Pictures::differingFraction(after.copy(views[0]), before.copy(views[0]), 8)
                         << ", the right one's by "
                         << Pictures::differingFraction(after.copy(views[1]), before.copy(views[1]), 8)
                         << "; see before.png and after.png";
}

} // namespace
