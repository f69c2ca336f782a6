#pragma once

// Questions about the running operating system's release that the macOS
// build asks to pick margins and behaviours. On Linux the answers are fixed;
// tests may override them.
//
// Threads: main thread only.
namespace OsVersion {

// Whether the system is macOS 11 or later: false here unless overridden.
bool isBigSurOrLater();

// Forces the answer of isBigSurOrLater; clearOverrides returns to the real one.
void overrideBigSurOrLater(bool value);
void clearOverrides();

} // namespace OsVersion
