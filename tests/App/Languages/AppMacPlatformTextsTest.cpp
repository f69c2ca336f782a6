/*
 * Checks the texts handed to the macOS menus through the installed MacPlatformTexts object, which
 * is in place only while it lives. The language comes from a LanguageManager that must outlive the
 * texts object built on it, hence the order of the declarations. English answers with the source
 * text itself, a language without an entry answers with an empty one, and texts outside the
 * application menu get a null string.
 */
#include "App/Languages/AppMacPlatformTexts.h"

#include "App/Languages/LanguageManager.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A manager whose chosen language is the system's, here the given locale.
LanguageManager systemIs(const QLocale& locale)
{
    // The locale is captured by value, because the manager may ask for it after the argument's
    // lifetime has ended.
    return LanguageManager(nullptr, [locale] { return locale; });
}

} // namespace

TEST(AppMacPlatformTexts, EnglishUsesTheSourceTextAndOtherLanguagesTheCatalogue)
{
    LanguageManager english = systemIs(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ASSERT_EQ(english.getLanguageCode(), QStringLiteral("en"));
    {
        AppMacPlatformTexts texts(english);
        EXPECT_EQ(MacPlatformTexts::installed(), &texts);
        EXPECT_FALSE(isMacOS());
        EXPECT_EQ(translateMacText("AnyContext", "Hide Others"), QStringLiteral("Hide Others"));
        EXPECT_EQ(translateAppMenuText("Quit %1"), QStringLiteral("Quit %1"));
    }
    EXPECT_EQ(MacPlatformTexts::installed(), nullptr);

    // German without a catalogue entry: empty, so titles keep theirs and the toolkit its own text.
    LanguageManager german = systemIs(QLocale(QLocale::German, QLocale::Germany));
    AppMacPlatformTexts texts(german);
    EXPECT_TRUE(translateAppMenuText("Hide Others").isEmpty());
    QMenu menu(QStringLiteral("&Datei"));
    setMacMenuTitle(&menu, "MainWindowBase_macOS", "&File");
    EXPECT_EQ(menu.title(), QStringLiteral("&Datei"));
    // A null menu must be tolerated; the line passes by not crashing.
    setMacMenuTitle(nullptr, "MainWindowBase_macOS", "&File");
}

TEST(AppMacPlatformTexts, OnlyTheApplicationMenusTextsAreTranslated)
{
    LanguageManager english = systemIs(QLocale(QLocale::English, QLocale::UnitedStates));
    AppMacPlatformTexts texts(english);
    MacMenuTranslator translator;
    for (const char* text : { "About %1", "Services", "Hide %1", "Hide Others", "Show All", "Quit %1" }) {
        EXPECT_EQ(translateAppMenuText(text), QString::fromLatin1(text)) << text;
        EXPECT_EQ(translator.translate("QCocoaMenu", text), QString::fromLatin1(text)) << text;
    }
    // Matching is exact: a different case or a trailing space is enough to be refused. The result
    // must be null and not merely empty, since Qt takes a null string from a translator as "no
    // translation" and goes on to the next one.
    for (const char* text : { "Preferences...", "hide others", "Hide Others ", "" }) {
        EXPECT_TRUE(translateAppMenuText(text).isNull()) << text;
        EXPECT_TRUE(translator.translate("QCocoaMenu", text).isNull()) << text;
    }
    EXPECT_TRUE(translateAppMenuText(nullptr).isNull());
}
