#pragma once

// Who is at the other end of a local socket, and what the kernel says about a
// process: SO_PEERCRED for the peer's pid and uid, /proc for its executable,
// its parent and its start time.
//
// Threads: any; every call reads the kernel afresh and keeps no state.

#include <QString>

#include <cstdint>

namespace PeerProcess {

struct Credentials {
    bool known = false;
    int64_t pid = 0;
    uint32_t uid = 0;
};

// The credentials of the process at the other end of the connected Unix
// socket fd, as the kernel recorded them at connect time; known false when
// they cannot be read.
Credentials peerCredentials(intptr_t socketDescriptor);

// The full path of the process's executable (/proc/PID/exe); empty when it
// cannot be read (the process is gone, or belongs to someone else).
QString executablePath(int64_t pid);

// The parent's pid from /proc/PID/status ("PPid:"); 0 when unknown.
int64_t parentPid(int64_t pid);

// The process's start time in clock ticks since boot (field 22 of
// /proc/PID/stat); 0 when unknown. A pid reused by a later process has a
// different start time.
uint64_t startTime(int64_t pid);

// Parses the text of /proc/PID/stat: the comm field may hold blanks and
// parentheses, so the fields are counted after its last ')'.
uint64_t startTimeFromStat(const QByteArray& statText);

// The real uid of this process.
uint32_t currentUid();

} // namespace PeerProcess
