#pragma once

// A home of its own for runs of the real program: HOME and the XDG folders in a
// temporary folder, so that runs never touch the user's data nor each other's.

#include "TestSupport/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ProgramHome {
public:
    ProgramHome();

    QString dataFolder() const;
    QString cacheFolder() const;
    // The program's TMPDIR, standing for the shared temporary folder.
    QString tempFolder() const;
    QString file(const QString& name) const { return dataFolder() + name; }
    // The machine-wide settings folder (XDG_CONFIG_DIRS) of the runs.
    QString systemConfigFolder() const { return m_base + QStringLiteral("/etc-xdg"); }
    QStringList instanceLocks() const;
    // The ids of the instance rows in the runs' marker database.
    std::vector<int64_t> openInstanceRows() const;
    QString log(int index = 1) const;
    std::string readLog(int index = 1) const;

    std::unique_ptr<QProcess> start(const QString& program, const QStringList& args) const;
    std::unique_ptr<QProcess> startProgram(const QStringList& args = {}) const;
    // Waits until the log of index holds text; false after timeoutMs.
    bool waitForLog(int index, const std::string& text, int timeoutMs = 60000) const;
    // Waits until the log of index holds text; false once program, its writer, has ended without it.
    bool waitForLog(int index, const std::string& text, QProcess& program) const;

    struct Result {
        int exitCode = -1;
        bool crashed = false;
        QString out;
        QString err;
    };
    // Runs to its end (at most timeoutMs).
    Result run(const QStringList& args, int timeoutMs = 60000) const;

    QProcessEnvironment environment;
    // The folder the program starts in; empty: the test's own.
    QString workingFolder;

private:
    TestSupport::TempDir m_temp;
    QString m_base;
};

// SIGTERM, the way a session ends a program, and the wait for its end.
bool terminateAndWait(QProcess& process);
// Waits, handling events, until done holds or program has ended; whether done holds then. A
// loaded machine may start or answer slowly: only the program's end says that nothing more comes.
bool waitWhileRunning(QProcess& program, const std::function<bool()>& done);
// How program ended, for a failure's message: exit status, code and standard error; empty while it runs.
std::string howItEnded(QProcess& program);
