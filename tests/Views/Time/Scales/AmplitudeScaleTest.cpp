/*
 * Drives an amplitude axis through value changes, wheel, drag, pan, hover and context menu, and
 * checks what it writes to the registered options and reports to the fake session. Each test calls
 * makeScale(), which puts the axis mode into the options before the scale is built, and then calls
 * the scale's methods directly. Where a test writes a starting range for a gesture into the
 * options, it calls amplitudeChanged() afterwards, because a plain field write notifies nobody.
 * Results come back through the options, the listener's count and the session's recorded
 * broadcasts and popups.
 */
#include "ScaleDoubles.h"

#include "Settings/Options/AmplitudeChangeListener.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/AmplitudeScale.h"

#include <QContextMenuEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ScaleTest;

namespace {

class CountingListener : public Options::AmplitudeChangeListener {
public:
    void amplitudeChanged() override { ++count; }
    int count = 0;
};

class AmplitudeScaleBehaviour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests write to this object and expect the scale to follow, which can work only if it
        // is the registered one. ASSERT stops the test before its body otherwise.
        ASSERT_EQ(Options::KalventGraphOptions::registered(), &options);
        listener = std::make_unique<CountingListener>();
    }

    void makeScale(bool decibels, bool symmetric)
    {
        options.windowLayout.waveformUseDB = decibels;
        options.windowLayout.symmetricWaveform = symmetric;
        // On a second call the new scale is built before the assignment destroys the old one, so
        // both exist for a moment and share the session.
        scale = std::make_unique<AmplitudeScale>(&session, nullptr, 48);
        scale->setGeometry(QRect(0, 0, 40, 200));
        scale->axisLength = 200;
        scale->paintBitmap();
    }

    // Members are destroyed in reverse order: the scale goes first, while the session it was given
    // and the options still exist.
    Options::KalventGraphOptions options { true };
    FakeScaleSession session;
    std::unique_ptr<CountingListener> listener;
    std::unique_ptr<AmplitudeScale> scale;
};

TEST_F(AmplitudeScaleBehaviour, LinearMaximumIsClampedAndAnUnchangedValueIsNotAnnounced)
{
    makeScale(false, true);
    struct Case {
        double value;
        double stored;
        int notifications;
    };
    // The cases build on each other, so their order matters: notifications is the running total.
    // The second 0.5 leaves the total at 1, 3.0 is cut to 1.1, and a following 1.1 equals the
    // stored value and stays silent. NaN changes neither value nor count.
    for (const Case& c :
        { Case { 0.5, 0.5, 1 }, Case { 0.5, 0.5, 1 }, Case { 1e-9, 0.00005, 2 }, Case { 3.0, 1.1, 3 },
            Case { 1.1, 1.1, 3 }, Case { std::numeric_limits<double>::quiet_NaN(), 1.1, 3 } }) {
        scale->applyAmplitudeValue(c.value);
        EXPECT_DOUBLE_EQ(options.maxAmplitude, c.stored) << c.value;
        EXPECT_EQ(listener->count, c.notifications) << c.value;
    }
    // The scale follows through its own listener.
    EXPECT_DOUBLE_EQ(scale->maximumValue(), 1.1);
    // A symmetric waveform mirrors the maximum, so 1.1 gives -1.1 at the bottom.
    EXPECT_DOUBLE_EQ(scale->minimumValue(), -1.1);
}

TEST_F(AmplitudeScaleBehaviour, DecibelFloorAndRangeStayWithinTheirLimits)
{
    makeScale(true, false);
    // The range is written past its limit without a notification; applyAmplitudeValue() has to
    // bring it back to 150 while it limits the floor from -500 to -150.
    options.dbRange = 400.0;
    scale->applyAmplitudeValue(-500.0);
    EXPECT_DOUBLE_EQ(options.dbRange, 150.0);
    EXPECT_DOUBLE_EQ(options.dbFloor, -150.0);

    options.dbRange = 0.25;
    scale->applyAmplitudeValue(10.0);
    EXPECT_DOUBLE_EQ(options.dbRange, 1.0);
    EXPECT_DOUBLE_EQ(options.dbFloor, 5.0);
    // The top is floor plus range: 5 + 1 = 6.
    EXPECT_DOUBLE_EQ(scale->maximumValue(), 6.0);
}

TEST_F(AmplitudeScaleBehaviour, WheelStepNarrowerThanOneDecibelIsIgnored)
{
    makeScale(true, false);
    options.dbFloor = -60.0;
    options.dbRange = 1.05;
    scale->amplitudeChanged();
    scale->paintBitmap();
    const int before = listener->count;
    // Zooming in divides the range by 1.1: 1.05 / 1.1 is about 0.95, below the 1 dB minimum, so
    // the step is dropped instead of being cut to 1. The step outwards below then gives 1.155.
    scale->wheelZoom(0, 120, 100);
    EXPECT_DOUBLE_EQ(options.dbRange, 1.05);
    EXPECT_DOUBLE_EQ(options.dbFloor, -60.0);
    EXPECT_EQ(listener->count, before);

    // A widening step of the same gesture starts from the untouched range.
    scale->wheelZoom(0, -120, 100);
    EXPECT_NEAR(options.dbRange, 1.05 * 1.1, 1e-9);
}

TEST_F(AmplitudeScaleBehaviour, LinearWheelZoomsTheMaximumAroundZero)
{
    makeScale(false, false);
    options.maxAmplitude = 1.0;
    scale->amplitudeChanged();
    scale->wheelZoom(0, 120, 50);
    EXPECT_NEAR(options.maxAmplitude, 1.0 / 1.1, 1e-12);
    scale->wheelZoom(0, 120, 50);
    EXPECT_NEAR(options.maxAmplitude, 1.0 / (1.1 * 1.1), 1e-12);
}

TEST_F(AmplitudeScaleBehaviour, DraggingDownRaisesTheLinearMaximumAndTheDecibelFloor)
{
    makeScale(false, false);
    options.maxAmplitude = 0.5;
    scale->amplitudeChanged();
    scale->inputController().setMousePosition(QPoint(10, 100));
    scale->dragTo(0, 150, 0.5);
    // 50 pixels of a 200 pixel axis are a quarter, so 0.5 grows by the factor 1.25 to 0.625.
    EXPECT_NEAR(options.maxAmplitude, 0.5 * (50.0 / 200.0 + 1.0), 1e-12);

    makeScale(true, false);
    options.dbFloor = -60.0;
    options.dbRange = 50.0;
    scale->amplitudeChanged();
    scale->paintBitmap();
    scale->inputController().setMousePosition(QPoint(10, 100));
    scale->dragTo(0, 120, -60.0);
    // In decibels the drag shifts instead of scaling: 20 pixels at 50 / 200 dB each lift the floor
    // by 5 to -55.
    EXPECT_NEAR(options.dbFloor, -60.0 + 20.0 * 50.0 / 200.0, 1e-9);
}

TEST_F(AmplitudeScaleBehaviour, MirroredCursorFlagsMoveHideOrKeepTheLine)
{
    makeScale(false, false);
    ASSERT_EQ(session.listeners.size(), 1u);
    UICursorListener* cursor = session.listeners.front();
    cursor->uiCursorChanged(16, 0.0, 0, 0.5);
    EXPECT_DOUBLE_EQ(scale->hoverAmplitude(), 0.5);
    EXPECT_NEAR(scale->hoverLinePosition(), 100, 1);
    // These flags carry no level for this axis, so the 0.9 is ignored and the line stays where 0.5
    // put it.
    cursor->uiCursorChanged(4, 0.0, 0, 0.9);
    EXPECT_NEAR(scale->hoverLinePosition(), 100, 1);
    cursor->uiCursorChanged(2, 0.0, -1, 0.0);
    EXPECT_EQ(scale->hoverLinePosition(), -1);
}

TEST_F(AmplitudeScaleBehaviour, HoverValueIsBroadcastAndReadOut)
{
    makeScale(false, false);
    scale->setHoverValueAt(QPoint(5, 0));
    EXPECT_NEAR(scale->hoverAmplitude(), 1.0, 0.01);
    scale->broadcastUICursor();
    scale->clearUICursor();
    ASSERT_EQ(session.broadcasts.size(), 2u);
    EXPECT_EQ(session.broadcasts[0].flags, 16);
    EXPECT_DOUBLE_EQ(session.broadcasts[0].level, scale->hoverAmplitude());
    EXPECT_EQ(session.broadcasts[1].flags, 2);
    EXPECT_EQ(session.broadcasts[1].row, -1);

    session.viewListener = false;
    scale->broadcastUICursor();
    EXPECT_EQ(session.broadcasts.size(), 2u);

    HoverCursorInfo info;
    scale->setHoverValueAt(QPoint(5, 199));
    scale->fillHoverCursorInfo(info);
    EXPECT_EQ(info.levelText, QString::asprintf("%.1f dB", scale->hoverAmplitude()));
}

TEST_F(AmplitudeScaleBehaviour, ContextMenuOverARulerOffersTheRulerActions)
{
    makeScale(false, false);
    // The ruler sits at the value of y 60, and the click lands one pixel below it, so a hit must
    // tolerate a small miss.
    session.rulers.addFreeRuler(float(scale->valueAt(QPoint(10, 60))));
    QContextMenuEvent onRuler(QContextMenuEvent::Mouse, QPoint(10, 61));
    scale->contextMenuEvent(&onRuler);
    QContextMenuEvent away(QContextMenuEvent::Mouse, QPoint(10, 150));
    scale->contextMenuEvent(&away);
    ASSERT_EQ(session.popups.size(), 2u);
    EXPECT_EQ(session.popups[0].menuId, 15);
    EXPECT_TRUE(session.popups[0].onRuler);
    EXPECT_FALSE(session.popups[1].onRuler);
    EXPECT_EQ(session.contextRuler, nullptr);
    // The click at y 150 is 50 pixels above the bottom of 200, hence 0.25.
    EXPECT_NEAR(scale->contextAmplitude(), 0.25, 0.01);
}

TEST_F(AmplitudeScaleBehaviour, GesturesAndAutoScrollMoveTheRange)
{
    makeScale(false, false);
    options.maxAmplitude = 0.5;
    scale->amplitudeChanged();
    scale->autoScroll(20);
    EXPECT_NEAR(options.maxAmplitude, 0.5 * (1.0 - 20.0 / 200.0), 1e-12);
    scale->gesturePanBy(0, 40);
    // The pan starts from the scrolled value: 0.5 * 0.9 = 0.45, then 0.45 * 1.2 = 0.54.
    EXPECT_NEAR(options.maxAmplitude, 0.45 * (40.0 / 200.0 + 1.0), 1e-12);
    EXPECT_EQ(scale->gesturePanMode(), 3);
    int h = 0;
    int v = 0;
    scale->gesturePinchActions(h, v);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(v, 4);
}

} // namespace
