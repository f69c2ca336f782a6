// Closing the windows of a document that is open in two: each close leaves the engine's sessions
// consistent for the refresh that the closing window's destruction starts in the other one.
#include "../Window/MainWindowFixture.h"

#include "MainWindow/Documents/DocumentView.h"
#include "Session/Document/SessionHandle.h"

#include <functional>
#include <vector>

namespace {

class SecondWindowTest : public MainWindowTest {
protected:
    // take.wav open in two windows, the second one active.
    void openTwice()
    {
        ASSERT_TRUE(window->openFile(QString::fromStdString(tone("take.wav").string()), 0, 0));
        ASSERT_GE(window->createAnotherView(&window->activeView()->session()), 0);
        settle();
        ASSERT_EQ(tabTexts(), (QStringList { QStringLiteral("take.wav:1"), QStringLiteral("take.wav:2") }));
    }
    DocumentView* inactiveView() const
    {
        for (DocumentView* view : window->views()) {
            if (view != window->activeView())
                return view;
        }
        return nullptr;
    }
};

TEST_F(SecondWindowTest, ClosingEitherWindowKeepsTheOtherWithItsPlainTitle)
{
    struct Case {
        const char* what;
        std::function<bool()> close;
        int remaining;
    };
    const Case cases[] = {
        { "close all but the active one", [this] { return window->closeSessions(false); }, 1 },
        { "close the inactive window", [this] { return window->tryCloseView(inactiveView()); }, 1 },
        { "close the active window", [this] { return window->tryCloseView(window->activeView()); }, 1 },
        { "close all", [this] { return window->closeSessions(true); }, 0 },
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(window->closeSessions(true));
        openTwice();
        if (HasFatalFailure())
            return;

        EXPECT_TRUE(c.close());
        ASSERT_EQ(static_cast<int>(window->views().size()), c.remaining);
        EXPECT_EQ(engine.getNumSessions(), c.remaining);
        if (c.remaining == 1) {
            // The window that stays loses its number at once, and the program goes on with it.
            EXPECT_EQ(window->views().front()->title(), QStringLiteral("take.wav"));
            settle();
            EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("take.wav") });
            EXPECT_EQ(window->windowTitle(), QStringLiteral("take.wav - Tonaspect Video"));
            ASSERT_NE(window->activeView(), nullptr);
            EXPECT_EQ(&window->activeView()->session(), &window->views().front()->session());
        } else {
            settle();
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonaspect Video"));
        }
    }
}

TEST_F(SecondWindowTest, QuittingClosesBothWindows)
{
    start();
    openTwice();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->views().empty());
    EXPECT_EQ(engine.getNumSessions(), 0);
}

} // namespace
