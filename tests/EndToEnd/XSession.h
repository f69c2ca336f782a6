#pragma once

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

#include <sys/types.h>

typedef struct _XDisplay Display;

// The test's hands and eyes on its X server: keys and pointer through XTest, the keyboard focus,
// grabs of the screen and the pointer's shape (XFixes).
class XSession {
public:
    explicit XSession(const std::string& display);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Presses and releases a chord such as "Ctrl+S", "Shift+F6", "F10", "Del", "Return".
    void pressKeys(const std::string& chord);
    void click(int x, int y);
    void rightClick(int x, int y);
    // A click with a modifier key held, such as "Ctrl".
    void clickWith(const std::string& modifier, int x, int y);
    void moveTo(int x, int y);
    // Turns the wheel at the point by the notches: up (away from the user) when positive.
    void wheel(int x, int y, int notches);
    // The same with a modifier key such as "Ctrl" held while the wheel turns.
    void wheelWith(const std::string& modifier, int x, int y, int notches);
    // The left button goes down at the point, and up again at release.
    void press(int x, int y);
    void release();
    // Holds the left button down from one point to the other, moving in steps.
    void drag(int fromX, int fromY, int toX, int toY);
    // The same drag with a modifier key such as "Ctrl" held from its first step on, after the
    // press, until the button is released.
    void dragHolding(const std::string& modifier, int fromX, int fromY, int toX, int toY);
    // A drag with a modifier key held from before the press until after the release.
    void dragWith(const std::string& modifier, int fromX, int fromY, int toX, int toY);
    // The first half of a drag: the button goes down at the one point and stays down while the
    // pointer moves in steps to the other; release() ends it.
    void pressAndMove(int fromX, int fromY, int toX, int toY);
    // Gives the keyboard focus to the mapped top-level window of the process whose title is the
    // given one (any of its windows when the title is empty); false when there is none, also when
    // it goes meanwhile.
    bool focusWindow(pid_t pid, const std::string& title = {});
    // The titles of the process's mapped top-level windows, the topmost first.
    std::vector<std::string> windowTitles(pid_t pid);
    // Asks the window to close, as a window manager does (WM_DELETE_WINDOW); false when there is
    // no such window, also when it goes meanwhile.
    bool closeWindow(pid_t pid, const std::string& title);

    QImage grab(const QRect& area = {});
    // The name of the cursor the pointer shows now, as the cursor theme names the shape that the
    // window under it asked for ("left_ptr", "col-resize", ...); empty for a cursor without a name.
    std::string pointerName();

private:
    unsigned long findWindow(pid_t pid, const std::string& title);
    // The press and the steps of a drag, the key of the code (0: none) going down after the first.
    void pressAndMoveHolding(unsigned code, int fromX, int fromY, int toX, int toY);

    Display* m_display = nullptr;
};
