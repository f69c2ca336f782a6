#pragma once

// The part of the language step that concerns the program's lists: after a change of the
// user-interface language, the names and texts of the built-in voice-range sets, analysis
// profiles, tone generator presets, settings profiles, colour maps and vowel chart profiles, of
// the active voice-range set and of the vowel chart the engine shows are translated again, and
// the views that paint them (the staff view its range names) are told.
//
// Threads: main thread only.

#include <functional>

class QObject;

namespace ListRetranslation {

void apply();
// Runs handler, while receiver lives, once the application's language step has run apply and
// told the lists (its schemaListsRetranslated); nothing without the application object.
void connect(QObject* receiver, std::function<void()> handler);

} // namespace ListRetranslation
