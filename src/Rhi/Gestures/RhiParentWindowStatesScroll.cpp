// The scroll sessions of the trackpad gesture machine: phased wheel events of
// two fingers (and their momentum) pan the view under the first event.
#include "Rhi/Gestures/RhiParentWindowStates.h"

#include "Core/Log/Logger.h"
#include "Rhi/Gestures/GestureLog.h"
#include "Rhi/Gestures/GestureView.h"
#include "Rhi/Gestures/GestureWindow.h"

#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace RhiParentWindowStates {

namespace {

// A session that begins on the same view less than this long after a ScrollEnd may start on the
// axis the previous one had locked.
constexpr int64_t kInheritWindowMs = 400;
// The first four counted samples never lock the axis; the fifth is the earliest that can.
constexpr int kProvisionalSamples = 4;
// The larger sum must reach three times the smaller: 30 against 10 px locks, 29 against 10 does
// not.
constexpr int kLockDominance = 3;

int roundToInt(double value)
{
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (!std::isfinite(value))
        return 0;
    // Clamping while still a double keeps the cast within int's range.
    return int(std::clamp(std::round(value), double(INT_MIN), double(INT_MAX)));
}

QString phaseName(Qt::ScrollPhase phase)
{
    switch (phase) {
    case Qt::ScrollBegin:
        return QStringLiteral("ScrollBegin");
    case Qt::ScrollUpdate:
        return QStringLiteral("ScrollUpdate");
    default:
        return QStringLiteral("ScrollMomentum");
    }
}

QString axisName(bool horizontal)
{
    return horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
}

} // namespace

QString Machine::panModeName(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QStringLiteral("locked");
    case 2:
        return QStringLiteral("horizontal");
    case 3:
        return QStringLiteral("vertical");
    case 4:
        return QStringLiteral("omni");
    default:
        return QStringLiteral("?");
    }
}

// A pinch has first claim on the event and ends a running session; otherwise the scroll phase
// drives the session through beginSession, applyScroll and endSession.
bool Machine::handleWheelEvent(QWheelEvent* event)
{
    const bool pinchOwns
        = stateNumber == Pinch || interrupted || (stateNumber == Detecting && systemPinchGate);
    if (pinchOwns) {
        if (active) {
            if (gestureLogEnabled()) {
                const QString owner = interrupted                   ? QStringLiteral("interrupted pinch")
                    : (stateNumber == Detecting && systemPinchGate) ? QStringLiteral("system's pinch")
                    : nativePinch                                   ? QStringLiteral("native pinch")
                                                                    : QStringLiteral("pinch");
                logGestureQString(
                    QStringLiteral("[gesture] the %1 takes the scroll session over %2 ms after TouchBegin")
                        .arg(owner)
                        .arg(msSinceTouchBegin()));
            }
            // Cleared first so that endSession does not hide the help shown in the window.
            helpShown = false;
            endSession();
        }
        // The Pinch state's filter is asked even while another state is current, since an
        // interrupted pinch or the system's gate also counts as a pinch.
        return states[Pinch]->filterWheel(event);
    }

    switch (event->phase()) {
    case Qt::ScrollBegin:
        beginSession(event);
        applyScroll(event);
        return true;
    case Qt::ScrollUpdate:
    case Qt::ScrollMomentum:
        // Momentum that follows a ScrollEnd, or an update after a dropped session, finds none
        // active and opens its own.
        if (!active)
            beginSession(event);
        fingers = event->phase() == Qt::ScrollUpdate;
        // Momentum leaves the timer alone, so liveSwipe ages from the last finger update.
        if (fingers)
            swipeTimer.restart();
        applyScroll(event);
        return true;
    case Qt::ScrollEnd:
        // Saved before endSession, which clears active and target. Only a lock reached in mode 1
        // can be inherited.
        previousLocked = active && axisLocked && panMode == 1;
        previousAxisHorizontal = axisHorizontal;
        previousTarget = target;
        previousEndTimer.restart();
        endSession();
        return true;
    default:
        // Events without a scroll phase, such as those of a plain mouse wheel, stay with the
        // ordinary dispatch.
        return false;
    }
}

// Resets the session and fixes its target, pan mode and generation from the first event; later
// events keep panning that view even if the pointer moves off it.
void Machine::beginSession(QWheelEvent* event)
{
    active = true;
    axisLocked = false;
    axisChosen = false;
    axisHorizontal = false;
    lockSamples = 0;
    sumX = 0;
    sumY = 0;
    helpShown = false;
    fingers = event->phase() != Qt::ScrollMomentum;
    swipe = stateNumber == Pan;

    const QPointF position = event->position();
    target = window->scrollTargetAt(QPoint(roundToInt(position.x()), roundToInt(position.y())));
    panMode = target ? target->gesturePanMode() : 0;
    // applyScroll and endSession compare this with the window's current value before they touch
    // target.
    generation = window->updateGeneration();

    // previousTarget is only compared, never dereferenced, as that view may be gone by now.
    if (panMode == 1 && previousLocked && previousTarget == target && previousEndTimer.isValid()
        && previousEndTimer.elapsed() < kInheritWindowMs) {
        inherited = true;
        axisHorizontal = previousAxisHorizontal;
        // The inherited axis replaces the choice by first sample, but axisLocked stays false, so
        // the sums can still overrule it.
        axisChosen = true;
    } else {
        inherited = false;
        axisChosen = false;
    }
    // A lock is passed on once at most, to the very next session.
    previousLocked = false;

    sessionTimer.start();
    samplesApplied = 0;
    updateMsTotal = 0;
    updateMsMax = 0;
    switchedFromProvisional = false;
    firstSampleMs = -1;

    if (gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] scroll session begins on %1 %2 ms after TouchBegin: view=%3 "
                           "panMode=%4 machineState=%5%6")
                .arg(phaseName(event->phase()))
                .arg(msSinceTouchBegin())
                .arg(target ? QStringLiteral("found") : QStringLiteral("none"), panModeName(panMode),
                    stateName(stateNumber),
                    inherited ? QStringLiteral(", inherits the %1 lock").arg(axisName(axisHorizontal))
                              : QString()));
}

void Machine::showSwipeHelpOnce()
{
    // Called with each sample, so a session that began before the machine reached Pan still gets
    // its help once it does.
    if (stateNumber != Pan || helpShown)
        return;
    helpShown = true;
    window->showSwipeHelp(target, panMode, axisHorizontal);
}

void Machine::applyScroll(QWheelEvent* event)
{
    if (window->updateGeneration() != generation) {
        if (gestureLogEnabled())
            logGestureText("[gesture] scroll session dropped: the layout was rebuilt under it");
        // The generation differs there too, so the stale target is dropped without a call.
        endSession();
        return;
    }
    if (!target || panMode == 0) {
        showSwipeHelpOnce();
        return;
    }
    const int dx = event->pixelDelta().x();
    const int dy = event->pixelDelta().y();
    // Empty samples leave before the lock counter, so they bring the lock no closer.
    if (dx == 0 && dy == 0)
        return;

    switch (panMode) {
    case 2:
        showSwipeHelpOnce();
        if (dx != 0)
            panBy(dx, 0);
        return;
    case 3:
        showSwipeHelpOnce();
        if (dy != 0)
            panBy(0, dy);
        return;
    case 4:
        showSwipeHelpOnce();
        panBy(dx, dy);
        return;
    case 1:
        break;
    default:
        return;
    }

    if (axisLocked) {
        showSwipeHelpOnce();
        panBy(axisHorizontal ? dx : 0, axisHorizontal ? 0 : dy);
        return;
    }
    // Sums saturate rather than overflow on absurd deltas.
    sumX = int(std::clamp<int64_t>(int64_t(sumX) + dx, INT_MIN, INT_MAX));
    sumY = int(std::clamp<int64_t>(int64_t(sumY) + dy, INT_MIN, INT_MAX));
    if (!axisChosen) {
        // The first sample picks the axis and a tie goes horizontal: (3, -3) pans by (3, 0).
        // Widening first keeps abs defined for INT_MIN.
        axisHorizontal = std::abs(int64_t(dy)) <= std::abs(int64_t(dx));
        axisChosen = true;
    }
    // Shown only after the axis is chosen, because the help is given that axis.
    showSwipeHelpOnce();
    panBy(axisHorizontal ? dx : 0, axisHorizontal ? 0 : dy);

    if (lockSamples++ < kProvisionalSamples)
        return;
    const int64_t ax = std::abs(int64_t(sumX));
    const int64_t ay = std::abs(int64_t(sumY));
    // Without a clear winner the session keeps panning on the provisional axis and tests again
    // with the next sample.
    if ((ay < ax && ax < kLockDominance * ay) || (ax < ay && ay < kLockDominance * ax))
        return;
    axisLocked = true;
    const bool lockHorizontal = ay <= ax;
    if (gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] scroll session locks to the %1 axis after %2 samples and %3 ms (%4, "
                           "%5 px), %6 the %7 axis")
                .arg(axisName(lockHorizontal))
                .arg(lockSamples)
                .arg(elapsedMs(sessionTimer))
                .arg(sumX)
                .arg(sumY)
                .arg(lockHorizontal == axisHorizontal ? QStringLiteral("confirming")
                                                      : QStringLiteral("switching from"),
                    inherited ? QStringLiteral("inherited") : QStringLiteral("provisional")));
    if (lockHorizontal == axisHorizontal)
        return;
    // The view has so far moved on the wrong axis only. The whole sum of the locked axis is
    // applied at once: with sums (6, 40) after a horizontal start, it pans by (0, 40), and the
    // horizontal movement already made stays.
    axisHorizontal = lockHorizontal;
    switchedFromProvisional = true;
    if (helpShown) {
        window->hideGestureHelp();
        window->showSwipeHelp(target, panMode, axisHorizontal);
    }
    panBy(lockHorizontal ? sumX : 0, lockHorizontal ? 0 : sumY);
}

// Callers must have checked target and generation, as applyScroll does; target is dereferenced
// unchecked.
void Machine::panBy(int dx, int dy)
{
    // A sample with no movement on the panned axis is neither sent nor counted in the statistics.
    if (dx == 0 && dy == 0)
        return;
    if (firstSampleMs < 0)
        firstSampleMs = elapsedMs(sessionTimer);
    QElapsedTimer call;
    call.start();
    target->gesturePanBy(dx, dy);
    const int64_t ms = call.elapsed();
    ++samplesApplied;
    updateMsTotal += ms;
    updateMsMax = std::max(updateMsMax, ms);
}

// May run without a session, as on a stray ScrollEnd: the log and the view's finish call depend on
// active, the hiding on helpShown.
void Machine::endSession()
{
    if (active && gestureLogEnabled()) {
        QString axis;
        switch (panMode) {
        case 0:
            axis = QStringLiteral("none");
            break;
        case 1:
            axis = axisLocked ? axisName(axisHorizontal) : QStringLiteral("undecided");
            break;
        case 2:
            axis = QStringLiteral("horizontal");
            break;
        case 3:
            axis = QStringLiteral("vertical");
            break;
        case 4:
            axis = QStringLiteral("omni");
            break;
        default:
            axis = QStringLiteral("?");
            break;
        }
        logGestureQString(
            QStringLiteral("[gesture] scroll session ends after %1 ms: axis=%2%3 swipe=%4, %5 samples "
                           "applied (the first %6 ms into the session), view update %7 ms total, %8 ms "
                           "at most")
                .arg(elapsedMs(sessionTimer))
                .arg(axis,
                    switchedFromProvisional ? QStringLiteral(" (switched from the provisional axis)")
                                            : QString(),
                    swipe ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(samplesApplied)
                .arg(firstSampleMs)
                .arg(updateMsTotal)
                .arg(updateMsMax));
    }
    if (helpShown) {
        helpShown = false;
        window->hideGestureHelp();
    }
    // After a layout rebuild the pointer may dangle, so the view hears of the end only within its
    // own generation.
    if (active && target && window->updateGeneration() == generation)
        target->gesturePanFinished();
    active = false;
    fingers = false;
    swipe = false;
    target = nullptr;
}

} // namespace RhiParentWindowStates
