/*
 * Checks how a language index becomes a code, a web code, a locale and a set of installed
 * translators. Index 0 follows the system's language, which the tests replace with a locale of
 * their own, and 1 to 15 are the table's languages. Choosing an index and installing its catalogue
 * are separate steps, so several tests choose first and then look at what is installed. Tests that
 * store a choice in QSettings remove it again, because it would outlast the manager.
 */
#include "App/Languages/LanguageManager.h"
#include "Diagnostics/System/SystemInfoQt.h"

#include <QCoreApplication>
#include <QSettings>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Captured by value, since the manager keeps the function after this call has returned.
LanguageManager systemIs(const QLocale& locale)
{
    return LanguageManager(nullptr, [locale] { return locale; });
}

TEST(LanguageManager, TheSystemLanguageMapsOntoTheBestSupportedOne)
{
    // A supported language keeps the system's own region as its locale: Austrian German gives the
    // code "de" but stays de_AT. Chinese is told apart by script, so Hong Kong maps to zh_TW and
    // Singapore to zh_CN. Portugal gets pt_BR as the only Portuguese, and Norwegian, which is not
    // supported, falls back to English together with the US locale.
    struct Case {
        QLocale system;
        const char* code;
        const char* prefix;
        const char* webCode;
        QLocale locale;
    } cases[] = {
        { QLocale(QLocale::German, QLocale::Austria), "de", "de", "de", QLocale(QLocale::German, QLocale::Austria) },
        { QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong), "zh_TW", "zh", "zh-tw",
            QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong) },
        { QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::Singapore), "zh_CN", "zh", "zh-cn",
            QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::Singapore) },
        { QLocale(QLocale::Portuguese, QLocale::Portugal), "pt_BR", "pt", "pt", QLocale(QLocale::Portuguese, QLocale::Portugal) },
        { QLocale(QLocale::NorwegianBokmal, QLocale::Norway), "en", "en", "en", QLocale(QLocale::English, QLocale::UnitedStates) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.name().toStdString());
        LanguageManager languages = systemIs(c.system);
        EXPECT_EQ(languages.getLanguageCode(), QString::fromLatin1(c.code));
        EXPECT_EQ(languages.getLanguagePrefix(), QString::fromLatin1(c.prefix));
        EXPECT_EQ(languages.getWebLanguageCode(), QString::fromLatin1(c.webCode));
        EXPECT_EQ(languages.getLocale(), c.locale);
    }
}

TEST(LanguageManager, ChosenLanguagesAndIndexesOutsideTheTable)
{
    // Index 0 takes "de" from the Swiss German system below but is named as the system choice. The
    // indexes on either side of the table, -1 and 16, act as English and have an empty name.
    struct Case {
        int32_t index;
        const char* code;
        const char* webCode;
        const char* name;
    } cases[] = {
        { 0, "de", "de", "Use system language" },
        { 1, "en", "en", "English" },
        { 2, "de", "de", "Deutsch (German)" },
        { 6, "zh_CN", "zh-cn", "简体中文 (Simplified Chinese)" },
        { 8, "pt_BR", "pt", "Português (Portuguese)" },
        { 12, "zh_TW", "zh-tw", "繁體中文 (Traditional Chinese)" },
        { 14, "ca", "ca", "Català (Catalan)" },
        { 16, "en", "en", "" },
        { -1, "en", "en", "" },
    };
    LanguageManager languages = systemIs(QLocale(QLocale::German, QLocale::Switzerland));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        languages.setLanguage(c.index);
        EXPECT_EQ(languages.getLanguageCode(), QString::fromLatin1(c.code));
        EXPECT_EQ(languages.getWebLanguageCode(), QString::fromLatin1(c.webCode));
        EXPECT_EQ(languages.getLanguageName(c.index), QString::fromUtf8(c.name));
    }
    languages.setLanguage(16);
    EXPECT_EQ(languages.getLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
    languages.setLanguage(2);
    EXPECT_TRUE(languages.isGerman());
    EXPECT_EQ(languages.getWebsiteUrl(QStringLiteral("license/")), LanguageManager::websiteBase() + "de/license/");
}

TEST(LanguageManager, StoredChoiceOutsideTheTableLoadsAsTheSystemLanguage)
{
    // Loading is stricter than setLanguage: a number outside the table, or text that is no number,
    // becomes 0 and so the system's language, not English. 15 is the last index that is kept.
    const struct {
        QVariant stored;
        int32_t loaded;
    } cases[] = { { 16, 0 }, { -1, 0 }, { QStringLiteral("nonsense"), 0 }, { 15, 15 }, { 3, 3 } };
    LanguageManager languages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        QSettings().setValue(QStringLiteral("application/language"), c.stored);
        // Starts from a value that no case expects, so a load that left the language untouched
        // would fail.
        languages.setLanguage(7);
        languages.loadSettings();
        EXPECT_EQ(languages.getLanguage(), c.loaded);
    }
    // With no stored value the load also gives 0, replacing the 3 left by the last case.
    QSettings().remove(QStringLiteral("application/language"));
    languages.loadSettings();
    EXPECT_EQ(languages.getLanguage(), 0);
    languages.setLanguage(9);
    languages.saveSettings();
    EXPECT_EQ(QSettings().value(QStringLiteral("application/language")).toInt(), 9);
    QSettings().remove(QStringLiteral("application/language"));
}

TEST(LanguageManager, InstallsOncePerChoiceUnlessAReloadIsAsked)
{
    LanguageManager languages;
    EXPECT_EQ(LanguageManager::instance(), &languages);
    languages.setLanguage(1);
    EXPECT_TRUE(languages.installTranslators(false)) << "English has no files, and still counts as installed";
    EXPECT_TRUE(languages.translate("LanguageManager", "German").isEmpty());
    languages.setLanguage(2);
    EXPECT_TRUE(languages.needsInstall(false));
    EXPECT_TRUE(languages.installTranslators(false));
    // Once installed, the same language is not installed again: the next call returns false, which
    // here means nothing to do. Passing true asks for a reload regardless.
    EXPECT_FALSE(languages.needsInstall(false));
    EXPECT_FALSE(languages.installTranslators(false));
    EXPECT_TRUE(languages.needsInstall(true));
    EXPECT_TRUE(languages.installTranslators(true));
    languages.setLanguage(3);
    EXPECT_TRUE(languages.needsInstall(false));
    // The choice is compared with the language that is installed, not with the one chosen before.
    // Going from 2 to 3 and back without installing leaves 2 in place, so nothing is needed.
    languages.setLanguage(2);
    EXPECT_FALSE(languages.needsInstall(false));
    EXPECT_EQ(languages.translate("LanguageManager", "German"), QStringLiteral("Deutsch"))
        << "the catalogue built beside the suite";
}

// The system report and the support request name the language whose texts are installed, also
// after a change of language.
TEST(LanguageManager, TheSystemRecordFollowsTheInstalledLanguage)
{
    LanguageManager languages;
    for (const auto& [index, code] :
        { std::pair { 2, "de" }, std::pair { 5, "fr" }, std::pair { 12, "zh_TW" } }) {
        languages.setLanguage(index);
        // Each index differs from the one installed before it, so the call has to return true. The
        // record is then read anew each time, which would show a language code kept from an
        // earlier round.
        ASSERT_TRUE(languages.installTranslators(false));
        EXPECT_EQ(SystemInfoQt::getInstance().runtimeRecord().value(QStringLiteral("ui_lang")).toString(),
            QLatin1String(code));
    }
}

} // namespace
