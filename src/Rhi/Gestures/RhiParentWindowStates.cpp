/*
 * Recognises two-finger trackpad gestures and turns a pinch into wheel units for the window. Touch
 * events are reduced to a pair sample that goes to the current state, while native zoom events
 * open a gate without which detection does not decide on a pinch. The states keep little
 * themselves: they read and write the machine's shared start sample, axis choice, emitted totals
 * and flags, and change state through switchTo. A pinch is driven either by the finger spacing or,
 * when directional pinch is off, by the system's magnification. A pinch that loses its pair while
 * AppKit still counts fingers stays resumable for a short time.
 */
#include "Rhi/Gestures/RhiParentWindowStates.h"

#include "Core/Log/Logger.h"
#include "Rhi/Gestures/GestureLog.h"
#include "Rhi/Gestures/GestureWindow.h"
#include "Settings/Options/OptionAttributes.h"

#include <QNativeGestureEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace RhiParentWindowStates {

namespace {

// Limits both the gap test in resumeAllowed and the timer that interruptPinch starts, so the two
// agree on when a lost pair is given up.
constexpr int kResumeWindowMs = 500;
// Measured against the spacing at which the pinch was left: from 200 px, a returning pair between
// 130 and 270 px is accepted.
constexpr int kResumeTolerancePercent = 35;
// Floor for both spacings of the pinch ratio, so fingers that nearly touch can't blow it up: 4 px
// growing to 24 px counts as 24 / 12 = 2, not 6.
constexpr double kMinimumSpacing = 12.0;
// Movement below this many pixels is treated as jitter, both in detection and when a resumed pinch
// waits to be confirmed.
constexpr double kMovementPx = 3.0;
constexpr double kDominance = 1.5;
constexpr double kAxisDominance = 1.4;
// 120 wheel units per 10 % change: 120 / ln 1.1.
constexpr double kUnitsPerLog = 1259.0470424708474;
// Far inside the range of int, so the rounded total in applyPinchRatio and the difference of two
// totals can't overflow.
constexpr double kUnitLimit = 1.0e7;

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// The codes are the ones DetectingState::onPairSample picks. A new code needs a case here, or the
// log says that detection waits for nothing.
QString waitText(int reason)
{
    switch (reason) {
    case 1:
        return QStringLiteral("the first %1 samples").arg(3);
    case 2:
        return QStringLiteral("movement of %1 px").arg(kMovementPx);
    case 3:
        return QStringLiteral("pinch or swipe to dominate %1:1").arg(kDominance);
    case 4:
        return QStringLiteral("the system's pinch (no native zoom since its last gesture end)");
    case 5:
        return QStringLiteral("the system's pinch, which drives a simple pinch itself");
    case 6:
        return QStringLiteral("a spacing change of %1 px to pick the axis (the system's pinch runs)")
            .arg(kMovementPx);
    case 7:
        return QStringLiteral(
            "the spacing to change more than the centroid travels (the system's pinch runs)");
    default:
        return QStringLiteral("nothing");
    }
}

QString statsText(const PinchWheelStats& stats)
{
    return QStringLiteral(
        "%1 wheels requested, %2 flushed (at most %3 merged, waited at most %4 ms), view update "
        "%5 ms total, %6 ms at most")
        .arg(stats.requested)
        .arg(stats.flushed)
        .arg(stats.mostMerged)
        .arg(stats.longestWaitMs)
        .arg(stats.viewUpdateMsTotal)
        .arg(stats.viewUpdateMsMax);
}

// Holds no data of its own. What survives between pairs, such as an interrupted pinch or a running
// swipe, lives in the machine and decides where the next pair goes.
class IdleState : public State {
public:
    using State::State;
    // Waiting for a gesture holds nothing to set up or release.
    void enter() override { }
    void leave() override { }
    void onPairSample(const PairSample& sample) override
    {
        Machine& m = *m_machine;
        // The interruption is settled before anything else: the new pair either resumes the pinch
        // or ends the chance to do so, so no stale interruption reaches detection.
        if (m.interrupted && m.resumeAllowed(sample)) {
            m.resumePinch(sample);
            return;
        }
        if (m.interrupted)
            m.cancelInterruption();
        // A scroll still driven by fingers and marked as a swipe within the last 99 ms carries on
        // as a pan without new detection. The start and totals are reset because a later native
        // zoom may overturn this pan and measure from them.
        if (m.active && m.fingers && m.swipe && m.swipeTimer.isValid() && m.swipeTimer.elapsed() <= 99) {
            m.start = sample;
            m.sampleCount = 0;
            m.emittedHorizontal = 0;
            m.emittedVertical = 0;
            m.switchTo(Pan);
            return;
        }
        // This first pair becomes the start sample in DetectingState::enter and is not itself
        // counted, so counting begins with the next one.
        m.switchTo(Detecting);
    }
};

// Compares how far the spacing and the centroid have moved since the start sample and leaves for
// Pinch or Pan once one explanation wins. Its fields mirror the latest measurement so that leave()
// can report why nothing was decided.
class DetectingState : public State {
public:
    using State::State;

    void enter() override
    {
        Machine& m = *m_machine;
        // After an overturned swipe the old start is kept, so movement made during the pan still
        // counts towards the pinch. The flag serves one entry and is cleared below.
        if (!m.keepStart) {
            m.start = m.sample;
            m.sampleCount = 0;
            m.emittedHorizontal = 0;
            m.emittedVertical = 0;
        }
        m.keepStart = false;
        waitReason = 1;
        samples = 0;
        spacingChange = 0.0;
        travel = 0.0;
        systemPinchSeen = false;
        decided = false;
        m_window->hideGestureHelp();
    }

    void leave() override
    {
        // A decision has already been logged by onPairSample. What remains are exits forced from
        // outside, such as a lifted finger or the start of a native pinch.
        if (decided || !gestureLogEnabled())
            return;
        logGestureQString(
            QStringLiteral("[gesture] detection ended undecided after %1 samples, %2 ms after "
                           "TouchBegin, waiting for %3 (spacing change %4 px, centroid travel x2 %5 "
                           "px, system pinch %6)")
                .arg(samples)
                .arg(m_machine->msSinceTouchBegin())
                .arg(waitText(waitReason), oneDecimal(spacingChange), oneDecimal(travel),
                    systemPinchSeen ? QStringLiteral("seen") : QStringLiteral("never seen")));
    }

    void onPairSample(const PairSample& sample) override
    {
        Machine& m = *m_machine;
        // Also goes up when handleNativeGesture replays the stored sample, so the count can exceed
        // the number of touch events.
        const int n = ++m.sampleCount;
        double s = 0.0;
        double t = 0.0;
        m.measure(sample, s, t);
        samples = n;
        spacingChange = s;
        travel = t;
        systemPinchSeen = systemPinchSeen || m.systemPinchGate;

        enum { Wait, DecidePinch, DecideSwipe } decision = Wait;
        int reason = 0;
        // With the gate open the sample count doesn't matter and a pinch can be decided at once. A
        // spacing change of 4 px against a travel of 6 px still waits, unless a swipe is being
        // overturned: there the travel already made would hold the pinch back.
        if (m.systemPinchGate) {
            if (!m.directionalPinch())
                reason = 5;
            else if (s < kMovementPx)
                reason = 6;
            else if (s >= t || m.overturnedSwipe)
                decision = DecidePinch;
            else
                reason = 7;
        } else if (n <= 2) {
            // The third counted sample is the first that can decide a swipe.
            reason = 1;
        } else if (s < kMovementPx && t < kMovementPx) {
            reason = 2;
        } else if (t >= kDominance * s) {
            // A swipe needs no word from the system: a spacing change of 4 px with a travel of 6
            // px meets 6 >= 1.5 * 4 and becomes a pan.
            decision = DecideSwipe;
        } else if ((s < t && t < kDominance * s) || (t < s && s < kDominance * t)) {
            // Neither side leads clearly, as with 4 px against 5 px in either order, so more
            // movement has to settle it.
            reason = 3;
        } else {
            // The spacing leads, say 6 px against 4 px, or both are equal. That alone never makes
            // a pinch here; the pair waits for the native zoom that opens the gate.
            reason = m.directionalPinch() ? 4 : 5;
        }

        if (decision == Wait) {
            // Logs a wait when its reason changes rather than on every sample. Since waitReason
            // starts at 1, the opening wait stays silent.
            if (reason != waitReason) {
                waitReason = reason;
                if (gestureLogEnabled())
                    logGestureQString(
                        QStringLiteral("[gesture] detecting, sample %1, %2 ms after TouchBegin: "
                                       "waiting for %3 (spacing change %4 px, centroid travel x2 %5 "
                                       "px)")
                            .arg(n)
                            .arg(m.msSinceTouchBegin())
                            .arg(waitText(reason), oneDecimal(s), oneDecimal(t)));
            }
            return;
        }

        // Must run before the log below and before switchTo, because both the log text and the
        // help shown by PinchState::enter read the chosen axes.
        if (decision == DecidePinch)
            chooseAxes();
        // Set ahead of switchTo, whose call to leave() would otherwise log this detection as
        // undecided.
        decided = true;
        if (gestureLogEnabled()) {
            QString detail;
            if (decision == DecidePinch) {
                const QString axes = m.zoomHorizontal && m.zoomVertical
                    ? QStringLiteral("both")
                    : (m.zoomHorizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
                detail = QStringLiteral(
                    ": axes=%1%2%3, the system's pinch opened the gate %4 ms after TouchBegin%5")
                             .arg(axes, m.simple ? QStringLiteral(" simple") : QString(),
                                 m.flipped ? QStringLiteral(" flipped") : QString(),
                                 QString::number(m.gateOpenedMs),
                                 m.overturnedSwipe ? QStringLiteral(", overturning a swipe") : QString());
            }
            logGestureQString(
                QStringLiteral("[gesture] detected a %1 at sample %2, %3 ms after TouchBegin "
                               "(spacing change %4 px, centroid travel x2 %5 px)%6")
                    .arg(decision == DecidePinch ? QStringLiteral("pinch") : QStringLiteral("swipe"))
                    .arg(n)
                    .arg(m.msSinceTouchBegin())
                    .arg(oneDecimal(s), oneDecimal(t), detail));
        }
        m.switchTo(decision == DecidePinch ? Pinch : Pan);
    }

private:
    // Picks the zoom axes from the change in separation per axis since the start: 20 px across and
    // 10 px down zooms horizontally, as 20 > 1.4 * 10, while 12 px and 10 px zooms both. The
    // result stays in the machine, so a resumed pinch keeps its axes.
    void chooseAxes()
    {
        Machine& m = *m_machine;
        const double a = std::abs(m.sample.separationX - m.start.separationX);
        const double b = std::abs(m.sample.separationY - m.start.separationY);
        m.simple = false;
        if (a > kAxisDominance * b) {
            m.zoomHorizontal = true;
            m.zoomVertical = false;
        } else if (b > kAxisDominance * a) {
            m.zoomHorizontal = false;
            m.zoomVertical = true;
        } else {
            m.zoomHorizontal = true;
            m.zoomVertical = true;
        }
        // The option key swaps a single axis for the other one. With both axes chosen there is
        // nothing to swap, and flipped stays false.
        if (m.zoomHorizontal != m.zoomVertical && m.optionKeyHeld()) {
            std::swap(m.zoomHorizontal, m.zoomVertical);
            m.flipped = true;
        } else {
            m.flipped = false;
        }
    }

    // Code of the wait last reported, in the numbering of waitText.
    int waitReason = 1;
    int samples = 0;
    double spacingChange = 0.0;
    double travel = 0.0;
    // Stays true once a sample has met an open gate, even if the gate closes again before
    // detection ends.
    bool systemPinchSeen = false;
    bool decided = false;
};

// Serves both kinds of pinch. When nativePinch is set the units come from handleNativeGesture and
// this state merely shows the help, swallows scrolls and logs; otherwise each pair sample is
// turned into a ratio against the start.
class PinchState : public State {
public:
    using State::State;

    void enter() override
    {
        Machine& m = *m_machine;
        samples = 0;
        scrollsSwallowed = 0;
        m.unitUpdates = 0;
        m_window->takePinchWheelStats();
        timer.start();
        // The help from before the interruption is still on screen, because leave() kept it, so it
        // is not shown again.
        if (m.resuming)
            return;
        if (m.simple)
            m_window->showSimplePinchHelp(m.flipped);
        else
            m_window->showPinchHelp(m.zoomHorizontal, m.zoomVertical,
                std::abs(m.sample.separationY - m.start.separationY)
                    <= std::abs(m.sample.separationX - m.start.separationX),
                m.sample.diagonalDown, m.flipped);
    }

    void leave() override
    {
        Machine& m = *m_machine;
        if (gestureLogEnabled())
            logSummary();
        // interruptPinch sets the flag before the state is left, which keeps the help up during
        // the gap. Whoever ends the interruption later has to hide it.
        if (!m.interrupted)
            m_window->hideGestureHelp();
    }

    void onPairSample(const PairSample& sample) override
    {
        Machine& m = *m_machine;
        // The magnification is already driving the zoom; adding the finger spacing would count the
        // same movement twice.
        if (m.nativePinch)
            return;
        ++samples;
        // A resumed pinch emits nothing until the pair shows what it is doing. Spacing that leads
        // by 3 px or more confirms it, a travel of at least 1.5 times the spacing change makes it
        // a pan, and anything between keeps waiting.
        if (m.resumeTentative) {
            double s = 0.0;
            double t = 0.0;
            m.measure(sample, s, t);
            if (s >= kMovementPx && s >= t) {
                m.resumeTentative = false;
                if (gestureLogEnabled())
                    logGestureQString(QStringLiteral("[gesture] resumed pinch confirmed: %1")
                                          .arg(QStringLiteral("the spacing changes")));
            } else if (t >= kMovementPx && t >= kDominance * s) {
                m.resumeTentative = false;
                if (gestureLogEnabled())
                    logGestureQString(
                        QStringLiteral("[gesture] resumed pinch abandoned, the pair moves like a swipe "
                                       "(spacing change %1 px, centroid travel x2 %2 px): Pinch -> Pan")
                            .arg(oneDecimal(s), oneDecimal(t)));
                m.switchTo(Pan);
                // The machine is in Pan now, so this sample must not go on to emit zoom units.
                return;
            } else {
                return;
            }
        }
        // The start is the sample from which detection began, not the one that decided, so the
        // spacing change made during detection is emitted with the first ratio.
        m.applyPinchRatio(
            std::max(sample.spacing(), kMinimumSpacing) / std::max(m.start.spacing(), kMinimumSpacing));
    }

    bool filterWheel(QWheelEvent* event) override
    {
        // Wheel events without a scroll phase, as from an ordinary mouse wheel, pass through.
        // Phased scrolls are swallowed so the view doesn't pan while it zooms.
        if (event->phase() == Qt::NoScrollPhase)
            return false;
        ++scrollsSwallowed;
        return true;
    }

private:
    void logSummary()
    {
        Machine& m = *m_machine;
        const QString stats = statsText(m_window->takePinchWheelStats());
        if (m.nativePinch) {
            logGestureQString(
                QStringLiteral("[gesture] native pinch left after %1 ms: %2 zoom events, magnification "
                               "sum %3 (x%4), %5/%6 units emitted (h/v), %7; %8 trackpad scrolls "
                               "swallowed")
                    .arg(Machine::elapsedMs(timer))
                    .arg(m.nativeZoomEvents)
                    .arg(QString::number(m.magnificationSum, 'f', 3),
                        QString::number(1.0 + m.magnificationSum, 'f', 2))
                    .arg(m.emittedHorizontal)
                    .arg(m.emittedVertical)
                    .arg(stats)
                    .arg(scrollsSwallowed));
            return;
        }
        const double startSpacing = m.start.spacing();
        const double spacing = m.sample.spacing();
        // Uses the raw spacings without the 12 px floor, so for very close fingers the logged
        // ratio can differ from the one applied. A zero start is logged as x0 to avoid the
        // division.
        const double ratio = startSpacing == 0.0 ? 0.0 : spacing / startSpacing;
        logGestureQString(
            QStringLiteral("[gesture] pinch left after %1 ms and %2 samples%3: %4 units emitted (h/v "
                           "%5/%6), spacing %7 -> %8 px (x%9), %10; %11 trackpad scrolls swallowed")
                .arg(Machine::elapsedMs(timer))
                .arg(samples)
                .arg(m.resumeTentative ? QStringLiteral(", still tentative") : QString())
                .arg(m.unitUpdates)
                .arg(m.emittedHorizontal)
                .arg(m.emittedVertical)
                .arg(std::lround(startSpacing))
                .arg(std::lround(spacing))
                .arg(QString::number(ratio, 'f', 2))
                .arg(stats)
                .arg(scrollsSwallowed));
    }

    int samples = 0;
    int scrollsSwallowed = 0;
    QElapsedTimer timer;
};

// The panning itself is the scroll session's.
class PanState : public State {
public:
    using State::State;
    void enter() override { }
    void leave() override { }
    void onPairSample(const PairSample&) override { }
};

QString pointStateName(QEventPoint::State state)
{
    switch (state) {
    case QEventPoint::Pressed:
        return QStringLiteral("pressed");
    case QEventPoint::Updated:
        return QStringLiteral("moved");
    case QEventPoint::Stationary:
        return QStringLiteral("still");
    case QEventPoint::Released:
        return QStringLiteral("RELEASED");
    default:
        return QStringLiteral("unknown");
    }
}

// Expects a touch event type: anything not listed is reported as TouchCancel.
QString touchEventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::TouchBegin:
        return QStringLiteral("TouchBegin");
    case QEvent::TouchUpdate:
        return QStringLiteral("TouchUpdate");
    case QEvent::TouchEnd:
        return QStringLiteral("TouchEnd");
    default:
        return QStringLiteral("TouchCancel");
    }
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Neither pointer is owned. The machine owns its states, so it outlives them.
State::State(Machine* machine, GestureWindow* window)
    : m_machine(machine)
    , m_window(window)
{
}

State::~State() = default;

// A state passes every wheel event on unless it swallows some itself (the pinch does).
bool State::filterWheel(QWheelEvent*)
{
    return false;
}

Machine::Machine(GestureWindow* owner)
    : window(owner)
{
    // The order must match the values of Idle, Detecting, Pinch and Pan, since switchTo uses those
    // numbers as indexes. Idle becomes current without a call to enter().
    states.push_back(std::make_unique<IdleState>(this, owner));
    states.push_back(std::make_unique<DetectingState>(this, owner));
    states.push_back(std::make_unique<PinchState>(this, owner));
    states.push_back(std::make_unique<PanState>(this, owner));
    current = states[Idle].get();
}

Machine::~Machine() = default;

QString Machine::stateName(uint32_t number)
{
    switch (number) {
    case Idle:
        return QStringLiteral("Idle");
    case Detecting:
        return QStringLiteral("Detecting");
    case Pinch:
        return QStringLiteral("Pinch");
    case Pan:
        return QStringLiteral("Pan");
    default:
        return QStringLiteral("?");
    }
}

// Returns -1 for a timer that was never started. The logs print that as it is, and resumeAllowed
// takes it as a refusal.
int64_t Machine::elapsedMs(const QElapsedTimer& timer)
{
    return timer.isValid() ? timer.elapsed() : -1;
}

bool Machine::optionKeyHeld() const
{
    return window->optionKeyHeld();
}

bool Machine::directionalPinch() const
{
    return window->gestureOptions().enableDirectionalPinch;
}

// Both results are distances from the start sample. The spacing change is taken per axis, so
// turning the pair from 100 px across to 100 px down gives about 141 px although its length is the
// same.
void Machine::measure(const PairSample& now, double& spacingChange, double& travel) const
{
    spacingChange = std::hypot(
        std::abs(now.separationX - start.separationX), std::abs(now.separationY - start.separationY));
    // Doubled to put both measures on one scale: if one finger rests and the other moves 10 px
    // away, the spacing changes by 10 px but the centroid moves 5 px.
    travel = 2.0 * std::hypot(now.centreX - start.centreX, now.centreY - start.centreY);
}

// Leaves the old state while stateNumber still names it, then updates number and pointer before
// entering the new one. A number without a state is ignored. Switching to the current state leaves
// and enters it again.
void Machine::switchTo(uint32_t number)
{
    if (number >= states.size())
        return;
    if (gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] %1 -> %2").arg(stateName(stateNumber), stateName(number)));
    const uint32_t old = stateNumber;
    current->leave();
    // Cleared after leave(), because the pinch summary still reads it to say that the pinch was
    // tentative.
    if (old == Pinch && number != Pinch)
        resumeTentative = false;
    stateNumber = number;
    current = states[number].get();
    current->enter();
    // Marks the running scroll as a swipe, which lets IdleState send the next pair straight back
    // to Pan.
    if (number == Pan && active)
        swipe = true;
}

// Finds the pair, stores it as the current sample and passes it to the state; a missing pair ends
// or interrupts what was running. Every path returns true.
bool Machine::handleTouchEvent(QTouchEvent* event)
{
    const QEvent::Type type = event->type();
    const bool ending = type == QEvent::TouchEnd || type == QEvent::TouchCancel;
    const QEventPoint* first = nullptr;
    const QEventPoint* second = nullptr;
    if (!ending) {
        if (type == QEvent::TouchBegin)
            touchBeginTimer.restart();
        const QList<QEventPoint>& points = event->points();
        // Once a gesture runs, its pair is followed by id, so a third finger doesn't disturb it.
        // Such extra contacts are remembered, because a pair that includes one must not resume the
        // pinch later.
        if (stateNumber == Pinch || stateNumber == Pan) {
            for (const QEventPoint& point : points) {
                if (point.state() == QEventPoint::Released)
                    continue;
                if (point.id() == pairId1)
                    first = &point;
                else if (point.id() == pairId2)
                    second = &point;
                else if (std::find(besideIds.begin(), besideIds.end(), point.id()) == besideIds.end())
                    besideIds.push_back(point.id());
            }
        } else if (points.size() == 2 && points[0].state() != QEventPoint::Released
            && points[1].state() != QEventPoint::Released) {
            // Before a gesture is decided there must be exactly two points, neither released. A
            // third finger therefore loses the pair and sends detection back to Idle.
            first = &points[0];
            second = &points[1];
        }
    }
    const bool havePair = first && second;
    const bool pairGone = stateNumber != Idle && !havePair;
    // Logged before any state changes, so the entry shows the state in which the event arrived.
    if (gestureLogEnabled())
        logTouchEvent(event, pairGone);

    if (ending) {
        systemPinchGate = false;
        overturnedSwipe = false;
        besideIds.clear();
        if (nativePinch) {
            // The end of a touch sequence doesn't end a native pinch while AppKit still counts a
            // finger; setAppKitTouchCount or the native end event does that later.
            if (appKitTouchCount < 1)
                endNativePinch(QStringLiteral("the touch sequence ended with no finger on the pad"));
            return true;
        }
    }
    if (nativePinch)
        return true;

    if (havePair) {
        // Stored before the state sees the sample, since resumeAllowed checks these ids and
        // DetectingState::enter copies the sample as its start.
        pairId1 = first->id();
        pairId2 = second->id();
        const QPointF a = first->position();
        const QPointF b = second->position();
        const double dx = a.x() - b.x();
        const double dy = a.y() - b.y();
        // Points at (300, 200) and (100, 100) give separations 200 and 100, centre (200, 150) and
        // a falling diagonal, as y grows downwards. The sign of dx * dy is the same whichever
        // finger comes first.
        sample = PairSample { std::abs(dx), std::abs(dy), (a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0,
            dx * dy > 0.0 };
        current->onPairSample(sample);
        return true;
    }
    // Has to come before the switch to Idle: PinchState::leave looks at the interrupted flag to
    // decide whether the help stays.
    if (stateNumber == Pinch)
        interruptPinch();
    if (stateNumber != Idle)
        switchTo(Idle);
    return true;
}

void Machine::logTouchEvent(QTouchEvent* event, bool pairGone)
{
    GestureLogBook& book = gestureLogBook();
    const QList<QEventPoint>& points = event->points();
    const int count = int(points.size());
    // Updates with an unchanged point count are skipped, as they would flood the log, unless this
    // is the one that loses the pair.
    if (event->type() == QEvent::TouchUpdate && count == book.lastPointCount && !pairGone)
        return;
    book.lastPointCount = count;

    QString pointText;
    for (const QEventPoint& point : points)
        pointText += QStringLiteral(" id=%1/%2").arg(point.id()).arg(pointStateName(point.state()));
    long spacing = -1;
    if (count >= 2) {
        const QPointF d = points[0].position() - points[1].position();
        spacing = std::lround(std::hypot(d.x(), d.y()));
    }
    // Time between the end of the last touch sequence and this TouchBegin; it stays -1 for other
    // events and before any sequence has ended.
    int64_t gapMs = -1;
    if (event->type() == QEvent::TouchBegin)
        gapMs = elapsedMs(book.sinceSequenceEnd);
    else if (event->type() != QEvent::TouchUpdate)
        book.sinceSequenceEnd.restart();

    QString scroll = QStringLiteral("none");
    QString swipeText;
    if (active) {
        scroll = fingers ? QStringLiteral("fingers") : QStringLiteral("momentum");
        if (swipe)
            swipeText = liveSwipe() ? QStringLiteral("/swipe") : QStringLiteral("/swipe-stale");
    }
    logGestureQString(
        QStringLiteral("[gesture] %1 points=%2 machineState=%3%4 pair=%5,%6 spacing=%7 gapMs=%8 flipKey=%9")
            .arg(touchEventName(event->type()))
            .arg(count)
            .arg(stateName(stateNumber), pointText)
            .arg(pairId1)
            .arg(pairId2)
            .arg(spacing)
            .arg(gapMs)
            .arg(boolText(optionKeyHeld()))
        + QStringLiteral(" sysPinch=%1 interrupted=%2 appKit=%3 scroll=%4%5%6")
              .arg(boolText(systemPinchGate), boolText(interrupted))
              .arg(appKitTouchCount)
              .arg(scroll, swipeText, pairGone ? QStringLiteral(" -- the pair is gone") : QString()));
}

// IdleState::onPairSample tests the same 99 ms itself and also requires fingers, so a change here
// doesn't reach it.
bool Machine::liveSwipe() const
{
    return active && swipe && swipeTimer.isValid() && swipeTimer.elapsed() <= 99;
}

// Updates the gate, logs, then acts. With directional pinch off a zoom event starts and drives a
// native pinch; with it on, the zoom event that opens the gate prompts detection.
void Machine::handleNativeGesture(QNativeGestureEvent* event)
{
    const Qt::NativeGestureType type = event->gestureType();
    // Kept from before the update so that the code below can tell the opening zoom event from
    // those that follow.
    const bool wasOpen = systemPinchGate;
    if (type == Qt::EndNativeGesture) {
        systemPinchGate = false;
    } else if (type == Qt::ZoomNativeGesture) {
        systemPinchGate = true;
        if (!wasOpen)
            gateOpenedMs = msSinceTouchBegin();
    }

    if (gestureLogEnabled()) {
        GestureLogBook& book = gestureLogBook();
        const QString state = stateName(stateNumber);
        QString name;
        switch (type) {
        case Qt::BeginNativeGesture:
            name = QStringLiteral("begin");
            break;
        case Qt::PanNativeGesture:
            name = QStringLiteral("pan");
            break;
        case Qt::SmartZoomNativeGesture:
            name = QStringLiteral("smart zoom");
            break;
        case Qt::SwipeNativeGesture:
            name = QStringLiteral("swipe");
            break;
        case Qt::RotateNativeGesture:
            // Rotate and zoom events arrive in streams, so they are counted and summed up at the
            // native end. Their name stays empty, which skips the general entry below.
            ++book.rotateEvents;
            break;
        case Qt::ZoomNativeGesture:
            ++book.zoomEvents;
            book.zoomSum += event->value();
            if (!wasOpen)
                logGestureQString(
                    QStringLiteral("[gesture] native zoom opens the system-pinch gate %1 ms after TouchBegin "
                                   "(machineState=%2)")
                        .arg(gateOpenedMs)
                        .arg(state));
            break;
        case Qt::EndNativeGesture:
            logGestureQString(
                QStringLiteral("[gesture] native end %1 ms after TouchBegin, after %2 zoom events "
                               "(magnification sum %3) and %4 rotate events%5 (machineState=%6)")
                    .arg(msSinceTouchBegin())
                    .arg(book.zoomEvents)
                    .arg(QString::number(book.zoomSum, 'f', 3))
                    .arg(book.rotateEvents)
                    .arg(wasOpen ? QStringLiteral(", closes the system-pinch gate") : QString(), state));
            book.zoomEvents = 0;
            book.zoomSum = 0.0;
            book.rotateEvents = 0;
            break;
        default:
            name = QStringLiteral("other");
            break;
        }
        if (!name.isEmpty())
            logGestureQString(QStringLiteral("[gesture] native %1 %2 ms after TouchBegin (machineState=%3)")
                                  .arg(name)
                                  .arg(msSinceTouchBegin())
                                  .arg(state));
    }

    if (type == Qt::ZoomNativeGesture) {
        // beginNativePinch clears the sum, so the value of this first event is added after it and
        // isn't lost.
        if (!nativePinch && !directionalPinch())
            beginNativePinch();
        if (nativePinch) {
            ++nativeZoomEvents;
            // A value that is not finite would poison the sum for the rest of the pinch.
            if (std::isfinite(event->value()))
                magnificationSum += event->value();
            // Magnifications add up to a ratio against the start: 0.10 and then 0.05 give 1.15.
            // The floor keeps a sum of -1 or less usable, since applyPinchRatio ignores ratios
            // that are not positive.
            applyPinchRatio(std::max(1.0 + magnificationSum, 0.05));
            return;
        }
        if (stateNumber == Pinch && resumeTentative) {
            resumeTentative = false;
            if (gestureLogEnabled())
                logGestureQString(QStringLiteral("[gesture] resumed pinch confirmed: %1")
                                      .arg(QStringLiteral("the system's pinch is running")));
        }
        if (wasOpen)
            return;
        if (stateNumber == Pan) {
            if (gestureLogEnabled())
                logGestureQString(
                    QStringLiteral("[gesture] the system's pinch overturns the swipe %1 ms after "
                                   "TouchBegin")
                        .arg(msSinceTouchBegin()));
            swipe = false;
            helpShown = false;
            // Lets detection accept a pinch although the travel exceeds the spacing change. It
            // holds until the touch sequence ends.
            overturnedSwipe = true;
            keepStart = true;
            switchTo(Detecting);
        }
        // Also reached right after the overturned swipe above. Replaying the stored sample lets
        // detection decide now instead of waiting for the next touch event.
        if (stateNumber == Detecting)
            current->onPairSample(sample);
    } else if (type == Qt::EndNativeGesture && nativePinch) {
        endNativePinch(QStringLiteral("the system's pinch ended"));
    }
}

// Takes the ratio against the start of the pinch and emits the difference to what was already
// sent, so rounding errors don't pile up. At 100 % sensitivity a ratio of 1.1 gives 120 units, and
// going on to 1.21 makes the total 240 and sends 120 more. Returning to 1 sends -240.
void Machine::applyPinchRatio(double ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0.0)
        return;
    const int sensitivity = std::clamp(window->gestureOptions().pinchSensitivityPercent, 25, 400);
    const double units
        = std::clamp(std::log(ratio) * sensitivity / 100.0 * kUnitsPerLog, -kUnitLimit, kUnitLimit);
    const int total = int(std::round(units));
    const int horizontal = zoomHorizontal ? total : 0;
    const int vertical = zoomVertical ? total : 0;
    if (horizontal == emittedHorizontal && vertical == emittedVertical)
        return;
    const int dh = horizontal - emittedHorizontal;
    const int dv = vertical - emittedVertical;
    emittedHorizontal = horizontal;
    emittedVertical = vertical;
    ++unitUpdates;
    // The simple call takes just the vertical delta, which suffices because an unflipped simple
    // pinch has zoomVertical set and zoomHorizontal clear.
    if (simple && !flipped)
        window->addSimplePinchWheelDelta(dv);
    else
        window->addPinchWheelDelta(dh, dv);
}

void Machine::cancelInterruption()
{
    interrupted = false;
    // A single-shot timer may still be pending; the new number makes onResumeTimer ignore it.
    ++resumeGeneration;
    window->hideGestureHelp();
}

// Starts a pinch driven by magnification, from whatever state the machine is in. The axes and
// flags are set before switchTo because PinchState::enter reads them to choose the help.
void Machine::beginNativePinch()
{
    if (interrupted)
        cancelInterruption();
    start = sample;
    resumeTentative = false;
    nativePinch = true;
    magnificationSum = 0.0;
    nativeZoomEvents = 0;
    unitUpdates = 0;
    sampleCount = 0;
    emittedHorizontal = 0;
    emittedVertical = 0;
    simple = true;
    zoomHorizontal = false;
    zoomVertical = true;
    // With the option key held, 1 selects the horizontal axis and 2 the vertical. Any other answer
    // leaves the plain vertical zoom, unflipped.
    const int flipAxis = optionKeyHeld() ? window->pinchFlipAxisUnderCursor() : 0;
    if (flipAxis == 1 || flipAxis == 2) {
        zoomHorizontal = flipAxis == 1;
        zoomVertical = flipAxis == 2;
        flipped = true;
    } else {
        flipped = false;
    }
    if (gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] native pinch begins %1 ms after TouchBegin (machineState=%2%3)")
                .arg(msSinceTouchBegin())
                .arg(stateName(stateNumber), flipped ? QStringLiteral(", flipped") : QString()));
    switchTo(Pinch);
}

// Does nothing without a native pinch, so callers needn't check first.
void Machine::endNativePinch(const QString& reason)
{
    if (!nativePinch)
        return;
    if (gestureLogEnabled())
        logGestureQString(QStringLiteral("[gesture] native pinch ends: %1").arg(reason));
    // The state is left while nativePinch is still set, since logSummary uses it to choose the
    // native form of the summary.
    if (stateNumber == Pinch)
        switchTo(Idle);
    nativePinch = false;
}

void Machine::interruptPinch()
{
    // With no finger left on the pad this is a real end, so nothing is kept for a resume and
    // PinchState::leave hides the help.
    if (appKitTouchCount == 0) {
        if (gestureLogEnabled())
            logGestureText("[gesture] pinch ended at the lift: AppKit reports no finger left");
        return;
    }
    interrupted = true;
    // The event that lost the pair didn't update the sample, so this is the last spacing with both
    // fingers down.
    leftSpacing = sample.spacing();
    gapTimer.restart();
    if (gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] pinch interrupted with appKit=%1: a pair back within %2 ms at %3 "
                           "px +-%4% resumes it")
                .arg(appKitTouchCount)
                .arg(kResumeWindowMs)
                .arg(std::lround(leftSpacing))
                .arg(kResumeTolerancePercent));
    // The stamp ties the timer to this interruption. If it gets 1, a resume moves the number to 2
    // and a second interruption to 3, so the first timer finds 1 != 3 and can't end the second gap
    // early.
    const uint32_t stamp = ++resumeGeneration;
    QTimer::singleShot(kResumeWindowMs, Qt::PreciseTimer, window->gestureTimerContext(),
        [this, stamp] { onResumeTimer(stamp); });
}

void Machine::onResumeTimer(uint32_t stamp)
{
    if (stamp != resumeGeneration || !interrupted)
        return;
    interrupted = false;
    window->hideGestureHelp();
    if (gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] pinch ended, no pair back within %1 ms").arg(kResumeWindowMs));
}

// Checks the time, the contacts and the spacing in turn, and changes nothing itself: on a refusal
// the caller cancels the interruption. The pair ids already belong to the returning pair.
bool Machine::resumeAllowed(const PairSample& now)
{
    const int64_t gap = elapsedMs(gapTimer);
    // The gap is measured here as well, so a timer callback that runs late can't let an expired
    // pinch resume.
    if (gap < 0 || gap >= kResumeWindowMs) {
        if (gestureLogEnabled())
            logGestureQString(
                QStringLiteral("[gesture] no resume: the pair is back after %1 ms, the window is %2 ms")
                    .arg(gap)
                    .arg(kResumeWindowMs));
        return false;
    }
    // If contact 3 rested beside a pinch of 1 and 2 and finger 1 lifts, the pair 2 and 3 is not
    // the old pinch and goes to detection.
    for (const int32_t id : { pairId1, pairId2 }) {
        if (std::find(besideIds.begin(), besideIds.end(), id) != besideIds.end()) {
            if (gestureLogEnabled())
                logGestureQString(
                    QStringLiteral("[gesture] no resume: contact %1 sat beside the pinch").arg(id));
            return false;
        }
    }
    const double spacing = now.spacing();
    if (std::abs(spacing - leftSpacing) > leftSpacing * kResumeTolerancePercent / 100.0) {
        if (gestureLogEnabled())
            logGestureQString(
                QStringLiteral("[gesture] no resume: the pair is back at %1 px, the pinch left at %2 px")
                    .arg(std::lround(spacing))
                    .arg(std::lround(leftSpacing)));
        return false;
    }
    return true;
}

void Machine::resumePinch(const PairSample& now)
{
    if (gestureLogEnabled())
        logGestureQString(QStringLiteral("[gesture] pinch resumed tentatively after %1 ms, spacing %2 -> %3")
                              .arg(elapsedMs(gapTimer))
                              .arg(std::lround(leftSpacing))
                              .arg(std::lround(now.spacing())));
    // The returning pair becomes the new start with totals at zero, so a return at 240 px after
    // leaving at 200 px doesn't make the zoom jump. What was sent before the gap stays applied.
    start = now;
    interrupted = false;
    // Set just around the switch, so that PinchState::enter skips the help this once.
    resuming = true;
    ++resumeGeneration;
    sampleCount = 0;
    emittedHorizontal = 0;
    emittedVertical = 0;
    resumeTentative = true;
    switchTo(Pinch);
    resuming = false;
}

// Takes AppKit's finger count. A nonzero count is just stored; zero ends a native pinch and any
// interruption. A pinch driven by spacing runs on until a touch event loses its pair, and
// interruptPinch then reads the zero.
void Machine::setAppKitTouchCount(int count)
{
    if (count != appKitTouchCount && !(stateNumber == Idle && !interrupted) && gestureLogEnabled())
        logGestureQString(QStringLiteral("[gesture] appKit %1 -> %2 (machineState=%3%4)")
                              .arg(appKitTouchCount)
                              .arg(count)
                              .arg(stateName(stateNumber),
                                  interrupted ? QStringLiteral(", pinch interrupted") : QString()));
    appKitTouchCount = count;
    if (count != 0)
        return;
    endNativePinch(QStringLiteral("AppKit reports no finger left"));
    if (interrupted) {
        if (gestureLogEnabled())
            logGestureQString(
                QStringLiteral("[gesture] pinch ended: AppKit reports no finger left, %1 ms into the gap")
                    .arg(elapsedMs(gapTimer)));
        interrupted = false;
        // Makes the pending resume timer stale, as in cancelInterruption.
        ++resumeGeneration;
        window->hideGestureHelp();
    }
}

} // namespace RhiParentWindowStates
