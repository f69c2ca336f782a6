/*
 * Finds the staff views and the toolbar's slider by reading pixels from grabs of the main window,
 * then moves the pointer to bring the toolbar up. Rectangles and points are in window pixels, so
 * the window's origin is added before each pointer move. A settled grab yields the view
 * rectangles, and one of them tells raiseToolbar where to hover.
 */
#include "StaffToolbarProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <algorithm>

std::optional<Accessible::Rect> StaffToolbarProgramTest::windowArea() const
{
    const auto window = mainWindow();
    return window ? window->extents() : std::nullopt;
}

std::vector<QRect> StaffToolbarProgramTest::staffViews(const QImage& window, int panes)
{
    std::vector<QRect> views;
    const int top = window.height() / 4;
    const int bottom = window.height() * 2 / 3;
    const int width = window.width() / panes;
    for (int pane = 0; pane < panes; ++pane) {
        const int left = pane * width;
        const int keys = Pictures::pianoKeyboardLeft(window.copy(left, top, width / 3, bottom - top), 10);
        // The strip ends two pixels short of the keyboard and starts at least two inside the pane:
        // keys = 200 gives left + 110 and width 88, keys = 60 gives left + 2 and width 56.
        if (keys > 40)
            views.push_back(QRect(left + keys - 90 < left + 2 ? left + 2 : left + keys - 90, top,
                std::min(88, keys - 4), bottom - top));
    }
    return views;
}

QImage StaffToolbarProgramTest::settledStaffViews(const std::string& name, int panes, std::vector<QRect>& views)
{
    const auto origin = windowArea();
    if (!origin)
        return QImage();
    screen().moveTo(origin->x + origin->width + 20, origin->y + origin->height + 20);
    QImage shown;
    Pictures::waitForSettled([&] { return grabMainWindow(name); },
        [&](const QImage& image) { return int(staffViews(image, panes).size()) == panes; }, shown);
    // Measured again whether or not the wait succeeded, so callers must check the number of views.
    views = staffViews(shown, panes);
    return shown;
}

std::optional<QPoint> StaffToolbarProgramTest::raiseToolbar(const QRect& staffView, QPoint& toolbar)
{
    const auto origin = windowArea();
    const auto views = viewsExtents();
    if (!origin || !views)
        return std::nullopt;
    toolbar = QPoint(0, views->y - origin->y);
    const QPoint over = staffView.center();
    std::optional<QPoint> knob;
    waitUntil(
        [&] {
            // Two different positions make the pointer really move on each poll, even when it
            // already rests there.
            screen().moveTo(origin->x + over.x(), origin->y + over.y());
            screen().moveTo(origin->x + over.x() + 1, origin->y + over.y());
            remote.call("app.waitIdle");
            knob = sliderKnob(grabMainWindow("toolbar"), toolbar);
            return knob.has_value();
        },
        Deadlines::reaction);
    return knob;
}

std::optional<QPoint> StaffToolbarProgramTest::sliderKnob(const QImage& window, QPoint toolbarTopLeft)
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
        // Strictly greater, so the leftmost of equal columns wins and count is never zero in the
        // division.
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
