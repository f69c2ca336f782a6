// Choosing a language as the Advanced Settings page does retranslates the shown program window at
// once: the menu bar, the status tips and the Settings window, which opens again in the new
// language; choosing English brings the English texts back.
#include "App/Languages/LanguageManager.h"
#include "App/Languages/LanguageSwitch.h"
#include "App/Settings/AppAdvancedSettingsHost.h"
#include "App/Settings/AppSettingsSheet.h"
#include "App/Settings/CustomizePages.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Profiles/HotkeyTable.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class LanguageSwitchTest : public ProgramWindowFixture {
protected:
    ~LanguageSwitchTest() override
    {
        OptionsPageMakers::clear();
        AdvancedSettingsHost::install(nullptr);
        QSettings().remove(QStringLiteral("application/language"));
    }

    // Chooses the language through the host, as the page's language row does, and waits for the
    // language step that the host runs once the call has returned.
    void choose(int language)
    {
        const int before = steps;
        host.setLanguage(language);
        ASSERT_TRUE(ProgramWindowTest::waitFor([&] { return steps > before; }));
        // The windows' language-change events, as the event loop delivers them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    LanguageManager languages;
    int steps = 0;
    AppAdvancedSettingsHost host { [this] {
        ++steps;
        LanguageSwitch::apply(languages, window.get(), false, {});
    } };
};

TEST_F(LanguageSwitchTest, ChoosingALanguageRetranslatesTheMenuBarTheStatusTipsAndTheSettings)
{
    start();
    CustomizePages::install();
    languages.setLanguage(1);
    ASSERT_TRUE(LanguageSwitch::apply(languages, window.get(), false, {}));
    QAction* fileMenu = window->topMenu(MainWindowBase::FileMenu)->menuAction();
    QAction* open = window->getAction(ActionID::ID_FILE_OPEN);
    ASSERT_NE(open, nullptr);
    AppSettingsSheet sheet(*window);
    sheet.open();
    ASSERT_EQ(fileMenu->text(), QStringLiteral("&File"));
    ASSERT_EQ(open->statusTip(), QStringLiteral("Open an existing audio file."));
    ASSERT_EQ(sheet.title(1), QStringLiteral("Recording"));

    choose(2);
    EXPECT_EQ(languages.getLanguageCode(), QStringLiteral("de"));
    EXPECT_EQ(QSettings().value(QStringLiteral("application/language")).toInt(), 2) << "the choice is kept";
    EXPECT_EQ(fileMenu->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(window->topMenu(MainWindowBase::HelpMenu)->title(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(open->text(), QStringLiteral("Lokale Datei ö&ffnen…"));
    EXPECT_EQ(open->statusTip(), QStringLiteral("Eine vorhandene Audiodatei öffnen."));
    ASSERT_NE(sheet.sheet(), nullptr);
    EXPECT_TRUE(sheet.sheet()->isVisible()) << "the Settings window opens again";
    EXPECT_EQ(sheet.title(1), QStringLiteral("Aufnahme"));

    choose(1);
    EXPECT_EQ(fileMenu->text(), QStringLiteral("&File"));
    EXPECT_EQ(open->statusTip(), QStringLiteral("Open an existing audio file."));
    EXPECT_EQ(sheet.title(1), QStringLiteral("Recording"));
    sheet.close();
}

// The Keyboard Shortcuts page's names: a heading is its menu's title, a command its action's text
// without "&" and "…", a heading without a menu its own title; all in the window's language.
TEST_F(LanguageSwitchTest, ShortcutNamesFollowTheWindowsLanguage)
{
    start();
    languages.setLanguage(1);
    ASSERT_TRUE(LanguageSwitch::apply(languages, window.get(), false, {}));
    struct Case {
        int entry;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        { 0, "File", "Datei" },
        { 2, "Open Local File", "Lokale Datei öffnen" },
        { 96, "Tools", "Werkzeuge" },
        { 163, "Settings", "Einstellungen" },
        { 63, "Rulers", "Lineale" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotkeyTable::getHotkeyDisplayName(c.entry), QString::fromUtf8(c.english)) << c.entry;

    choose(2);
    for (const Case& c : cases)
        EXPECT_EQ(HotkeyTable::getHotkeyDisplayName(c.entry), QString::fromUtf8(c.german)) << c.entry;
    choose(1);
    EXPECT_EQ(HotkeyTable::getHotkeyDisplayName(0), QStringLiteral("File"));

    // Without the window there is nothing to name the entries by.
    window.reset();
    EXPECT_EQ(HotkeyTable::getHotkeyDisplayName(0), QString());
}

} // namespace
