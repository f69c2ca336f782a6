/*
 * Turns one stored number, the chosen language, into a locale, language codes, display names and
 * translator files. Lookups derive their answer from that number on each call, and choice 0 asks
 * the system locale function again. Setting or loading the choice changes only the number; the
 * interface texts follow when the translators are installed, which also records the number they
 * were installed for. That record decides whether a later call has work to do.
 */
#include "App/Languages/LanguageManager.h"

#include "Core/Files/StandardFolders.h"
#include "Core/Log/Logger.h"
#include "Diagnostics/System/SystemInfoQt.h"

#include <QCoreApplication>
#include <QSettings>

#include <array>

namespace {

// One row of the language table. The row's position is the number kept in the settings, so moving
// rows would change what a stored choice means. The code is also part of the translator file
// names, and the native name is UTF-8.
struct Language {
    const char* englishName;
    const char* nativeName;
    const char* code;
    QLocale::Language language;
    QLocale::Territory territory;
};

// Entries 1 to 15 of the table; entry 0 is the system's language.
const std::array<Language, LanguageManager::kLanguageCount> kLanguages { {
    { QT_TRANSLATE_NOOP("LanguageManager", "English"), "English", "en", QLocale::English, QLocale::UnitedStates },
    { QT_TRANSLATE_NOOP("LanguageManager", "German"), "Deutsch", "de", QLocale::German, QLocale::Germany },
    { QT_TRANSLATE_NOOP("LanguageManager", "Polish"), "Polski", "pl", QLocale::Polish, QLocale::Poland },
    { QT_TRANSLATE_NOOP("LanguageManager", "Spanish"), "Español", "es", QLocale::Spanish, QLocale::Spain },
    { QT_TRANSLATE_NOOP("LanguageManager", "French"), "Français", "fr", QLocale::French, QLocale::France },
    { QT_TRANSLATE_NOOP("LanguageManager", "Simplified Chinese"), "简体中文", "zh_CN", QLocale::Chinese, QLocale::China },
    { QT_TRANSLATE_NOOP("LanguageManager", "Korean"), "한국어", "ko", QLocale::Korean, QLocale::SouthKorea },
    { QT_TRANSLATE_NOOP("LanguageManager", "Portuguese"), "Português", "pt_BR", QLocale::Portuguese, QLocale::Brazil },
    { QT_TRANSLATE_NOOP("LanguageManager", "Japanese"), "日本語", "ja", QLocale::Japanese, QLocale::Japan },
    { QT_TRANSLATE_NOOP("LanguageManager", "Italian"), "Italiano", "it", QLocale::Italian, QLocale::Italy },
    { QT_TRANSLATE_NOOP("LanguageManager", "Czech"), "Čeština", "cs", QLocale::Czech, QLocale::Czechia },
    { QT_TRANSLATE_NOOP("LanguageManager", "Traditional Chinese"), "繁體中文", "zh_TW", QLocale::Chinese, QLocale::Taiwan },
    { QT_TRANSLATE_NOOP("LanguageManager", "Turkish"), "Türkçe", "tr", QLocale::Turkish, QLocale::Turkey },
    { QT_TRANSLATE_NOOP("LanguageManager", "Catalan"), "Català", "ca", QLocale::Catalan, QLocale::Spain },
    { QT_TRANSLATE_NOOP("LanguageManager", "Swedish"), "Svenska", "sv", QLocale::Swedish, QLocale::Sweden },
} };

const QString kGroupKey = QStringLiteral("application/language");

LanguageManager* s_instance = nullptr;

bool inTable(int32_t index)
{
    return index >= 1 && index <= LanguageManager::kLanguageCount;
}

// The index must have passed inTable: 1 is the first row, and 0 would wrap to a huge array
// position.
const Language& entry(int32_t index)
{
    return kLanguages[static_cast<size_t>(index - 1)];
}

QLocale referenceLocale(const Language& language)
{
    return QLocale(language.language, language.territory);
}

QLocale unitedStatesEnglish()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Loads a translator from the shipped file of that name (".qm" supplied by the loader).
bool loadShipped(QTranslator& translator, const QString& name, QString* loadedPath)
{
    const QString path = findResourceFile(name);
    if (!translator.load(path))
        return false;
    if (loadedPath)
        *loadedPath = translator.filePath();
    return true;
}

} // namespace

LanguageManager::LanguageManager(QObject* parent, std::function<QLocale()> systemLocale)
    : QObject(parent)
    , m_systemLocale(std::move(systemLocale))
{
    if (!m_systemLocale)
        m_systemLocale = [] { return QLocale::system(); };
    s_instance = this;
}

LanguageManager::~LanguageManager()
{
    QCoreApplication::removeTranslator(&m_programTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // An older manager that ends after a newer one was made leaves the newer one registered.
    if (s_instance == this)
        s_instance = nullptr;
}

LanguageManager* LanguageManager::instance()
{
    return s_instance;
}

void LanguageManager::loadSettings()
{
    bool ok = false;
    const int32_t stored = QSettings().value(kGroupKey).toInt(&ok);
    m_chosen = ok && stored >= 0 && stored <= kLanguageCount ? stored : 0;
}

void LanguageManager::saveSettings() const
{
    QSettings().setValue(kGroupKey, m_chosen);
}

bool LanguageManager::systemLanguageSupported() const
{
    // Only the language is compared, so Austrian German counts as supported through the row for
    // Germany.
    const QLocale::Language language = m_systemLocale().language();
    for (const Language& candidate : kLanguages) {
        if (candidate.language == language)
            return true;
    }
    return false;
}

QLocale LanguageManager::getLocale() const
{
    if (inTable(m_chosen))
        return referenceLocale(entry(m_chosen));
    // A choice outside the table other than 0, which setLanguage lets through, does not follow the
    // system but ends at United States English.
    if (m_chosen == 0 && systemLanguageSupported())
        return m_systemLocale();
    return unitedStatesEnglish();
}

QString LanguageManager::getLanguageCode() const
{
    if (inTable(m_chosen))
        return QString::fromLatin1(entry(m_chosen).code);
    const QLocale locale = getLocale();
    // The first pass also wants the same script, because Chinese has two rows: a system set to
    // Hong Kong uses traditional script and gets "zh_TW", though "zh_CN" stands earlier. The
    // second pass settles for the first row of the language when no script matches.
    for (const Language& candidate : kLanguages) {
        if (candidate.language == locale.language() && referenceLocale(candidate).script() == locale.script())
            return QString::fromLatin1(candidate.code);
    }
    for (const Language& candidate : kLanguages) {
        if (candidate.language == locale.language())
            return QString::fromLatin1(candidate.code);
    }
    return QStringLiteral("en");
}

QString LanguageManager::getLanguagePrefix() const
{
    return getLocale().name().left(2);
}

bool LanguageManager::isGerman() const
{
    return getLocale().language() == QLocale::German;
}

QString LanguageManager::getLanguageName(int32_t index) const
{
    if (index == 0)
        return tr("Use system language");
    if (!inTable(index))
        return {};
    const Language& language = entry(index);
    const QString translated = tr(language.englishName);
    const QString native = QString::fromUtf8(language.nativeName);
    // A language whose translated name equals its own name is shown once, as "Deutsch" in a German
    // interface; with English texts, row 4 reads "Español (Spanish)".
    if (translated == native)
        return native;
    return QStringLiteral("%2 (%1)").arg(translated, native);
}

QString LanguageManager::getWebLanguageCode() const
{
    const QString code = getLanguageCode();
    // Chinese keeps its region because "zh" alone would not tell the two variants apart; "pt_BR"
    // is cut to "pt".
    if (code.startsWith(QLatin1String("zh")))
        return code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    return code.size() < 3 ? code : code.left(2);
}

QString LanguageManager::websiteBase()
{
    return QStringLiteral("https://www.wendo-software.com/");
}

QString LanguageManager::getWebsiteUrl(const QString& page) const
{
    return websiteBase() + getWebLanguageCode() + QLatin1Char('/') + page;
}

QString LanguageManager::translate(const char* context, const char* sourceText) const
{
    // Asks the program's catalogue directly, so Qt's own texts and other installed translators
    // have no say.
    return m_programTranslator.translate(context, sourceText);
}

bool LanguageManager::needsInstall(bool reload) const
{
    // The installed number starts at 0, which is also a valid choice, so the flag is needed to let
    // the first installation for the system language happen.
    return !m_installedOnce || m_chosen != m_installed || reload;
}

bool LanguageManager::installTranslators(bool reload)
{
    if (!needsInstall(reload))
        return false;
    // Both come out before loading, so a language whose file is missing falls back to the source
    // texts instead of leaving the old translator in place.
    QCoreApplication::removeTranslator(&m_programTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    const QString code = getLanguageCode();
    // Qt asks the translator installed last first, so with this order the program's catalogue goes
    // before Qt's own texts.
    if (loadShipped(m_qtTranslator, QStringLiteral("qt_") + code, nullptr))
        QCoreApplication::installTranslator(&m_qtTranslator);
    QString loaded;
    if (loadShipped(m_programTranslator, QStringLiteral("tsy_") + code, &loaded)
        && QCoreApplication::installTranslator(&m_programTranslator)) {
        logMessageQString(QStringLiteral("Installed translation '%1'").arg(loaded.replace(QLatin1Char('\\'), QLatin1Char('/'))));
        // Support requests and the system report name the language the texts are in now.
        SystemInfoQt::getInstance().setUILanguage(code);
    }
    // The choice is recorded even when a file was missing, so later calls do not try again until
    // the choice changes or reload is set.
    m_installed = m_chosen;
    m_installedOnce = true;
    return true;
}
