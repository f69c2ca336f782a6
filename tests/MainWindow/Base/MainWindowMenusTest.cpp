/*
 * Checks the menus of a RecordingMainWindow: item order, titles, header labels, registration,
 * deletion, rebuilding and how a header is drawn. The fixture initializes a window and maps its
 * actions back to command identifiers, so that items() can turn a menu into a list of numbers to
 * compare with a table. Google Test builds a new fixture for each test, so one test may delete or
 * rebuild menus without affecting another. Menus are widgets, so a QApplication has to exist
 * before a window is built.
 */
#include "Base/RecordingMainWindow.h"

#include "Profiles/ActionID.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidgetAction>

#include <map>
#include <vector>

namespace {

// The markers are negative because command identifiers are looked up from 0 upwards, so a marker
// can't be mistaken for a command.
constexpr int Sep = -1;
constexpr int Recent = -2;
constexpr int WindowList = -3;

class MainWindowMenusTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.initialize();
        // The map is filled after initialize() because the actions don't exist before it. Numbers
        // for which getAction() gives null are gaps and get no entry.
        for (int id = 0; id <= 354; ++id) {
            if (QAction* action = window.getAction(id))
                ids[action] = id;
        }
    }

    // The menu's items as command identifiers, Sep, Recent and WindowList; a
    // header label is left out.
    std::vector<int> items(QMenu* menu)
    {
        std::vector<int> result;
        // The lookup tests count() first because operator[] would insert an unknown action with
        // the value 0, which is itself a valid identifier. An action that matches no branch, such
        // as a submenu entry without a command number, adds nothing to the result.
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                result.push_back(Sep);
            else if (action == window.recentFileMarker)
                result.push_back(Recent);
            else if (action == window.windowListMarker)
                result.push_back(WindowList);
            else if (ids.count(action))
                result.push_back(ids[action]);
        }
        return result;
    }

    RecordingMainWindow window;
    std::map<QAction*, int> ids;
};

using namespace ActionID;

struct MenuCase {
    // An index is stored as -1 - index, so 0 becomes -1 and 9 becomes -10, and the same formula
    // turns -10 back into 9. The sign alone then tells the two kinds of menu apart.
    int number; // numbered menu, or -1 - the index of a menu of the menu bar
    const char* title;
    std::vector<int> items;
};

// An empty item list, as for menu 28, means that items() finds nothing it can name there, not that
// the menu must have no actions.
const MenuCase kMenuCases[] = {
    { -1 - MainWindowBase::FileMenu, "&File",
        { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_VIDEOLINK, ID_FILE_OPEN_PROJECT, ID_FILE_ADD_AUDIO_TRACK,
            ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_SAVEALL, ID_FILE_CLOSE, Sep, ID_FILE_EXPORTAUDIO,
            ID_FILE_EXPORTVIDEO, ID_FILE_SAVESCREENSHOT, ID_FILE_EXPORTANIMATION, ID_FILE_EXPORTDATA, Sep,
            ID_FILE_PROJECT_MEDIA, Sep, Recent, Sep, ID_APP_EXIT } },
    { -1 - MainWindowBase::TracesMenu, "T&races", { ID_TRACES_SETPEAKDISTANCES, ID_TRACES_CUT } },
    { -1 - MainWindowBase::WindowMenu, "&Window",
        { ID_WINDOW_TILEHORIZONTALLY, ID_WINDOW_TILEVERTICALLY, ID_WINDOW_TILING_OFF,
            ID_WINDOW_MOVETABTOOTHERPANE, Sep, ID_WINDOW_NEWWINDOWOFCURRENTFILE, Sep, ID_WINDOW_CLOSE_ALL,
            ID_WINDOW_CLOSEALLBUTACTIVE, Sep, WindowList } },
    { -1 - MainWindowBase::HelpMenu, "&Help",
        { ID_HELP_FINDER, ID_HELP_SHOW_QUICKSTART, ID_HELP_SHOW_WELCOME_DIALOG, ID_HELP_SHOW_GESTURE_OVERLAY,
            Sep, ID_HELP_EDIT_TRANSLATION, ID_HELP_RELOAD_TRANSLATION, Sep, ID_HELP_OPENSAMPLEFILES, Sep,
            ID_HELP_SENDSUPPORTREQUEST, ID_HELP_SUPPORT_WEBSITE, ID_HELP_CHECKFORNEWVERSION, ID_APP_ABOUT } },
    { 5, "", { ID_VERTICALSCALETEXT } },
    { 11, "",
        { ID_NOTESLIDERCONTEXT_SETFREQUENCY, ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
            ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER } },
    { 13, "",
        { ID_RULERS_SYNC_ALL_WINDOWS, ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE,
            ID_VOWELCHARTCONTEXT_RESETVOICE, ID_FREQSCALE_DELETEALLRULERS,
            ID_VOWELCHARTCONTEXT_DELETE_ALL_PATHNODES, Sep, ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX,
            ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS, ID_VOWELCHARTCONTEXT_LOGARITHMIC,
            ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO, ID_VOWELCHARTCONTEXT_RESETZOOM, Sep,
            ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS, ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES, Sep,
            ID_VIEW_HIDE_VOWEL_CHART } },
    { 19, "", { ID_RESTART_MINI_SHORTTERM_EGG_MORPH, Sep, ID_VIEW_HIDE_MINI_SHORTTERM_EGG } },
    { 25, "", { ID_VIEW_HIDE_WAVEFORM_FILMSTRIP } },
    { 26, "", { ID_VIEW_HIDE_TIMELINE_FILMSTRIP } },
    { 28, "Playback Speed", {} },
    { 29, "Copy Special",
        { ID_COPY_RULERS, ID_COPY_FILTERS, ID_COPY_SLIDERS, ID_COPY_ALL_FREQUENCY_ITEMS, Sep, ID_COPY_MARKERS,
            Sep, ID_COPY_ALL_OVERLAY_ITEMS, Sep, ID_COPY_AUDIO_ONLY } },
};

} // namespace

TEST_F(MainWindowMenusTest, MenusHoldTheirItemsInOrder)
{
    for (const MenuCase& c : kMenuCases) {
        QMenu* menu = c.number > 0 ? window.getMenu(c.number)
                                   : window.topMenu(MainWindowBase::TopMenu(-1 - c.number));
        // A null menu has to end the test here, since the next two checks dereference it.
        ASSERT_NE(menu, nullptr) << c.number;
        EXPECT_EQ(items(menu), c.items) << c.number;
        EXPECT_EQ(menu->title(), QString::fromUtf8(c.title)) << c.number;
    }
}

TEST_F(MainWindowMenusTest, MenuBarHoldsTheFirstCommandsInIdentifierOrder)
{
    const QList<QAction*> bar = window.menuBar()->actions();
    // This stops the test on a wrong size, because the loop below indexes the list up to
    // TopMenuCount. The titles array has to have one entry per menu for the same reason.
    ASSERT_EQ(bar.size(), MainWindowBase::TopMenuCount);
    const char* titles[] = { "&File", "&Edit", "&View", "T&races", "F&ilters", "&Markers", "&Notes", "&Tools",
        "&Window", "&Help" };
    std::vector<int> all;
    for (int index = 0; index < MainWindowBase::TopMenuCount; ++index) {
        QMenu* menu = window.topMenu(MainWindowBase::TopMenu(index));
        EXPECT_EQ(bar[index]->menu(), menu);
        EXPECT_EQ(menu->title(), titles[index]);
        // Separators and the two list markers are negative and are dropped, which leaves the
        // commands in the order a user meets them from left to right and top to bottom.
        for (int id : items(menu)) {
            if (id >= 0)
                all.push_back(id);
        }
    }
    // The expected list is ascending and without repeats, so a command that is missing, doubled,
    // or placed in an earlier or later menu than its number calls for makes the comparison fail.
    std::vector<int> expected;
    for (int id = 0; id <= ID_APP_ABOUT; ++id) {
        if (window.getAction(id))
            expected.push_back(id);
    }
    EXPECT_EQ(all, expected);
}

TEST_F(MainWindowMenusTest, OnlyNumberedMenusOneToTwentySevenAreRegistered)
{
    // The 37 entries are the 10 menu bar menus followed by the 27 numbered ones. Number 1 is
    // therefore at index 9 + 1 = 10 and number 27 at index 36, which leaves no entry for menus 28
    // and 29.
    ASSERT_EQ(window.registeredMenus.size(), 37u);
    for (int index = 0; index < MainWindowBase::TopMenuCount; ++index)
        EXPECT_EQ(window.registeredMenus[index], window.topMenu(MainWindowBase::TopMenu(index)));
    for (int number = 1; number <= 27; ++number)
        EXPECT_EQ(window.registeredMenus[9 + number], window.getMenu(number));
}

TEST_F(MainWindowMenusTest, GetMenuAnswersOneToTwentyNine)
{
    for (int number : { 0, -1, 30 })
        EXPECT_EQ(window.getMenu(number), nullptr);
    for (int number = 1; number <= 29; ++number) {
        ASSERT_NE(window.getMenu(number), nullptr);
        EXPECT_EQ(window.getMenu(number)->parent(), &window);
    }
    EXPECT_EQ(window.menuHeader(1)->text(), "Short-Term View<hr>");
    EXPECT_EQ(window.menuHeader(25)->text(), "Video Filmstrip<hr>");
    EXPECT_EQ(window.menuHeader(26)->text(), "Video Filmstrip<hr>");
    for (int number : { 5, 10, 11, 28, 29 })
        EXPECT_EQ(window.menuHeader(number), nullptr) << number;
}

TEST_F(MainWindowMenusTest, HeadersStandFirst)
{
    QMenu* menu = window.getMenu(13);
    // value(0) gives null for an empty list and qobject_cast passes null through, so a menu
    // without entries fails the check below instead of reading out of range.
    auto* header = qobject_cast<QWidgetAction*>(menu->actions().value(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->defaultWidget(), window.menuHeader(13));
    EXPECT_EQ(window.menuHeader(13)->text(), "Vowel Chart<hr>");
}

TEST(MainWindowMenus, WithoutHeaderLabelsMenusStartWithTheirFirstItem)
{
    // The fixture's window has header labels, so this test builds its own window without them.
    RecordingMainWindow window(false);
    window.initialize();
    for (int number = 1; number <= 29; ++number) {
        EXPECT_EQ(window.menuHeader(number), nullptr);
        for (QAction* action : window.getMenu(number)->actions())
            EXPECT_EQ(qobject_cast<QWidgetAction*>(action), nullptr) << number;
    }
    EXPECT_EQ(window.getMenu(1)->actions().value(0), window.getAction(ID_DISPLAY_SPECTRUM));
}

TEST_F(MainWindowMenusTest, DeletedMenusReadAsAbsentAndAreSkipped)
{
    delete window.getMenu(29);
    delete window.menuHeader(13);
    EXPECT_EQ(window.getMenu(29), nullptr);
    EXPECT_EQ(window.menuHeader(13), nullptr);
    // Titling runs with menu 29 and header 13 already gone, so it has to pass over both and still
    // reach the remaining menus.
    window.createMenuTitles();
    EXPECT_EQ(window.getMenu(28)->title(), "Playback Speed");
}

TEST_F(MainWindowMenusTest, RebuildingTheNumberedMenusReplacesThem)
{
    // A QPointer turns null when its object is destroyed. No events are processed before the
    // checks, so createMenus() has to delete the old objects at once and not through
    // deleteLater().
    QPointer<QMenu> old = window.getMenu(1);
    QPointer<QLabel> oldHeader = window.menuHeader(1);
    window.createMenus();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(oldHeader.isNull());
    ASSERT_NE(window.getMenu(1), nullptr);
    // The count takes in every entry, including the header's action and separators.
    EXPECT_EQ(window.getMenu(1)->actions().size(), 27);
}

// The header of a context menu is a label with a rule below it: a row of the
// grab that is drawn across most of the menu's width, under the header text.
TEST_F(MainWindowMenusTest, ContextMenuHeaderShowsARuleBelowItsText)
{
    QMenu* menu = window.getMenu(13);
    menu->popup(QPoint(100, 100));
    // The label gets its final width only when the menu is laid out and shown, so it is grabbed
    // after exposure.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QApplication::processEvents();
    QLabel* header = window.menuHeader(13);
    const QImage image = header->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The corner pixel is taken as the background, which relies on neither text nor rule reaching
    // it.
    const QRgb background = image.pixel(0, 0);
    bool textRow = false;
    bool ruleBelowText = false;
    for (int y = 0; y < image.height(); ++y) {
        int differing = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                ++differing;
        }
        // At a width of 200, a row with 1 to 99 differing pixels counts as text and one with 150
        // or more as the rule. Rows in between decide nothing, and a full row above the text is
        // ignored because textRow is still false.
        if (differing > 0 && differing < image.width() / 2)
            textRow = true;
        else if (textRow && differing >= image.width() * 3 / 4)
            ruleBelowText = true;
    }
    EXPECT_TRUE(textRow);
    EXPECT_TRUE(ruleBelowText);
    menu->close();
}
