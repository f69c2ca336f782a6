// Full screen as its user meets it: View > Full Screen takes the menu bar, the toolbars, the status
// bar and the document tabs away and gives their room to the views; a window quit in full screen
// is full screen again at the next start, tabs hidden too, and the Full Screen key (Ctrl+Shift+F)
// brings everything back. Read as a screen reader reads the window. With two documents side by
// side the views take the room of both tab bars.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QImage>

#include <ostream>
#include <string>
#include <utility>

namespace {

// What the main window shows, as a screen reader finds it.
struct Shown {
    bool menuBar = false;
    bool toolbars = false;
    bool tabs = false;
    // The rows of the window below the views: the tab bar and the status bar take them.
    int belowViews = -1;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << "menu bar " << (shown.menuBar ? "shown" : "hidden") << ", toolbars "
               << (shown.toolbars ? "shown" : "hidden") << ", tabs " << (shown.tabs ? "shown" : "hidden")
               << ", " << shown.belowViews << " rows below the views";
}

class FullScreen : public RemoteProgramTest {
protected:
    void startWithTone()
    {
        if (m_tone.empty())
            m_tone = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, 2 * 48000, 0.1));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ m_tone }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
    }

    Shown shown() const
    {
        Shown shown;
        const auto window = mainWindow();
        if (!window)
            return shown;
        const auto showingWith = [&](AtspiRole role) {
            return window->find([role](const Accessible& n) { return n.role() == role && n.showing(); }, 4)
                .has_value();
        };
        shown.menuBar = showingWith(ATSPI_ROLE_MENU_BAR);
        shown.toolbars = showingWith(ATSPI_ROLE_TOOL_BAR);
        shown.tabs = showingWith(ATSPI_ROLE_PAGE_TAB);
        const auto frame = window->extents();
        const auto views = viewsExtents();
        if (frame && views)
            shown.belowViews = frame->y + frame->height - (views->y + views->height);
        return shown;
    }

    // Waits until the window shows its full-screen form (or, with on false, its usual one).
    testing::AssertionResult showsFullScreen(bool on)
    {
        Shown now;
        const bool reached = waitUntil(
            [&] {
                now = shown();
                // The tab bar alone is more than ten rows high.
                const bool roomGiven
                    = now.belowViews >= 0 && (on ? now.belowViews < 10 : now.belowViews > 10);
                return now.menuBar != on && now.toolbars != on && now.tabs != on && roomGiven;
            },
            Deadlines::reaction);
        if (reached)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the window shows " << now << "\n" << describeWindows();
    }

private:
    std::string m_tone;
};

TEST_F(FullScreen, HidesTheTabsAndComesBackInFullScreenAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(startWithTone());
    ASSERT_TRUE(showsFullScreen(false));

    ASSERT_TRUE(choose("View", "Full Screen")) << describeWindows();
    EXPECT_TRUE(showsFullScreen(true));

    // Quit with the window's close, the menu bar being gone.
    ASSERT_TRUE(screen().closeWindow(program().pid(), mainWindowTitle())) << describeWindows();
    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();

    ASSERT_NO_FATAL_FAILURE(startWithTone());
    EXPECT_TRUE(showsFullScreen(true)) << "the next start is not in full screen";

    pressKeysInMainWindow("Ctrl+Shift+F");
    EXPECT_TRUE(showsFullScreen(false)) << "the Full Screen key does not leave full screen";
}

// Two documents side by side: in full screen their views go down to the window's bottom, where
// each pane's lowest time ruler shows its labels; no row is left empty for the hidden tabs.
TEST_F(FullScreen, TwoDocumentsSideBySideReachTheWindowsBottom)
{
    ASSERT_NO_FATAL_FAILURE(
        startWithDocuments({ writeRecording("low.wav", TestSupport::sine(220.0, 48000, 2 * 48000, 0.1)),
            writeRecording("high.wav", TestSupport::sine(440.0, 48000, 2 * 48000, 0.1)) }));
    ASSERT_TRUE(choose("Window", "Tile Side by Side")) << describeWindows();
    // Each pane shows its tab bar under it.
    const auto isShownTabBar
        = [](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB_LIST && n.showing(); };
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto window = mainWindow();
            return window && window->findAll(isShownTabBar, 4).size() == 2;
        },
        Deadlines::reaction))
        << describeWindows();
    ASSERT_TRUE(choose("View", "Full Screen")) << describeWindows();
    EXPECT_TRUE(showsFullScreen(true));

    // Each half of the window, off the line between the panes, shows labels in its lowest rows.
    const auto labelledBottom = [](const QImage& window) {
        const int middle = window.width() / 2;
        for (const auto& [from, to] : { std::pair(0, middle - 20), std::pair(middle + 20, window.width()) }) {
            int lit = 0;
            for (int y = window.height() - 24; y < window.height(); ++y)
                for (int x = from; x < to; ++x)
                    lit += Pictures::bright(window.pixel(x, y)) ? 1 : 0;
            if (lit < 20)
                return false;
        }
        return true;
    };
    QImage last;
    EXPECT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("full-screen"); }, labelledBottom, last))
        << "the bottom rows of a pane are empty (see full-screen.png)";
}

} // namespace
