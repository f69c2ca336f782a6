/*
 * Injects input into an X server over one connection and reads back windows, pixels and the cursor
 * name. Pointer gestures are built from moveTo, press and release, and every drag variant ends up
 * in pressAndMoveHolding. Each input method ends with XSync, so the server has taken its events on
 * return, though the program under test may not have handled them yet. The window methods look up
 * a window by process id and title under an ErrorTrap, because that window can vanish between two
 * requests.
 */
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Turns a key name as the tests write it into a keysym: the alias table first, then lower case for
// a single character, and anything else unchanged. "Ctrl" becomes "Control_L", "S" becomes "s" and
// "F6" stays as it is. An upper-case letter therefore does not imply Shift; the chord has to name
// it. Throws when Xlib does not know the result.
KeySym keySym(const std::string& name)
{
    static const std::map<std::string, std::string> names {
        { "Ctrl", "Control_L" }, { "Shift", "Shift_L" }, { "Alt", "Alt_L" }, { "Meta", "Super_L" },
        { "Del", "Delete" }, { "Esc", "Escape" }, { "Space", "space" }, { "Enter", "Return" },
        { "Backspace", "BackSpace" },
    };
    const auto alias = names.find(name);
    std::string x11 = alias != names.end() ? alias->second : name;
    if (x11.size() == 1)
        x11 = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(x11[0]))));
    const KeySym sym = XStringToKeysym(x11.c_str());
    if (sym == NoSymbol)
        throw std::invalid_argument("no key named " + name);
    return sym;
}

// Catches the X errors of the requests made while it stands: a window of the program may go
// between the test's look at it and a request to it (a progress window that closes itself), which
// Xlib would otherwise answer by ending the test process.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display)
        : m_display(display)
    {
        // Errors of requests sent before the trap are delivered here, to the previous handler, and
        // so do not count as failures of this one.
        XSync(display, False);
        s_failed = false;
        m_before = XSetErrorHandler(&ErrorTrap::handle);
    }
    // Xlib reports errors asynchronously, so the sync comes before the old handler is put back; an
    // error still on its way would otherwise reach that handler.
    ~ErrorTrap()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_before);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether a request made so far failed.
    bool failed() const
    {
        XSync(m_display, False);
        return s_failed;
    }

private:
    // Xlib ignores the return value; returning at all is what keeps the process alive.
    static int handle(Display*, XErrorEvent*)
    {
        s_failed = true;
        return 0;
    }

    // Static because Xlib passes the handler no pointer of the caller's. All traps share the flag
    // and each constructor clears it, so a trap set up inside another would wipe the outer one's
    // result.
    static inline bool s_failed = false;
    Display* m_display;
    XErrorHandler m_before = nullptr;
};

// A property of a window as text, or empty.
std::string textProperty(Display* display, Window window, Atom property)
{
    // The bytes are copied as the property holds them, without conversion, so comparing with a
    // title is a comparison of bytes.
    XTextProperty value {};
    if (!XGetTextProperty(display, window, &value, property) || !value.value)
        return {};
    std::string text(reinterpret_cast<char*>(value.value), value.nitems);
    XFree(value.value);
    return text;
}

// Reads a property holding exactly one 32-bit CARDINAL. A missing property, another type or
// another count gives -1, which matches no real process id.
long cardinalProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long result = -1;
    // Xlib hands out format 32 items as longs, also where a long has 64 bits, hence the cast to
    // long below.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        result = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return result;
}

} // namespace

XSession::XSession(const std::string& display)
    : m_display(XOpenDisplay(display.c_str()))
{
    if (!m_display)
        throw std::runtime_error("cannot open display " + display);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST");
    if (!XFixesQueryExtension(m_display, &event, &error))
        throw std::runtime_error("the X server has no XFIXES");
}

XSession::~XSession()
{
    XCloseDisplay(m_display);
}

// Keys go down in the order written and come up in reverse: "Ctrl+S" sends Control down, s down, s
// up, Control up. All names are resolved before the first event, so an unknown one throws without
// leaving a key held.
void XSession::pressKeys(const std::string& chord)
{
    std::vector<KeyCode> codes;
    std::stringstream parts(chord);
    std::string part;
    // "Ctrl++" would name the plus key; no test needs it.
    while (std::getline(parts, part, '+')) {
        const KeyCode code = XKeysymToKeycode(m_display, keySym(part));
        if (code == 0)
            throw std::invalid_argument("no key code for " + part);
        codes.push_back(code);
    }
    for (KeyCode code : codes)
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(m_display, *code, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::moveTo(int x, int y)
{
    // Screen -1 means the screen the pointer is on already.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XSync(m_display, False);
}

void XSession::click(int x, int y)
{
    moveTo(x, y);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::rightClick(int x, int y)
{
    moveTo(x, y);
    XTestFakeButtonEvent(m_display, 3, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 3, False, CurrentTime);
    XSync(m_display, False);
}

std::string XSession::pointerName()
{
    XFixesCursorImage* image = XFixesGetCursorImage(m_display);
    if (!image)
        return {};
    // Copied before the image is freed, since the name belongs to it.
    std::string name = image->name ? image->name : "";
    XFree(image);
    return name;
}

void XSession::wheel(int x, int y, int notches)
{
    moveTo(x, y);
    // X reports the wheel as buttons 4 (up) and 5 (down).
    const unsigned button = notches > 0 ? 4 : 5;
    // Each notch is one press and release, so -3 clicks button 5 three times. With 0 notches only
    // the pointer moves.
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    }
    XSync(m_display, False);
}

void XSession::wheelWith(const std::string& modifier, int x, int y, int notches)
{
    const KeyCode code = XKeysymToKeycode(m_display, keySym(modifier));
    if (code == 0)
        throw std::invalid_argument("no key code for " + modifier);
    // The key is down before wheel moves the pointer, so the motion happens with the modifier held
    // too; clickWith moves first and presses the key afterwards.
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    wheel(x, y, notches);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::clickWith(const std::string& modifier, int x, int y)
{
    const KeyCode code = XKeysymToKeycode(m_display, keySym(modifier));
    if (code == 0)
        throw std::invalid_argument("no key code for " + modifier);
    moveTo(x, y);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::press(int x, int y)
{
    moveTo(x, y);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
}

void XSession::release()
{
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::drag(int fromX, int fromY, int toX, int toY)
{
    // The empty modifier becomes key code 0, which stands for no key throughout the drag methods.
    dragHolding({}, fromX, fromY, toX, toY);
}

void XSession::pressAndMove(int fromX, int fromY, int toX, int toY)
{
    pressAndMoveHolding(0, fromX, fromY, toX, toY);
}

void XSession::dragHolding(const std::string& modifier, int fromX, int fromY, int toX, int toY)
{
    // Resolved before the button goes down, so a bad name throws with nothing held.
    const KeyCode code = modifier.empty() ? 0 : XKeysymToKeycode(m_display, keySym(modifier));
    if (!modifier.empty() && code == 0)
        throw std::invalid_argument("no key code for " + modifier);
    pressAndMoveHolding(code, fromX, fromY, toX, toY);
    // The pointer rests at the target for one more step's time before the button comes up. The
    // modifier is let go only after that, so the program sees it held at the drop.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release();
    if (code != 0) {
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XSync(m_display, False);
    }
}

void XSession::dragWith(const std::string& modifier, int fromX, int fromY, int toX, int toY)
{
    const KeyCode code = XKeysymToKeycode(m_display, keySym(modifier));
    if (code == 0)
        throw std::invalid_argument("no key code for " + modifier);
    // The pointer gets to the start before the key goes down; the move that press makes again
    // inside drag goes to the same point.
    moveTo(fromX, fromY);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XSync(m_display, False);
    drag(fromX, fromY, toX, toY);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void XSession::pressAndMoveHolding(unsigned code, int fromX, int fromY, int toX, int toY)
{
    press(fromX, fromY);
    // At a hand's pace, so that the program sees the button held while the pointer moves.
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Multiplying before dividing keeps rounding from adding up, and the last step lands
        // exactly on the target: from 100 to 205 the first step gives 110 and the tenth 205.
        moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        // Only after the first step, so that the press itself and the first movement happen
        // without the modifier. The caller has to release both the button and this key.
        if (i == 1 && code != 0) {
            XTestFakeKeyEvent(m_display, code, True, CurrentTime);
            XSync(m_display, False);
        }
    }
}

// Returns the topmost viewable match, or 0. Only direct children of the root are examined, and the
// properties are read from those windows themselves. Callers hold an ErrorTrap meanwhile, since a
// child may be destroyed after XQueryTree has listed it.
unsigned long XSession::findWindow(pid_t pid, const std::string& title)
{
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    const Atom nameAtom = XInternAtom(m_display, "_NET_WM_NAME", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    // The last child is the topmost window.
    for (unsigned i = count; i-- > 0 && !found;) {
        XWindowAttributes attributes {};
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (cardinalProperty(m_display, children[i], pidAtom) != pid)
            continue;
        if (title.empty() || textProperty(m_display, children[i], nameAtom) == title)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

bool XSession::focusWindow(pid_t pid, const std::string& title)
{
    // Stands before the search so that it covers the lookups as well as the raise and focus
    // requests.
    const ErrorTrap trap(m_display);
    const Window window = findWindow(pid, title);
    if (!window)
        return false;
    XRaiseWindow(m_display, window);
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    // The requests above return before the server has handled them; failed() syncs first, so an
    // error such as focusing a window that was just unmapped is counted.
    return !trap.failed();
}

std::vector<std::string> XSession::windowTitles(pid_t pid)
{
    const ErrorTrap trap(m_display);
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    const Atom nameAtom = XInternAtom(m_display, "_NET_WM_NAME", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<std::string> titles;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return titles;
    // From the last child down, which gives the topmost first. A window without a title still adds
    // an empty string.
    for (unsigned i = count; i-- > 0;) {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable
            && cardinalProperty(m_display, children[i], pidAtom) == pid)
            titles.push_back(textProperty(m_display, children[i], nameAtom));
    }
    if (children)
        XFree(children);
    return titles;
}

bool XSession::closeWindow(pid_t pid, const std::string& title)
{
    const ErrorTrap trap(m_display);
    const Window window = findWindow(pid, title);
    if (!window)
        return false;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. True as the result means the request went through, not that the window has closed;
    // the program may still ask or refuse.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    return !trap.failed();
}

QImage XSession::grab(const QRect& area)
{
    const Window root = DefaultRootWindow(m_display);
    XWindowAttributes attributes {};
    XGetWindowAttributes(m_display, root, &attributes);
    const QRect screen(0, 0, attributes.width, attributes.height);
    // A null area, the default, means the whole screen. Clipping matters because XGetImage fails
    // for a rectangle reaching outside: on a screen 1920 wide, an area at x 1900 with width 100
    // yields an image 20 wide.
    const QRect rect = area.isNull() ? screen : area.intersected(screen);
    if (rect.isEmpty())
        return {};
    XImage* image = XGetImage(m_display, root, rect.x(), rect.y(), static_cast<unsigned>(rect.width()),
        static_cast<unsigned>(rect.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage result(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x)
            result.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
    }
    XDestroyImage(image);
    return result;
}
