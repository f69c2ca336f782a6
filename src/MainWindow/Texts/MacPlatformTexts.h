#pragma once

#include <QString>

class QAction;
class QMenu;

// What the macOS wording of menus and actions needs of the application: the
// platform test, the language code and the program's own catalogue. The
// application installs an implementation over its LanguageManager; without
// one the platform is not macOS and nothing is looked up.
//
// Threads: main thread only. The installed object is not owned.
class MacPlatformTexts {
public:
    virtual ~MacPlatformTexts() = default;

    virtual bool isMacOS() const = 0;
    // "en" for English; any other code goes through the catalogue.
    virtual QString languageCode() const = 0;
    // The program catalogue's entry alone, empty when it has none (no fall-back
    // to the source text).
    virtual QString translate(const char* context, const char* sourceText) const = 0;

    static MacPlatformTexts* installed();
    static void install(MacPlatformTexts* texts);
};

// False unless the installed platform texts say otherwise.
bool isMacOS();
// The source text itself in English ("en"), else the catalogue's entry (maybe empty).
QString translateMacText(const char* context, const char* sourceText);
// Sets the text when the action exists and translateMacText is not empty.
void setMacActionText(QAction* action, const char* context, const char* sourceText);
// Sets the title when the menu exists and translateMacText is not empty.
void setMacMenuTitle(QMenu* menu, const char* context, const char* sourceText);
