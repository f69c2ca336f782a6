/*
 * Runs the program in a world of its own for each test, and reads and drives its windows through
 * the accessibility tree and the X session. SetUp builds the world and its two clients,
 * startProgram starts a run and waits for the main window, and everything else works on that run.
 * Windows are looked up afresh on each call and not kept, so the lookups can be polled while
 * windows come and go; what is not there comes back as an empty optional, list or image. Actions
 * return without waiting for their effect unless they are built on waitUntil, which gives up after
 * a deadline.
 */
#include "ProgramTest.h"

#include "Pictures.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <cmath>
#include <filesystem>
#include <iostream>

namespace {

const std::string programName = "Tonaspect Video";
const std::string titleSuffix = " - Tonaspect Video";

// Takes the bare program name or a title that ends in the suffix with something before it.
// "voice.wav - Tonaspect Video" has 27 characters and the suffix 18, so the comparison starts at
// 9. The size test comes first because the subtraction would wrap around for a shorter title.
bool isMainWindowTitle(const std::string& title)
{
    return title == programName
        || (title.size() > titleSuffix.size() && title.compare(title.size() - titleSuffix.size(), titleSuffix.size(), titleSuffix) == 0);
}

bool isMessageBox(const Accessible& window)
{
    return window.role() == ATSPI_ROLE_ALERT;
}

} // namespace

std::string ProgramTest::MessageBox::buttonList() const
{
    std::string list;
    for (const std::string& name : buttonNames)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// buttons and buttonNames run in parallel: messageBoxes() appends to both together, so an index
// found in one holds for the other. Of two buttons with the same name the first is given.
std::optional<Accessible> ProgramTest::MessageBox::button(const std::string& name) const
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttonNames[i] == name)
            return buttons[i];
    }
    return std::nullopt;
}

// The world comes first because the screen session opens the display that the world names. No
// program runs yet; each test starts its own.
void ProgramTest::SetUp()
{
    m_world = std::make_unique<TestWorld>(worldOptions());
    m_client = std::make_unique<AccessibilityClient>();
    m_screen = std::make_unique<XSession>(m_world->display());
}

// The windows are described before anything is reset, since that needs both the program and the
// client. The pointers are tested because a SetUp that broke off leaves some of them null. The
// resets then run against the order of creation, so that the program is let go while its display
// and world still exist.
void ProgramTest::TearDown()
{
    if (HasFailure() && m_world) {
        if (m_program && m_client && m_program->running())
            std::cout << "Windows of the program at the end:\n" << describeWindows();
        m_world->keepFolder();
    }
    m_program.reset();
    m_screen.reset();
    m_client.reset();
    m_world.reset();
}

void ProgramTest::startProgram(const std::vector<std::string>& args)
{
    m_program.reset();
    // Read after the earlier program is let go and before the next one starts: runLog() takes this
    // text as the part that belongs to earlier runs.
    m_logBefore = m_world->readLog();
    // The counter gives each run within a test its own name, program-1, program-2 and so on, so
    // that a restart does not share the name of the run before.
    m_program = m_world->startProgram(args, "program-" + std::to_string(++m_runs));
    // The end of the program also ends the wait, so a crash at the start fails at once and not
    // after 90 seconds. That is why the assertion below asks again whether the program runs.
    const bool shown = waitUntil([&] { return mainWindow().has_value() || !m_program->running(); }, Deadlines::start);
    // Taken after the polling wait, so it can lie a polling step of 100 ms or more after the
    // window really appeared.
    m_shownAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(shown && m_program->running())
        << "the main window did not show: " << m_program->describeEnd() << "\n" << describeWindows();
}

// Without a program the list is empty, so the lookups built on it and describeWindows() also work
// before the first start.
std::vector<Accessible> ProgramTest::windows() const
{
    return m_program ? m_client->windows(m_program->pid()) : std::vector<Accessible> {};
}

std::vector<Accessible> ProgramTest::windowsOf(pid_t pid) const
{
    return m_client->windows(pid);
}

// Menus that exist but are not showing are passed over. The search goes from the back, so with
// several menus showing the last one listed is given.
std::optional<Accessible> ProgramTest::shownPopupMenu() const
{
    if (!m_program)
        return std::nullopt;
    const std::vector<Accessible> menus = m_client->popupMenus(m_program->pid());
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
        if (menu->showing())
            return *menu;
    }
    return std::nullopt;
}

// Searches the lists from the last to the first, as shownPopupMenu() does with menus. A showing
// list without the row does not end the search, and the row itself must be showing too.
std::optional<Accessible> ProgramTest::shownListRow(const std::string& row) const
{
    if (!m_program)
        return std::nullopt;
    const std::vector<Accessible> lists = m_client->shownLists(m_program->pid());
    for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
        if (!list->showing())
            continue;
        const auto item = list->find(
            [&](const Accessible& n) {
                return n.role() == ATSPI_ROLE_LIST_ITEM && n.name() == row && n.showing();
            },
            1);
        if (item)
            return item;
    }
    return std::nullopt;
}

ProgramTest::PoppedMenu ProgramTest::rightClickMenu(QPoint pointer)
{
    screen().rightClick(pointer.x(), pointer.y());
    PoppedMenu popped;
    // A menu can be found before it has its items or its size, so the wait goes on until it has
    // both. Each poll rewrites all three fields, which keeps them from one and the same menu. The
    // result of the wait is not passed on: after a timeout the caller gets what the last poll saw,
    // perhaps no menu.
    waitUntil(
        [&] {
            popped.menu = shownPopupMenu();
            popped.items = popped.menu ? popped.menu->children() : std::vector<Accessible>();
            const auto place = popped.menu ? popped.menu->extents() : std::nullopt;
            popped.place = place ? QRect(place->x, place->y, place->width, place->height) : QRect();
            return !popped.items.empty() && popped.place.width() > 0;
        },
        Deadlines::reaction);
    return popped;
}

// Holds when any corner of the menu lies within 4 pixels of the point in both directions, so a
// menu that opens to the left of the pointer or above it passes as well. QRect::right() is left +
// width - 1: a menu at x 100 with width 50 ends at 149, so a point at x 153 still matches and one
// at 154 does not.
testing::AssertionResult ProgramTest::standsAt(const QRect& menu, QPointF point)
{
    const auto near = [](int a, double b) { return std::abs(a - b) <= 4; };
    if ((near(menu.left(), point.x()) || near(menu.right(), point.x()))
        && (near(menu.top(), point.y()) || near(menu.bottom(), point.y())))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the menu " << Pictures::shape(menu) << ", the pointer at ("
                                       << point.x() << ", " << point.y() << ")";
}

testing::AssertionResult ProgramTest::menuCloses()
{
    if (waitUntil([&] { return !shownPopupMenu(); }, Deadlines::reaction))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the menu stays open";
}

std::optional<Accessible> ProgramTest::mainWindow() const
{
    for (const Accessible& window : windows()) {
        if (window.role() == ATSPI_ROLE_FRAME && isMainWindowTitle(window.name()))
            return window;
    }
    return std::nullopt;
}

std::string ProgramTest::mainWindowTitle() const
{
    const auto window = mainWindow();
    return window ? window->name() : std::string();
}

// Pairs labels by their place on the screen, not by their order in the tree. The keys keep their
// colon: with "Time:" at x 10, "1.5" at 60 and "Size:" at 120, the nearest label right of "Time:"
// is the one at 60, which gives fields["Time:"] = "1.5".
std::map<std::string, std::string> ProgramTest::statusBarFields() const
{
    std::map<std::string, std::string> fields;
    const auto window = mainWindow();
    const auto bar = window
        ? window->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_STATUS_BAR; }, 3)
        : std::nullopt;
    if (!bar)
        return fields;
    const std::vector<Accessible> labels
        = bar->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_LABEL; }, 2);
    // Each caption stands just left of its value.
    for (const Accessible& caption : labels) {
        const std::string text = caption.text();
        const auto at = caption.extents();
        if (text.empty() || text.back() != ':' || !at)
            continue;
        std::optional<Accessible> value;
        int valueX = 0;
        for (const Accessible& other : labels) {
            const auto place = other.extents();
            if (place && place->x > at->x && (!value || place->x < valueX)) {
                value = other;
                valueX = place->x;
            }
        }
        // When the nearest label is empty or is itself a caption, the field has no value of its
        // own and is left out, so that it does not borrow a neighbour's.
        if (value && !value->text().empty() && value->text().back() != ':')
            fields[text] = value->text();
    }
    return fields;
}

std::vector<std::string> ProgramTest::documentTabs() const
{
    std::vector<std::string> names;
    if (const auto window = mainWindow()) {
        for (const Accessible& tab : window->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB; }, 4))
            names.push_back(tab.name());
    }
    return names;
}

bool ProgramTest::waitForTitle(const std::string& title)
{
    return waitUntil([&] { return mainWindowTitle() == title; }, Deadlines::reaction);
}

std::vector<ProgramTest::MessageBox> ProgramTest::messageBoxes() const
{
    std::vector<MessageBox> boxes;
    for (const Accessible& window : windows()) {
        if (!isMessageBox(window))
            continue;
        MessageBox box { window, window.name(), {}, {}, {}, {} };
        for (const Accessible& node : window.findAll([](const Accessible& n) {
                 return n.role() == ATSPI_ROLE_LABEL || n.role() == ATSPI_ROLE_PUSH_BUTTON;
             })) {
            if (node.role() == ATSPI_ROLE_PUSH_BUTTON) {
                box.buttons.push_back(node);
                box.buttonNames.push_back(node.name());
                if (node.has(ATSPI_STATE_IS_DEFAULT))
                    box.defaultButton = box.buttonNames.back();
            } else if (const std::string text = node.text(); !text.empty()) {
                // Labels without text are dropped, because acceptMessageBox() compares the whole
                // list with the one text it expects.
                box.texts.push_back(text);
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}

// Gives a box only when exactly one is open; none and several both come back empty, so a test does
// not act on the wrong one of two. The wait also ends when the program does. Needs a started
// program.
std::optional<ProgramTest::MessageBox> ProgramTest::waitForMessageBox()
{
    std::vector<MessageBox> boxes;
    waitUntil([&] {
        boxes = messageBoxes();
        return !boxes.empty() || !m_program->running();
    }, Deadlines::reaction);
    if (boxes.size() != 1)
        return std::nullopt;
    return boxes.front();
}

bool ProgramTest::waitForNoMessageBox()
{
    return waitUntil([&] { return messageBoxes().empty(); }, Deadlines::reaction);
}

// Title and text are compared before OK is pressed, so an unexpected box is left open and still
// shows in the description at the end. The last wait asks for no box at all: a second box that
// follows the first and stays counts as a failure too.
testing::AssertionResult ProgramTest::acceptMessageBox(const std::string& title, const std::string& text)
{
    const std::optional<MessageBox> box = waitForMessageBox();
    if (!box)
        return testing::AssertionFailure() << "not one box but:\n" << describeWindows() << "log:\n" << runLog();
    if (box->title != title || box->texts != std::vector<std::string> { text })
        return testing::AssertionFailure()
            << "the box \"" << box->title << "\" says " << testing::PrintToString(box->texts) << ", not \"" << title
            << "\": \"" << text << "\"";
    const std::optional<Accessible> ok = box->button("OK");
    if (!ok || !ok->doAction())
        return testing::AssertionFailure() << "no OK among " << box->buttonList();
    if (!waitForNoMessageBox())
        return testing::AssertionFailure() << "the box stays:\n" << describeWindows();
    return testing::AssertionSuccess();
}

// Finds the item in the tree without opening the menu, by its exact name, including an ellipsis as
// in "Open Local File…". Only the first top-level menu of that name is searched. Whether the item
// is enabled plays no part.
std::optional<Accessible> ProgramTest::menuItem(const std::string& menu, const std::string& item) const
{
    const auto window = mainWindow();
    if (!window)
        return std::nullopt;
    const auto bar = window->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_MENU_BAR; }, 3);
    if (!bar)
        return std::nullopt;
    for (const Accessible& top : bar->children()) {
        if (top.name() != menu)
            continue;
        return top.find([&](const Accessible& n) {
            return n.name() == item && n.role() != ATSPI_ROLE_MENU_BAR;
        }, 4);
    }
    return std::nullopt;
}

bool ProgramTest::choose(const std::string& menu, const std::string& item)
{
    const auto found = menuItem(menu, item);
    return found && found->doAction();
}

// An item that is not found satisfies neither answer, so waiting for a disabled item does not
// succeed just because the menu is missing.
bool ProgramTest::waitForEnabled(const std::string& menu, const std::string& item, bool enabled)
{
    return waitUntil([&] {
        const auto found = menuItem(menu, item);
        return found && found->has(ATSPI_STATE_ENABLED) == enabled;
    }, Deadlines::reaction);
}

void ProgramTest::pressKeysInMainWindow(const std::string& chord)
{
    focusMainWindow();
    // A failed ASSERT leaves only focusMainWindow(), not this method. Without the test the keys
    // would go to whichever window has the focus. An earlier fatal failure in the same test holds
    // the keys back as well.
    if (!HasFatalFailure())
        m_screen->pressKeys(chord);
}

// Goes in two steps: the X session gives the focus, then the accessibility tree must report the
// window as active, which shows that the program itself has taken notice. The title is read once
// and used for the whole first wait, so it should have settled before the call.
void ProgramTest::focusMainWindow()
{
    const std::string title = mainWindowTitle();
    ASSERT_TRUE(waitUntil([&] { return m_screen->focusWindow(m_program->pid(), title); }, Deadlines::reaction))
        << "no window titled \"" << title << "\" to give the focus to";
    ASSERT_TRUE(waitUntil([&] {
        const auto window = mainWindow();
        return window && window->has(ATSPI_STATE_ACTIVE);
    }, Deadlines::reaction)) << "the main window did not become active";
}

bool ProgramTest::waitForExit()
{
    return m_program->waitForExit(Deadlines::exit);
}

std::string ProgramTest::runLog() const
{
    // A run appends to the log of the run before, or starts it afresh; the log is this run's
    // alone once it no longer begins with what was there before.
    const std::string log = m_world->readLog();
    // With "a" logged before, "ab" gives "b", while a fresh log "c" is returned whole. A log
    // shorter than the earlier text compares as different, so substr below does not start past the
    // end.
    if (log.compare(0, m_logBefore.size(), m_logBefore) != 0)
        return log;
    return log.substr(m_logBefore.size());
}

bool ProgramTest::waitForLog(const std::string& text)
{
    return waitUntil([&] { return runLog().find(text) != std::string::npos; }, Deadlines::reaction);
}

// Takes screen coordinates, as extents() gives them. The picture is also saved as name.png in the
// world's folder, which TearDown keeps after a failure; a later grab under the same name replaces
// it, so polling leaves the last picture.
QImage ProgramTest::grab(const Accessible::Rect& area, const std::string& name)
{
    const QImage image = m_screen->grab(QRect(area.x, area.y, area.width, area.height));
    image.save(QString::fromStdString((m_world->folder() / (name + ".png")).string()));
    return image;
}

QImage ProgramTest::grabMainWindow(const std::string& name)
{
    const auto window = mainWindow();
    const auto extents = window ? window->extents() : std::nullopt;
    return extents ? grab(*extents, name) : QImage();
}

// The dock has the role of a frame like the main window, so it is told from other frames inside
// that window by a name that does not contain the document's name.
std::optional<Accessible> ProgramTest::vowelChartDock(const std::string& documentName) const
{
    const auto window = mainWindow();
    const auto isDock = [&](const Accessible& n) {
        return n.role() == ATSPI_ROLE_FRAME && n.showing()
            && n.name().find(documentName) == std::string::npos;
    };
    return window ? window->find(isDock, 1) : std::nullopt;
}

// Picks the filler with the largest area, 400 x 300 over 400 x 30 for example. Fillers with a
// combo box inside are left out, because a container around both chart and controls would
// otherwise win by its size.
std::optional<Accessible::Rect> ProgramTest::vowelChartArea(const Accessible& dock)
{
    const auto isCombo = [](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX; };
    std::optional<Accessible::Rect> largest;
    for (const Accessible& filler :
        dock.findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_FILLER; }, 4)) {
        const auto extents = filler.extents();
        if (extents && !filler.find(isCombo, 3)
            && (!largest || extents->width * extents->height > largest->width * largest->height))
            largest = extents;
    }
    return largest;
}

std::string ProgramTest::describeWindows() const
{
    std::string text;
    for (const Accessible& window : windows())
        text += window.describe(3);
    return text.empty() ? "(no windows)\n" : text;
}

std::vector<std::string> ProgramTest::comboRows(const Accessible& combo)
{
    std::vector<std::string> rows;
    for (const Accessible& row :
        combo.findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_LIST_ITEM; }, 3))
        rows.push_back(row.name());
    return rows;
}

std::optional<Accessible> ProgramTest::window(const std::string& title) const
{
    for (const Accessible& candidate : windows()) {
        if (candidate.name() == title)
            return candidate;
    }
    return std::nullopt;
}

std::optional<Accessible> ProgramTest::button(const std::string& windowTitle, const std::string& name) const
{
    const std::optional<Accessible> shown = window(windowTitle);
    if (!shown)
        return std::nullopt;
    return shown->find([&](const Accessible& node) { return node.role() == ATSPI_ROLE_PUSH_BUTTON && node.name() == name; });
}

testing::AssertionResult ProgramTest::pressButton(const std::string& windowTitle, const std::string& name)
{
    std::optional<Accessible> found;
    // The assignment inside the condition keeps the button of the last poll for the press below.
    // The wait is for the button to exist, not for it to be enabled.
    if (!waitUntil([&] { return (found = button(windowTitle, name)).has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "no button \"" << name << "\" in \"" << windowTitle << "\"; "
                                           << describeWindows();
    if (!found->doAction())
        return testing::AssertionFailure() << "\"" << name << "\" does not press";
    return testing::AssertionSuccess();
}

// Returns once Open is pressed, not once the file is loaded; a caller can follow it with
// waitForTitle(). The field is picked by its name as well as its role, so another editable text in
// the dialog is not filled by mistake.
testing::AssertionResult ProgramTest::openThroughTheDialog(const std::string& path)
{
    if (!choose("File", "Open Local File…"))
        return testing::AssertionFailure() << "no File > Open Local File…:\n" << describeWindows();
    std::optional<Accessible> dialog;
    if (!waitUntil([&] { return (dialog = window("Open Audio or Video File")).has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "no Open dialog:\n" << describeWindows();
    const auto field = dialog->find([](const Accessible& n) {
        return n.role() == ATSPI_ROLE_TEXT && n.has(ATSPI_STATE_EDITABLE) && n.name() == "File name:";
    });
    if (!field || !field->setText(path))
        return testing::AssertionFailure() << "no file name field:\n" << dialog->describe(8);
    const auto open = dialog->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Open"; });
    if (!open || !open->doAction())
        return testing::AssertionFailure() << "no Open button:\n" << dialog->describe(8);
    return testing::AssertionSuccess();
}

// Writes one channel at 48000 Hz in 16 bits, so the samples must be made for that rate: 4 * 48000
// of them last four seconds. The path returned can be handed to startProgram().
std::string ProgramTest::writeRecording(const std::string& name, const std::vector<float>& samples) const
{
    const std::string path = (m_world->folder() / name).string();
    TestSupport::writeWav(path, samples, 1, 48000, TestSupport::SampleFormat::Pcm16);
    return path;
}

// The elements go into the root element as they are, so they must be well-formed XML. The folder
// is created first, which lets a test write settings before any run has made it.
void ProgramTest::writeUserSettings(const std::string& elements)
{
    std::filesystem::create_directories(m_world->dataFolder());
    TestSupport::writeFile(m_world->dataFolder() / "UserSettings.tsy",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TonalrixSurveyor releaseVersion=\"7\" "
        "build=\"10487\">\n"
            + elements + "</TonalrixSurveyor>\n");
}

std::optional<Accessible::Rect> ProgramTest::viewsExtents() const
{
    // The main window's central widget holds the views above the document tabs; with the panes
    // side by side, a row that holds their two tab bars follows the views.
    const auto window = mainWindow();
    const auto isFiller = [](const Accessible& node) { return node.role() == ATSPI_ROLE_FILLER; };
    const auto isTabs = [](const Accessible& node) { return node.role() == ATSPI_ROLE_PAGE_TAB_LIST; };
    const auto central = window ? window->find(isFiller, 1) : std::nullopt;
    std::optional<Accessible> views;
    if (central) {
        for (const Accessible& child : central->children()) {
            // A row with a tab list directly inside is the one with the tab bars and is skipped;
            // of the remaining showing fillers the last one counts.
            if (isFiller(child) && child.showing() && !child.find(isTabs, 1))
                views = child;
        }
    }
    return views ? views->extents() : std::nullopt;
}

std::optional<Accessible::Rect> ProgramTest::viewsArea() const
{
    // The spectrogram, the time ruler and the waveform fill the right of the views' area, beside
    // the staff, the piano and the scale.
    const auto extents = viewsExtents();
    if (!extents)
        return std::nullopt;
    // Cuts off the left quarter and keeps the right edge in place: an area at x 10 with width 1200
    // becomes x 310 with width 900.
    const int left = extents->width / 4;
    return Accessible::Rect { extents->x + left, extents->y, extents->width - left, extents->height };
}

QImage ProgramTest::grabViews(const std::string& name)
{
    const auto area = viewsArea();
    return area ? grab(*area, name) : QImage();
}

// Waits until three seconds of samples have come in, 144000 at 48000 Hz, so that the recording is
// under way before the caller plays anything. The checks are EXPECTs: on failure the test goes on
// and the caller still gets the recorder, which it owns.
std::unique_ptr<TestSupport::MonitorRecorder> ProgramTest::recordSink(int sampleRate)
{
    auto recorder = std::make_unique<TestSupport::MonitorRecorder>(
        TestWorld::sinkName() + ".monitor", sampleRate, m_world->pulseServer());
    EXPECT_TRUE(recorder->ok());
    EXPECT_TRUE(waitUntil([&] { return recorder->sampleCount() >= 3 * static_cast<size_t>(sampleRate); },
        Deadlines::reaction))
        << "the monitor of the sink records nothing";
    return recorder;
}
