#pragma once

#include "AccessibilityClient.h"
#include "Pictures.h"
#include "Polling.h"
#include "ChildProcess.h"
#include "TestWorld.h"
#include "XSession.h"

#include "TestSupport/MonitorRecorder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The fixture of the suite: a world of its own (TestWorld) with the program started in it, and
// the roads its users take: the main window, its menus, message boxes, keys and screen grabs. A
// failing test keeps its folder (logs, the program's output, grabs) and prints where it is.
class ProgramTest : public testing::Test {
protected:
    // A message box as it was when read: its texts stay readable after it has closed.
    struct MessageBox {
        Accessible window;
        std::string title;
        std::vector<std::string> texts; // the labels, in tree order
        std::vector<std::string> buttonNames; // in tree order
        std::string defaultButton;
        std::vector<Accessible> buttons;
        std::string buttonList() const;
        std::optional<Accessible> button(const std::string& name) const;
    };

    void SetUp() override;
    void TearDown() override;
    // What the test's world gives the program; a fixture that needs other sound overrides it.
    virtual TestWorld::Options worldOptions() const { return {}; }

    TestWorld& world() { return *m_world; }
    ChildProcess& program() { return *m_program; }
    XSession& screen() { return *m_screen; }

    // Starts the program (ending a former run by SIGKILL first) and waits for its main window.
    void startProgram(const std::vector<std::string>& args = {});
    // When the last start's main window was first seen on the screen.
    std::chrono::steady_clock::time_point mainWindowShownAt() const { return m_shownAt; }
    // The program's shown top-level window that is its main window, a frame named
    // "Tonaspect Video" or "<document> - Tonaspect Video".
    std::optional<Accessible> mainWindow() const;
    std::string mainWindowTitle() const;
    // The main window's status bar values by their captions ("Frequency:", "Note:", ...); a field
    // that shows nothing has no entry.
    std::map<std::string, std::string> statusBarFields() const;
    // The names on the tabs of the open documents.
    std::vector<std::string> documentTabs() const;
    bool waitForTitle(const std::string& title);
    // The program's top-level windows on the screen, and its message boxes among them.
    std::vector<Accessible> windows() const;
    // The top-level windows on the screen of another process of the program, such as the one a
    // crash starts.
    std::vector<Accessible> windowsOf(pid_t pid) const;
    // The program's popup menu (a context menu) that shows now, the one shown last when several do.
    std::optional<Accessible> shownPopupMenu() const;
    // A popup menu as it showed: its items and where it stood, in logical pixels.
    struct PoppedMenu {
        std::optional<Accessible> menu;
        std::vector<Accessible> items;
        QRect place;
    };
    // Right-clicks the screen point and waits for the popup menu that shows (no items when none
    // does before the deadline).
    PoppedMenu rightClickMenu(QPoint pointer);
    // Whether the menu stands with a corner within 4 pixels of the point (both in logical pixels):
    // a menu opens below the pointer or, without room there, above it.
    static testing::AssertionResult standsAt(const QRect& menu, QPointF point);
    // Waits until no popup menu shows.
    testing::AssertionResult menuCloses();
    // The row of that name in a list that shows now, the open list of a drop-down among them (the
    // list shown last when several hold such a row).
    std::optional<Accessible> shownListRow(const std::string& row) const;
    std::optional<Accessible> window(const std::string& title) const;
    // The names of a combo box's rows, in order.
    static std::vector<std::string> comboRows(const Accessible& combo);
    // The push button with that text in the program's window of that title.
    std::optional<Accessible> button(const std::string& windowTitle, const std::string& name) const;
    // Presses that button through its accessible action once it shows.
    testing::AssertionResult pressButton(const std::string& windowTitle, const std::string& name);
    std::vector<MessageBox> messageBoxes() const;
    // Waits until exactly one message box shows and returns it.
    std::optional<MessageBox> waitForMessageBox();
    // Waits until no message box shows.
    bool waitForNoMessageBox();
    // Waits for the one message box: it has the title and the one text, and goes with OK.
    testing::AssertionResult acceptMessageBox(const std::string& title, const std::string& text);

    // An item of the menu bar's menu (names without "&" and shortcut, as the program shows them).
    std::optional<Accessible> menuItem(const std::string& menu, const std::string& item) const;
    // Triggers the item through its accessible action; false when there is no such item.
    bool choose(const std::string& menu, const std::string& item);
    bool waitForEnabled(const std::string& menu, const std::string& item, bool enabled);

    // File > Open, the path typed into the dialog's file name field, and Open.
    testing::AssertionResult openThroughTheDialog(const std::string& path);

    // Gives the main window the keyboard focus (and presses the chord there).
    void focusMainWindow();
    void pressKeysInMainWindow(const std::string& chord);

    // Waits for the program's end; false (with the reason added to the test's failures by the
    // caller) when it still runs after the deadline.
    bool waitForExit();
    // The log of this run: what the run wrote to the log file.
    std::string runLog() const;
    bool waitForLog(const std::string& text);

    // Writes a mono 48 kHz recording into the test's folder; returns its path.
    std::string writeRecording(const std::string& name, const std::vector<float>& samples) const;
    // Writes the home's "UserSettings.tsy", for the next start, with these elements in its root.
    void writeUserSettings(const std::string& elements);

    // A grab of the main window, saved as "<name>.png" in the test's folder.
    QImage grabMainWindow(const std::string& name);
    // The area of the main window that holds the document's views, the staff view, keyboard and
    // scale included.
    std::optional<Accessible::Rect> viewsExtents() const;
    // The part of it that shows the document's views, in screen pixels, and a grab of it.
    std::optional<Accessible::Rect> viewsArea() const;
    QImage grabViews(const std::string& name);
    // Waits until a grab of the views area is settled (two grabs a moment apart agree) and
    // satisfies the condition (the last grab is saved as "<name>.png").
    template <typename Condition>
    bool waitUntilViews(const std::string& name, Condition&& condition);
    // The settled grab of the views area for which the condition holds (saved as "<name>.png"); a
    // null image when there is none before the deadline.
    template <typename Condition>
    QImage settledViews(const std::string& name, Condition&& condition);

    // The vowel chart's dock: the main window's shown frame that is not the document's (whose
    // name holds the document's name).
    std::optional<Accessible> vowelChartDock(const std::string& documentName) const;
    // Its chart: the largest area of the dock that holds no profile box.
    static std::optional<Accessible::Rect> vowelChartArea(const Accessible& dock);

    std::string describeWindows() const;

    // Records the world's sink from now on, as mono samples at the rate. The null sink renders
    // ahead while nothing records it closely (up to two seconds): the recording holds three
    // seconds before the test goes on, so that a sound started next reaches the monitor when the
    // sink plays it.
    std::unique_ptr<TestSupport::MonitorRecorder> recordSink(int sampleRate);

private:
    QImage grab(const Accessible::Rect& area, const std::string& name);

    std::unique_ptr<TestWorld> m_world;
    std::unique_ptr<AccessibilityClient> m_client;
    std::unique_ptr<XSession> m_screen;
    std::unique_ptr<ChildProcess> m_program;
    int m_runs = 0;
    std::chrono::steady_clock::time_point m_shownAt;
    std::string m_logBefore; // the log as it was when this run started
};

template <typename Condition>
bool ProgramTest::waitUntilViews(const std::string& name, Condition&& condition)
{
    return !settledViews(name, std::forward<Condition>(condition)).isNull();
}

template <typename Condition>
QImage ProgramTest::settledViews(const std::string& name, Condition&& condition)
{
    QImage last;
    const bool settled = Pictures::waitForSettled([&] { return grabViews(name); }, condition, last);
    return settled ? last : QImage();
}
