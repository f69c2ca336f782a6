// The gesture help badge: which axis, arrows and actions it shows for the
// view being acted on.
#include "GestureDoubles.h"

#include "Rhi/Gestures/GestureHelpBadge.h"
#include "Rhi/Gestures/GestureHelpPresenter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace GestureTest;

namespace {

// The arguments of one show() call, kept so that a test can compare them after the presenter
// returns.
struct Shown {
    int kind, axis, arrowSet, first, second;
    bool diagonalDown;
    QString extra;
    QRectF rect;
};

class FakeBadge : public GestureHelpBadge {
public:
    void show(int kind, const QRectF& rect, int axis, int arrowSet, int first, int second, bool diagonalDown,
        const QString& extra) override
    {
        // Shown keeps rect last although show() takes it second, so the arguments are reordered
        // here.
        last = Shown { kind, axis, arrowSet, first, second, diagonalDown, extra, rect };
        ++shows;
    }
    void hide() override { ++hides; }

    // Empty until the first show(), hence the ASSERT_TRUE before the tests dereference it.
    std::optional<Shown> last;
    int shows = 0;
    int hides = 0;
};

const QString kOption = QString(QChar(0x2325));

// The presenter is built from badge and options, so both are declared before it. It sees later
// changes to options, which the test of the switched-off help relies on.
class GestureHelp : public ::testing::Test {
protected:
    Options::OptionAttributes options;
    FakeBadge badge;
    GestureHelpPresenter presenter { &badge, options };
    FakeView view { 0, QRect(20, 40, 200, 100) };
};

TEST_F(GestureHelp, DirectionalPinchAxisFollowsTheArrowSet)
{
    // Axis 0 is horizontal, 1 vertical and 2 both. With arrow set 1 and both zooms on, the
    // dominant direction picks the axis; with a single zoom, that zoom decides, as in the third
    // row, where horizontalDominant is true yet the axis is 1. With equal actions and arrow set 0,
    // the view's own axis decides: 1 gives 0, 2 gives 1, and 0 gives both.
    const struct {
        int arrowSet, h, v, ownAxis;
        bool zh, zv, horizontalDominant, diagonalDown, flipped;
        int axis;
        bool shownDiagonal;
        bool option;
    } cases[] = {
        { 1, 1, 2, 0, true, true, true, true, false, 0, false, false },
        { 1, 1, 2, 0, true, true, false, true, false, 1, false, false },
        { 1, 1, 2, 0, false, true, true, false, true, 1, false, true },
        { 2, 1, 2, 0, true, true, true, true, false, 2, true, false },
        { 2, 1, 2, 0, true, false, true, true, false, 0, false, false },
        { 0, 0, 0, 0, true, false, true, false, false, 2, false, false },
        { 0, 1, 2, 0, true, false, true, false, false, 0, false, false },
        { 0, 3, 3, 1, true, true, true, false, true, 0, false, false }, // equal actions: no Option symbol
        { 0, 3, 3, 2, true, true, true, false, false, 1, false, false },
        { 0, 3, 3, 0, true, true, true, false, false, 2, false, false },
    };
    for (const auto& c : cases) {
        view.arrowSet = c.arrowSet;
        view.horizontalAction = c.h;
        view.verticalAction = c.v;
        view.ownAxis = c.ownAxis;
        presenter.showPinchHelp(&view, c.zh, c.zv, c.horizontalDominant, c.diagonalDown, c.flipped);
        ASSERT_TRUE(badge.last);
        EXPECT_EQ(badge.last->kind, GestureHelpBadge::PinchBadge);
        EXPECT_EQ(badge.last->axis, c.axis) << c.arrowSet << " " << c.h << "/" << c.v;
        EXPECT_EQ(badge.last->arrowSet, c.arrowSet == 1 || c.arrowSet == 2 ? c.arrowSet : 0);
        EXPECT_EQ(badge.last->first, c.h);
        EXPECT_EQ(badge.last->second, c.v);
        // The diagonal gets through only for arrow set 2 with both zooms on; the first and fifth
        // rows pass it as true and still expect false.
        EXPECT_EQ(badge.last->diagonalDown, c.shownDiagonal);
        EXPECT_EQ(badge.last->extra, c.option ? kOption : QString());
    }
}

TEST_F(GestureHelp, SimplePinchAxisAndTheOptionKeyFlip)
{
    // The axis is the one whose action equals the simple action: 4/5 with 5 gives vertical. A flip
    // moves to the other axis and its action, so 4/5/5 becomes horizontal with 4 and shows the
    // Option symbol. In the last row there is no horizontal action to flip to, so nothing changes
    // and no symbol appears.
    const struct {
        int h, v, simple, ownAxis;
        bool flipped;
        int axis, action;
        bool option;
    } cases[] = {
        { 0, 0, 0, 1, false, 2, 0, false },
        { 4, 5, 5, 0, false, 1, 5, false },
        { 4, 5, 4, 0, false, 0, 4, false },
        { 5, 5, 5, 2, false, 1, 5, false },
        { 4, 5, 5, 0, true, 0, 4, true },
        { 4, 5, 4, 0, true, 1, 5, true },
        { 0, 5, 5, 0, true, 1, 5, false },
    };
    for (const auto& c : cases) {
        view.horizontalAction = c.h;
        view.verticalAction = c.v;
        view.simpleAction = c.simple;
        view.ownAxis = c.ownAxis;
        presenter.showSimplePinchHelp(&view, c.flipped);
        ASSERT_TRUE(badge.last);
        EXPECT_EQ(badge.last->axis, c.axis) << c.h << "/" << c.v << "/" << c.simple << " " << c.flipped;
        EXPECT_EQ(badge.last->arrowSet, 0);
        EXPECT_EQ(badge.last->first, c.action);
        EXPECT_EQ(badge.last->second, c.action);
        EXPECT_EQ(badge.last->extra, c.option ? kOption : QString());
    }
}

TEST_F(GestureHelp, SwipeAxisByPanModeAndTheBadgeInLogicalPixels)
{
    presenter.setDevicePixelRatio(2.0);
    // Modes 2 and 3 fix the axis themselves, so their rows pass a contradicting axisHorizontal.
    // The actions still follow that flag: mode 3 shows axis 1 with 11 and 12.
    const struct {
        int mode;
        bool axisHorizontal;
        int axis, first, second;
    } cases[] = {
        { 1, true, 0, 11, 12 },
        { 1, false, 1, 21, 22 },
        { 2, false, 0, 21, 22 },
        { 3, true, 1, 11, 12 },
        { 4, true, 3, 11, 12 },
    };
    for (const auto& c : cases) {
        presenter.showSwipeHelp(&view, c.mode, c.axisHorizontal);
        ASSERT_TRUE(badge.last);
        EXPECT_EQ(badge.last->kind, GestureHelpBadge::SwipeBadge);
        EXPECT_EQ(badge.last->axis, c.axis) << c.mode;
        EXPECT_EQ(badge.last->first, c.first);
        EXPECT_EQ(badge.last->second, c.second);
    }
    // The view rectangle (20, 40, 200, 100) is in device pixels and is halved by the ratio of 2.
    EXPECT_EQ(badge.last->rect, QRectF(10, 20, 100, 50));
    const int shows = badge.shows;
    presenter.showSwipeHelp(nullptr, 4, true);
    EXPECT_EQ(badge.shows, shows);
}

TEST_F(GestureHelp, OptionOffOrNoModelShowsNothingAndNoViewHides)
{
    presenter.showPinchHelp(nullptr, true, false, true, false, false);
    EXPECT_EQ(badge.hides, 1);
    presenter.showSimplePinchHelp(nullptr, false);
    EXPECT_EQ(badge.hides, 2);

    options.showTouchGestureHelp = false;
    presenter.showPinchHelp(&view, true, false, true, false, false);
    presenter.showSimplePinchHelp(&view, false);
    presenter.showSwipeHelp(&view, 4, true);
    // With the option off even a missing view no longer hides the badge, so hides stays at 2.
    presenter.showPinchHelp(nullptr, true, false, true, false, false);
    EXPECT_EQ(badge.shows, 0);
    EXPECT_EQ(badge.hides, 2);

    // There is nothing to observe without a badge; the calls only have to return.
    GestureHelpPresenter withoutModel(nullptr, options);
    options.showTouchGestureHelp = true;
    withoutModel.showPinchHelp(&view, true, false, true, false, false);
    withoutModel.hide();
}

TEST_F(GestureHelp, FlipAxisUnderTheCursor)
{
    // The result names the axis that a flip would reach, counted from 1: 1 horizontal, 2 vertical,
    // 0 none. 4/5 with 5 acts vertically, so the flip goes to horizontal. Equal actions, a missing
    // other action, or a simple action matching neither leave nothing to flip to.
    const struct {
        int h, v, simple;
        int expected;
    } cases[] = {
        { 4, 5, 5, 1 },
        { 4, 5, 4, 2 },
        { 5, 5, 5, 0 },
        { 0, 5, 5, 0 },
        { 4, 0, 4, 0 },
        { 4, 5, 6, 0 },
    };
    for (const auto& c : cases) {
        view.horizontalAction = c.h;
        view.verticalAction = c.v;
        view.simpleAction = c.simple;
        EXPECT_EQ(GestureHelpPresenter::pinchFlipAxis(&view), c.expected)
            << c.h << "/" << c.v << "/" << c.simple;
    }
    EXPECT_EQ(GestureHelpPresenter::pinchFlipAxis(nullptr), 0);
}

} // namespace
