#pragma once

#include <QString>

#include <string>

// The user-interface texts that the core needs: numbered texts and the
// translation of built-in content names. The widget layer installs its string
// table at start-up; without one, numbered texts are empty and content names
// are not translated.
//
// Threads: installed and used on the main thread.
class UiTextProvider {
public:
    virtual ~UiTextProvider();
    virtual QString getString(int id) const = 0;
    // The translation of a built-in name, category or description; the text
    // itself when none is known.
    virtual std::string translateContentName(const std::string& text) const = 0;

    // Not owned; nullptr uninstalls.
    static void install(UiTextProvider* provider);
    static UiTextProvider* installed();

    // Through the installed provider, with the fall-backs above.
    static QString text(int id);
    static std::string translateContent(const std::string& text);
};
