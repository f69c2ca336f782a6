#pragma once

// The environment the program was started with, for the programs it starts. At its start the
// program changes its own environment for itself: a message bus that must not be used is turned
// off ("disabled:"), the sound server's client settings and the scene cache are set. A browser, a
// file manager, ffmpeg, the downloader or the program started again get the variables as the user
// gave them instead.
//
// Threads: keep() runs on the main thread first thing at the start, before the program changes
// its environment and before any other thread runs; what is kept is not changed afterwards, and
// the rest may be called on any thread.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

class GivenEnvironment {
public:
    // Keeps the process environment as it is now.
    static void keep();
    static bool isKept();

    // The kept environment; the process's own while none was kept.
    static QProcessEnvironment processEnvironment();
    // The process starts with the kept environment (while none was kept, with the process's own).
    static void applyTo(QProcess& process);
    // "NAME=value" texts with a null pointer after the last, for a start where nothing may be
    // allocated (a signal handler); they live for the rest of the run. Null while none was kept.
    static char* const* entries();

    // QProcess::execute with the kept environment: the exit code, -2 when the program could not be
    // started, -1 when it crashed.
    static int execute(const QString& program, const QStringList& arguments);
    // QProcess::startDetached with the kept environment; true when the program started.
    static bool startDetached(
        const QString& program, const QStringList& arguments, const QString& workingDirectory = QString());
};
