// The staff toolbar's transparency slider reaches every staff view: with two documents side by
// side, dragging the slider over the left one's staff view mixes the voice-range bands of both
// staff views anew with their background (the transparency is the program's, not a window's).
// The toolbar serves every document: once the document whose staff view first brought it has
// closed, it works on over the staff view of the document that remains.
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

    // The staff views of the panes side by side in a grab of the main window: the strip of each
    // pane left of its keyboard, below the toolbar and its value tip, down to the spectrogram's
    // lower part.
    static std::vector<QRect> staffViews(const QImage& window, int panes)
    {
        std::vector<QRect> views;
        const int top = window.height() / 4;
        const int bottom = window.height() * 2 / 3;
        const int width = window.width() / panes;
        for (int pane = 0; pane < panes; ++pane) {
            const int left = pane * width;
            const int keys = Pictures::pianoKeyboardLeft(window.copy(left, top, width / 3, bottom - top), 10);
            if (keys > 40)
                views.push_back(QRect(left + keys - 90 < left + 2 ? left + 2 : left + keys - 90, top,
                    std::min(88, keys - 4), bottom - top));
        }
        return views;
    }

    // The grab of the main window, the pointer away from it, once the panes show their staff
    // views (saved as "<name>.png"); the staff views are left in views.
    QImage settledStaffViews(const std::string& name, int panes, std::vector<QRect>& views)
    {
        const auto origin = windowArea();
        if (!origin)
            return QImage();
        screen().moveTo(origin->x + origin->width + 20, origin->y + origin->height + 20);
        QImage shown;
        Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) { return int(staffViews(image, panes).size()) == panes; }, shown);
        views = staffViews(shown, panes);
        return shown;
    }

    // The pointer over the staff view (in window pixels) raises the toolbar at the top left of the
    // views; its slider's knob, none when no toolbar with a slider shows (see "toolbar.png").
    std::optional<QPoint> raiseToolbar(const QRect& staffView, QPoint& toolbar)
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
                screen().moveTo(origin->x + over.x(), origin->y + over.y());
                screen().moveTo(origin->x + over.x() + 1, origin->y + over.y());
                remote.call("app.waitIdle");
                knob = sliderKnob(grabMainWindow("toolbar"), toolbar);
                return knob.has_value();
            },
            Deadlines::reaction);
        return knob;
    }

    // The knob dragged most of the way to the other end, and the pointer back on the staff view,
    // away from the toolbar, as it leaves the slider.
    void dragKnob(QPoint knob, QPoint toolbar, const QRect& staffView)
    {
        const auto origin = windowArea();
        ASSERT_TRUE(origin) << describeWindows();
        const int to = knob.x() < toolbar.x() + 75 ? toolbar.x() + 140 : toolbar.x() + 10;
        screen().drag(origin->x + knob.x(), origin->y + knob.y(), origin->x + to, origin->y + knob.y());
        remote.result("app.waitIdle");
        screen().moveTo(origin->x + staffView.center().x(), origin->y + staffView.center().y());
    }

    // Whether the bands of each staff view come to differ from those of the grab before.
    testing::AssertionResult bandsChange(const QImage& before, const std::vector<QRect>& views)
    {
        QImage after;
        const auto changed = [&](const QImage& image, const QRect& view) {
            return Pictures::differingFraction(image.copy(view), before.copy(view), 8);
        };
        if (Pictures::waitForSettled([&] { return grabMainWindow("after"); },
                [&](const QImage& image) {
                    return std::all_of(views.begin(), views.end(),
                        [&](const QRect& view) { return changed(image, view) > 0.05; });
                },
                after))
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure();
        for (const QRect& view : views)
            failure << "the bands of the staff view at x " << view.x() << " changed by " << changed(after, view)
                    << "; ";
        return failure << "see before.png and after.png";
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

    // Both panes with their staff views.
    std::vector<QRect> views;
    const QImage before = settledStaffViews("before", 2, views);
    ASSERT_EQ(views.size(), 2u) << "no two staff views side by side; see before.png";

    // The toolbar shows at the top left of the left staff view under the pointer.
    QPoint toolbar;
    const std::optional<QPoint> knob = raiseToolbar(views[0], toolbar);
    ASSERT_TRUE(knob) << "no staff toolbar with its slider; see toolbar.png";
    ASSERT_NO_FATAL_FAILURE(dragKnob(*knob, toolbar, views[0]));
    EXPECT_TRUE(bandsChange(before, views));
}

TEST_F(StaffTransparency, TheSliderWorksOnAfterTheDocumentThatFirstShowedItClosed)
{
    const std::string mono = RichDocuments::writeMono(world().folder());
    const std::string stereo = RichDocuments::writeStereo(world().folder());
    ASSERT_NO_FATAL_FAILURE(startWithDocuments({ mono, stereo }));

    // The toolbar comes first over the staff view of the document shown, the last one opened.
    std::vector<QRect> views;
    settledStaffViews("first", 1, views);
    ASSERT_EQ(views.size(), 1u) << "no staff view; see first.png";
    QPoint toolbar;
    ASSERT_TRUE(raiseToolbar(views[0], toolbar)) << "no staff toolbar with its slider; see toolbar.png";

    // That document closes; the other one shows.
    ASSERT_FALSE(remote.result("session.close", { { "discardChanges", true } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitForTitle("mono.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    const QImage before = settledStaffViews("before", 1, views);
    ASSERT_EQ(views.size(), 1u) << "no staff view; see before.png";
    const std::optional<QPoint> knob = raiseToolbar(views[0], toolbar);
    ASSERT_TRUE(knob) << "no staff toolbar with its slider; see toolbar.png";
    ASSERT_NO_FATAL_FAILURE(dragKnob(*knob, toolbar, views[0]));
    EXPECT_TRUE(bandsChange(before, views));
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
