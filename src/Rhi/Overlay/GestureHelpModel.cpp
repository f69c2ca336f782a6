/*
 * Turns a gesture's kind, axis and two action codes into a title and a sentence, and publishes
 * them with the target rectangle and arrows as properties. Showing stores the whole set first and
 * then signals, so a receiver reads one consistent state. Hiding changes only the visible flag;
 * the last contents stay until the next show. The two text builders are static and depend on their
 * arguments alone.
 */
#include "Rhi/Overlay/GestureHelpModel.h"

namespace {

// The strings go through the model's tr because this free function has no translation context of
// its own.
QString actionText(int action)
{
    switch (action) {
    case 1:
        return GestureHelpModel::tr("Zooming the time axis");
    case 2:
        return GestureHelpModel::tr("Zooming the frequency axis");
    case 3:
        return GestureHelpModel::tr("Zooming the intensity range");
    case 4:
        return GestureHelpModel::tr("Zooming the amplitude range");
    case 5:
        return GestureHelpModel::tr("Zooming the vibrato rate range");
    case 6:
        return GestureHelpModel::tr("Zooming the vibrato extent range");
    case 7:
        return GestureHelpModel::tr("Zooming the video");
    case 8:
        return GestureHelpModel::tr("Changing the number of periods shown");
    case 9:
        return GestureHelpModel::tr("Scrolling in time");
    case 10:
        return GestureHelpModel::tr("Moving the frequency range");
    case 11:
        return GestureHelpModel::tr("Moving the intensity range");
    case 12:
        return GestureHelpModel::tr("Moving the amplitude range");
    case 13:
        return GestureHelpModel::tr("Moving the vibrato rate range");
    case 14:
        return GestureHelpModel::tr("Moving the vibrato extent range");
    case 15:
        return GestureHelpModel::tr("Moving the video image");
    // Code 0 lands here too, and textFor relies on that by passing 0 when neither direction has an
    // action.
    default:
        return GestureHelpModel::tr("This gesture has no effect here");
    }
}

// The axis names of "Zooming %1 and %2"; empty for other actions.
QString zoomName(int action)
{
    switch (action) {
    case 1:
        return GestureHelpModel::tr("time");
    case 2:
        return GestureHelpModel::tr("frequency");
    case 3:
        return GestureHelpModel::tr("intensity");
    default:
        return QString();
    }
}

} // namespace

GestureHelpModel::GestureHelpModel(QObject* parent)
    : QObject(parent)
{
}

// The arrow set matters only for a pinch, where 0 gives the plain title whatever the axis is. A
// non-empty prefix goes in front, separated by one space.
QString GestureHelpModel::titleFor(bool isSwipe, int axis, int arrowSet, const QString& prefix)
{
    QString title;
    if (isSwipe)
        title = axis == kHorizontal ? tr("Horizontal swipe")
            : axis == kVertical     ? tr("Vertical swipe")
                                    : tr("Two-finger swipe");
    else if (arrowSet != 0)
        title = axis == kHorizontal ? tr("Horizontal pinch")
            : axis == kVertical     ? tr("Vertical pinch")
                                    : tr("Diagonal pinch");
    else
        title = tr("Pinch");
    return prefix.isEmpty() ? title : prefix + QLatin1Char(' ') + title;
}

// On a single axis, that axis's own action decides. If it has none but the other axis does, the
// text points the user to the other direction; if both are 0, it says the gesture has no effect.
// On the remaining axes the two actions are merged where possible.
QString GestureHelpModel::textFor(bool isSwipe, int axis, int h, int v)
{
    if (axis == kHorizontal || axis == kVertical) {
        const int action = axis == kHorizontal ? h : v;
        const int other = axis == kHorizontal ? v : h;
        if (action != 0)
            return actionText(action);
        if (other == 0)
            return actionText(0);
        if (axis == kVertical)
            return isSwipe ? tr("Only a horizontal swipe works here")
                           : tr("Only a horizontal pinch works here");
        return isSwipe ? tr("Only a vertical swipe works here") : tr("Only a vertical pinch works here");
    }
    if (h == v || v == 0)
        return actionText(h);
    if (h == 0)
        return actionText(v);
    // Actions 1 and 2 give "Zooming time and frequency". A pair that cannot be merged, such as 9
    // and 10, falls through to the horizontal action's text alone.
    if (!zoomName(h).isEmpty() && !zoomName(v).isEmpty())
        return tr("Zooming %1 and %2").arg(zoomName(h), zoomName(v));
    return actionText(h);
}

void GestureHelpModel::show(bool isSwipe, const QRectF& targetRect, int axis, int arrowSet,
    int horizontalAction, int verticalAction, bool diagonalDown, const QString& prefix)
{
    m_targetRect = targetRect;
    m_axis = axis;
    m_arrowSet = arrowSet;
    m_diagonalDown = diagonalDown;
    m_title = titleFor(isSwipe, axis, arrowSet, prefix);
    m_text = textFor(isSwipe, axis, horizontalAction, verticalAction);
    // Read before the flag is overwritten, so that repeated calls on a visible badge update its
    // contents without signalling visibility again.
    const bool wasVisible = m_visible;
    m_visible = true;
    emit changed();
    if (!wasVisible)
        emit visibleChanged();
}

void GestureHelpModel::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    emit visibleChanged();
}
