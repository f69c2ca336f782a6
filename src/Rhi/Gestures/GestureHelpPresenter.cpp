/*
 * Translates a recognised pinch or swipe into one show() call on the badge. Each show method first
 * checks enabled(), then asks the view for its action numbers, derives the badge axis and passes
 * the view's rectangle in logical coordinates. The presenter keeps no gesture state, so each call
 * decides the badge afresh.
 */
#include "Rhi/Gestures/GestureHelpPresenter.h"

#include "Rhi/Gestures/GestureHelpBadge.h"
#include "Rhi/Gestures/GestureView.h"
#include "Settings/Options/OptionAttributes.h"

#include <QRect>
#include <QRectF>

namespace {

// The Option key symbol.
const QString kOptionKey = QString(QChar(0x2325));

int ownAxis(GestureView* view)
{
    // The view's numbering is not the enum's: 1 becomes Horizontal (0), 2 becomes Vertical (1),
    // and any other value Diagonal.
    switch (view->gesturePinchAxis()) {
    case 1:
        return GestureHelpBadge::Horizontal;
    case 2:
        return GestureHelpBadge::Vertical;
    default:
        return GestureHelpBadge::Diagonal;
    }
}

} // namespace

GestureHelpPresenter::GestureHelpPresenter(GestureHelpBadge* badge, const Options::OptionAttributes& options)
    : m_badge(badge)
    , m_options(&options)
{
}

bool GestureHelpPresenter::enabled() const
{
    return m_badge && m_options->showTouchGestureHelp;
}

QRectF GestureHelpPresenter::logicalRect(const QRect& r) const
{
    // A ratio of zero or less counts as 1, which avoids a division by zero. At ratio 2 a device
    // rectangle at (200, 100) sized 800 x 600 becomes (100, 50) sized 400 x 300.
    const double ratio = m_devicePixelRatio > 0.0 ? m_devicePixelRatio : 1.0;
    return QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio);
}

int GestureHelpPresenter::pinchFlipAxis(GestureView* view)
{
    if (!view)
        return 0;
    const int simpleAction = view->gestureSimplePinchAction();
    int h = 0;
    int v = 0;
    view->gesturePinchActions(h, v);
    // One component must equal the simple action and the other be a different, nonzero one. With
    // simple action 5, h = 3 and v = 5 give 1, h = 5 and v = 3 give 2, and h = v = 5 gives 0.
    if (v == simpleAction && h != 0 && h != simpleAction)
        return 1;
    if (h == simpleAction && v != 0 && v != simpleAction)
        return 2;
    return 0;
}

void GestureHelpPresenter::showPinchHelp(GestureView* view, bool zoomHorizontal, bool zoomVertical,
    bool horizontalDominant, bool diagonalDown, bool flipped)
{
    if (!enabled())
        return;
    if (!view) {
        m_badge->hide();
        return;
    }
    int h = 0;
    int v = 0;
    view->gesturePinchActions(h, v);
    const QString extra = flipped && h != v ? kOptionKey : QString();
    const bool both = zoomHorizontal && zoomVertical;
    int axis = GestureHelpBadge::Diagonal;
    int arrowSet = 0;
    bool diagonal = false;
    switch (view->gesturePinchArrowSet()) {
    case 1:
        arrowSet = 1;
        axis = (both ? horizontalDominant : zoomHorizontal) ? GestureHelpBadge::Horizontal
                                                            : GestureHelpBadge::Vertical;
        break;
    case 2:
        arrowSet = 2;
        axis = both ? GestureHelpBadge::Diagonal
                    : (zoomHorizontal ? GestureHelpBadge::Horizontal : GestureHelpBadge::Vertical);
        diagonal = both && diagonalDown;
        break;
    default:
        // Without a horizontal action the axis is Diagonal whatever v is; two different actions
        // give Horizontal, and equal ones leave the choice to the view.
        if (h == 0)
            axis = GestureHelpBadge::Diagonal;
        else if (v != h)
            axis = GestureHelpBadge::Horizontal;
        else
            axis = ownAxis(view);
        break;
    }
    m_badge->show(GestureHelpBadge::PinchBadge, logicalRect(view->gestureViewRect()), axis, arrowSet, h, v,
        diagonal, extra);
}

void GestureHelpPresenter::showSimplePinchHelp(GestureView* view, bool flipped)
{
    if (!enabled())
        return;
    if (!view) {
        m_badge->hide();
        return;
    }
    const int simpleAction = view->gestureSimplePinchAction();
    int h = 0;
    int v = 0;
    view->gesturePinchActions(h, v);
    int action = simpleAction;
    QString extra;
    int axis = GestureHelpBadge::Diagonal;
    if (simpleAction != 0) {
        if (h == simpleAction && v != simpleAction)
            axis = GestureHelpBadge::Horizontal;
        else if (v == simpleAction && h != simpleAction)
            axis = GestureHelpBadge::Vertical;
        else
            axis = ownAxis(view);
    }
    if (flipped) {
        // Same test as in pinchFlipAxis(), and it overrides the axis chosen above: with simple
        // action 4, h = 7 and v = 4 the axis is first Vertical, then becomes Horizontal with
        // action 7 and the key symbol.
        if (v == simpleAction && h != 0 && h != simpleAction) {
            axis = GestureHelpBadge::Horizontal;
            action = h;
            extra = kOptionKey;
        } else if (h == simpleAction && v != 0 && v != simpleAction) {
            axis = GestureHelpBadge::Vertical;
            action = v;
            extra = kOptionKey;
        }
    }
    m_badge->show(GestureHelpBadge::PinchBadge, logicalRect(view->gestureViewRect()), axis, 0, action, action,
        false, extra);
}

void GestureHelpPresenter::showSwipeHelp(GestureView* target, int panMode, bool axisHorizontal)
{
    // Unlike in the pinch methods, a null target leaves a badge that is already up in place.
    if (!enabled() || !target)
        return;
    int first = 0;
    int second = 0;
    target->gesturePanActions(first, second, axisHorizontal);
    int axis = GestureHelpBadge::Omni;
    switch (panMode) {
    case 1:
        axis = axisHorizontal ? GestureHelpBadge::Horizontal : GestureHelpBadge::Vertical;
        break;
    case 2:
        axis = GestureHelpBadge::Horizontal;
        break;
    case 3:
        axis = GestureHelpBadge::Vertical;
        break;
    default:
        break;
    }
    m_badge->show(GestureHelpBadge::SwipeBadge, logicalRect(target->gestureViewRect()), axis, 0, first,
        second, false, QString());
}

void GestureHelpPresenter::hide()
{
    // The option is not checked, so a badge shown before it was switched off can still be hidden.
    if (m_badge)
        m_badge->hide();
}
