/*
 * Drives setUICursor, resetUICursor and the scoped WaitCursor and reads the result back from
 * QGuiApplication's stack of override cursors. View cursors and waits share a single level of that
 * stack, and waits take precedence while their depth is above zero. The stack and the depth are
 * process-wide, so the fixture clears both after each test.
 */
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Counts by popping, so the stack is empty afterwards; call it last in a test, or to clean up.
int overrideLevels()
{
    int levels = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++levels;
    }
    return levels;
}

Qt::CursorShape currentShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // CustomCursor stands for an empty stack; no case below expects it.
    return cursor ? cursor->shape() : Qt::CustomCursor;
}

class UICursorTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The reset comes first so that the wait depth returns to zero too; the pops then clear
        // any level still left.
        resetUICursor();
        overrideLevels();
    }
};

} // namespace

TEST_F(UICursorTest, IdsMapToShapesOnOneOverrideLevel)
{
    struct Case {
        int id;
        Qt::CursorShape shape;
    };
    for (const Case& c : { Case { 1, Qt::SizeVerCursor }, Case { 2, Qt::SizeHorCursor }, Case { 3, Qt::SizeAllCursor },
             Case { 4, Qt::SplitVCursor }, Case { 5, Qt::SplitHCursor }, Case { 7, Qt::OpenHandCursor },
             Case { 9, Qt::ClosedHandCursor }, Case { 10, Qt::PointingHandCursor }, Case { 11, Qt::SizeAllCursor },
             Case { 12, Qt::BitmapCursor }, Case { 13, Qt::ClosedHandCursor }, Case { 14, Qt::ForbiddenCursor },
             Case { 15, Qt::WaitCursor } }) {
        setUICursor(c.id);
        EXPECT_EQ(currentShape(), c.shape) << c.id;
    }
    // Thirteen changes in a row end at one level: a new shape replaces the old one.
    EXPECT_EQ(overrideLevels(), 1);
}

TEST_F(UICursorTest, TranscriptionCursorIsTheImageWithHotSpotAtOrigin)
{
    setUICursor(12);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor->hotSpot(), QPoint(0, 0));
}

TEST_F(UICursorTest, SameShapeTwiceChangesNothingAndZeroRemoves)
{
    setUICursor(10);
    const QCursor* first = QGuiApplication::overrideCursor();
    setUICursor(10);
    EXPECT_EQ(QGuiApplication::overrideCursor(), first);
    setUICursor(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    setUICursor(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Ids 6, 99, 8 and -1 put nothing up.
    setUICursor(6);
    setUICursor(99);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    setUICursor(8);
    setUICursor(-1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(UICursorTest, NestedWaitCursorsShowOnceAndIgnoreViews)
{
    setUICursor(6);
    {
        WaitCursor outer;
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
        EXPECT_EQ(waitCursorDepth(), 1);
        {
            WaitCursor inner;
            EXPECT_EQ(waitCursorDepth(), 2);
            setUICursor(10);
            EXPECT_EQ(currentShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(currentShape(), Qt::WaitCursor);
        EXPECT_EQ(waitCursorDepth(), 1);
    }
    EXPECT_EQ(waitCursorDepth(), 0);
    // The request for 10 made during the wait is not kept for later.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(UICursorTest, ResetDuringNestedWaitsLeavesDepthZero)
{
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            // Both objects are still alive here, so their destructors run at depth zero and must
            // not take it below.
            resetUICursor();
            EXPECT_EQ(waitCursorDepth(), 0);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        EXPECT_EQ(waitCursorDepth(), 0);
    }
    EXPECT_EQ(waitCursorDepth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
