#pragma once

// The microphone access check made before every recording.
// Threads: checkMicrophoneAccess runs on the main thread. The listener's notification may come on
// a thread of the system's choosing: the listener hands it to the main thread before touching
// widgets. The listener is not owned.
class DeviceAccessChecker {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // The user's answer to an access request.
        virtual void onDeviceAccessResult(bool granted) = 0;
    };

    // One listener process-wide; until one is set, answers are dropped. nullptr removes it.
    static void setListener(Listener* listener);
    static Listener* listener();

    // True when access is authorised. Undetermined: asks the user and returns false. Denied or
    // restricted: warns the user and returns false.
    static bool checkMicrophoneAccess();
};
