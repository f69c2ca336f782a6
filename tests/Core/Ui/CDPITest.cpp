/*
 * Checks that CDPI measures the scale of a screen, publishes it in static values and then tells
 * the registered sizes to update. FixedWindow supplies the window to measure and counts how often
 * it is asked, and RecordingSizes notes the factor it finds at each update. Both tests put a scale
 * into QT_SCALE_FACTOR and do their checks inside EXPECT_EXIT. The window source and the sizes
 * have to be registered before the first getInstance(), because that call already measures.
 */
#include "Core/Ui/CDPI.h"

#include "Core/Log/Logger.h"
#include "TestSupport/TempDir.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

class RecordingSizes : public CDPI::ScaledSizes {
public:
    // The factor the sizes read when they update.
    void updateMetrics() override
    {
        // Reads the static value during the call, so the test sees whether the new factor was
        // published before the sizes were told.
        last = CDPI::uiScaleFactor;
        ++calls;
    }
    double last = 0.0;
    int calls = 0;
};

class FixedWindow : public CDPI::WindowSource {
public:
    // Keeps the plain pointer without owning it. Null stands for a program that has no main window
    // yet.
    explicit FixedWindow(QWindow* window)
        : m_window(window)
    {
    }
    QWindow* mainWindow() const override
    {
        ++asked;
        return m_window;
    }
    // Mutable, because mainWindow() is const and still has to count.
    mutable int asked = 0;

private:
    QWindow* m_window;
};

// Each check runs in a fresh child process of this test program: the metrics are
// process-wide and measured once, and the scale factor of the screen is fixed when
// the application starts. The child exits 0 when every check held.
class CDPIDeathTest : public testing::Test {
protected:
    // The threadsafe style runs the test program anew for the child, where a plain fork would
    // carry on with the application the parent had already started.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    // The variable is set in the parent's environment, so it would otherwise reach the tests that
    // follow.
    void TearDown() override { unsetenv("QT_SCALE_FACTOR"); }
};

// An EXPECT that failed in the child would not reach the parent, so a failed condition ends the
// child with code 1 after printing its text. _Exit runs no destructors or exit handlers. The
// do-while makes the macro a single statement.
#define CHILD_CHECK(condition)                                                                               \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::cerr << "failed: " #condition << std::endl;                                                 \
            std::_Exit(1);                                                                                   \
        }                                                                                                    \
    } while (false)

// The first getInstance() asks the source once and updates the sizes once. After that update()
// does nothing, while remeasure() asks and updates again even though the factor is still 2. Both
// registered pointers lead to locals, so they are reset before the child ends.
TEST_F(CDPIDeathTest, PublishesTheRatioOfAScaledScreen)
{
    // Has to come before EXPECT_EXIT, since the child takes over the environment when it starts.
    setenv("QT_SCALE_FACTOR", "2", 1);
    EXPECT_EXIT(
        {
            CHILD_CHECK(CDPI::uiScaleFactor == 1.0 && CDPI::devicePixelRatio == 1.0);
            QWindow window;
            window.create();
            FixedWindow source(&window);
            RecordingSizes sizes;
            CDPI::setWindowSource(&source);
            CDPI::setScaledSizes(&sizes);

            CDPI& dpi = CDPI::getInstance();
            CHILD_CHECK(dpi.isMeasured());
            CHILD_CHECK(source.asked == 1);
            CHILD_CHECK(CDPI::devicePixelRatio == 2.0);
            CHILD_CHECK(CDPI::uiScaleFactor == 2.0);
            CHILD_CHECK(sizes.calls == 1 && sizes.last == 2.0);

            dpi.update(); // already measured
            CHILD_CHECK(sizes.calls == 1 && source.asked == 1);
            dpi.remeasure();
            CHILD_CHECK(sizes.calls == 2 && source.asked == 2 && CDPI::uiScaleFactor == 2.0);

            CDPI::setWindowSource(nullptr);
            CDPI::setScaledSizes(nullptr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// With no main window the primary screen gives the values. The expected log line takes the
// screen's name and logical DPI from the screen itself, so only the ratio and the factor are
// fixed. flushLog() comes before the file is read, so that the line has been written by then, and
// the log is copied to stderr to show what it held when the check fails.
TEST_F(CDPIDeathTest, MeasuresThePrimaryScreenWithoutAWindowAndLogsIt)
{
    // A fraction shows that the ratio is not rounded to a whole number.
    setenv("QT_SCALE_FACTOR", "1.5", 1);
    EXPECT_EXIT(
        {
            TestSupport::TempDir dir;
            const QString logFile = QString::fromStdString(dir.file("test.log").string());
            Logger::getInstance()->open(logFile, Logger::Message, true);
            FixedWindow source(nullptr); // no main window yet
            CDPI::setWindowSource(&source);

            CDPI::getInstance();
            CHILD_CHECK(source.asked == 1);
            CHILD_CHECK(CDPI::uiScaleFactor == 1.5 && CDPI::devicePixelRatio == 1.5);
            flushLog();

            QScreen* screen = QGuiApplication::primaryScreen();
            const QString expected
                = QStringLiteral("CDPI[%1]: logicalDpi %2*%3  devicePixelRatio 1.50  uiScaleFactor 1.50")
                      .arg(screen->name())
                      .arg(screen->logicalDotsPerInchX(), 0, 'f', 1)
                      .arg(screen->logicalDotsPerInchY(), 0, 'f', 1);
            std::ifstream in(dir.file("test.log"));
            std::stringstream text;
            text << in.rdbuf();
            std::cerr << text.str();
            CHILD_CHECK(text.str().find(expected.toStdString() + "\n") != std::string::npos);
            CDPI::setWindowSource(nullptr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
