#pragma once

// The program's answers for the macOS wording of menus and of the application
// menu: the chosen interface language's code and the program's own catalogue.
// This build is not for macOS, so isMacOS() is false and the menus keep their
// usual texts; the lookups still answer as they do there.
//
// Threads: main thread only. Installs itself as the platform texts for its
// lifetime; the language manager is not owned and outlives it.

#include "MainWindow/Texts/MacPlatformTexts.h"

#include <QTranslator>

class LanguageManager;

class AppMacPlatformTexts : public MacPlatformTexts {
public:
    explicit AppMacPlatformTexts(const LanguageManager& languages);
    ~AppMacPlatformTexts() override;
    AppMacPlatformTexts(const AppMacPlatformTexts&) = delete;
    AppMacPlatformTexts& operator=(const AppMacPlatformTexts&) = delete;

    bool isMacOS() const override;
    QString languageCode() const override;
    QString translate(const char* context, const char* sourceText) const override;

private:
    const LanguageManager& m_languages;
};

// The texts the toolkit puts into the application menu ("About %1", "Services",
// "Hide %1", "Hide Others", "Show All", "Quit %1") in the "MainWindowBase_macOS"
// context; a null string for any other text, so the toolkit keeps its own.
QString translateAppMenuText(const char* sourceText);

// The application menu's translator (installed where the platform has that menu).
class MacMenuTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override;
    // It translates by code, not from a file, so it is never empty.
    bool isEmpty() const override { return false; }
};
