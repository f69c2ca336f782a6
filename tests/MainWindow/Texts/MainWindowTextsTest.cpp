/*
 * Checks the action texts, menu titles and status tips of the main window in English, with a
 * translator and with the macOS wording, and that hovering an entry sends its tip. The tests call
 * initialize() on a window and then read its texts by action id or menu. Translators and macOS
 * texts apply to the whole process, so scoped objects install them and take them away again. The
 * macOS tests install theirs before they create the window, so that its texts are made with them
 * in place.
 */
#include "Base/RecordingMainWindow.h"
#include "Texts/MapTranslator.h"

#include "MainWindow/Texts/MacPlatformTexts.h"
#include "Profiles/ActionID.h"
#include "TestSupport/PointerLock.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTest>

#include <map>

using namespace ActionID;

namespace {

// The single character U+2026. A text with three separate dots fails the form check below.
const QString kEllipsis = QString(QChar(0x2026));

struct TextCase {
    int id;
    const char* text;
};

const TextCase kEnglishTexts[] = {
    { ID_FILE_NEW, "&New" },
    { ID_FILE_OPEN, "&Open Local File…" },
    { ID_FILE_ADD_AUDIO_TRACK, "Add Second Audio &Track…" },
    { ID_APP_EXIT, "E&xit" },
    { ID_EDIT_CLEAR_ALL, "Delete All" },
    { ID_MARKERS_SHOWMARKERSONSPECTROGRAM, "Show Markers on Spectro&gram" },
    { ID_VIEW_PIANO, "&Piano" },
    { ID_VIEW_SPECTRUM_PIANO, "&Piano" },
    { ID_MARKERCONTEXT_EXPLORE_FOLDER, "Open Containing Folder" },
    { ID_HELP_EDIT_TRANSLATION, "&Edit Translation" },
    { ID_PROFILES_PROFILE07, "SelectProfile07" },
    { ID_COPY_AUDIO_ONLY, "Copy Audio Only" },
};

// Plays the platform, so that the macOS wording can be tested on another system. By default it is
// a Mac set to English with an empty catalogue.
struct MacTexts : MacPlatformTexts {
    bool isMacOS() const override { return mac; }
    QString languageCode() const override { return code; }
    QString translate(const char* context, const char* source) const override
    {
        // The key holds both context and source, so the same source text can have one wording for
        // actions and another for menus. A missing entry gives a null string.
        const auto found = catalogue.find({ QString::fromUtf8(context), QString::fromUtf8(source) });
        return found == catalogue.end() ? QString() : found->second;
    }
    bool mac = true;
    QString code = QStringLiteral("en");
    std::map<std::pair<QString, QString>, QString> catalogue;
};

// Installs the texts for its own lifetime without owning them, so the MacTexts object must be
// declared first and outlive it. The destructor installs null, not what was there before, so two
// of these cannot be nested.
class InstalledMacTexts {
public:
    explicit InstalledMacTexts(MacTexts& texts) { MacPlatformTexts::install(&texts); }
    ~InstalledMacTexts() { MacPlatformTexts::install(nullptr); }
};

class MainWindowTextsTest : public testing::Test {
protected:
    void SetUp() override { window.initialize(); }
    // getAction() returns null for an id without an action, so the id passed here must have one.
    QString text(int id) { return window.getAction(id)->text(); }
    QString tip(int id) { return window.getAction(id)->statusTip(); }

    RecordingMainWindow window;
};

} // namespace

TEST_F(MainWindowTextsTest, EnglishTextsAreTheSourceTexts)
{
    for (const TextCase& c : kEnglishTexts)
        EXPECT_EQ(text(c.id), QString::fromUtf8(c.text)) << c.id;
}

TEST_F(MainWindowTextsTest, TextsAndTipsKeepTheirForm)
{
    int ellipses = 0;
    // Not every id in the range has an action, and the gaps are skipped.
    for (int id = 0; id <= 354; ++id) {
        QAction* action = window.getAction(id);
        if (!action)
            continue;
        const QString t = action->text();
        // Only these two may have an empty text. The other checks, including those of the tip,
        // apply to them as well.
        if (id != ID_MARKERS_SHOWALLMARKERS && id != ID_APP_ABOUT) {
            EXPECT_FALSE(t.isEmpty()) << id;
        }
        // An ampersand marks the access key of a menu entry, which can have only one.
        EXPECT_LE(t.count(QLatin1Char('&')), 1) << id;
        EXPECT_FALSE(t.contains(QLatin1String("..."))) << id;
        if (t.endsWith(kEllipsis))
            ++ellipses;
        const QString s = action->statusTip();
        EXPECT_TRUE(s.endsWith(QLatin1Char('.'))) << id;
        EXPECT_TRUE(s.at(0).isUpper()) << id;
        // A tip is plain text on one line, and in a status bar an ampersand would show as it is.
        EXPECT_FALSE(s.contains(QLatin1Char('&')) || s.contains(kEllipsis) || s.contains(QLatin1Char('\n')))
            << id;
    }
    // A fixed total, so adding or removing an action whose text ends in an ellipsis means changing
    // this number too.
    EXPECT_EQ(ellipses, 23);
}

TEST_F(MainWindowTextsTest, StatusTips)
{
    EXPECT_EQ(tip(ID_FILE_NEW), "Create a new recording.");
    for (int id = ID_PROFILES_PROFILE00; id <= ID_PROFILES_PROFILE12; ++id)
        EXPECT_EQ(tip(id), "Load this settings profile.") << id;
    // U+266F is the sharp sign and U+266D the flat sign. The tip has to show both.
    EXPECT_TRUE(tip(ID_USESHARPACCIDENTAL).contains(QChar(0x266F)));
    EXPECT_TRUE(tip(ID_USESHARPACCIDENTAL).contains(QChar(0x266D)));
    EXPECT_EQ(tip(ID_VIEW_MARKERLIST), tip(ID_VIEW_MARKERLIST_TWO));
}

TEST_F(MainWindowTextsTest, ALanguageChangeRetitlesEverythingAndKeepsTheObjects)
{
    // Kept from before the change, to show that the same objects get new texts and are not made
    // again.
    QAction* newAction = window.getAction(ID_FILE_NEW);
    QMenu* vowelChart = window.getMenu(13);
    QMenu* file = window.topMenu(MainWindowBase::FileMenu);
    {
        // Only some of the texts have an entry, so the checks below see both translated texts and
        // ones that stay in English.
        InstalledTranslator german({
            { { "MainWindow_Actions", "&New" }, "&Neu" },
            { { "MainWindow_Actions", "&Piano" }, "&Klavier" },
            { { "MainWindow_Actions", "&Edit Translation" }, "Übersetzung &bearbeiten" },
            { { "MainWindow_StatusTips", "Create a new recording." }, "Eine neue Aufnahme anlegen." },
            { { "MainWindowBase", "&File" }, "&Datei" },
            { { "MainWindowBase", "Vowel Chart" }, "Vokaldiagramm" },
            { { "MainWindowBase", "Copy Special" }, "Spezial kopieren" },
        });
        EXPECT_GE(window.languageChanges, 1);
        EXPECT_EQ(window.getAction(ID_FILE_NEW), newAction);
        EXPECT_EQ(window.getMenu(13), vowelChart);
        EXPECT_EQ(newAction->text(), "&Neu");
        EXPECT_EQ(newAction->statusTip(), "Eine neue Aufnahme anlegen.");
        EXPECT_EQ(text(ID_VIEW_PIANO), "&Klavier");
        // One catalogue entry serves both piano actions, because they share context and source
        // text.
        EXPECT_EQ(text(ID_VIEW_SPECTRUM_PIANO), "&Klavier");
        EXPECT_EQ(text(ID_FILE_OPEN), "&Open Local File…");
        // Stays in English although the catalogue has an entry for it, so this action must be left
        // out of the translation.
        EXPECT_EQ(text(ID_HELP_EDIT_TRANSLATION), "&Edit Translation");
        EXPECT_EQ(file->title(), "&Datei");
        // The rule is added after translation: the catalogue's source is "Vowel Chart", without
        // "<hr>".
        EXPECT_EQ(window.menuHeader(13)->text(), "Vokaldiagramm<hr>");
        EXPECT_EQ(window.getMenu(29)->title(), "Spezial kopieren");
    }
    // The translator went with the block, and the window has returned to English without another
    // initialize().
    EXPECT_EQ(newAction->text(), "&New");
    EXPECT_EQ(newAction->statusTip(), "Create a new recording.");
    EXPECT_EQ(file->title(), "&File");
    EXPECT_EQ(window.menuHeader(13)->text(), "Vowel Chart<hr>");
}

TEST(MainWindowMacTexts, OffMacOSNoMacWordingApplies)
{
    // Nothing is installed here, so the answer comes from the real platform, which must not be
    // macOS for this test.
    EXPECT_FALSE(isMacOS());
    EXPECT_TRUE(translateMacText("MainWindow_Actions_macOS", "Show in Finder").isEmpty());
}

TEST(MainWindowMacTexts, EnglishOnMacOSUsesTheSourceTexts)
{
    MacTexts mac;
    InstalledMacTexts installed(mac);
    RecordingMainWindow window;
    window.initialize();
    // The catalogue is empty, yet the Mac wording appears: in English its source text is used
    // directly and needs no entry.
    EXPECT_EQ(window.getAction(ID_MARKERCONTEXT_EXPLORE_FOLDER)->text(), "Show in Finder");
    EXPECT_EQ(window.getAction(ID_FILE_SAVE)->text(), "&Save");
    EXPECT_EQ(window.topMenu(MainWindowBase::WindowMenu)->title(), "&Window");
    EXPECT_EQ(window.topMenu(MainWindowBase::TracesMenu)->title(), "T&races");
}

TEST(MainWindowMacTexts, OtherLanguagesTakeOnlyWhatTheCatalogueHas)
{
    MacTexts mac;
    mac.code = QStringLiteral("de");
    // "&Save" has a Mac entry, which wins over the general "&Speichern". The entry for "&New" is
    // empty and counts as none, so the general "&Neu" is used.
    mac.catalogue = {
        { { "MainWindow_Actions_macOS", "&Save" }, "&Sichern" },
        { { "MainWindow_Actions_macOS", "&New" }, "" },
        { { "MainWindowBase_macOS", "&Help" }, "&Hilfe" },
    };
    InstalledMacTexts installed(mac);
    InstalledTranslator german({
        { { "MainWindow_Actions", "&Save" }, "&Speichern" },
        { { "MainWindow_Actions", "&New" }, "&Neu" },
        { { "MainWindow_Actions", "Open Containing Folder" }, "Ordner öffnen" },
        { { "MainWindowBase", "&File" }, "&Datei" },
    });
    RecordingMainWindow window;
    window.initialize();
    EXPECT_EQ(window.getAction(ID_FILE_SAVE)->text(), "&Sichern");
    EXPECT_EQ(window.getAction(ID_FILE_NEW)->text(), "&Neu");
    // Without a Mac entry the general German text is used, not the English "Show in Finder".
    EXPECT_EQ(window.getAction(ID_MARKERCONTEXT_EXPLORE_FOLDER)->text(), "Ordner öffnen");
    EXPECT_EQ(window.topMenu(MainWindowBase::FileMenu)->title(), "&Datei");
    EXPECT_EQ(window.topMenu(MainWindowBase::HelpMenu)->title(), "&Hilfe");
    // Neither catalogue has this title, so the source text is left.
    EXPECT_EQ(window.topMenu(MainWindowBase::ViewMenu)->title(), "&View");
}

TEST(MainWindowMacTexts, OnlyTheCodeEnCountsAsEnglish)
{
    MacTexts mac;
    mac.code = QStringLiteral("zh_CN");
    InstalledMacTexts installed(mac);
    RecordingMainWindow window;
    window.initialize();
    // No translation is installed, but with this code the Mac source text is not used either, so
    // the general source text appears.
    EXPECT_EQ(window.getAction(ID_MARKERCONTEXT_EXPLORE_FOLDER)->text(), "Open Containing Folder");
    EXPECT_EQ(window.getAction(ID_FILE_SAVE)->text(), "&Save");
}

namespace {

// Notes each tip as it reaches the window, then passes the event on so that the base class still
// handles it.
class TipWindow : public RecordingMainWindow {
public:
    QStringList tips;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::StatusTip)
            tips << static_cast<QStatusTipEvent*>(event)->tip();
        return RecordingMainWindow::event(event);
    }
};

} // namespace

// Hovering a menu entry sends its tip to the window, which shows it in its status bar.
TEST(MainWindowStatusTips, HoveringNewSendsItsTipToTheWindow)
{
    // Taken before anything is shown and held to the end, because the test depends on where the
    // pointer is.
    TestSupport::PointerLock pointer;
    TipWindow window;
    window.initialize();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu* file = window.topMenu(MainWindowBase::FileMenu);
    file->popup(window.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // The rectangle is in the menu's own coordinates, which is what mouseMove expects along with
    // the menu.
    const QRect entry = file->actionGeometry(window.getAction(ID_FILE_NEW));
    QTest::mouseMove(file, entry.center());
    // The tip comes through the event loop, so the check is repeated while events are processed.
    QTRY_VERIFY(window.tips.contains(QStringLiteral("Create a new recording.")));
    file->close();
}
