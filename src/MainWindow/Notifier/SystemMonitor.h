#pragma once

// The receiver of device and power events: the main window registers itself
// once, at the end of its set-up, before its notifier starts.
//
// Threads: the client is called on the main thread only (events from other
// threads are queued there). The registered pointer is written on the main
// thread and not owned.
namespace SystemMonitor {

class Client {
public:
    virtual ~Client() = default;
    // The list of audio inputs or outputs changed.
    virtual void onDeviceListChanged() = 0;
    // A power event, coded as PowerEventCode.
    virtual void onPowerEvent(int event) = 0;
};

Client* registeredClient();
void registerClient(Client* client);

} // namespace SystemMonitor
