/*
 * Drives a real OptionsSheet through opening, page switching, help, applying and closing, and
 * checks the outcome in the engine's options, in QSettings and in what the host recorded. The
 * fixture holds the engine, the host double and a guarded pointer to the sheet; tests set the
 * options that steer the opening first, then call open() and reach the pages through the helpers.
 * A closed sheet is gone only once its deferred deletion is delivered, so tests that reopen it
 * deliver that event or delete the sheet themselves. At the end, TabbedOptionsPage is also tested
 * alone, with a tab that refuses to be left.
 */
#include "Dialogs/Options/Window/OptionsSheet.h"

#include "Dialogs/Options/Base/PlaceholderOptionsPage.h"
#include "Dialogs/Options/Help/OSXHelpButton.h"
#include "Dialogs/Options/Help/OptionsHost.h"
#include "Dialogs/Options/Selector/OptionsSelectorWnd.h"
#include "Dialogs/Options/Tabs/AnalyzerViewSettingsParent.h"
#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the help anchors and, at the moment saveSettings() is called, copies two options out of
// the engine. The copies show that the sheet had written these options before it asked for the
// save; reading them after closing could not prove that order. Both stay -1 until the first save.
class HostDouble : public OptionsHost {
public:
    HostDouble() { install(this); }
    ~HostDouble() { install(nullptr); }
    bool showHelp(const char* anchor) override
    {
        anchors.emplace_back(anchor);
        return true;
    }
    bool saveSettings() override
    {
        savedPage = AppEngine::current()->getOptions().lastOptionsPage;
        savedRecordingTab = AppEngine::current()->getOptions().activeRecordingSettingsTab;
        return true;
    }
    std::vector<std::string> anchors;
    int savedPage = -1;
    int savedRecordingTab = -1;
};

class OptionsSheetTest : public ::testing::Test {
protected:
    OptionsSheetTest()
    {
        engine.createImplementation(nullptr, nullptr);
        // Removing the group's key also removes the keys below it, such as optionsDialog/geometry,
        // so a position stored by an earlier test can't influence this one.
        QSettings().remove(QStringLiteral("optionsDialog"));
    }
    ~OptionsSheetTest() override
    {
        // This body runs before the members are destroyed, so an open sheet goes while host and
        // engine still exist. After a close that deleted the sheet the pointer is null and nothing
        // is left to do.
        if (sheet)
            delete sheet.data();
    }
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    // Fills the member sheet if no window is open. If one is, it stays as it is and pageId has no
    // effect, so a test that wants another starting page has to get rid of the old sheet first.
    OptionsSheet& open(int pageId)
    {
        OptionsSheet::showSheet(sheet, nullptr, pageId);
        return *sheet;
    }
    // Searches by id, which is not the position in the list: id 13 stands at position 8. Gives
    // null for an id that isn't listed, and needs an open sheet.
    OptionsPage* page(int id) const
    {
        for (const auto& [pageId, p] : sheet->pages())
            if (pageId == id)
                return p;
        return nullptr;
    }
    // Every page without tabs, tabs included, in display order.
    std::vector<OptionsPage*> leaves() const
    {
        std::vector<OptionsPage*> result;
        for (const auto& entry : sheet->pages()) {
            OptionsPage* p = entry.second;
            if (p->tabCount() == 0)
                result.push_back(p);
            // Runs zero times for a plain page. A tabbed page is represented by its tabs and is
            // not in the result itself.
            for (int i = 0; i < p->tabCount(); ++i)
                result.push_back(p->tabWidget(i));
        }
        return result;
    }
    // The cast gives null for pages of other classes, so only those that count their applies in
    // applyCount are left.
    std::vector<PlaceholderOptionsPage*> placeholders() const
    {
        std::vector<PlaceholderOptionsPage*> result;
        for (OptionsPage* p : leaves())
            if (auto* placeholder = qobject_cast<PlaceholderOptionsPage*>(p))
                result.push_back(placeholder);
        return result;
    }

    // Members are destroyed in reverse order, so the engine outlives the host.
    AppEngine engine { false, true };
    HostDouble host;
    // Owns nothing; it turns null when the sheet is deleted, which is how the closing tests notice
    // the deletion.
    QPointer<OptionsSheet> sheet;
};

TEST_F(OptionsSheetTest, ListsTheTwelvePagesInOrder)
{
    open(1);
    const std::vector<std::pair<int, QString>> expected = { { 1, "Recording" }, { 2, "Playback" },
        { 3, "Analyzer Settings" }, { 4, "Analyzer View" }, { 5, "Colormap Editor" },
        { 6, "Frequency Scale" }, { 7, "Note Sliders" }, { 10, "Fundamental Ranges" }, { 13, "Navigation" },
        { 8, "Keyboard Shortcuts" }, { 9, "Fonts and Colors" }, { 11, "Advanced Settings" } };
    const auto pages = sheet->pages();
    ASSERT_EQ(pages.size(), expected.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].first, expected[i].first);
        EXPECT_EQ(pages[i].second->windowTitle(), expected[i].second);
        // The rows of the selector have to run parallel to pages(), because a position in one is
        // used as a position in the other.
        EXPECT_EQ(sheet->selector()->item(static_cast<int>(i))->text(), expected[i].second);
        EXPECT_TRUE(pages[i].second->liveApply());
    }
    EXPECT_EQ(sheet->windowTitle(), "Settings");
    EXPECT_EQ(sheet->selector()->items()[0].iconPath, ":/res/icohd_record_opt_512@2x.png");
    EXPECT_EQ(sheet->selector()->items()[11].selectedIconPath, ":/res/icohd_advanced_settings_512_h@2x.png");
    // Qt shows a doubled ampersand in a tab's text as a single one; one alone would mark a
    // shortcut letter.
    EXPECT_EQ(page(13)->tabText(0), "Pointer && Selection");
    // The analyzer view shows two of the pages it builds; the others get no live apply.
    const std::vector<std::pair<QString, std::string>> viewTabs = { { "Acoustic", "ref-settings-display" },
        { "Waveform", "ref-settings-display-waveform" } };
    ASSERT_EQ(page(4)->tabCount(), static_cast<int>(viewTabs.size()));
    for (int i = 0; i < page(4)->tabCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page(4)->tabText(i), viewTabs[size_t(i)].first);
        ASSERT_NE(page(4)->tabWidget(i), nullptr);
        EXPECT_EQ(page(4)->tabWidget(i)->helpId(), viewTabs[size_t(i)].second);
        EXPECT_TRUE(page(4)->tabWidget(i)->liveApply());
    }
    // One past the last tab gives null, although the view has built more pages than it shows.
    EXPECT_EQ(page(4)->tabWidget(2), nullptr);
    auto* view = qobject_cast<AnalyzerViewSettingsParent*>(page(4));
    ASSERT_NE(view, nullptr);
    for (OptionsPage* hidden : { view->peaksPage(), view->vibratoPage(), view->eggPage() })
        EXPECT_FALSE(hidden->liveApply()) << hidden->windowTitle().toStdString();
}

TEST_F(OptionsSheetTest, OpensAtThePageAskedFor)
{
    // With pageId 0 the stored lastPage decides, and that is a position, not an id: 9 opens the
    // page with id 8. Any other pageId overrides the stored value, so id 13 opens position 8
    // although 0 is stored. Id 99 falls back to position 0, not to the stored 4, while 12 is not
    // in the list either but leads to position 11.
    const struct {
        int pageId;
        int lastPage;
        int position;
    } cases[] = {
        { 0, 9, 9 }, // the page shown last: "Keyboard Shortcuts"
        { 0, 40, 0 }, // a stored position outside the list
        { 3, 5, 2 }, { 13, 0, 8 }, { 12, 0, 11 }, // the advanced page
        { 99, 4, 0 }, // no such page
    };
    for (const auto& c : cases) {
        options().lastOptionsPage = c.lastPage;
        open(c.pageId);
        EXPECT_EQ(sheet->currentPage(), sheet->pages()[static_cast<size_t>(c.position)].second) << c.pageId;
        EXPECT_EQ(sheet->selector()->currentRow(), c.position) << c.pageId;
        // The next case needs a new sheet, since an open one would keep its page.
        delete sheet.data();
    }
}

TEST_F(OptionsSheetTest, AnOpenWindowKeepsItsPage)
{
    open(6);
    OptionsSheet* first = sheet;
    open(3);
    EXPECT_EQ(sheet.data(), first);
    EXPECT_EQ(sheet->currentPage()->windowTitle(), "Frequency Scale");
    // An unknown id leaves the current page alone here, unlike at opening, where it leads to the
    // first page.
    sheet->selectPage(42);
    EXPECT_EQ(sheet->currentPage()->windowTitle(), "Frequency Scale");
    sheet->selectPage(10);
    EXPECT_EQ(sheet->currentPage()->windowTitle(), "Fundamental Ranges");
}

TEST_F(OptionsSheetTest, HelpOpensTheAnchorOfTheCurrentPageOrTab)
{
    open(13);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.data()));
    // Tab 1 is asked about before tab 0, so the order of the recorded anchors shows that help
    // follows the current tab rather than the page's first one.
    sheet->currentPage()->setCurrentTab(1);
    QTest::mouseClick(sheet->helpButton(), Qt::LeftButton);
    sheet->currentPage()->setCurrentTab(0);
    QTest::mouseClick(sheet->helpButton(), Qt::LeftButton);
    // A click in the list switches the page.
    const QRect row = sheet->selector()->visualItemRect(sheet->selector()->item(1));
    // An item view receives its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates, so the click has to be sent there.
    QTest::mouseClick(sheet->selector()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(sheet->currentPage()->windowTitle(), "Playback");
    QTest::mouseClick(sheet->helpButton(), Qt::LeftButton);
    EXPECT_EQ(host.anchors,
        (std::vector<std::string> {
            "ref-settings-trackpad", "ref-settings-navigation", "ref-settings-playback" }));
}

TEST_F(OptionsSheetTest, ClosingAppliesEveryPageAndRemembersPageTabAndPosition)
{
    // The sheet has to start at tab 1 and is then switched to tab 0, so the 0 found in
    // savedRecordingTab must have been written after opening.
    options().activeRecordingSettingsTab = 1;
    open(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.data()));
    EXPECT_EQ(sheet->currentPage()->helpId(), "ref-settings-recording-video");
    sheet->currentPage()->setCurrentTab(0);
    sheet->selectPage(8);
    const QSize minimum = sheet->minimumSize();
    sheet->move(140, 90);
    // Read back instead of assuming 140, 90, because the window system may place the window
    // differently.
    const QPoint position = sheet->pos();
    // Twelve pages are listed, but each tabbed one counts as its tabs: the analyzer view alone
    // adds two.
    ASSERT_EQ(leaves().size(), 15u);
    EXPECT_TRUE(sheet->close());
    // WA_DeleteOnClose deletes through deleteLater(), and no event loop is running here to carry
    // that out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(sheet.isNull());
    // Stored as a position: id 8 stands at position 9. The open(0) further down turns it back into
    // "Keyboard Shortcuts".
    EXPECT_EQ(host.savedPage, 9);
    EXPECT_EQ(host.savedRecordingTab, 0);
    EXPECT_TRUE(QSettings().contains(QStringLiteral("optionsDialog/geometry")));

    open(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.data()));
    EXPECT_EQ(sheet->currentPage()->windowTitle(), "Keyboard Shortcuts");
    EXPECT_EQ(sheet->pos(), position);
    EXPECT_EQ(sheet->size(), sheet->minimumSize());
    EXPECT_EQ(sheet->minimumSize(), minimum);
}

TEST_F(OptionsSheetTest, ClosingCallsOnOKOnEveryPage)
{
    open(1);
    std::vector<QPointer<PlaceholderOptionsPage>> pages;
    int total = 0;
    for (PlaceholderOptionsPage* p : placeholders()) {
        pages.emplace_back(p);
        total += p->applyCount;
    }
    // Opening applies nothing, so the counts checked below come from closing alone.
    EXPECT_EQ(total, 0);
    // Pages without edits are applied too, and the tabbed pages reach their tabs.
    sheet->setAttribute(Qt::WA_DeleteOnClose, false);
    // With the attribute off, the pages outlive the close and can be read; the fixture's
    // destructor deletes the sheet.
    EXPECT_TRUE(sheet->close());
    for (const auto& p : pages)
        EXPECT_EQ(p->applyCount, 1) << p->windowTitle().toStdString();
}

TEST_F(OptionsSheetTest, AnEditWaitingForItsTimerIsAppliedBeforeTheReRead)
{
    open(2);
    // Pages that no maker replaced stay placeholders here.
    PlaceholderOptionsPage* untouched = qobject_cast<PlaceholderOptionsPage*>(page(9));
    PlaceholderOptionsPage* edited = qobject_cast<PlaceholderOptionsPage*>(page(5));
    ASSERT_TRUE(untouched && edited);
    edited->SetModified();
    EXPECT_TRUE(edited->isModified());
    // A change notice makes the sheet apply pending edits before the pages read the options again;
    // otherwise the re-read would overwrite the edit. Only the edited page is applied, whereas
    // closing applies untouched pages too.
    options().notifyOptionsChanged(nullptr);
    EXPECT_EQ(edited->applyCount, 1);
    EXPECT_FALSE(edited->isModified());
    EXPECT_EQ(untouched->applyCount, 0);
    // The re-read marks nothing, and live apply is on again afterwards.
    for (OptionsPage* p : leaves()) {
        EXPECT_FALSE(p->isModified());
        EXPECT_TRUE(p->liveApply());
    }
}

// The ways of closing that go through QDialog rather than the close button.
struct DialogClosing {
    // Becomes the last part of the test's name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    void (*close)(OptionsSheet&);
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one from OptionsSheetTest.
class OptionsSheetDialogClosing : public OptionsSheetTest,
                                  public testing::WithParamInterface<DialogClosing> { };

TEST_P(OptionsSheetDialogClosing, AppliesAnEditWaitingForItsTimerAsTheCloseButtonDoes)
{
    open(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.data()));
    auto* edited = qobject_cast<PlaceholderOptionsPage*>(page(5));
    auto* untouched = qobject_cast<PlaceholderOptionsPage*>(page(9));
    ASSERT_TRUE(edited && untouched);
    edited->SetModified();
    // Kept, so that the pages can be read after closing.
    sheet->setAttribute(Qt::WA_DeleteOnClose, false);

    GetParam().close(*sheet);
    EXPECT_FALSE(sheet->isVisible());
    // Exactly one: a 2 would mean that the pending edit and the closing had each applied the page.
    EXPECT_EQ(edited->applyCount, 1);
    EXPECT_FALSE(edited->isModified());
    EXPECT_EQ(untouched->applyCount, 1);
    EXPECT_TRUE(QSettings().contains(QStringLiteral("optionsDialog/geometry")));
}

// The empty prefix leaves names such as OptionsSheetDialogClosing.<test>/Escape, which matters for
// test filters.
INSTANTIATE_TEST_SUITE_P(, OptionsSheetDialogClosing,
    testing::Values(DialogClosing { "Escape", [](OptionsSheet& s) { QTest::keyClick(&s, Qt::Key_Escape); } },
        DialogClosing { "Reject", [](OptionsSheet& s) { s.reject(); } },
        DialogClosing { "Accept", [](OptionsSheet& s) { s.accept(); } }),
    [](const testing::TestParamInfo<DialogClosing>& info) { return std::string(info.param.name); });

// A tabbed page whose second tab refuses to be left.
class RefusingTabs : public TabbedOptionsPage {
public:
    RefusingTabs()
        : TabbedOptionsPage(nullptr, "Tabs", "Tabs", &stored)
    {
        addTab(new PlaceholderOptionsPage("One", "ref-one"), "One");
        addTab(refusing = new Refusing, "Two");
        // Has to follow the addTab() calls, since a stored index can only be matched with tabs
        // that exist. The stored 7 names neither of the two, so tab 0 stays current.
        selectStoredTab();
    }
    struct Refusing : PlaceholderOptionsPage {
        Refusing()
            : PlaceholderOptionsPage("Two", "ref-two")
        {
        }
        bool OnKillActive() override
        {
            ++asked;
            return answer;
        }
        bool answer = false;
        int asked = 0;
    };
    // Static, so it is already initialised when its address goes to the base class, before the
    // object's own members exist.
    static inline int stored = 7;
    Refusing* refusing;
};

TEST(TabbedOptionsPage, TheCloseCheckReachesEveryTab)
{
    RefusingTabs tabs;
    // A stored index that names no tab leaves the first one.
    EXPECT_EQ(tabs.tabs()->currentIndex(), 0);
    EXPECT_EQ(tabs.helpId(), "ref-one");
    // Tab 0 is current, so this refusal comes from a tab that isn't shown; one refusing tab is
    // enough to hold the whole page.
    EXPECT_FALSE(tabs.OnKillActive());
    EXPECT_EQ(tabs.refusing->asked, 1);
    tabs.refusing->answer = true;
    EXPECT_TRUE(tabs.OnKillActive());
    tabs.setLiveApply(true);
    EXPECT_TRUE(tabs.tabWidget(0)->liveApply());
    EXPECT_TRUE(tabs.tabWidget(1)->liveApply());
    EXPECT_EQ(tabs.tabWidget(2), nullptr);
    tabs.setCurrentTab(1);
    EXPECT_EQ(tabs.helpId(), "ref-two");
}

TEST_F(OptionsSheetTest, AStoredTabThatNamesNoTabKeepsTheDefault)
{
    // 3 and 4 name the tabs that an earlier build showed after "Waveform".
    for (int stored : { 2, 3, 4, 9, -1 }) {
        SCOPED_TRACE(stored);
        // Recording gets an index without a tab as well, so both fallbacks are checked in one
        // pass. They differ: the analyzer view falls back to tab 1, "Waveform", not to its first.
        options().activeRecordingSettingsTab = 5;
        options().activeAnalyzerViewTab = stored;
        open(4);
        EXPECT_EQ(page(1)->helpId(), "ref-settings-recording");
        EXPECT_EQ(page(4)->helpId(), "ref-settings-display-waveform");
        auto* view = qobject_cast<TabbedOptionsPage*>(page(4));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->tabs()->tabText(view->tabs()->currentIndex()), "Waveform");
        // Closing stores the tab that was shown.
        EXPECT_TRUE(sheet->close());
        // Without this the old sheet would survive, and open() in the next round would keep it
        // instead of reading the new index.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(sheet.isNull());
        EXPECT_EQ(options().activeAnalyzerViewTab, 1);
    }
}

} // namespace
