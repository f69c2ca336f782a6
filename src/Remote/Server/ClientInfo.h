#pragma once

#include <QString>

#include <cstdint>

// Who connected to the remote-control socket.
struct ClientInfo {
    // 0 when it cannot be found.
    int64_t pid = 0;
    // Its executable's file name and full path.
    QString name;
    QString path;
    // The program that started it (its parent's executable name); empty when none.
    QString startedBy;
    // It is the process that started this application (same pid and start time).
    bool isLauncher = false;
};
