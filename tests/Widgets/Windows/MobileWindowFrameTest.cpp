/*
 * Tests the frames that wrap dialogs in a header with a title and a Done button. Once the hook is
 * installed, showing a dialog causes it to be wrapped a little later from the event loop, which is
 * why the tests let events run before they look for a frame. The dialog then becomes a child of
 * the frame, and the two are linked from there on: title, visibility and lifetime of the dialog
 * carry over to the frame.
 */
#include "Widgets/Windows/MobileWindowFrame.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A wrapped widget is no longer a top-level window itself, so the search goes through the frames
// and compares their content. Returns null if the widget has not been wrapped.
MobileWindowFrame* frameOf(QWidget* content)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* frame = qobject_cast<MobileWindowFrame*>(widget);
        if (frame && frame->content() == content)
            return frame;
    }
    return nullptr;
}

// Shows the window and lets the deferred wrapping run.
void showAndSettle(QWidget* window)
{
    window->show();
    QApplication::processEvents();
    QApplication::processEvents();
}

class MobileWindowFrameTest : public testing::Test {
protected:
    void SetUp() override { installMobileWindowFrames(); }
};

} // namespace

TEST_F(MobileWindowFrameTest, DialogIsShownCentredInAFrameWithHeader)
{
    QDialog dialog;
    dialog.setWindowTitle("Export Video");
    dialog.resize(600, 400);
    showAndSettle(&dialog);
    MobileWindowFrame* frame = frameOf(&dialog);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->titleLabel()->text(), "Export Video");
    EXPECT_EQ(frame->doneButton()->text(), "Done");
    EXPECT_EQ(frame->header()->height(), MobileWindowFrame::headerHeight);
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::FramelessWindowHint));

    const QRect area = frame->screen()->availableGeometry();
    const int w = std::min(600, area.width());
    // The frame is 44 pixels taller than the dialog's 400, and both sides are limited to the
    // usable area of the screen.
    const int h = std::min(444, area.height());
    // Integer arithmetic on inclusive edges, in the way QRect computes its centre. With an area
    // from 0 to 799 and a width of 600, the left edge is 399 - 299 = 100.
    const QPoint topLeft((area.left() + area.right()) / 2 - (w - 1) / 2, (area.top() + area.bottom()) / 2 - (h - 1) / 2);
    EXPECT_EQ(frame->geometry(), QRect(topLeft, QSize(w, h)));

    // A later change of the title must reach the header too, not just the one present at wrapping.
    dialog.setWindowTitle("Renamed");
    EXPECT_EQ(frame->titleLabel()->text(), "Renamed");
}

TEST_F(MobileWindowFrameTest, MainWindowsAndOptedOutWindowsAreLeftAlone)
{
    QMainWindow mainWindow;
    showAndSettle(&mainWindow);
    EXPECT_EQ(frameOf(&mainWindow), nullptr);
    EXPECT_TRUE(mainWindow.isWindow());

    QDialog optedOut;
    // Has to be set before the window is shown, since showing is what starts the wrapping.
    optedOut.setProperty("tsyMobileFrame", false);
    showAndSettle(&optedOut);
    EXPECT_EQ(frameOf(&optedOut), nullptr);
    // A window left alone must also not be kept off the screen by this attribute.
    EXPECT_FALSE(optedOut.testAttribute(Qt::WA_DontShowOnScreen));

    QWidget popup(nullptr, Qt::Popup);
    showAndSettle(&popup);
    EXPECT_EQ(frameOf(&popup), nullptr);
}

TEST_F(MobileWindowFrameTest, EscapeAndDoneCloseTheDialogAndHideTheFrame)
{
    QDialog dialog;
    dialog.resize(300, 200);
    showAndSettle(&dialog);
    MobileWindowFrame* frame = frameOf(&dialog);
    ASSERT_NE(frame, nullptr);
    // Sent to the frame, not to the dialog, so the frame has to pass the closing on to its
    // content.
    QTest::keyClick(frame, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(frame->isVisible());

    // Closing has only hidden the pair, so the same frame is used again for the Done button.
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame->isVisible()) << "showing the content shows its frame again";
    QTest::mouseClick(frame->doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MobileWindowFrameTest, DeletingTheDialogDeletesTheFrame)
{
    // On the heap, so that the test can delete it while the frame still exists.
    auto* dialog = new QDialog;
    showAndSettle(dialog);
    QPointer<MobileWindowFrame> frame = frameOf(dialog);
    ASSERT_FALSE(frame.isNull());
    delete dialog;
    // Deferred deletions are not carried out by a plain processEvents() call at this level, so
    // they are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(MobileWindowFrameTest, DraggingTheHeaderMovesTheFrame)
{
    QDialog dialog;
    dialog.resize(300, 200);
    showAndSettle(&dialog);
    MobileWindowFrame* frame = frameOf(&dialog);
    ASSERT_NE(frame, nullptr);
    // The start position is read only after the frame is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    const QPoint start = frame->pos();

    QTest::mouseMove(frame->header(), QPoint(30, 20));
    QApplication::processEvents();
    EXPECT_EQ(frame->pos(), start) << "a move without a press is passed on";

    // The header is grabbed at (30, 20) and dragged to (80, 50), so the frame has to move by the
    // difference, (50, 30).
    QTest::mousePress(frame->header(), Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(frame->header(), QPoint(80, 50));
    QTest::mouseRelease(frame->header(), Qt::LeftButton, {}, QPoint(80, 50));
    QApplication::processEvents();
    EXPECT_EQ(frame->pos(), start + QPoint(50, 30));
}
