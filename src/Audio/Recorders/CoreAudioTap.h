#pragma once

#include <QString>

#include <vector>

// Recording what the system plays: the sources that can be tapped, and the process-wide record
// of this program's own taps, which lets device-change handling ignore the changes they cause.
// On Linux a tap is a capture of the PulseAudio default sink's monitor.
// Threads: the listing runs on the main thread; the own-tap record is atomic and read anywhere.
namespace CoreAudioTap {

struct TapSource {
    QString displayName;
    // Empty for the source that records all applications.
    QString bundleId;
    int sampleRate = 0;
};

bool isProcessTapSupported();
// Replaces the list: the system-wide source first, then one per application that plays.
void listTappableApps(std::vector<TapSource>& sources);

// True while a tap runs and for 3000 ms after the last own tap change.
bool isOwnTapRecent();
void markOwnTapChange();
void addActiveTap();
void removeActiveTap();

} // namespace CoreAudioTap
