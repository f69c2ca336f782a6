#pragma once

// The part of the language step that concerns the program's lists: after a change of the
// user-interface language, the names and texts of the built-in voice-range sets, analysis
// profiles, tone generator presets, settings profiles, colour maps and vowel chart profiles, of
// the active voice-range set and of the vowel chart the engine shows are translated again, and
// the views that paint them (the staff view its range names) are told.
//
// Threads: main thread only.

namespace ListRetranslation {

void apply();

} // namespace ListRetranslation
