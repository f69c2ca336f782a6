#pragma once

// The machine-wide switch that allows or forbids opening media from web
// links: the key "EnableWebLinks" (1 or 0) at the top level of the system
// scope settings store. A missing key means enabled. Only the command-line
// options change it; the first read in a process is kept for the rest of it.
//
// Threads: main thread; the kept value is a plain process-wide flag.

#include <cstdio>

class SettingsCreator;

class WebLinkSwitch {
public:
    // Stores the switch and prints the outcome line on out; false when the
    // user may not write the machine-wide store or it could not be saved.
    static bool enableWeblinksInSettings(bool enable);
    static bool enableWeblinksInSettings(bool enable, SettingsCreator& creator, FILE* out);
    static bool isEnabled();
    static bool isEnabled(SettingsCreator& creator);
    // Forgets the kept value (tests).
    static void resetCache();
};
