#pragma once

// Whether the D-Bus message buses answer, found out before anything in the process connects to one.
//
// libdbus waits without end for a bus that takes a connection and never answers its
// authentication, and QtDBus makes every connection of the process in one thread: one such bus
// would hold up each later connection, the toolkit's own (its menu bar, its accessibility) among
// them, and the main thread with it. A session bus that is not named (no DBUS_SESSION_BUS_ADDRESS
// and no "bus" socket in XDG_RUNTIME_DIR) would be launched through the X display, a fork of the
// running process that can hang as well.
//
// checkBuses() asks the session and the system bus at once for their authentication mechanisms,
// the first step of every connection, and gives each the bound to answer. A bus that stays silent,
// and a session bus that is not named, is turned off for the process: its address variable
// becomes one that libdbus refuses at once, so that every connection to it fails at once and the
// program goes on as without that bus. The programs it starts get the variables as they were
// given (the program keeps its environment before the check). A bus that answers, refuses the
// connection or has no socket is left alone (libdbus fails at once where it refuses).
//
// Threads: checkBuses() changes the environment: it runs on the main thread before any other
// thread that reads the environment and before anything connects to a bus. probe() may run on any
// thread.

#include <chrono>
#include <string>
#include <vector>

class MessageBusCheck {
public:
    // How long the program waits for a bus: the check at start, and each call the main thread makes.
    static constexpr std::chrono::milliseconds kAnswerBound { 1000 };
    // The address that turns a bus off: libdbus knows no such transport.
    static constexpr const char* kTurnedOffAddress = "disabled:";

    enum class Answer {
        Answers, // the first entry that took the connection answered within the bound
        Refuses, // no entry took the connection, one closed it at once, or the address is malformed
        Silent, // the first entry that took the connection did not answer within the bound
        Unchecked, // an entry of a kind other than a Unix socket comes first: left to libdbus
    };

    // Tries the entries of a D-Bus address in their order, as libdbus does.
    static Answer probe(const std::string& address, std::chrono::milliseconds bound);

    // Checks both buses, each within the bound, and turns off those that must not be used; returns
    // a line for the log about each bus.
    static std::vector<std::string> checkBuses(std::chrono::milliseconds bound);
};
