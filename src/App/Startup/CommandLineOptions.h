#pragma once

// The switches of the command line that later code asks about. Only the entry
// point writes the record, once, before the main window exists; everything else
// reads it.
//
// Threads: written on the main thread before other threads start; read anywhere.

#include <QString>

#include <cstdint>

struct CommandLineOptions {
    enum HelpServer : int32_t { Production = 0, Staging = 1, Localhost = 2 };

    bool safeMode = false;
    bool record = false;
    bool debugMode = false;
    int32_t helpServer = Production;
    // Empty: remote control off.
    QString remoteName;
    bool remoteApproval = false;

    static CommandLineOptions& instance();
};
