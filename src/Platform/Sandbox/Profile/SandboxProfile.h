#pragma once

// The sandbox profile of a downloader run: which program it is, what it may
// read, write and execute. plan() decides, render() writes the profile text
// in the sandbox profile language.
//
// Threads: stateless; any thread.

#include "Platform/Sandbox/Profile/SandboxPlan.h"

#include <QString>

namespace SandboxProfile {

// The profile template with its placeholders %1 (program), %2 (working
// folder), %3 (temporary-folder rules) and %4 (extra rules).
const QString& profileTemplate();

// The canonical form of a path (links resolved); the absolute path when it
// does not exist; trailing "/" removed except for "/" itself.
QString canonicalPath(const QString& path);

struct Inputs {
    QString program;          // as the caller gave it
    QString workingDirectory; // may be empty: then the program's folder
    QString runtimePath;      // the installed JavaScript runtime, or empty
    QString homeFolder;       // the user's home folder
    QString tempFolder;       // the system's temporary folder
};

// Works out the plan. False, with the error text, when the program is
// neither yt-dlp nor the installed runtime, or when a path holds a
// character that cannot stand inside a quoted profile string. The effective
// working folder is written back to workingDirectoryOut. For yt-dlp the
// folder ".cache/yt-dlp" in the home folder is created.
bool plan(const Inputs& inputs, SandboxPlan& out, QString& workingDirectoryOut, QString& error);

// The profile text of the plan.
QString render(const SandboxPlan& plan);

} // namespace SandboxProfile
