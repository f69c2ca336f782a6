#pragma once

// The user-interface languages: the table of the fifteen offered languages, the
// user's choice (0: the system's language) kept in the platform settings, the
// language code and locale of the choice, and the two translators (Qt's own
// texts "qt_<code>", the program's "tsy_<code>") installed for it.
//
// Threads: main thread only. The application object makes it as its child; the
// most recently made object is the process-wide instance.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <cstdint>
#include <functional>

class LanguageManager : public QObject {
    Q_OBJECT

public:
    static constexpr int32_t kLanguageCount = 15;

    // systemLocale gives the system's locale (QLocale::system when empty).
    explicit LanguageManager(QObject* parent = nullptr, std::function<QLocale()> systemLocale = {});
    ~LanguageManager() override;

    static LanguageManager* instance();

    int32_t getLanguage() const { return m_chosen; }
    // Neither checks, saves nor installs.
    void setLanguage(int32_t index) { m_chosen = index; }
    // A missing value or one outside 0 to 15 reads as 0.
    void loadSettings();
    void saveSettings() const;

    QString getLanguageCode() const;
    QLocale getLocale() const;
    // The first two characters of the locale's name: "de", "pt", "zh".
    QString getLanguagePrefix() const;
    bool isGerman() const;
    // For choosers; empty outside 0 to 15.
    QString getLanguageName(int32_t index) const;
    // "zh-cn", "zh-tw", else the code when shorter than three characters, else its first two.
    QString getWebLanguageCode() const;
    // The maker's site in the chosen language: base + web code + "/" + page.
    QString getWebsiteUrl(const QString& page) const;
    // The program translator's text, empty when it has none.
    QString translate(const char* context, const char* sourceText) const;

    bool needsInstall(bool reload) const;
    // Removes both translators and installs those of the chosen language; false
    // when nothing needed doing. A file that is missing is not reported.
    bool installTranslators(bool reload);

    // The base address of the maker's web site, ending in "/".
    static QString websiteBase();

private:
    bool systemLanguageSupported() const;

    QTranslator m_qtTranslator;
    QTranslator m_programTranslator;
    int32_t m_chosen = 0;
    int32_t m_installed = 0;
    bool m_installedOnce = false;
    std::function<QLocale()> m_systemLocale;
};
