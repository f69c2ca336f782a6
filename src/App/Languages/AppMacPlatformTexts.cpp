/*
 * Connects the macOS menu wording to the program's language manager, which supplies the code and
 * the texts. The object registers itself on construction, while the application menu's few toolkit
 * texts pass through a fixed list that both the free function and the translator use.
 */
#include "App/Languages/AppMacPlatformTexts.h"

#include "App/Languages/LanguageManager.h"

#include <cstring>

AppMacPlatformTexts::AppMacPlatformTexts(const LanguageManager& languages)
    : m_languages(languages)
{
    MacPlatformTexts::install(this);
}

AppMacPlatformTexts::~AppMacPlatformTexts()
{
    // Another object may have been installed since; its registration must survive this one's end.
    if (MacPlatformTexts::installed() == this)
        MacPlatformTexts::install(nullptr);
}

bool AppMacPlatformTexts::isMacOS() const
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

QString AppMacPlatformTexts::languageCode() const
{
    return m_languages.getLanguageCode();
}

QString AppMacPlatformTexts::translate(const char* context, const char* sourceText) const
{
    return m_languages.translate(context, sourceText);
}

QString translateAppMenuText(const char* sourceText)
{
    static const char* const appMenuTexts[] = {
        QT_TRANSLATE_NOOP("MainWindowBase_macOS", "About %1"),
        QT_TRANSLATE_NOOP("MainWindowBase_macOS", "Services"),
        QT_TRANSLATE_NOOP("MainWindowBase_macOS", "Hide %1"),
        QT_TRANSLATE_NOOP("MainWindowBase_macOS", "Hide Others"),
        QT_TRANSLATE_NOOP("MainWindowBase_macOS", "Show All"),
        QT_TRANSLATE_NOOP("MainWindowBase_macOS", "Quit %1"),
    };
    if (!sourceText)
        return {};
    for (const char* text : appMenuTexts) {
        if (std::strcmp(text, sourceText) == 0)
            return translateMacText("MainWindowBase_macOS", text);
    }
    return {};
}

// The context is ignored, so a listed text is answered whichever toolkit class asks; a null result
// lets Qt go on to its next translator.
QString MacMenuTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    return translateAppMenuText(sourceText);
}
