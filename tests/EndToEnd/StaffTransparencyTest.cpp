// The staff toolbar's transparency slider reaches every staff view: with two documents side by
// side, dragging the slider over the left one's staff view mixes the voice-range bands of both
// staff views anew with their background (the transparency is the program's, not a window's).
// The toolbar serves every document: once the document whose staff view first brought it has
// closed, it works on over the staff view of the document that remains.
#include "StaffToolbarProgramTest.h"

#include "Pictures.h"
#include "Polling.h"
#include "RichDocuments.h"

#include <QImage>
#include <QJsonArray>

#include <algorithm>
#include <optional>
#include <string>

namespace {

class StaffTransparency : public StaffToolbarProgramTest {
protected:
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
