#pragma once

#include <functional>

// What a customisation page does once it has put new colours, fonts, keys or
// layouts in force: every customisation listener is told, then the engine is
// asked for an update at level 3, so that every view redraws.
//
// The program installs the listener notification at start-up; without one
// only the engine update runs (and nothing without an engine).
//
// Threads: main thread only.
namespace CustomizeUIChanges {

using Notifier = std::function<void()>;

// Replaces the notification; an empty one uninstalls.
void installNotifier(Notifier notifier);
// Notifies the listeners, then requests the level-3 update.
void publish();

} // namespace CustomizeUIChanges
