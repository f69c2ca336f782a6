/*
 * Checks how a tooltip label sizes itself under a width limit and where it lands for a given
 * point. Expected positions are computed from the primary screen's available area, so they don't
 * depend on one resolution.
 */
#include "Widgets/Windows/ToolTipLabel.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(ToolTipLabel, WrapsAtMaximumWidth)
{
    ToolTipLabel tip;
    const QString text(QStringLiteral("fifty characters of text that must wrap somewhere."));
    ASSERT_EQ(text.size(), 50);
    // A limit of 0 keeps the text on one line, which gives the reference height for the wrapped
    // case below.
    tip.setTipText(text, 0);
    const int oneLine = tip.height();
    EXPECT_GT(tip.width(), 101);
    tip.setTipText(text, 100);
    EXPECT_EQ(tip.width(), 101);
    EXPECT_GT(tip.height(), 2 * oneLine - 4);
    EXPECT_TRUE(tip.wordWrap());
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::ToolTip));
}

TEST(ToolTipLabel, StaysInsideTheAvailableArea)
{
    const QRect area = availableGeometryAt(QGuiApplication::primaryScreen()->geometry().center());
    ToolTipLabel tip;
    tip.resize(80, 30);
    struct Case {
        QPoint point;
        QPoint expected;
    };
    // QRect::right() and bottom() name the last pixel inside, so adding 1 gives the exclusive
    // edge. With that edge at 800, the second case has its point at x = 790 and expects the tip at
    // 790 - 80 - 4 = 706.
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    for (const Case& c : {
             Case { area.topLeft() + QPoint(50, 50), area.topLeft() + QPoint(50, 50) },
             Case { QPoint(right - 10, area.top() + 50), QPoint(right - 10 - 80 - 4, area.top() + 50) },
             Case { QPoint(area.left() + 50, bottom - 10), QPoint(area.left() + 50, bottom - 10 - 30 - 24) },
         }) {
        tip.placeTip(c.point);
        EXPECT_EQ(tip.pos(), c.expected);
    }
    // Larger than the area: the bottom clamp comes last and wins.
    tip.resize(area.width() + 40, area.height() + 40);
    // The tip is 40 pixels taller than the area, so its top ends up 40 pixels above the area's
    // top.
    tip.placeTip(area.center());
    EXPECT_EQ(tip.pos(), QPoint(area.left(), bottom - tip.height()));
}

TEST(ToolTipLabel, PointOutsideEveryScreenUsesTheFirst)
{
    EXPECT_EQ(availableGeometryAt(QPoint(-100000, -100000)), QGuiApplication::screens().first()->availableGeometry());
}
