#pragma once

// What one sandboxed run may do, worked out once and then written two ways:
// as the sandbox profile text (logged and kept in the profile file) and as
// the bubblewrap command line that enforces it.

#include <QString>
#include <QStringList>

struct SandboxPlan {
    // Canonical path of the program that runs.
    QString resolvedProgram;
    // Canonical working folder; readable and writable.
    QString workingDirectory;
    // Further folders the program may read and write (its own folder when
    // that is not the working folder, the downloader's cache folder).
    QStringList readWriteFolders;
    // Folders the program may read although they lie in a home folder (the
    // JavaScript runtime's folder).
    QStringList readOnlyFolders;
    // Programs besides resolvedProgram that may be executed (the runtime).
    QStringList extraExecutables;
    // Temporary folders; writable.
    QStringList tempFolders;
    // The profile's extra rules, in the order they were added.
    QStringList extraRules;
};
