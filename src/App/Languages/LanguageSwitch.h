#pragma once

// The application's language step, run at start-up and on every change of the user-interface
// language: installs the translators of the chosen language and, when that changed anything,
// lets the caller translate its own tables again. The Settings window is not translated in
// place: when it is shown it is closed first and opened again, on its first page, once the
// language-change events have reached every window.
//
// Threads: main thread only.

#include <functional>

class LanguageManager;
class MainWindow;

namespace LanguageSwitch {

// Nothing happens when the translators need no installing (see LanguageManager::needsInstall);
// window may be null. False when nothing was installed.
bool apply(LanguageManager& languages, MainWindow* window, bool reload, const std::function<void()>& retranslate);

} // namespace LanguageSwitch
