#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs a call once a shown top-level widget has been exposed and painted for the first time, so
// that start-up work the first picture does not need waits for it. The call comes from the event
// loop after the expose event that drew the window (queued at once when the window is already
// exposed), or after kFallbackMs when the window is never exposed (started hidden or minimised).
// It is dropped when the context or the window goes first.
//
// Threads: main thread only.
namespace FirstFrame {
constexpr int kFallbackMs = 5000;
void after(QWidget& window, QObject* context, std::function<void()> call);
}
