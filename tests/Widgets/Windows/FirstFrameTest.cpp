/*
 * Checks when FirstFrame::after runs its callback: from the event loop, once, and not before the
 * window has painted. The callback is also tied to two lifetimes, the context object's and the
 * window's, and is dropped if either ends first. The tests show a window, register a callback that
 * records something, and then let the event loop run.
 */
#include "Widgets/Windows/FirstFrame.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its paint events.
class PaintedWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

TEST(FirstFrame, TheCallComesAfterTheWindowHasPainted)
{
    PaintedWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    // Stays at -1 until the callback runs, which sets it apart from a call that came with 0
    // paints.
    int paintsAtCall = -1;
    FirstFrame::after(window, &window, [&] { paintsAtCall = window.paints; });
    EXPECT_EQ(paintsAtCall, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsAtCall >= 0; }));
    EXPECT_GE(paintsAtCall, 1);
    EXPECT_TRUE(window.windowHandle()->isExposed());
}

TEST(FirstFrame, AnExposedWindowGetsTheCallFromTheEventLoopOnce)
{
    PaintedWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int calls = 0;
    FirstFrame::after(window, &window, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }));
    // Gives a second call the chance to arrive before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST(FirstFrame, TheCallIsDroppedWhenItsContextOrTheWindowGoesFirst)
{
    int calls = 0;
    {
        PaintedWidget window;
        window.show();
        auto context = std::make_unique<QObject>();
        FirstFrame::after(window, context.get(), [&] { ++calls; });
        // The context goes before the window is exposed. The window is then left to paint, so that
        // the moment for the call really passes.
        context.reset();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints > 0; }));
        QApplication::processEvents();
    }
    {
        QObject context;
        auto window = std::make_unique<PaintedWidget>();
        window->show();
        FirstFrame::after(*window, &context, [&] { ++calls; });
        // Now the other way round: the context lives on and the window goes.
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_EQ(calls, 0);
}
