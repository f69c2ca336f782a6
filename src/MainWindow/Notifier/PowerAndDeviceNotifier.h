#pragma once

#include <memory>

// The power event codes the clients of SystemMonitor accept. This notifier
// sends Suspend and Resume only.
enum PowerEventCode : int {
    PowerState = 0,
    Suspend = 1,
    Resume = 2,
    DisplayOff = 3,
    DisplayOn = 4,
};

// "POWER_STATE", "SUSPEND", "RESUME", "DISPLAY_OFF", "DISPLAY_ON"; "unknown" otherwise.
const char* powerEventName(int code);

// Watches the audio device lists (PulseAudio's sinks and sources) and sleep and
// wake (logind's PrepareForSleep on the system bus) and passes each event to
// the registered SystemMonitor::Client. Device changes that arrive together
// (a new sink brings its monitor source) are reported once.
//
// Threads: made, started and destroyed on the main thread. Events raised on
// other threads reach the client queued on the main thread.
class PowerAndDeviceNotifier {
public:
    PowerAndDeviceNotifier();
    ~PowerAndDeviceNotifier();
    PowerAndDeviceNotifier(const PowerAndDeviceNotifier&) = delete;
    PowerAndDeviceNotifier& operator=(const PowerAndDeviceNotifier&) = delete;

    // Makes a new monitor, then drops the one held before.
    void start();
    bool isStarted() const { return m_monitor != nullptr; }

    // Call the registered client, or do nothing without one; from any thread.
    static void notifyDeviceListChanged();
    static void notifyPowerEvent(int event);

private:
    class Monitor;
    std::unique_ptr<Monitor> m_monitor;
};
